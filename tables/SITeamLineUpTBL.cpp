#include "tables/SITeamLineUpTBL.h"

namespace ballpark {

bool SITeamLineUpTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamLineUpTBL::Destroy() {}

void SITeamLineUpTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamLineUpTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
