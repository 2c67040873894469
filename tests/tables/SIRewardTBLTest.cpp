// Rewards by id: the 12-byte row, the lookup that answers true and logs an absent id in red.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIRewardTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(SIRewardTBLTest, LookupAndBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SIRewardTBL>(files, {TBLTestRow({"1001", "10000001", "500"}), TBLTestRow({"1002", "40010001", "-1", "extra"})},
                                       [](SIRewardTBL& t) { return t.m_RewardListTBL; }, 12, 2);
    SIRewardTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    engine::ConsoleCapture console;
    const SD_REWARD_INFO* reward = nullptr;
    EXPECT_TRUE(table.FindFromTBL(1002, reward));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_ItemTBLID, 40010001u);
    EXPECT_EQ(reward->m_Count, -1);
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_TRUE(table.FindFromTBL(7, reward));  // true either way: the output tells
    EXPECT_EQ(reward, nullptr);
    EXPECT_EQ(console.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "SIRewardTBL ID not Exist!! ID : 7"));

    files.Text("TBL/Dup", {TBLTestRow({"1", "2", "3"}), TBLTestRow({"1", "2", "3"})});
    SIRewardTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/Dup"), TBLLoadError);
    EXPECT_EQ(dup.m_RewardListTBL.Count(), 1);  // the rows before the bad one stay
}

}  // namespace
}  // namespace ballpark
