/*
 * The scene's cameras are wired to the objects that drive them, and later calls are passed on to
 * those. The cameras must be assigned before Initialize, which hands them over once. The director
 * is then reached through R27_GLOBAL, its owner, while the three wrappers belong to this
 * component.
 */
#include "presentation/camera/CameraManager.h"

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "presentation/PostProcessLayer.h"
#include "presentation/camera/GameCameraManager.h"
#include "ui/framework/ResolutionManager.h"

namespace ballpark {

// A copy shares the scene's cameras; the director and the wrappers are made by its own Initialize.
CameraManager::CameraManager(const CameraManager& other)
    : Cloneable(other),
      m_GameCamera(other.m_GameCamera),
      m_UICamera(other.m_UICamera),
      m_ViewCamera(other.m_ViewCamera),
      m_UpperUICamera(other.m_UpperUICamera),
      m_PostProcessVolume(other.m_PostProcessVolume) {}

CameraManager::~CameraManager() {
    // Runs while this object still exists, so that the resolution manager can let go of it as its
    // render outlet.
    if (ResolutionManager* resolution = TINFO::RES_MANAGER()) resolution->ForgetRenderOutlet(this);
}

void CameraManager::Initialize() {
    auto director = std::make_unique<GameCameraManager>();
    director->Initilaize(GAME_CAMERA());
    // The raw pointer is taken before the move, which leaves the local one empty. It does not own
    // the director and is valid only while R27_GLOBAL keeps it.
    m_GameCameraManager = director.get();
    R27_GLOBAL::PS_CAMERAMANAGER(std::move(director));
    m_UICameraManager = std::make_unique<UICameraManager>();
    m_UICameraManager->Initialize(UI_CAMERA());
    m_ViewCameraManager = std::make_unique<UIViewCameraManager>();
    m_ViewCameraManager->Initialize(VIEW_CAMERA());
    m_UpperUICameraManager = std::make_unique<UICameraManager>();
    m_UpperUICameraManager->Initialize(UPPER_UI_CAMERA());
}

void CameraManager::Start() {
    // Without a prior Initialize there is no wrapper, and the view camera stays as it was.
    if (m_ViewCameraManager) m_ViewCameraManager->SetActive(false);
}

void CameraManager::After_Patch_Initialize() {
    if (GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER()) director->After_Patch_Initilaize();
}

void CameraManager::ManagerUpdate() {
    // The director is fetched anew on each step, so a cleared one is skipped.
    if (GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER()) director->Update();
}

void CameraManager::Set_UI_Camera(bool bFlag) {
    // This acts on the camera objects directly and so works before Initialize; true also turns on
    // the view camera that Start switched off.
    for (Camera* camera : {UI_CAMERA(), UPPER_UI_CAMERA(), VIEW_CAMERA()})
        if (camera) camera->gameObject()->SetActive(bFlag);
}

void CameraManager::ActivePostProcessVolume() {
    if (GameObject* volume = m_PostProcessVolume.get(); volume && !volume->activeSelf()) volume->SetActive(true);
}

void CameraManager::DeActivePostProcessVolume() {
    if (GameObject* volume = m_PostProcessVolume.get(); volume && volume->activeSelf()) volume->SetActive(false);
}

void CameraManager::SetGameQuality() {
    GameObject* camera = GAME_CAMERA();
    if (!camera) return;
    // The layer is only ever switched on here.
    if (PostProcessLayer* layer = camera->GetComponent<PostProcessLayer>()) layer->enabled(true);
}

}  // namespace ballpark
