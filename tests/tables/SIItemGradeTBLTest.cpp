// Item grades: the row at grade - 1, the rate in percent, and grades without a row.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIItemGradeTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// Loads three grades from text, reads their rate and cost, and takes the rows through the binary
// form and back. Grades count from 1 and pick the row by position, so both lookups throw
// std::out_of_range for a grade outside the rows, here 0 and 4.
TEST(SIItemGradeTBLTest, RowsByGrade) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/G", {TBLTestRow({"1", "50", "1000"}), TBLTestRow({"2", "100", "5000"}), TBLTestRow({"3", "7", "0"})});
    SIItemGradeTBL table;
    ASSERT_TRUE(table.Initialize("TBL/G"));
    EXPECT_FLOAT_EQ(table.GetExchangeRate(1), 0.5f);
    EXPECT_FLOAT_EQ(table.GetExchangeRate(2), 1.0f);
    EXPECT_FLOAT_EQ(table.GetExchangeRate(3), 0.07f);
    EXPECT_EQ(table.GetUpgradeCost(2), 5000u);
    EXPECT_THROW(table.GetExchangeRate(0), std::out_of_range);
    EXPECT_THROW(table.GetUpgradeCost(4), std::out_of_range);

    const auto bytes = TBLSavedBytes(table);
    // A saved row is 9 bytes, one for the percent and four for the cost; the grade number of the
    // first column is not written.
    EXPECT_EQ(bytes, TBLByteBuilder().Header().U8(50).U32(1000).U8(100).U32(5000).U8(7).U32(0).Bytes());
    files.Put("TBL_BIN/G", bytes);
    SIItemGradeTBL bin;
    bin.LoadDataBin("TBL_BIN/G");
    EXPECT_EQ(bin.m_ItemGradeTBL, table.m_ItemGradeTBL);

    // The first column is checked although it is not saved: 300 is more than a byte holds, and the
    // load fails.
    files.Text("TBL/G", {TBLTestRow({"300", "50", "1000"})});
    SIItemGradeTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/G"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
