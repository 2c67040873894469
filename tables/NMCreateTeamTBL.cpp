/*
 * Loads the starting line-ups into a per-object vector and hands out rows by 1-based number.
 */
#include "tables/NMCreateTeamTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMCreateTeamTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool NMCreateTeamTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CreateTeamTBL);
    return true;
}

void NMCreateTeamTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CreateTeamTBL); }

void NMCreateTeamTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CreateTeamTBL); }

const NM_TEAM_CREATE* NMCreateTeamTBL::GetTeamCreateLineup(std::int32_t findID) {
    // Widened to 64 bits first, so that subtracting 1 from the lowest int32 cannot overflow.
    const std::int64_t position = static_cast<std::int64_t>(findID) - 1;
    // Stored before the range check, so a failed lookup changes it too: findID 0 leaves -1.
    m_t_fine_id = static_cast<std::int32_t>(position);
    if (position < 0 || position >= static_cast<std::int64_t>(m_CreateTeamTBL.size())) return nullptr;
    return &m_CreateTeamTBL[static_cast<std::size_t>(position)];
}

}  // namespace ballpark
