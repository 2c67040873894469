// The weighted grade draws: 44-byte rows, the total computed by both loads, weights of 0 never win.
#include <gtest/gtest.h>

#include <map>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIRandomGradeGetTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLText.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Puts ten weights per id through the table loaders and tallies what the weighted draw returns.
// Weights joins an id and its rates into one text row, a table object loads the rows, static calls
// read them back, and Draws counts how often each grade comes up. The generator is seeded before
// the first tally, so the counts repeat from run to run.
std::string Weights(std::uint32_t id, std::vector<std::string> rates) {
    rates.insert(rates.begin(), std::to_string(id));
    std::string row;
    for (std::size_t i = 0; i < rates.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + rates[i];
    return row;
}

std::map<int, int> Draws(const SI_GRADE_GET_DATA& row, int n) {
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i) ++counts[row.GetRandomGrade()];
    return counts;
}

TEST(SIRandomGradeGetTBLTest, WeightsDecideTheGradeAndZeroWeightsNeverWin) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {
        Weights(1, {"0", "0", "5", "5", "0", "0", "0", "0", "0", "0"}),
        Weights(2, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
        Weights(3, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1"})};
    test::ExpectBothForms<SIRandomGradeGetTBL>(files, rows, [](SIRandomGradeGetTBL&) { return SIRandomGradeGetTBL::ShopGradeGetList(); }, 44, 3);
    SIRandomGradeGetTBL table;  // the binary load above computed the same totals
    table.Initialize("TBL/Test");
    ASSERT_NE(SIRandomGradeGetTBL::GetData(1), nullptr);
    EXPECT_EQ(SIRandomGradeGetTBL::GetData(1)->m_TotalRate, 10u);
    EXPECT_EQ(SIRandomGradeGetTBL::GetData(9), nullptr);

    Random::InitState(21);
    const std::map<int, int> half = Draws(*SIRandomGradeGetTBL::GetData(1), 2000);
    ASSERT_EQ(half.size(), 2u);
    // Grades count from 1, so the weights in places 3 and 4 give grades 3 and 4. Each holds 5 of
    // 10, hence about 1000 of 2000 draws; the standard deviation is about 22, far inside the 120
    // allowed.
    EXPECT_NEAR(half.at(3), 1000, 120);
    EXPECT_NEAR(half.at(4), 1000, 120);
    // With a total of 0 there is nothing to weigh, and the draw settles on grade 1.
    EXPECT_EQ(Draws(*SIRandomGradeGetTBL::GetData(2), 50), (std::map<int, int>{{1, 50}}));
    EXPECT_EQ(Draws(*SIRandomGradeGetTBL::GetData(3), 50), (std::map<int, int>{{10, 50}}));  // the last grade too
}

TEST(SIRandomGradeGetTBLTest, WeightsTooLargeToDrawFromAreABadRow) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Each weight fits in 32 bits, but their sum, 8589934590, does not, so the load refuses the
    // row.
    files.Text("TBL/Big", {Weights(1, {"4294967295", "4294967295", "0", "0", "0", "0", "0", "0", "0", "0"})});
    SIRandomGradeGetTBL table;
    EXPECT_THROW(table.Initialize("TBL/Big"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
