#include "tables/SIRuleDefineTBL.h"

#include <stdexcept>

#include "match/physics/BBMath.h"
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

void SIRuleDefineTBL::ApplyPhysicParameter() const {
    BBMath::CLASS_VALUES().cfBoundAtten1 = GetData(SI_RULE_DEFINE::eSRD_BOUND_ATTEN1);
    BBMath::CLASS_VALUES().cfBoundAtten2 = GetData(SI_RULE_DEFINE::eSRD_BOUND_ATTEN2);
    BBMath::CLASS_VALUES().cfBoundAtten3 = GetData(SI_RULE_DEFINE::eSRD_BOUND_ATTEN3);
    BBMath::CLASS_VALUES().cfBoundAtten4 = GetData(SI_RULE_DEFINE::eSRD_BOUND_ATTEN4);
    BBMath::CLASS_VALUES().cfBoundNormal = GetData(SI_RULE_DEFINE::eSRD_BOUND_NORMAL);
    BBMath::CLASS_VALUES().cfBoundMound = GetData(SI_RULE_DEFINE::eSRD_BOUND_MOUND);
    BBMath::CLASS_VALUES().cfBoundWire = GetData(SI_RULE_DEFINE::eSRD_BOUND_WIRE);
    BBMath::CLASS_VALUES().cfBoundStand = GetData(SI_RULE_DEFINE::eSRD_BOUND_STAND);
    BBMath::CLASS_VALUES().cfBoundFence = GetData(SI_RULE_DEFINE::eSRD_BOUND_FENCE);
    BBMath::CLASS_VALUES().cfBoundWeb = GetData(SI_RULE_DEFINE::eSRD_BOUND_WEB);
    BBMath::CLASS_VALUES().cfRollingNormal = GetData(SI_RULE_DEFINE::eSRD_ROLLING_NORMAL);
    BBMath::CLASS_VALUES().cfRollingFense = GetData(SI_RULE_DEFINE::eSRD_ROLLING_FENCE);
}

}  // namespace ballpark
