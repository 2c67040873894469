// Missions: the 20-byte row, the lookup and the sorted list by level.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIMissionTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads four missions in both forms, finds one by id, and filters them by level into a list that
// the table holds. Row varies only the id and the level. SortMissionList has to run before the
// list is read, and each call builds it anew for the level it is given.
std::string Row(std::uint32_t uid, int level) {
    return TBLTestRow({std::to_string(uid), "1210001", "1211001", std::to_string(level), "2", "30", "1001"});
}

// Walks the list by position up to its count, so the result shows both its content and its order.
std::vector<std::uint32_t> Sorted(const SIMissionTBL& table) {
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < table.GetSortedMissionListCount(); ++i) ids.push_back(table.GetSortedMissionData(i)->m_UID);
    return ids;
}

TEST(SIMissionTBLTest, LookupAndSortedListByLevel) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SIMissionTBL>(files, {Row(30, 2), Row(10, 1), Row(20, 2), Row(40, 3)},
                                        [](SIMissionTBL& t) { return t.m_MissionTBL; }, 20, 4);
    SIMissionTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    const SI_MISSION_INFO* mission = table.GetMissionData(20);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->m_Count, 30);
    EXPECT_EQ(mission->m_RewardID, 1001u);
    EXPECT_EQ(table.GetMissionData(5), nullptr);

    EXPECT_EQ(table.GetSortedMissionListCount(), 0);  // empty until the first sort
    table.SortMissionList(0);
    // Level 0 takes missions of all levels. They keep the order of the file, with 30 before 10,
    // and are ordered neither by id nor by level.
    EXPECT_EQ(Sorted(table), (std::vector<std::uint32_t>{30, 10, 20, 40}));
    table.SortMissionList(2);
    EXPECT_EQ(Sorted(table), (std::vector<std::uint32_t>{30, 20}));
    // Two missions are listed, so position 2 is the first one past the end; it gives null, as a
    // negative position does.
    EXPECT_EQ(table.GetSortedMissionData(2), nullptr);
    EXPECT_EQ(table.GetSortedMissionData(-1), nullptr);
    // No mission has level 9, and the list becomes empty; the two entries of the previous call do
    // not stay.
    table.SortMissionList(9);
    EXPECT_EQ(table.GetSortedMissionListCount(), 0);

    files.Text("TBL/Bad", {TBLTestRow({"1", "2", "3", "4", "5", "70000", "1"})});  // a count is a uint16
    SIMissionTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
