/*
 * Switches a UI camera's object on or off, skipping the call when the state already matches.
 */
#include "presentation/camera/UICameraManager.h"

#include "engine/scene/GameObject.h"

namespace ballpark {

void UICameraManager::SetActive(bool bActive) {
    Camera* camera = m_UICamera.get();
    if (camera && camera->gameObject()->activeSelf() != bActive) camera->gameObject()->SetActive(bActive);
}

}  // namespace ballpark
