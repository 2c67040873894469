#pragma once
// SIAdjustRuleTBL: presentation and input adjustments (table 64, eTBL_SIADJUST_RULE_TBL).
// A fixed array of 19 float32, slot i holding the constant whose ADJUST_RULE value is i. Text form:
// the first 19 lines, one value each (later lines are not read). Binary form: the header, an int32
// count (not used by the reader), then the values from slot 0.
#include <array>
#include <string>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIAdjustRuleTBL : public TBLObject {
public:
    static constexpr int kCount = 19;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value of a slot; an index outside 0 to 18 throws std::out_of_range.
    float GetData(ADJUST_RULE index) const;
    float GetData(int index) const;

    std::array<float, 19> m_AdjustrRuleValue{};
};

}  // namespace ballpark
