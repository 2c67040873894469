/*
 * Puts the camera director into the global registry and switches two things in the scene: the
 * post-processing volume and the game camera's layer. Where the object or layer is absent, the
 * call does nothing.
 */
#include "presentation/CameraManager.h"

#include <memory>

#include "foundation/R27_GLOBAL.h"
#include "presentation/GameCameraManager.h"
#include "presentation/PostProcessLayer.h"

namespace ballpark {

void CameraManager::Initialize() { R27_GLOBAL::PS_CAMERAMANAGER(std::make_unique<GameCameraManager>()); }

void CameraManager::DeActivePostProcessVolume() {
    if (GameObject* volume = m_PostProcessVolume.get(); volume && volume->activeSelf()) volume->SetActive(false);
}

void CameraManager::SetGameQuality() {
    GameObject* camera = GAME_CAMERA();
    if (!camera) return;
    if (PostProcessLayer* layer = camera->GetComponent<PostProcessLayer>()) layer->enabled(true);
}

}  // namespace ballpark
