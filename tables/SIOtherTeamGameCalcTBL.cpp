#include "tables/SIOtherTeamGameCalcTBL.h"

namespace ballpark {

bool SIOtherTeamGameCalcTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIOtherTeamGameCalcTBL::Destroy() {}

void SIOtherTeamGameCalcTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIOtherTeamGameCalcTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
