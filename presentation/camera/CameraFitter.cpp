/*
 * The camera found on the first call is kept in m_Camera; a 16 by 9 fit size gives it an aspect of
 * about 1.78.
 */
#include "presentation/camera/CameraFitter.h"

#include "engine/scene/GameObject.h"

namespace ballpark {

void CameraFitter::AttachCamera() {
    if (!m_Camera.get()) m_Camera = gameObject()->GetComponent<Camera>();
}

void CameraFitter::UpdateSize() {
    AttachCamera();
    Camera* camera = m_Camera.get();
    if (!camera || v2FitSize.y == 0.0f) return;
    camera->aspect(v2FitSize.x / v2FitSize.y);
}

}  // namespace ballpark
