/*
 * Fills the shared line-up dictionary from text or binary rows, keyed by the m_UID inside each
 * row, and hands out pointers to its rows. The field order of both forms is set in
 * SI_TEAM_LINEUP_INFO::Serialize.
 */
#include "tables/SITeamLineUpTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SITeamLineUpTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SITeamLineUpTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, TeamLineUpTBL(), &SI_TEAM_LINEUP_INFO::m_UID);
    return true;
}

void SITeamLineUpTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, TeamLineUpTBL()); }

void SITeamLineUpTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, TeamLineUpTBL(), &SI_TEAM_LINEUP_INFO::m_UID);
}

bool SITeamLineUpTBL::FindFromTBL(std::uint32_t teamID, const SI_TEAM_LINEUP_INFO*& pData) {
    // The limit itself is quiet: 2000020 logs nothing, 2000021 does.
    if (teamID > kLogAboveID) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "SITeamLineUpTBL FindFromTBL teamID = " + std::to_string(teamID));
    }
    // On a miss pData is overwritten with null, so a caller's earlier pointer does not survive.
    pData = TeamLineUpTBL().Find(teamID);
    return pData != nullptr;
}

}  // namespace ballpark
