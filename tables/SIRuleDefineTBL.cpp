/*
 * Loads a fixed array of constants, checks the few slots that have a limited range and serves
 * values by slot. Both load paths fill the member array first and check it afterwards, so a check
 * that throws does not bring back earlier values. GetData by enum hands over to GetData by number,
 * which holds the range test.
 */
#include "tables/SIRuleDefineTBL.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "tables/TBLLoadError.h"

#include "tables/TBLForms.h"

namespace ballpark {

namespace {

// The values the match reads as scales (of the strike zone and the contact areas) are not negative, and
// the pitcher-change condition is a stamina rate in percent.
void CheckRuleValues(const std::string& tblName, const std::array<float, SIRuleDefineTBL::kCount>& values) {
    // The enum value is itself the slot number, so no lookup table is needed.
    auto value = [&](SI_RULE_DEFINE row) { return values[static_cast<std::size_t>(row)]; };
    for (SI_RULE_DEFINE row : {SI_RULE_DEFINE::eSRD_HITAREA_SCALE_BY_SZONE, SI_RULE_DEFINE::eSRD_BUNT_MODE_CONTACT_SCALE,
                               SI_RULE_DEFINE::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE,
                               SI_RULE_DEFINE::eSRD_BUNT_RETURN_MODE_CONTACT_SCALE})
        if (!std::isfinite(value(row)) || value(row) < 0.0f)
            throw TBLLoadError::AtLine(tblName, static_cast<int>(row) + 1, "a scale is a finite value of 0 or more");
    // The finite test is needed besides the bounds: NaN compares false with both 0 and 100 and
    // would pass them. Exactly 0 and exactly 100 are accepted.
    const float change = value(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2);
    if (!std::isfinite(change) || change < 0.0f || change > 100.0f)
        throw TBLLoadError::AtLine(tblName, static_cast<int>(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2) + 1,
                                   "the pitcher-change condition is a rate from 0 to 100");
}

}  // namespace

bool SIRuleDefineTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_RuleDefineValue);
    CheckRuleValues(tblName, m_RuleDefineValue);
    return true;
}

void SIRuleDefineTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_RuleDefineValue); }

void SIRuleDefineTBL::LoadDataBin(const std::string& tblName) {
    // The values are checked only when LoadBinary reports success.
    if (TBLValueList::LoadBinary(tblName, m_RuleDefineValue)) CheckRuleValues(tblName, m_RuleDefineValue);
}

float SIRuleDefineTBL::GetData(SI_RULE_DEFINE index) const { return GetData(static_cast<int>(index)); }

float SIRuleDefineTBL::GetData(int index) const {
    // The test comes before the cast because -1 as size_t would be a huge index. Slot 123 is the
    // last one accepted; 124 throws.
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIRuleDefineTBL::GetData: slot " + std::to_string(index) + " outside 0 to 123");
    return m_RuleDefineValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
