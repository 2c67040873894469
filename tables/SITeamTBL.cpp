/*
 * Reads team rows from text or binary into the dictionary shared by the class and finds them again
 * by m_UID, which is a separate field from m_TeamNo.
 */
#include "tables/SITeamTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SITeamTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SITeamTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, TeamTBL(), &SI_TEAM_BASE_INFO::m_UID);
    return true;
}

void SITeamTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, TeamTBL()); }

void SITeamTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, TeamTBL(), &SI_TEAM_BASE_INFO::m_UID); }

// pData points at the dictionary's own row, or is set to null on a miss.
bool SITeamTBL::FindFromTBL(std::uint32_t teamID, const SI_TEAM_BASE_INFO*& pData) {
    pData = TeamTBL().Find(teamID);
    return pData != nullptr;
}

}  // namespace ballpark
