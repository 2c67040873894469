#include "tables/SIDefenseRuleTBL.h"

namespace ballpark {

bool SIDefenseRuleTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIDefenseRuleTBL::Destroy() {}

void SIDefenseRuleTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIDefenseRuleTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
