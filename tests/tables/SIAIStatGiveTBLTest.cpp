// The AI stat give table: shares by batting order (48-byte binary rows, the text label ignored) and
// the sharing out of a stat total.
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>

#include "engine/random/Random.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIAIStatGiveTBL.h"

namespace ballpark {
namespace {

// Checks how a stat total is split over six stats by the rates of a batting order row. Rows are
// first loaded from text and from binary and must give the same rates; the later tests fill the
// row list directly and call GetAddStat on it. Points lost to truncation are handed out at random,
// so the tests seed the shared generator where a result must repeat. The last test checks that a
// damaged row is reported with its table and place.
const std::string kText = "TBL/SIAIStatGiveTBL";
using Shares = SIAIStatGiveTBL::StatShares;

TEST(SIAIStatGiveTBLTest, RowsInBothForms) {
    // The text row has 13 fields, a label and twelve rates, and the binary row has the twelve
    // rates alone. The first six rates serve positive totals and the last six negative ones.
    const auto forms = LoadBothForms<SIAIStatGiveTBL>(
        kText,
        {TBLTestRow({"1번 타자", "0.5", "0.3", "0.2", "0", "0", "0", "0", "0", "0", "0.25", "0.25", "0.5"})},
        TBLByteBuilder().Header().F32({0.5f, 0.3f, 0.2f, 0, 0, 0, 0, 0, 0, 0.25f, 0.25f, 0.5f}).Bytes());
    for (const SIAIStatGiveTBL* table : {forms.text.get(), forms.binary.get()}) {
        ASSERT_EQ(table->m_StatGiveRateDataList.size(), 1u);
        EXPECT_EQ(table->m_StatGiveRateDataList[0].m_fRateForPlus[1], 0.3f);
        EXPECT_EQ(table->m_StatGiveRateDataList[0].m_fRateForMinus[5], 0.5f);
    }
}

TEST(SIAIStatGiveTBLTest, SharesOfATotal) {
    SIAIStatGiveTBL table;
    SIStatGiveRateData rates;
    rates.m_fRateForPlus = {0.5f, 0.3f, 0.2f, 0, 0, 0};
    rates.m_fRateForMinus = {0, 0, 0, 0.5f, 0.3f, 0.2f};
    table.m_StatGiveRateDataList = {rates};
    Random::InitState(42);

    EXPECT_EQ(table.GetAddStat(0, 10), (Shares{5, 3, 2, 0, 0, 0}));
    // The sign of the total selects the rate set: with the plus rates, -10 would fall on the first
    // three stats instead of the last three.
    EXPECT_EQ(table.GetAddStat(0, -10), (Shares{0, 0, 0, -5, -3, -2}));
    EXPECT_EQ(table.GetAddStat(0, 0), (Shares{}));
    // Outside the rows: all zero.
    EXPECT_EQ(table.GetAddStat(1, 10), (Shares{}));
    EXPECT_EQ(table.GetAddStat(-1, 10), (Shares{}));

    // 7: 3, 2, 1 (truncated) and the missing point on a random stat.
    for (int round = 0; round < 20; ++round) {
        // The rates give 3.5, 2.1 and 1.4, cut to 3, 2 and 1. That makes 6, so one point is left
        // to place.
        const Shares s = table.GetAddStat(0, 7);
        EXPECT_EQ(std::accumulate(s.begin(), s.end(), 0), 7);
        const Shares base{3, 2, 1, 0, 0, 0};
        int raised = 0;
        // The stat that gets the extra point is random, so only the rise over the truncated shares
        // is checked, not its position.
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_GE(s[i], base[i]);
            raised += s[i] - base[i];
        }
        EXPECT_EQ(raised, 1);
    }
    // -7: -3, -2, -1 and one more point taken from a random stat.
    const Shares minus = table.GetAddStat(0, -7);
    EXPECT_EQ(std::accumulate(minus.begin(), minus.end(), 0), -7);

    // The same seed gives the same shares.
    Random::InitState(9);
    const Shares a = table.GetAddStat(0, 7);
    Random::InitState(9);
    EXPECT_EQ(table.GetAddStat(0, 7), a);
}

TEST(SIAIStatGiveTBLTest, SharesOfAbsurdRatesStayInRange) {
    SIAIStatGiveTBL table;
    SIStatGiveRateData rates;
    rates.m_fRateForPlus = {1e30f, std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0};
    table.m_StatGiveRateDataList = {rates};
    const Shares s = table.GetAddStat(0, 100);
    // A share of 1e30 x 100 does not fit the integer and stops at its maximum; a NaN rate gives 0.
    EXPECT_EQ(s[0], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s[1], 0);
}

TEST(SIAIStatGiveTBLTest, DamagedRowsFailNamingTableAndPlace) {
    TBLMemorySource files;
    // Fields count from 0: the label is field 0 and the row ends at field 11, so field 12 is the
    // one reported.
    files.Text(kText, {TBLTestRow({"label", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})});
    // Eleven floats are 44 of the 48 bytes. The offset reported is the start of the row, just
    // after the 7-byte header.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().F32({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIAIStatGiveTBL().Initialize(kText); }, kText, "line 1, field 12", "short");
    ExpectLoadError([&] { SIAIStatGiveTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut");
}

}  // namespace
}  // namespace ballpark
