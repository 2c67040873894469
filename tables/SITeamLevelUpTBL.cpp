#include "tables/SITeamLevelUpTBL.h"

namespace ballpark {

bool SITeamLevelUpTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamLevelUpTBL::Destroy() {}

void SITeamLevelUpTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamLevelUpTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
