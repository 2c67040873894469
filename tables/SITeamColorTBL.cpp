#include "tables/SITeamColorTBL.h"

namespace ballpark {

bool SITeamColorTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamColorTBL::Destroy() {}

void SITeamColorTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamColorTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
