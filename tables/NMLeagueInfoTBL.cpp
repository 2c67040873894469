#include "tables/NMLeagueInfoTBL.h"

namespace ballpark {

bool NMLeagueInfoTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void NMLeagueInfoTBL::Destroy() {}

void NMLeagueInfoTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void NMLeagueInfoTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
