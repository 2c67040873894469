/*
 * Pairs a texture with a render target of its own, which cameras draw into and Clone duplicates.
 */
#include "engine/render/RenderTextureImage.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The base gets the same lower limit that RenderTexture applies, so both sizes agree: 0 x 64
// becomes 1 x 64 in each.
RenderTextureImage::RenderTextureImage(std::string name, int width, int height)
    : Texture(std::move(name), std::max(width, 1), std::max(height, 1)),
      m_target(std::make_shared<RenderTexture>(width, height)) {}

std::shared_ptr<Asset> RenderTextureImage::Clone() const {
    auto copy = std::make_shared<RenderTextureImage>(name(), width(), height());
    copy->wrapMode(wrapMode());
    copy->filterMode(filterMode());
    // An uncreated target is skipped, because pixels() would allocate it just to copy zeros.
    if (m_target->IsCreated()) copy->m_target->pixels() = m_target->pixels();
    return copy;
}

void RenderTextureImage::DrawFrom(SceneDrawer& drawer, const Camera& camera) {
    RenderTexture* target = camera.targetTexture();
    if (target == nullptr) throw std::logic_error("the camera '" + camera.gameObject()->name() + "' has no target texture");
    drawer.DrawInto(camera, *target);
}

}  // namespace engine
