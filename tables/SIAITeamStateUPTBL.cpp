/*
 * Loads and saves the team stat boosts in a dictionary keyed by each row's m_UID, and looks rows
 * up there.
 */
#include "tables/SIAITeamStateUPTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIAITeamStateUPTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_TeamStatUpDataList, &SITeamStatUpData::m_UID);
    return true;
}

void SIAITeamStateUPTBL::Destroy() {}

void SIAITeamStateUPTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_TeamStatUpDataList); }

void SIAITeamStateUPTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_TeamStatUpDataList, &SITeamStatUpData::m_UID);
}

// On a miss, data is overwritten with nullptr, so a caller's earlier pointer does not survive a
// failed lookup.
bool SIAITeamStateUPTBL::GetData(std::uint32_t uid, const SITeamStatUpData*& data) const {
    data = m_TeamStatUpDataList.Find(uid);
    return data != nullptr;
}

}  // namespace ballpark
