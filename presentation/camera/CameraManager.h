#pragma once
// CameraManager (TINFO::CAMMANAGER()): the scene component that owns the client's four cameras and
// the objects that drive them: the game camera with its rig (look-at, field-of-view animation,
// shake, animator) and its director (R27_GLOBAL::PS_CAMERAMANAGER()), the cameras of the normal and
// the upper UI canvas, and the view camera of the 3D previews inside UI screens. The cameras and the
// post-processing volume are scene objects it is given with the scene (any may be absent headless).
//
// The scene host calls Initialize when it is created, After_Patch_Initialize once the tables are
// loaded and ManagerUpdate once per main-loop step of a match, after the match's state machine.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/GameQualityOutlet.h"
#include "presentation/camera/CaptureImage.h"
#include "presentation/camera/UICameraManager.h"
#include "presentation/camera/UIViewCameraManager.h"
#include "ui/framework/RenderScaleOutlet.h"
#include "ui/framework/UIViewCameraOutlet.h"

namespace ballpark {

class GameCameraManager;

class CameraManager : public Cloneable<CameraManager>, public RenderScaleOutlet, public GameQualityOutlet,
                      public UIViewCameraOutlet {
public:
    CameraManager() = default;
    CameraManager(const CameraManager& other);
    ~CameraManager() override;

    void Awake() override { useGUILayout(false); }
    // Switches the view camera off.
    void Start() override;

    // Makes the game camera director on the game camera (into R27_GLOBAL::PS_CAMERAMANAGER()) and
    // the wrappers of the UI, view and upper-UI cameras.
    void Initialize();
    // The director reads its field of view by depth from the rule table.
    void After_Patch_Initialize();
    // One step of the game camera director.
    virtual void ManagerUpdate();
    // The UI, upper-UI and view camera objects on or off.
    void Set_UI_Camera(bool bFlag);
    // The post-processing volume on when it is off, off when it is on; nothing without one.
    void ActivePostProcessVolume();
    void DeActivePostProcessVolume();
    // RenderScaleOutlet: the game camera's capture image released; the volume on or off.
    void ReleaseCaptureImage() override {
        if (CaptureImage* capture = CAPTURE_IMAGE()) capture->Release();
    }
    void SetPostProcessVolume(bool bActive) override {
        if (bActive)
            ActivePostProcessVolume();
        else
            DeActivePostProcessVolume();
    }
    // UIViewCameraOutlet: the view camera manager's state.
    bool IsUIViewCameraActive() const override { return m_ViewCameraManager && m_ViewCameraManager->IsActive(); }
    void SetUIViewCameraActive(bool bActive) override {
        if (m_ViewCameraManager) m_ViewCameraManager->SetActive(bActive);
    }
    // GameQualityOutlet: enables the game camera's post-processing layer when it has one (the game
    // quality of the options, OptionManager::SetGameQuality).
    void SetGameQuality() override;

    // The scene object of the game camera, or none.
    GameObject* GAME_CAMERA() const { return m_GameCamera.get(); }
    void GAME_CAMERA(GameObject* camera) { m_GameCamera = camera; }
    Camera* UI_CAMERA() const { return m_UICamera.get(); }
    void UI_CAMERA(Camera* camera) { m_UICamera = camera; }
    Camera* VIEW_CAMERA() const { return m_ViewCamera.get(); }
    void VIEW_CAMERA(Camera* camera) { m_ViewCamera = camera; }
    Camera* UPPER_UI_CAMERA() const { return m_UpperUICamera.get(); }
    void UPPER_UI_CAMERA(Camera* camera) { m_UpperUICamera = camera; }
    // The capture component of the game camera, or none.
    CaptureImage* CAPTURE_IMAGE() const {
        return m_GameCamera.get() != nullptr ? m_GameCamera->GetComponent<CaptureImage>() : nullptr;
    }
    // The post-processing volume object, or none.
    GameObject* POST_PROCESS_VOLUME() const { return m_PostProcessVolume.get(); }
    void POST_PROCESS_VOLUME(GameObject* volume) { m_PostProcessVolume = volume; }
    // The wrappers, none before Initialize.
    UICameraManager* UCAMERA() const { return m_UICameraManager.get(); }
    UIViewCameraManager* VCAMERA() const { return m_ViewCameraManager.get(); }
    UICameraManager* UPPER_UCAMERA() const { return m_UpperUICameraManager.get(); }
    // The director made by Initialize (held by R27_GLOBAL), none before.
    GameCameraManager* GAME_CAMERA_MANAGER() const { return m_GameCameraManager; }

private:
    Ref<GameObject> m_GameCamera;
    Ref<Camera> m_UICamera;
    Ref<Camera> m_ViewCamera;
    Ref<Camera> m_UpperUICamera;
    Ref<GameObject> m_PostProcessVolume;
    GameCameraManager* m_GameCameraManager = nullptr;
    std::unique_ptr<UICameraManager> m_UICameraManager;
    std::unique_ptr<UIViewCameraManager> m_ViewCameraManager;
    std::unique_ptr<UICameraManager> m_UpperUICameraManager;
};

}  // namespace ballpark
