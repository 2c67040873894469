#pragma once
// RenderTargetTexture: a texture that follows a render texture: its size is the target's and its
// pixels are whatever the target holds at the moment they are read, so a material that wears it
// shows each new picture a camera (or any drawer) puts into the target, with no copy in between.
// The texture shares the target's ownership, so it stays readable as long as anything holds it.
//
//     auto target = std::make_shared<engine::RenderTexture>(128, 64);
//     auto live = std::make_shared<engine::RenderTargetTexture>("Live", target);
//     material->mainTexture(live);
//     ... the target is drawn again ...
//     std::vector<std::uint8_t> now = live->GetPixels32();   // the new picture
//
// Main thread only, as render textures are.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"

namespace engine {

class RenderTargetTexture : public Texture {
public:
    // A target of none throws std::invalid_argument.
    RenderTargetTexture(std::string name, std::shared_ptr<RenderTexture> target);

    RenderTexture* target() const { return m_target.get(); }
    // The target's pixels as they stand now, 8-bit RGBA, rows from the top; transparent black while
    // the target holds none yet.
    std::vector<std::uint8_t> GetPixels32() const;
    // Another texture following the same target.
    std::shared_ptr<Asset> Clone() const override;

private:
    std::shared_ptr<RenderTexture> m_target;
};

}  // namespace engine
