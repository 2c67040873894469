// League pay-outs: five bytes per grade, the 9-byte row, the lookup by grade.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMLeagueInfoTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads pay-out rows for two grades, one of them negative, and checks the five amounts and the
// lookup by grade. An amount that does not fit its byte must stop the load.
TEST(NMLeagueInfoTBLTest, RewardAmountsByGrade) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Nine bytes are the four of the grade and one for each of the five amounts; 255 is the
    // largest amount a row can hold.
    test::ExpectBothForms<NMLeagueInfoTBL>(files, {TBLTestRow({"1", "1", "0", "30", "255", "2"}), TBLTestRow({"-1", "0", "0", "0", "0", "0"})},
                                           [](NMLeagueInfoTBL& t) { return t.m_List; }, 9, 2);
    NMLeagueInfoTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    ASSERT_NE(table.GetDataByUILevel(1), nullptr);
    EXPECT_EQ(table.GetDataByUILevel(1)->m_Value, (std::array<std::uint8_t, 5>{1, 0, 30, 255, 2}));
    // Grade -1 is an ordinary key here, not a sign for "not found".
    EXPECT_NE(table.GetDataByUILevel(-1), nullptr);
    EXPECT_EQ(table.GetDataByUILevel(2), nullptr);

    files.Text("TBL/Big", {TBLTestRow({"1", "1", "0", "256", "0", "0"})});  // an amount is one byte
    NMLeagueInfoTBL big;
    EXPECT_THROW(big.Initialize("TBL/Big"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
