#pragma once
// SICameraDataTBL: every camera shot, grouped by camera type (table 0, eTBL_SICAMERA_TBL, files
// "SICameraTBL"). The game camera director asks a type's group for its next shot (the shots of a
// type take turns) or for a shot by its position.
//
//     SICameraGroup* group = nullptr;
//     if (cameras->FindFromTBL(E_CAMERA_TYPE::eCT_PITCHER, group)) shot = group->GetNextCamera();
//
// Row: type (uint32), shot number (byte), a column not read (text only), position and rotation
// (x, y, z each), field of view, near, far, shadow distance (float32), shadow cascades (int32), the
// parameter kind (int32), then the fields of that kind (CAMERA_DATA).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/CAMERA_DATA.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SICameraData {
public:
    E_CAMERA_TYPE m_eCameraType = E_CAMERA_TYPE::eCT_NONE;
    std::uint8_t m_CameraIndex = 0;
    Vector3 m_v3Position;
    Vector3 m_v3Rotation;
    float m_fFOV = 20;
    float m_fNear = 3;
    float m_fFar = 300;
    float m_fShadowDistance = 40;
    std::int32_t m_ShadowCascade = 1;
    CAMERA_DATA m_PData;

    // The fields of the shot's parameter kind, right after m_eParam, in file order.
    template <class IO>
    void SerializeParam(IO& io) {
        CAMERA_DATA& p = m_PData;
        switch (p.m_eParam) {
            case eCAMERA_PARAM::eCP_LOOKAT:
            case eCAMERA_PARAM::eCP_PLAYER_DIST_CAMERA: io(p.eLookPlayer)(p.targetName); break;
            case eCAMERA_PARAM::eCP_LOOKAT_DELTA: io(p.eLookPlayer)(p.targetName)(p.v3DeltaPos1); break;
            case eCAMERA_PARAM::eCP_ANIMATION: io(p.clipName); break;
            case eCAMERA_PARAM::eCP_LOOK_ANIMATION: io(p.eLookPlayer)(p.targetName)(p.clipName); break;
            case eCAMERA_PARAM::eCP_LAST_PLAYER:
                io(p.eLookPlayer)(p.targetName)(p.v3DeltaPos1)(p.fTargetRate)(p.fStartFOV)(p.fFOVAnimDur);
                break;
            case eCAMERA_PARAM::eCP_VIEW: io(p.fFOVStart)(p.fFOVEnd)(p.fFOVDist); break;
            case eCAMERA_PARAM::eCP_VIEW_ANIMATION: io(p.fFOVStart)(p.fFOVEnd)(p.fFOVDist)(p.clipName); break;
            case eCAMERA_PARAM::eCP_LOOK_BALL_ZOOM:
                io(p.fFOVStart)(p.fFOVEnd)(p.fTargetRate)(p.v3DeltaPos1)(p.v3DeltaPos2);
                break;
            case eCAMERA_PARAM::eCP_DLOOK_PLAYER: io(p.targetName); break;
            case eCAMERA_PARAM::eCP_TIMER_CAMERA: io(p.fTargetRate); break;
            default: break;  // eCP_NORMAL, eCP_LOOK_BALL and unknown kinds carry nothing
        }
    }

    template <class IO>
    void Serialize(IO& io) {
        // The type column is a uint32; the loader checks it against the group array.
        std::uint32_t type = static_cast<std::uint32_t>(m_eCameraType);
        io(type)(m_CameraIndex);
        m_eCameraType = static_cast<E_CAMERA_TYPE>(type);
        io.Skip();
        io(m_v3Position)(m_v3Rotation)(m_fFOV)(m_fNear)(m_fFar)(m_fShadowDistance)(m_ShadowCascade);
        if constexpr (IO::IsReading) m_PData.Initialize();
        io(m_PData.m_eParam);
        SerializeParam(io);
    }
};

class SICameraGroup {
public:
    ~SICameraGroup() { m_CameraList.clear(); }

    // Appends a shot.
    void AddCamera(std::unique_ptr<SICameraData> camData) { m_CameraList.push_back(std::move(camData)); }
    // The shot at m_Index (the group has at least one shot).
    SICameraData* CURR_DATA() const { return m_CameraList.at(static_cast<std::size_t>(m_Index)).get(); }
    // Moves m_Index on by one, back to 0 after the last shot, and returns that shot: the first call on
    // a fresh group of several shots returns the second; a group of one shot always returns it.
    SICameraData* GetNextCamera();
    // The shot at index, or nullptr when index is negative or not below the count.
    SICameraData* GetCamera(std::int32_t index) const;

    std::size_t Count() const { return m_CameraList.size(); }

    std::vector<std::unique_ptr<SICameraData>> m_CameraList;
    std::int32_t m_Index = 0;
};

class SICameraDataTBL : public TBLObject {
public:
    // The number of camera types with a group slot (eCT_COMMON 0 to eCT_TUT_PITCHER_GAMEEND 90).
    static constexpr std::int32_t ciMaxCameraType = static_cast<std::int32_t>(E_CAMERA_TYPE::eCT_MAX);

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Header, then the shots of each group from type 0 to 90, each group in list order.
    void SaveDataBin(const std::string& tblName) override;
    // A missing resource writes tblName + " LoadDataBin File Not Found !!" and leaves the table empty.
    void LoadDataBin(const std::string& tblName) override;

    // The group of a type; false when no shot of it was loaded. The type must lie in 0 to 90
    // (std::out_of_range otherwise).
    bool FindFromTBL(E_CAMERA_TYPE cameraGroup, SICameraGroup*& pData) const;

    std::array<std::unique_ptr<SICameraGroup>, ciMaxCameraType> m_CameraGroup;

private:
    // Adds a loaded shot to its type's group (made on its first shot); fail(what) for a type outside
    // the array.
    template <class Fail>
    void AddShot(std::unique_ptr<SICameraData> shot, Fail&& fail);
};

}  // namespace ballpark
