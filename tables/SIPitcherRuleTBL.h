#pragma once
// SIPitcherRuleTBL: pitcher rule constants (table 21, eTBL_SIPITCHER_RULE_TBL).
// A fixed array of 49 float32, slot i holding the constant whose SIPITCHER_RULE value is i. Text form:
// the first 49 lines, one value each (later lines are not read). Binary form: the header, an int32
// count (not used by the reader), then the values from slot 0.
#include <array>
#include <string>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIPitcherRuleTBL : public TBLObject {
public:
    static constexpr int kCount = 49;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value of a slot; an index outside 0 to 48 throws std::out_of_range.
    float GetData(SIPITCHER_RULE index) const;
    float GetData(int index) const;

    std::array<float, 49> m_PitcherRuleValue{};
};

}  // namespace ballpark
