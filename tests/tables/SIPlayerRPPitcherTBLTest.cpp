// The report pitch values of the world pitchers: 12-byte rows in both forms.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerRPPitcherTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Checks two rows in both forms through ExpectBothForms, then loads the text again to look at one
// value, and last loads a row that is too short. The second load reads TBL/Test, which the helper
// has to leave in the source.
TEST(SIPlayerRPPitcherTBLTest, TwelveByteRowsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"10", "1", "2", "3", "4", "5", "6", "7", "-8"}),
                                           TBLTestRow({"11", "0", "0", "0", "0", "0", "0", "0", "0"})};
    test::ExpectBothForms<SIPlayerRPPitcherTBL>(files, rows, [](SIPlayerRPPitcherTBL& t) { return t.m_PlayerReportPitcherTBL; }, 12, 2);
    SIPlayerRPPitcherTBL table;
    table.Initialize("TBL/Test");
    const SI_REPORT_PITCHER_INFO* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(10, row));
    // The last of eight values; it must keep its sign.
    EXPECT_EQ(row->m_PitcherPitch[7], -8);
    // Seven values where eight are needed: the load throws rather than filling in a zero.
    files.Text("TBL/Short", {TBLTestRow({"10", "1", "2", "3", "4", "5", "6", "7"})});
    SIPlayerRPPitcherTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Short"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
