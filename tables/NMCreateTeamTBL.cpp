#include "tables/NMCreateTeamTBL.h"

namespace ballpark {

bool NMCreateTeamTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMCreateTeamTBL::Destroy() {}

void NMCreateTeamTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMCreateTeamTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
