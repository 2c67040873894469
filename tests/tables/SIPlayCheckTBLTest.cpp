// Attendance levels: the level is the line number in the text form and stored in the binary form,
// the 88-byte row, the block of five an attendance count falls in.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayCheckTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Row(const std::string& first, int limit) {
    std::vector<std::string> f = {first, std::to_string(limit)};
    for (int k = 0; k < 5; ++k) {
        for (const std::string& v : {std::string("10000001"), std::to_string(100 * (k + 1)), std::string("40990001"), std::string("1")})
            f.push_back(v);
    }
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(SIPlayCheckTBLTest, LevelsFromLineNumbersAndTheAttendanceBlocks) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const test::Bytes binary = test::ExpectBothForms<SIPlayCheckTBL>(
        files, {Row("77", 0), Row("not a number", 1), Row("", 3)}, [](SIPlayCheckTBL& t) { return t.m_PlayCheckTBL; }, 88, 3);
    SIPlayCheckTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    ASSERT_EQ(table.m_PlayCheckTBL.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(table.m_PlayCheckTBL[i].m_Level, i + 1);
    EXPECT_EQ(table.m_PlayCheckTBL[1].m_BaseItemCount[4], 500);
    EXPECT_EQ(table.m_PlayCheckTBL[1].m_AddItem[0], 40990001u);

    struct Case {
        int count;
        int block;
        std::uint32_t level;
    };
    const std::vector<Case> cases = {{0, -1, 1}, {1, 0, 1}, {5, 0, 1}, {6, 1, 2}, {10, 1, 2}, {11, 2, 3},
                                     {20, 3, 3}, {21, 4, 3}, {100, 19, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(SIPlayCheckTBL::AttendanceBlock(c.count), c.block);
        ASSERT_NE(table.GetPlayCheckData(c.count), nullptr);
        EXPECT_EQ(table.GetPlayCheckData(c.count)->m_Level, c.level);
    }

    // The binary form keeps the level it stores: a file whose levels are 7, 8, 9.
    test::Bytes renumbered = binary;
    for (std::size_t i = 0; i < 3; ++i) renumbered[7 + 88 * i] = static_cast<std::uint8_t>(7 + i);
    files.Put("TBL_BIN/Renumbered", renumbered);
    SIPlayCheckTBL bin;
    bin.LoadDataBin("TBL_BIN/Renumbered");
    EXPECT_EQ(bin.GetPlayCheckData(6)->m_Level, 8u);

    SIPlayCheckTBL empty;
    EXPECT_EQ(empty.GetPlayCheckData(3), nullptr);
}

}  // namespace
}  // namespace ballpark
