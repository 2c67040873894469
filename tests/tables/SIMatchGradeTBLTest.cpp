// League grades: rows dropped by id and visibility (text) or id (binary), the highest kept id, the
// grade of a ball count at the boundaries, the grade row by index.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Checks which league grade rows a load keeps and how a ball count becomes a level. Row builds a
// text row from id, visibility and ball range, with the same rewards for each grade. Loading
// filters the rows and records the highest kept id; GetData then takes a 0-based position among
// the kept rows, while GetGrade returns a level that starts at 1. A level therefore needs one
// subtracted before it goes to GetData.
std::string Row(std::uint32_t uid, int visible, std::uint32_t min, std::uint32_t max) {
    return TBLTestRow({std::to_string(uid), std::to_string(visible), std::to_string(min), std::to_string(max), "10", "5",
                       "100", "300", "2", "10000", "1.25"});
}

TEST(SIMatchGradeTBLTest, RowsKeptAndTheBinaryRow) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Of five rows three stay: 7 has visibility 0 and 100 is dropped for its id, while 99 stays
    // with visibility 2, so the flag need not be 1. The maximum is compared along with the list
    // because it is not a field of the rows.
    const test::Bytes binary = test::ExpectBothForms<SIMatchGradeTBL>(
        files, {Row(1, 1, 0, 100), Row(7, 0, 101, 150), Row(100, 1, 0, 5), Row(3, 1, 101, 200), Row(99, 2, 201, 300)},
        [](SIMatchGradeTBL& t) { return std::make_pair(t.m_MatchGradeDataList, t.m_MatchGradeMax); }, 30, 3);
    SIMatchGradeTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    ASSERT_EQ(table.GetDataList().size(), 3u);
    EXPECT_EQ(table.GetGradeMax(), 99);
    const MATCH_GRADE_DATA* first = table.GetData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_WinBall, 10);
    EXPECT_EQ(first->m_DefeatBall, 5);
    EXPECT_EQ(first->m_Bet, 100u);
    EXPECT_EQ(first->m_WinMoney, 300u);
    EXPECT_EQ(first->m_WinBonusBall, 2);
    EXPECT_EQ(first->m_GroundNo, 10000);
    EXPECT_FLOAT_EQ(first->m_fBallSize, 1.25f);
    // Position 2 is the third kept row, whose id is 99; dropped rows leave no gap.
    EXPECT_EQ(table.GetData(2)->m_UID, 99u);
    EXPECT_EQ(table.GetData(3), nullptr);
    EXPECT_EQ(table.GetData(255), nullptr);  // a level of 0 minus one

    // The binary form keeps a hidden row but drops id 100.
    files.Put("TBL_BIN/Mixed", test::BinaryImage([](engine::BinaryWriter& w) {
                  // The second value written is the visibility, 0 for all three rows, so only the
                  // id can decide here. Each write must keep its width, since the fields add up to
                  // the 30 bytes of a row.
                  for (std::uint32_t id : {5u, 100u, 6u}) {
                      w.WriteUInt32(id); w.WriteByte(0); w.WriteUInt32(0); w.WriteUInt32(10 * id); w.WriteByte(1);
                      w.WriteByte(1); w.WriteUInt32(0); w.WriteUInt32(0); w.WriteByte(0); w.WriteUInt16(1); w.WriteSingle(1);
                  }
              }));
    SIMatchGradeTBL mixed;
    mixed.LoadDataBin("TBL_BIN/Mixed");
    ASSERT_EQ(mixed.GetDataList().size(), 2u);
    EXPECT_EQ(mixed.GetData(1)->m_UID, 6u);
    EXPECT_EQ(mixed.GetGradeMax(), 6);

    // A table that was never loaded still answers: with no rows, any count is past the end, and
    // the level is the row count plus one, here 1.
    SIMatchGradeTBL empty;
    EXPECT_EQ(empty.GetGradeMax(), 0);
    EXPECT_EQ(empty.GetGrade(1000), 1);
}

TEST(SIMatchGradeTBLTest, GradeOfABallCountAtTheBoundaries) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/Grades", {Row(1, 1, 0, 100), Row(2, 1, 101, 200), Row(3, 1, 201, 300)});
    SIMatchGradeTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Grades"));
    struct Case {
        std::uint32_t balls;
        int level;
    };
    // A maximum belongs to its own grade: 100 is level 1 and 101 is level 2. Above the last
    // maximum the level is 4, one more than there are rows. 4000000000 does not fit a signed
    // 32-bit integer, so the comparison has to stay unsigned.
    for (const Case& c : std::vector<Case>{{0, 1}, {50, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {300, 3}, {301, 4},
                                           {4000000000u, 4}}) {
        EXPECT_EQ(table.GetGrade(c.balls), c.level) << c.balls;
    }
}

}  // namespace
}  // namespace ballpark
