#pragma once
// SIDirectorDefineTBL: the scripted scenes of the match director (table 65,
// eTBL_SIDIRECTOR_DEFINE_TBL): the count, runners, pitch and swing to set up before a scene, the
// situation after it, and timed steps during it that focus a player and switch to a director camera.
//
//     SIDirectorInfo* scene = SIDirectorDefineTBL::GetInfo(1003);
//     scene->InitDirectorData();
//     every frame: scene->ApplyDirectorData(actionTime, useHitCamera); focus = scene->GetFocusPlayer();
//
// The scenes live in a container of the class (the newest table's, TBLStaticContainer): scenes taken
// from an older table stay valid after a reload.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "tables/E_DCP_BALL_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

#define ENUM_TYPE E_DSWING_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DSWING_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_DRUNNER_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DRUNNER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_DPITCHER_THROW_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DPITCHER_THROW_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A pitch location: automatic, or the 3 by 3 grid from up-left to down-right.
#define ENUM_TYPE E_DCPTHROW_COURSE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DCPTHROW_COURSE.def"
#include "engine/enum/EnumDefine.inc"

// A defensive formation: the formation table's ids.
#define ENUM_TYPE E_DFORMATION
#define ENUM_BASE std::uint32_t
#define ENUM_DEF "tables/E_DFORMATION.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_DTIME_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DTIME_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The camera of a step: none, the pitcher's or the batter's view, or a director camera 72 to 79
// (the numbers of eCT_DIRECTOR_HOME_1 to eCT_DIRECTOR_3B_2 of E_CAMERA_TYPE).
#define ENUM_TYPE E_DAPPLY_CAMERA_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DAPPLY_CAMERA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_DFOCUS_PLAYER
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "tables/E_DFOCUS_PLAYER.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_DAPPLY_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/E_DAPPLY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One timed step of a scene: a window on the scene's action clock, in seconds, during which a
// player is focused and a camera chosen.
class SIDirectorData {
public:
    E_DTIME_TYPE eTimeType = E_DTIME_TYPE::eDT_SLOW;
    E_DAPPLY_CAMERA_TYPE eFocusCametaType = E_DAPPLY_CAMERA_TYPE::eDTCT_NONE;
    E_DFOCUS_PLAYER eFocusPlayer = E_DFOCUS_PLAYER::eDP_NONE;
    float fStart = 0;
    float fEnd = 0;
    // Run-time state of the step, not loaded.
    E_DAPPLY_TYPE m_eApplied = E_DAPPLY_TYPE::eDT_NONE;

    void SetApply(E_DAPPLY_TYPE eApply) { m_eApplied = eApply; }

    template <class IO>
    void Serialize(IO& io) {
        io(eTimeType)(eFocusCametaType)(eFocusPlayer)(fStart)(fEnd);
    }
};

class SIDirectorInfo {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_btS_Out = 0, m_btS_Strike = 0, m_btS_Ball = 0;
    std::uint8_t m_btE_Out = 0, m_btE_Strike = 0, m_btE_Ball = 0;
    E_DSWING_TYPE m_eSwingType = E_DSWING_TYPE::eDST_HUTSWING;
    std::uint8_t m_1BLead = 0;
    E_DRUNNER_TYPE m_e1BRunnerType = E_DRUNNER_TYPE::eDRT_NONE;
    std::uint8_t m_2BLead = 0;
    E_DRUNNER_TYPE m_e2BRunnerType = E_DRUNNER_TYPE::eDRT_NONE;
    std::uint8_t m_3BLead = 0;
    E_DRUNNER_TYPE m_e3BRunnerType = E_DRUNNER_TYPE::eDRT_NONE;
    std::uint8_t m_Result1B = 0, m_Result2B = 0, m_Result3B = 0;
    E_DPITCHER_THROW_TYPE m_ePThrowType = E_DPITCHER_THROW_TYPE::eDST_STRIKE;
    E_DCPTHROW_COURSE m_eLThrowCourse = E_DCPTHROW_COURSE::eDC_C;
    E_DCPTHROW_COURSE m_eRThrowCourse = E_DCPTHROW_COURSE::eDC_C;
    E_DCP_BALL_TYPE m_eBallType = E_DCP_BALL_TYPE::eDBT_FASTBALL;
    E_DFORMATION m_eFormation = E_DFORMATION::eDF_NORMAL;
    float m_fLHValue = 0, m_fLRValue = 0, m_fHitForce = 0;
    // State of the running scene, not loaded.
    E_DFOCUS_PLAYER m_eCurrFocusPlayer = E_DFOCUS_PLAYER::eDP_NONE;
    E_DAPPLY_CAMERA_TYPE m_eCurrCameraType = E_DAPPLY_CAMERA_TYPE::eDTCT_NONE;
    std::vector<SIDirectorData> m_DirectorData;

    // Every step not applied; no focus player and no camera.
    void InitDirectorData();
    // Steps whose window holds fTime become applied (focus player and camera; a director camera is
    // switched to at once when bApplyCamera is set); applied steps whose window has passed end, set
    // the normal clock rate and drop the focus. An ended step stays ended until InitDirectorData.
    void ApplyDirectorData(float fTime, bool bApplyCamera);
    E_DFOCUS_PLAYER GetFocusPlayer() const { return m_eCurrFocusPlayer; }

    // The fixed fields, the step count (one byte) and the steps.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_btS_Out)(m_btS_Strike)(m_btS_Ball)(m_btE_Out)(m_btE_Strike)(m_btE_Ball)(m_eSwingType);
        io(m_1BLead)(m_e1BRunnerType)(m_2BLead)(m_e2BRunnerType)(m_3BLead)(m_e3BRunnerType);
        io(m_Result1B)(m_Result2B)(m_Result3B)(m_ePThrowType)(m_eLThrowCourse)(m_eRThrowCourse);
        std::uint8_t ballType = static_cast<std::uint8_t>(m_eBallType);  // stored as a byte
        io(ballType);
        m_eBallType = static_cast<E_DCP_BALL_TYPE>(ballType);
        io(m_eFormation)(m_fLHValue)(m_fLRValue)(m_fHitForce);
        if constexpr (!IO::IsReading) {
            if (m_DirectorData.size() > 255) throw std::length_error("SIDirectorInfo: more than 255 steps cannot be written");
        }
        std::uint8_t count = static_cast<std::uint8_t>(m_DirectorData.size());
        io(count);
        if constexpr (IO::IsReading) m_DirectorData.resize(count);
        for (SIDirectorData& step : m_DirectorData) step.Serialize(io);
    }
};

class SIDirectorDefineTBL : public TBLObject {
public:
    using InfoMap = OrderedMap<std::uint32_t, std::unique_ptr<SIDirectorInfo>>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The scene of that id; nullptr for id 0 and for an absent id.
    static SIDirectorInfo* GetInfo(std::uint32_t infoID);
    // The class's scenes, in file order.
    static InfoMap& m_InfoList() { return decltype(m_Infos)::Get(); }

private:
    // Each new table puts a new, empty container in place of the class's scenes.
    TBLStaticContainer<SIDirectorDefineTBL, InfoMap> m_Infos;
};

}  // namespace ballpark
