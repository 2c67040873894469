/*
 * Loads director scenes into a class-wide map and plays their timed steps. A scene carries its own
 * run-time state, and GetInfo hands out the stored object, so its callers share that state.
 * InitDirectorData must run before a scene is replayed, then ApplyDirectorData moves each step
 * from none to applied to recovered as the clock advances.
 */
#include "tables/SIDirectorDefineTBL.h"

#include "foundation/TINFO.h"
#include "tables/GameCameraOutlet.h"
#include "tables/TBLBinary.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

void SIDirectorInfo::InitDirectorData() {
    for (SIDirectorData& step : m_DirectorData) step.m_eApplied = E_DAPPLY_TYPE::eDT_NONE;
    m_eCurrFocusPlayer = E_DFOCUS_PLAYER::eDP_NONE;
    m_eCurrCameraType = E_DAPPLY_CAMERA_TYPE::eDTCT_NONE;
}

void SIDirectorInfo::ApplyDirectorData(float fTime, bool bApplyCamera) {
    for (SIDirectorData& step : m_DirectorData) {
        // For a window of 2.0 to 3.5, a step starts at 2.0, is still applied at 3.5 and ends at
        // 3.6. A jump from 1.9 to 3.6 skips it altogether.
        if (step.m_eApplied == E_DAPPLY_TYPE::eDT_APPLIED && fTime > step.fEnd) {
            step.m_eApplied = E_DAPPLY_TYPE::eDT_RECOVER;
            if (TimeScaleOutlet* timeScale = TINFO::TIME_SCALE_OUTLET()) timeScale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
            // Steps run in list order, so a later step starting in this same call sets its focus
            // after this reset.
            m_eCurrFocusPlayer = E_DFOCUS_PLAYER::eDP_NONE;
        } else if (step.m_eApplied == E_DAPPLY_TYPE::eDT_NONE && step.fStart <= fTime && fTime < step.fEnd) {
            step.m_eApplied = E_DAPPLY_TYPE::eDT_APPLIED;
            m_eCurrFocusPlayer = step.eFocusPlayer;
            m_eCurrCameraType = step.eFocusCametaType;
            // Values up to 2 are just recorded; a higher one is passed on under the same number,
            // 72 staying 72.
            if (static_cast<int>(m_eCurrCameraType) > 2 && bApplyCamera) {
                if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) {
                    cameras->ActiveCamera(static_cast<E_CAMERA_TYPE>(m_eCurrCameraType), CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
                }
            }
        }
    }
}

bool SIDirectorDefineTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        auto info = std::make_unique<SIDirectorInfo>(TBLRows::ReadText<SIDirectorInfo>(row));
        // Copied out first, because the pointer is moved away in the call below.
        const std::uint32_t id = info->m_UID;
        TBLRows::Add(m_InfoList(), id, std::move(info), row);
    });
    return true;
}

void SIDirectorDefineTBL::Destroy() {}

void SIDirectorDefineTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (auto& entry : m_InfoList()) TBLRows::Write(out, *entry.second);
    });
}

void SIDirectorDefineTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        auto info = std::make_unique<SIDirectorInfo>(TBLRows::ReadBinary<SIDirectorInfo>(in));
        const std::uint32_t id = info->m_UID;
        TBLRows::Add(m_InfoList(), id, std::move(info), in);
    });
}

SIDirectorInfo* SIDirectorDefineTBL::GetInfo(std::uint32_t infoID) {
    if (infoID == 0) return nullptr;
    std::unique_ptr<SIDirectorInfo>* info = m_InfoList().Find(infoID);
    return info ? info->get() : nullptr;
}

}  // namespace ballpark
