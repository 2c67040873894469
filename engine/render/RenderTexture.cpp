/*
 * Keeps the active target as a bare pointer in the current engine context, so whoever sets it must
 * clear it before destroying that texture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/context/EngineContext.h"

namespace engine {
namespace {

struct RenderTextureState {
    RenderTexture* active = nullptr;
};

RenderTextureState& State() { return EngineContext::Current().Get<RenderTextureState>(); }

}  // namespace

RenderTexture* RenderTexture::active() { return State().active; }

void RenderTexture::active(RenderTexture* value) { State().active = value; }

}  // namespace engine
