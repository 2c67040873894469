/*
 * Reads and writes a fixed array of rule constants and hands them out by slot.
 */
#include "tables/SIDefenseRuleTBL.h"

#include <stdexcept>

#include "tables/TBLForms.h"

namespace ballpark {

bool SIDefenseRuleTBL::Initialize(const std::string& tblName) {
    TBLValueList::LoadText(tblName, m_DefenseRuleValue);
    return true;
}

void SIDefenseRuleTBL::SaveDataBin(const std::string& tblName) { TBLValueList::SaveBinary(tblName, m_DefenseRuleValue); }

void SIDefenseRuleTBL::LoadDataBin(const std::string& tblName) { (void)TBLValueList::LoadBinary(tblName, m_DefenseRuleValue); }

// The cast selects the int overload, which holds the range check; without it this function would
// call itself.
float SIDefenseRuleTBL::GetData(DEFENSE_RULE index) const { return GetData(static_cast<int>(index)); }

float SIDefenseRuleTBL::GetData(int index) const {
    // The array's operator[] checks nothing, so a bad slot must be stopped here.
    if (index < 0 || index >= kCount)
        throw std::out_of_range("SIDefenseRuleTBL::GetData: slot " + std::to_string(index) + " outside 0 to 20");
    return m_DefenseRuleValue[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
