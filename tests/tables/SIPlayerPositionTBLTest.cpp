// The position values of the world players: 15-byte rows, so a file of 7 + 15 k bytes holds k rows.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerPositionTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(SIPlayerPositionTBLTest, FifteenByteRowsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {
        TBLTestRow({"1", "-128", "1", "2", "3", "4", "5", "6", "7", "8", "9", "127"}),
        TBLTestRow({"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "extra"}),
        TBLTestRow({"3", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"})};
    const test::Bytes binary =
        test::ExpectBothForms<SIPlayerPositionTBL>(files, rows, [](SIPlayerPositionTBL& t) { return t.m_PlayerPositionTBL; }, 15, 3);
    EXPECT_EQ(binary.size(), 7u + 15u * 3u);

    SIPlayerPositionTBL table;
    table.Initialize("TBL/Test");
    const SI_PLAYER_POSITION_INFO* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(1, row));
    EXPECT_EQ(row->m_Position[0], -128);
    EXPECT_EQ(row->m_Position[10], 127);
    EXPECT_FALSE(table.FindFromTBL(4, row));

    // A binary file cut inside a row is an error, not a short row.
    files.Put("TBL_BIN/Cut", test::Bytes(binary.begin(), binary.end() - 1));
    SIPlayerPositionTBL cut;
    EXPECT_THROW(cut.LoadDataBin("TBL_BIN/Cut"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
