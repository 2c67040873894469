#include "tables/SITeamUIColorTBL.h"

namespace ballpark {

bool SITeamUIColorTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SITeamUIColorTBL::Destroy() {}

void SITeamUIColorTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SITeamUIColorTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
