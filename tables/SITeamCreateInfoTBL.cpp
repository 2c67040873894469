/*
 * Loads and saves the team facts under their 1-based team number, while lookups take a 0-based one
 * and convert it.
 */
#include "tables/SITeamCreateInfoTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SITeamCreateInfoTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SITeamCreateInfoTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_TeamCreateInfoTBL, &SI_TEAM_CREATE_INFO::m_TeamNo);
    return true;
}

void SITeamCreateInfoTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_TeamCreateInfoTBL); }

void SITeamCreateInfoTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_TeamCreateInfoTBL, &SI_TEAM_CREATE_INFO::m_TeamNo);
}

bool SITeamCreateInfoTBL::FindFromTBL(std::int32_t teamNo, const SI_TEAM_CREATE_INFO*& pData) const {
    // Team 0 is found under key 1. The sum is cut to a byte to match the key type, so teamNo
    // should stay within 0 to 254; 255 would wrap to key 0.
    pData = m_TeamCreateInfoTBL.Find(static_cast<std::uint8_t>(teamNo + 1));
    return pData != nullptr;
}

}  // namespace ballpark
