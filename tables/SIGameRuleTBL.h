#pragma once
// SIGameRuleTBL: integer game rules: card growth, costs, points and limits (table 14,
// eTBL_SIGAME_RULE_TBL). Position i of the list holds the rule whose SI_GAME_RULE_DEFINE value is i.
// Text form: field 0 of every line (further fields are ignored). Binary form: the header, then int32
// values to the end, no count.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIGameRuleTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The value at that position; 0 for a negative type or one not below the number of values.
    std::int32_t GetValue(SI_GAME_RULE_DEFINE type) const { return GetValue(static_cast<int>(type)); }
    std::int32_t GetValue(int type) const;

    std::vector<std::int32_t> m_Values;
};

}  // namespace ballpark
