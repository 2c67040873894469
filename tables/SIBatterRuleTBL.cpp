#include "tables/SIBatterRuleTBL.h"

namespace ballpark {

bool SIBatterRuleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIBatterRuleTBL::Destroy() {}

void SIBatterRuleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIBatterRuleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
