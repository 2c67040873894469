#pragma once
// SIDefenseRuleTBL: defence rule constants (table 24, eTBL_SIDEFENSE_RULE_TBL).
// A fixed array of 21 float32, slot i holding the constant whose DEFENSE_RULE value is i. Text form:
// the first 21 lines, one value each (later lines are not read). Binary form: the header, an int32
// count (not used by the reader), then the values from slot 0.
#include <array>
#include <string>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIDefenseRuleTBL : public TBLObject {
public:
    static constexpr int kCount = 21;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value of a slot; an index outside 0 to 20 throws std::out_of_range.
    float GetData(DEFENSE_RULE index) const;
    float GetData(int index) const;

    std::array<float, 21> m_DefenseRuleValue{};
};

}  // namespace ballpark
