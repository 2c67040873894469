// Achievements: the 30-byte row and the lookup.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMAchievementTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads two linked achievements in text and binary form, then looks them up by id and follows the
// first row's next id to the second. A last load checks that a number too large for its field
// stops the load.
TEST(NMAchievementTBLTest, RowsAndLookup) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMAchievementTBL>(
        files,
        {TBLTestRow({"101", "1", "1", "1", "1", "102", "1220001", "1221001", "10", "1", "500"}),
         TBLTestRow({"102", "1", "1", "1", "2", "0", "1220002", "1221002", "50", "3", "40010001"})},
        [](NMAchievementTBL& t) { return t.m_AchievementTBL; }, 30, 2);
    NMAchievementTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    // The lookup returns a pointer into the table's data or null, hence the null checks before any
    // field is read.
    const NM_ACHIEVEMENT_INFO* first = table.GetAchievementData(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Category, static_cast<std::uint8_t>(E_ACHIEVEMENT_CATEGORY::E_BATTER));
    EXPECT_EQ(first->m_Condition, static_cast<std::uint8_t>(E_ACHIEVEMENT_CONDITION_TYPE::E_B_HIT1));
    EXPECT_EQ(first->m_NextUID, 102u);
    // Row 101 names 102 as its successor, and that row has level 2. Its own next id is 0, so the
    // chain ends there.
    const NM_ACHIEVEMENT_INFO* next = table.GetAchievementData(first->m_NextUID);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_Level, 2);
    EXPECT_EQ(next->m_RewardType, static_cast<std::uint8_t>(REWARD_TYPE::E_PACKAGE));
    EXPECT_EQ(next->m_RewardValue, 40010001u);
    EXPECT_EQ(table.GetAchievementData(103), nullptr);

    files.Text("TBL/Bad", {TBLTestRow({"1", "1", "70000", "1", "1", "0", "1", "1", "1", "1", "1"})});  // group is a uint16
    NMAchievementTBL bad;
    // 70000 is above 65535, the largest uint16. It must throw, not wrap to 70000 - 65536 = 4464.
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
