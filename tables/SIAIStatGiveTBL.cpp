/*
 * Splits a stat total into six whole-number shares by the rates of one batting order's row. The
 * rows are loaded without a key, so their file order decides which batting order gets which rates.
 * GetAddStat takes the positive or negative rates by the total's sign, truncates each product
 * through Share and hands out the missing points at random.
 */
#include "tables/SIAIStatGiveTBL.h"

#include <cmath>
#include <limits>

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// rate x total truncated toward zero, held in the int32 range (NaN counts as 0).
std::int32_t Share(float rate, std::int32_t total) {
    // Double holds both int32 limits exactly, so the tests below are exact; casting NaN or an
    // out-of-range value to int32 would be undefined.
    const double value = std::trunc(static_cast<double>(rate) * static_cast<double>(total));
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool SIAIStatGiveTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_StatGiveRateDataList);
    return true;
}

void SIAIStatGiveTBL::Destroy() {}

void SIAIStatGiveTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_StatGiveRateDataList); }

void SIAIStatGiveTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_StatGiveRateDataList); }

SIAIStatGiveTBL::StatShares SIAIStatGiveTBL::GetAddStat(std::int32_t battingOrder, std::int32_t totalStat) const {
    StatShares shares{};
    if (battingOrder < 0 || static_cast<std::size_t>(battingOrder) >= m_StatGiveRateDataList.size()) return shares;
    const SIStatGiveRateData& rates = m_StatGiveRateDataList[static_cast<std::size_t>(battingOrder)];
    const bool plus = totalStat >= 1;
    const std::array<float, SIStatGiveRateData::ciStatCount>& rate = plus ? rates.m_fRateForPlus : rates.m_fRateForMinus;
    // 64 bits wide, since six shares near the int32 limit would overflow a 32-bit sum.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i] = Share(rate[i], totalStat);
        sum += shares[i];
    }
    const int count = static_cast<int>(shares.size());
    if (plus) {
        // Total 7 with rates 0.5, 0.25, 0.25, 0, 0, 0 gives 3, 1, 1, 0, 0, 0; the sum is 5, so two
        // draws add one point each, possibly to a stat whose rate is 0.
        for (; sum < totalStat; ++sum) {
            std::int32_t& share = shares[static_cast<std::size_t>(Random::Range(0, count))];
            if (share < std::numeric_limits<std::int32_t>::max()) ++share;
        }
    } else {
        // With the same rates, -7 sums to -5 and two draws take one point each. A total of 0 also
        // comes here and draws nothing.
        for (; sum > totalStat; --sum) {
            std::int32_t& share = shares[static_cast<std::size_t>(Random::Range(0, count))];
            if (share > std::numeric_limits<std::int32_t>::min()) --share;
        }
    }
    return shares;
}

}  // namespace ballpark
