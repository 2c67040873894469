#pragma once
// The data-driven game camera director, reached as R27_GLOBAL::PS_CAMERAMANAGER() (and, by the
// layers below, as their GameCameraOutlet).
// It chooses a camera type's shot from the camera table and keeps the current shot; it does not
// place the main camera or run the shot behaviours: a delayed, blended or cleared shot, a shake and
// the camera on the pitched ball change nothing.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

class SICameraData;
class SICameraDataTBL;

class GameCameraManager : public GameCameraOutlet {
public:
    GameCameraManager() = default;
    ~GameCameraManager() override = default;

    // With eCA_INSTANCE: takes the group of eCType from the camera table and makes its next shot
    // (cameraIndex negative) or the shot at cameraIndex the current one. A type without a group only
    // logs "카메라 정보를 찾을수 없습니다.!! 카메라 타입 = " and the type, in red.
    void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex) override;

    // No camera type is current any more (the current shot stays until the next one).
    void ClearCameraType() override { m_eCurrCameraType = E_CAMERA_TYPE::eCT_NONE; }

    // Switches the main game camera's object on or off when that changes it; switching off also clears
    // the current shot. Without a main camera object nothing changes.
    void SetActive(bool bActive) override;
    // The shot behaviours: nothing to shake or attach.
    void ShakeCamera(bool /*bStrong*/) override {}
    void AttachCameraToPitchedBall(const Vector3& /*v3FinPos*/) override {}
    GameObject* MAIN_CAMERA() const { return m_MainCamera.get(); }
    void MAIN_CAMERA(GameObject* camera) { m_MainCamera = camera; }

    // The current shot (nullptr before the first one) and its camera type.
    const SICameraData* CURR_CAMERA() const { return m_CurrCamera; }
    E_CAMERA_TYPE CURR_CAMERA_TYPE() const override { return m_eCurrCameraType; }

protected:
    // The camera table of the registry (nullptr before the tables are loaded).
    virtual SICameraDataTBL* CameraTable() const;

    Ref<GameObject> m_MainCamera;
    const SICameraData* m_CurrCamera = nullptr;
    E_CAMERA_TYPE m_eCurrCameraType = E_CAMERA_TYPE::eCT_NONE;
};

}  // namespace ballpark
