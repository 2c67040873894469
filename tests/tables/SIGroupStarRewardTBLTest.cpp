// Star rewards of a group step: the unread text columns, the 36-byte binary row, the threshold
// chain over the rows of one step.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIGroupStarRewardTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Thresholds need[k] with reward ids 100 * uid + k; the unread columns hold text.
std::string Row(std::uint32_t uid, int step, std::array<int, 5> need) {
    std::vector<std::string> f = {std::to_string(uid), "1", std::to_string(step)};
    for (int k = 0; k < 5; ++k) {
        f.push_back(std::to_string(need[k]));
        f.push_back(std::to_string(100 * uid + k));
        if (k < 4) f.push_back("note");
    }
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(SIGroupStarRewardTBLTest, ThresholdChainOfAStep) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SIGroupStarRewardTBL>(
        files, {Row(1, 1, {5, 10, 20, 30, 40}), Row(2, 2, {5, 10, 15, 20, 25}), Row(3, 2, {30, 35, 40, 45, 50})},
        [](SIGroupStarRewardTBL& t) { return t.m_GroupStarRewardTBL; }, 36, 3);
    SIGroupStarRewardTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    struct Case {
        int step;
        int count;
        std::uint32_t reward;
        int goal;
        int row;  // the row left in pData (uid), 0 for none
    };
    const std::vector<Case> cases = {
        {1, 7, 101, 10, 1},  {1, 0, 100, 5, 1},   {1, 39, 104, 40, 1}, {1, 40, 0, 0, 1}, {1, 1000, 0, 0, 1},
        {2, 27, 300, 30, 3}, {2, 24, 204, 25, 2}, {2, 50, 0, 0, 3},    {3, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.count));
        std::uint16_t goal = 99;
        const GROUP_STAR_REWARD_INFO* row = &table.m_GroupStarRewardTBL[0];
        EXPECT_EQ(table.GetRewardIDByMyCount(1, static_cast<std::uint8_t>(c.step), static_cast<std::uint16_t>(c.count), goal, row),
                  c.reward);
        EXPECT_EQ(goal, c.goal);
        EXPECT_EQ(row ? row->m_UID : 0u, static_cast<std::uint32_t>(c.row));
    }
    // 17 fields are needed; the last threshold's reward is field 16.
    std::string shortRow = Row(4, 1, {1, 2, 3, 4, 5});
    shortRow = shortRow.substr(0, shortRow.rfind(TBL_FIELD_SEPARATOR));
    files.Text("TBL/Short", {shortRow});
    SIGroupStarRewardTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Short"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
