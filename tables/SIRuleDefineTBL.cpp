#include "tables/SIRuleDefineTBL.h"

namespace ballpark {

bool SIRuleDefineTBL::Initialize(const std::string& tblName) {
    m_RawRows.LoadText(tblName);
    return true;
}

void SIRuleDefineTBL::Destroy() {}

void SIRuleDefineTBL::SaveDataBin(const std::string& tblName) { m_RawRows.SaveBinary(tblName); }

void SIRuleDefineTBL::LoadDataBin(const std::string& tblName) { m_RawRows.LoadBinary(tblName); }

}  // namespace ballpark
