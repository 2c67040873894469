#pragma once
// RenderTextureImage: a render texture that the interface shows as a texture (a RawImage's
// texture). A camera renders into target(); what the image shows is the target's pixels (8-bit
// RGBA, rows from the top), so its size is the target's.
//
//     auto preview = std::make_shared<engine::RenderTextureImage>("Preview", 512, 512);
//     camera->targetTexture(preview->target());
//     rawImage->texture(preview);
//     camera->Render();                                   // headless: the capture backend's sketch
//     engine::RenderTextureImage::DrawFrom(drawer, *camera);   // a window: the drawn view
//
// Headless a camera's Render draws into the target as engine/render/CaptureBackend.h tells. With a
// window, DrawFrom draws the camera's view of the scene (no canvases) with the window's renderer at
// the target's size and copies the picture into the target. A copy (Clone) has a target of its own, of the same size and
// with the same pixels. Main thread only.
#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"

namespace engine {

class Camera;
class SceneDrawer;

class RenderTextureImage : public Texture {
public:
    RenderTextureImage(std::string name, int width, int height);

    RenderTexture* target() const { return m_target.get(); }
    std::shared_ptr<Asset> Clone() const override;

    // The camera's view through the window's renderer into the camera's target texture; a camera
    // without one throws std::logic_error.
    static void DrawFrom(SceneDrawer& drawer, const Camera& camera);

private:
    std::shared_ptr<RenderTexture> m_target;
};

}  // namespace engine
