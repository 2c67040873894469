#include "tables/NMTeamItemGroupTBL.h"

namespace ballpark {

bool NMTeamItemGroupTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMTeamItemGroupTBL::Destroy() {}

void NMTeamItemGroupTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMTeamItemGroupTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
