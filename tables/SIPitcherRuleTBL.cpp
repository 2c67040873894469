/*
 * Loads a fixed array of pitcher constants, saves it, and reads single values by slot.
 */
#include "tables/SIPitcherRuleTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIPitcherRuleTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_PitcherRuleValue);
    return true;
}

void SIPitcherRuleTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_PitcherRuleValue); }

void SIPitcherRuleTBL::LoadDataBin(const std::string& tblName) { (void)TBLValueList::LoadBinary(tblName, m_PitcherRuleValue); }

// Goes through the int overload so that both forms share one range check.
float SIPitcherRuleTBL::GetData(SIPITCHER_RULE index) const { return GetData(static_cast<int>(index)); }

float SIPitcherRuleTBL::GetData(int index) const {
    // Valid slots end at kCount - 1, so 48 is accepted and 49 throws.
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIPitcherRuleTBL::GetData: slot " + std::to_string(index) + " outside 0 to 48");
    return m_PitcherRuleValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
