#include "tables/SITeamCreateInfoTBL.h"

namespace ballpark {

bool SITeamCreateInfoTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamCreateInfoTBL::Destroy() {}

void SITeamCreateInfoTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamCreateInfoTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
