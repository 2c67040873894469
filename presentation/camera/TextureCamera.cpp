/*
 * Keeps a preview camera facing its subject each frame and, when armed, copies one rendered
 * picture out of the target texture.
 */
#include "presentation/camera/TextureCamera.h"

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace ballpark {

void TextureCamera::Start() {
    m_Camera = gameObject()->GetComponent<Camera>();
    m_RenderTexture = m_Camera.get() ? m_Camera->targetTexture() : nullptr;
}

void TextureCamera::Update() {
    const GameObject* place = m_CamPos.get();
    Camera* camera = m_Camera.get();
    if (!place || !camera) return;
    Transform* t = camera->transform();
    t->position(place->transform()->position() + Vector3(0.0f, 0.0f, 1.0f));
    t->LookAt(place->transform());
}

void TextureCamera::OnPostRender() {
    if (!m_bActive || m_RenderTexture == nullptr) return;
    const int width = m_RenderTexture->width();
    const int height = m_RenderTexture->height();
    auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::ARGB32, false);
    picture->wrapMode(TextureWrapMode::Clamp);
    // ReadPixels reads from the active render texture, so the target has to be made active first.
    RenderTexture::active(m_RenderTexture);
    picture->ReadPixels(Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    picture->Apply();
    picture->Compress(true);
    // The earlier picture stays available until the new one is complete.
    m_RenderResult = std::move(picture);
    // Disarms the grab, so later renders skip the costly read-back until ACTIVE is set again.
    m_bActive = false;
}

}  // namespace ballpark
