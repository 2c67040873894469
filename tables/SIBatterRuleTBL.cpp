/*
 * Passes the fixed array of rule values to the shared value-list routines for loading and saving,
 * and checks the slot number on each read through GetData.
 */
#include "tables/SIBatterRuleTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIBatterRuleTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_BatterRuleValue);
    return true;
}

void SIBatterRuleTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_BatterRuleValue); }

void SIBatterRuleTBL::LoadDataBin(const std::string& tblName) { (void)TBLValueList::LoadBinary(tblName, m_BatterRuleValue); }

// The cast to int selects the overload below, which holds the range check; without it this
// function would call itself.
float SIBatterRuleTBL::GetData(BATTER_RULE index) const { return GetData(static_cast<int>(index)); }

float SIBatterRuleTBL::GetData(int index) const {
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIBatterRuleTBL::GetData: slot " + std::to_string(index) + " outside 0 to 23");
    return m_BatterRuleValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
