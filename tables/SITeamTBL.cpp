#include "tables/SITeamTBL.h"

namespace ballpark {

bool SITeamTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamTBL::Destroy() {}

void SITeamTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
