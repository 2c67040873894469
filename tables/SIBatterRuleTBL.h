#pragma once
// SIBatterRuleTBL: batter rule constants (table 22, eTBL_SIBATTER_RULE_TBL).
// A fixed array of 24 float32, slot i holding the constant whose BATTER_RULE value is i. Text form:
// the first 24 lines, one value each (later lines are not read). Binary form: the header, an int32
// count (not used by the reader), then the values from slot 0.
#include <array>
#include <string>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIBatterRuleTBL : public TBLObject {
public:
    static constexpr int kCount = 24;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value of a slot; an index outside 0 to 23 throws std::out_of_range.
    float GetData(BATTER_RULE index) const;
    float GetData(int index) const;

    std::array<float, 24> m_BatterRuleValue{};
};

}  // namespace ballpark
