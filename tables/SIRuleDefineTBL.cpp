#include "tables/SIRuleDefineTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIRuleDefineTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_RuleDefineValue);
    return true;
}

void SIRuleDefineTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_RuleDefineValue); }

void SIRuleDefineTBL::LoadDataBin(const std::string& tblName) { (void)TBLValueList::LoadBinary(tblName, m_RuleDefineValue); }

float SIRuleDefineTBL::GetData(SI_RULE_DEFINE index) const { return GetData(static_cast<int>(index)); }

float SIRuleDefineTBL::GetData(int index) const {
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIRuleDefineTBL::GetData: slot " + std::to_string(index) + " outside 0 to 123");
    return m_RuleDefineValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
