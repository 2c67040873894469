#pragma once
// UICameraManager: the camera of a UI canvas (the normal or the upper one), owned by the camera
// manager for the life of the scene.
#include "engine/render/Camera.h"
#include "foundation/Engine.h"

namespace ballpark {

class UICameraManager {
public:
    void Initialize(Camera* camera) { m_UICamera = camera; }
    // The camera object's active state, changed only when it differs; nothing without a camera.
    void SetActive(bool bActive);

    Ref<Camera> m_UICamera;
};

}  // namespace ballpark
