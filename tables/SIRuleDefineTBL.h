#pragma once
// SIRuleDefineTBL: general match rule and ball-physics constants (table 20, eTBL_SIRULE_DEFINE_TBL).
// A fixed array of 124 float32, slot i holding the constant whose SI_RULE_DEFINE value is i. Text form:
// the first 124 lines, one value each (later lines are not read). Binary form: the header, an int32
// count (not used by the reader), then the values from slot 0.
#include <array>
#include <string>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIRuleDefineTBL : public TBLObject {
public:
    static constexpr int kCount = 124;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value of a slot; an index outside 0 to 123 throws std::out_of_range.
    float GetData(SI_RULE_DEFINE index) const;
    float GetData(int index) const;

    std::array<float, 124> m_RuleDefineValue{};
};

}  // namespace ballpark
