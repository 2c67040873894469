#pragma once
// SIOtherTeamGameCalcTBL: the rate steps of calculated matches between other teams (table 16,
// eTBL_SIOTHER_MATCH_CALC_TBL). The row at position i belongs to the SI_OTHER_MATCH_CALC_TYPE value
// i. Text form: fields 0 to 4 of every line. Binary form: rows of 5 int32 to the end, no count.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/OTHER_MATCH_CALC_RATE.h"
#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIOtherTeamGameCalcTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // Step `step` (0 to 4, others throw std::out_of_range) of the row of that type; a type without a
    // row logs the mismatch in red and gives 0.
    std::int32_t GetRate(SI_OTHER_MATCH_CALC_TYPE type, int step) const;

    std::vector<OTHER_MATCH_CALC_RATE> m_RateValues;
};

}  // namespace ballpark
