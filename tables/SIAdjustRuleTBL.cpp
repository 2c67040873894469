/*
 * Loads, saves and reads a fixed array of adjustment values, with both GetData overloads ending in
 * one range check.
 */
#include "tables/SIAdjustRuleTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIAdjustRuleTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_AdjustrRuleValue);
    return true;
}

void SIAdjustRuleTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_AdjustrRuleValue); }

void SIAdjustRuleTBL::LoadDataBin(const std::string& tblName) { (void)TBLValueList::LoadBinary(tblName, m_AdjustrRuleValue); }

float SIAdjustRuleTBL::GetData(ADJUST_RULE index) const { return GetData(static_cast<int>(index)); }

float SIAdjustRuleTBL::GetData(int index) const {
    // Tested before the cast, which would turn a negative index into a huge one. kCount, the
    // array's size and the range in the message must change together.
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIAdjustRuleTBL::GetData: slot " + std::to_string(index) + " outside 0 to 18");
    return m_AdjustrRuleValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
