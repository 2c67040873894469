#include "presentation/CameraManager.h"

#include <memory>

#include "foundation/R27_GLOBAL.h"
#include "presentation/GameCameraManager.h"

namespace ballpark {

void CameraManager::Initialize() { R27_GLOBAL::PS_CAMERAMANAGER(std::make_unique<GameCameraManager>()); }

void CameraManager::DeActivePostProcessVolume() {
    if (GameObject* volume = m_PostProcessVolume.get(); volume && volume->activeSelf()) volume->SetActive(false);
}

}  // namespace ballpark
