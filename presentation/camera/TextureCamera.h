#pragma once
// TextureCamera: sits on a preview camera that renders into a texture and, once per setting of
// ACTIVE, grabs the camera's next picture into a compressed texture (PICTURE).
//
//     preview->ACTIVE(true);
//     camera->Render();                            // the picture of this render is grabbed
//     std::shared_ptr<Texture2D> shot = preview->PICTURE();
//
// Start finds the camera on its own object and keeps the camera's target texture. Each frame, while
// m_CamPos is set, the camera stands one unit beyond it along z and looks at it. After the camera has
// rendered, when ACTIVE is set and there is a target texture: a texture of the target's size (ARGB32,
// no mip maps, clamped) takes the target's whole picture, is compressed at high quality and becomes
// the picture, and ACTIVE is cleared. The target texture stays the active render texture
// (RenderTexture::active) afterwards. Headless the picture is what the camera drew into its target
// (engine/render/CaptureBackend.h).
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class TextureCamera : public Cloneable<TextureCamera> {
public:
    void Awake() override { useGUILayout(false); }
    void Start() override;
    void Update() override;
    void OnPostRender() override;

    bool ACTIVE() const { return m_bActive; }
    void ACTIVE(bool value) { m_bActive = value; }
    const std::shared_ptr<Texture2D>& PICTURE() const { return m_RenderResult; }
    void Clear2DTexture() { m_RenderResult.reset(); }
    // The target texture is the scene's, set on the camera; nothing is built here.
    void BuildRenderTexture(int width, int height) {
        (void)width;
        (void)height;
    }

    std::shared_ptr<Texture2D> m_RenderResult;
    Ref<Camera> m_Camera;
    // The camera's target texture as it was at Start (borrowed from the scene).
    RenderTexture* m_RenderTexture = nullptr;
    bool m_bActive = false;
    Ref<GameObject> m_CamPos;
};

}  // namespace ballpark
