/*
 * Chooses a shot from the camera table on request and remembers it together with its type. The
 * table is looked up anew for each request, so the director can be made before the tables are
 * loaded. A request that finds no shot leaves the previous shot and type as they were.
 */
#include "presentation/GameCameraManager.h"

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SICameraDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

SICameraDataTBL* GameCameraManager::CameraTable() const {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SICameraDataTBL>(TBL::eTBL_SICAMERA_TBL) : nullptr;
}

void GameCameraManager::SetActive(bool bActive) {
    GameObject* camera = m_MainCamera.get();
    // Switching off a camera that is already off returns here, so the current shot is not cleared.
    if (!camera || camera->activeSelf() == bActive) return;
    camera->SetActive(bActive);
    if (!bActive) {
        m_CurrCamera = nullptr;
        m_eCurrCameraType = E_CAMERA_TYPE::eCT_NONE;
    }
}

void GameCameraManager::ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float /*fActionTime*/,
                                     int32_t cameraIndex) {
    if (eCAction != CAMERA_ACTION::eCA_INSTANCE) return;
    SICameraGroup* group = nullptr;
    SICameraDataTBL* cameras = CameraTable();
    const bool inRange = static_cast<int32_t>(eCType) >= 0 && static_cast<int32_t>(eCType) < SICameraDataTBL::ciMaxCameraType;
    // The tests run in this order so that the table is searched only when it exists and the type
    // lies from 0 to ciMaxCameraType - 1.
    if (!cameras || !inRange || !cameras->FindFromTBL(eCType, group)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "카메라 정보를 찾을수 없습니다.!! 카메라 타입 = " + Enum<E_CAMERA_TYPE>::ToString(eCType));
        return;
    }
    const SICameraData* shot = cameraIndex < 0 ? group->GetNextCamera() : group->GetCamera(cameraIndex);
    // Shot and type are set together below, so a missing shot must change neither.
    if (!shot) return;
    m_CurrCamera = shot;
    m_eCurrCameraType = eCType;
}

}  // namespace ballpark
