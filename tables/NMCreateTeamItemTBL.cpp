#include "tables/NMCreateTeamItemTBL.h"

namespace ballpark {

bool NMCreateTeamItemTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMCreateTeamItemTBL::Destroy() {}

void NMCreateTeamItemTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMCreateTeamItemTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
