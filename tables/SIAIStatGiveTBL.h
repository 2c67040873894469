#pragma once
// SIAIStatGiveTBL: how a stat total is shared out among six stats for each batting order (table 57,
// eTBL_SIAISTAT_GIVE_TBL); the row's position is the batting order. Loaded with the other AI tables;
// nothing reads it yet.
//
// Text row: a label (ignored), six shares of a positive total, six shares of a negative total.
// Binary row (48 bytes): the twelve shares (float32).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIStatGiveRateData {
public:
    static constexpr std::size_t ciStatCount = 6;

    std::array<float, ciStatCount> m_fRateForPlus{};
    std::array<float, ciStatCount> m_fRateForMinus{};

    template <class IO>
    void Serialize(IO& io) {
        io.Skip()(m_fRateForPlus)(m_fRateForMinus);
    }
};

class SIAIStatGiveTBL : public TBLObject {
public:
    using StatShares = std::array<std::int32_t, SIStatGiveRateData::ciStatCount>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The six shares of a stat total for a batting order (all 0 for an order outside the rows):
    // share i is rate i times the total, truncated toward zero, and the shortfall to the total is
    // made up one point at a time on stats drawn with Random::Range(0, 6).
    StatShares GetAddStat(std::int32_t battingOrder, std::int32_t totalStat) const;

    std::vector<SIStatGiveRateData> m_StatGiveRateDataList;
};

}  // namespace ballpark
