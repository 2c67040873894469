#pragma once
// The data-driven game camera director, reached as R27_GLOBAL::PS_CAMERAMANAGER().
// It chooses a camera type's shot from the camera table and keeps the current shot; it does not
// place the main camera or run the shot behaviours.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class SICameraData;
class SICameraDataTBL;

class GameCameraManager {
public:
    GameCameraManager() = default;
    virtual ~GameCameraManager() = default;

    // With eCA_INSTANCE: takes the group of eCType from the camera table and makes its next shot
    // (cameraIndex negative) or the shot at cameraIndex the current one. A type without a group only
    // logs "카메라 정보를 찾을수 없습니다.!! 카메라 타입 = " and the type, in red.
    virtual void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex);

    // No camera type is current any more (the current shot stays until the next one).
    void ClearCameraType() { m_eCurrCameraType = E_CAMERA_TYPE::eCT_NONE; }

    // Switches the main game camera's object on or off when that changes it; switching off also clears
    // the current shot. Without a main camera object nothing changes.
    virtual void SetActive(bool bActive);
    GameObject* MAIN_CAMERA() const { return m_MainCamera.get(); }
    void MAIN_CAMERA(GameObject* camera) { m_MainCamera = camera; }

    // The current shot (nullptr before the first one) and its camera type.
    const SICameraData* CURR_CAMERA() const { return m_CurrCamera; }
    E_CAMERA_TYPE CURR_CAMERA_TYPE() const { return m_eCurrCameraType; }

protected:
    // The camera table of the registry (nullptr before the tables are loaded).
    virtual SICameraDataTBL* CameraTable() const;

    Ref<GameObject> m_MainCamera;
    const SICameraData* m_CurrCamera = nullptr;
    E_CAMERA_TYPE m_eCurrCameraType = E_CAMERA_TYPE::eCT_NONE;
};

}  // namespace ballpark
