#include "tables/SIRandomTeamNameTBL.h"

namespace ballpark {

bool SIRandomTeamNameTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIRandomTeamNameTBL::Destroy() {}

void SIRandomTeamNameTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIRandomTeamNameTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
