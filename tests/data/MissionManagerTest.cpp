// Daily missions and achievements: snapshot records, progress, the local counting of conditions and
// the place a replaced achievement keeps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/AchievementManager.h"
#include "data/MissionManager.h"
#include "engine/log/Console.h"
#include "net/TAccountManager.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark::test {
namespace {

using C = E_ACHIEVEMENT_CONDITION_TYPE;

class MissionManagerTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // Missions 1 and 2 of levels 200 and 100; achievements 10 and 11 count card upgrades (10 a
        // category header), 12 package purchases.
        tables["TBL/SIMissionTBL"] = {TableRow({"1", "0", "0", "200", "1", "10", "0"}),
                                      TableRow({"2", "0", "0", "100", "1", "10", "0"})};
        tables["TBL/NMAchievementTBL"] = {TableRow({"10", "4", "100", "23", "1", "0", "0", "0", "10", "0", "0"}),
                                          TableRow({"11", "4", "5", "23", "1", "0", "0", "0", "10", "0", "0"}),
                                          TableRow({"12", "4", "5", "24", "1", "0", "0", "0", "10", "0", "0"}),
                                          TableRow({"13", "4", "5", "23", "2", "0", "0", "0", "10", "0", "0"})};
        // The rows must be in place before the registry starts, and the managers are initialized
        // after it because their records take levels and conditions from these tables.
        StartRegistry();
        achievements.Initialize();
        missions.Initialize();
    }
    // Ids come back in list order, so a test can check the place of a record as well as its
    // presence.
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        for (const AchievementData& a : achievements.ACHIEVEMENT_LIST()) ids.push_back(a.m_UID);
        return ids;
    }
    MissionManager missions;
    AchievementManager achievements;
    engine::ConsoleCapture console;
};

TEST_F(MissionManagerTest, SnapshotMissionsCompleteAtOrPastTheGoalAndSumTheirLevels) {
    // The arguments are id, present count, goal and alarm flag. 12 of 10 is past the goal and
    // counts as complete, while mission 2 stands at 3 of 10 with its alarm on.
    missions.InsertMission(MissionData::FromSnapshot(1, 12, 10, 0));
    missions.InsertMission(MissionData::FromSnapshot(2, 3, 10, 1));
    MissionData other;
    other.m_Category = MISSION_CATEGORY::E_EVENT;
    missions.InsertMission(other);  // not a daily mission: ignored
    ASSERT_EQ(missions.DAILY_MISSION_COUNT(), 2);
    EXPECT_TRUE(missions.DAILY_MISSION_LIST()[0].IsComplete);
    EXPECT_TRUE(missions.DAILY_MISSION_LIST()[1].IsShowAlarm);
    // 200 + 100: the level of mission 2 is included although it is not complete yet.
    EXPECT_EQ(missions.GetDailyMissionTotalLevel(), 300u);
    EXPECT_EQ(missions.GetShowAlarmMissionList().size(), 1u);
    missions.EndShowAlarm();
    EXPECT_FALSE(missions.IsNeedMissionAlarm());
    // The server's count wins. The client held 3 and the server reports 10, so the difference is
    // logged as an error and the mission still becomes complete.
    missions.UpdateDailyMission(2, 10, true);
    EXPECT_TRUE(missions.IsDailyMissionAllComplete());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                 "MissionManager UpdateDailyMission not matched nowCount client = 3 server = 10"));

    // The account is filled in before the move, since the local pointer is empty afterwards.
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_MissionSlotCnt = 5;
    TINFO::ACCOUNT(std::move(account));
    missions.InsertMission(MissionData::FromSnapshot(3, 1, 1, 0));
    // The rate is taken over the account's 5 mission slots, not over the 3 missions held: 3
    // complete of 5 gives 0.6.
    EXPECT_FLOAT_EQ(missions.GetDailyMissionProgressRate(), 0.6f);
    missions.StartDailyMission();
    // Starting the daily missions sets the countdown to 72000 seconds, which is 20 hours.
    EXPECT_EQ(missions.DAILY_MISSION_REMAIN_SEC(), 72000u);
}

TEST_F(MissionManagerTest, ProgressStopsAtTheGoal) {
    MissionData mission = MissionData::FromSnapshot(1, 9, 10, 0);
    // 9 + 5 would be 14, but the count stops at the goal of 10. The result tells whether the count
    // moved, so the next add, made at the goal, returns false.
    EXPECT_TRUE(mission.AddNowCount(5));
    EXPECT_EQ(mission.m_NowCount, 10);
    EXPECT_FALSE(mission.IsComplete) << "a mission's own count never completes it";
    EXPECT_FALSE(mission.AddNowCount(1));
    AchievementData achievement = AchievementData::FromSnapshot(11, 9, 10, 0);
    EXPECT_TRUE(achievement.AddNowCount(5));
    EXPECT_EQ(achievement.m_NowCount, 10);
    // Unlike a mission, an achievement completes itself when its own count reaches the goal.
    EXPECT_TRUE(achievement.IsComplete);
}

TEST_F(MissionManagerTest, LocalCountsGoToTheFirstAchievementOfTheConditionAndAReplacementKeepsItsPlace) {
    // Each achievement starts at 0 of 2. The order of insertion matters, because 10 and 11 share a
    // condition and the earlier one in the list takes the counts.
    for (std::uint32_t id : {10u, 11u, 12u}) achievements.InsertAchievement(AchievementData::FromSnapshot(id, 0, 2, 0));
    achievements.InsertAchievement(AchievementData::FromSnapshot(99, 0, 2, 0));  // no row: never counted
    EXPECT_TRUE(achievements.GetAchievement(10)->IsMainSlot);
    EXPECT_EQ(achievements.GetAchievement(99)->m_Condition, C::E_NONE);
    // The result is the id of the achievement that was counted. The first two calls bring 10 to 2
    // of 2; the third changes nothing, and does not pass the count on to 11 either.
    EXPECT_EQ(achievements.AddAchievementCount(C::E_C_CARD_UPGRADE, 1), 10u);
    EXPECT_EQ(achievements.AddAchievementCount(C::E_C_CARD_UPGRADE, 1), 10u);
    EXPECT_EQ(achievements.AddAchievementCount(C::E_C_CARD_UPGRADE, 1), 10u) << "complete: still reported";
    EXPECT_EQ(achievements.GetAchievement(10)->m_NowCount, 2);
    EXPECT_EQ(achievements.GetAchievement(11)->m_NowCount, 0);
    // No held achievement has this condition, so the result is 0, which stands for no id.
    EXPECT_EQ(achievements.AddAchievementCount(C::E_CLEAR_COUNT_ETC, 1), 0u);
    // Only 10 has reached its goal, so one reward is waiting.
    EXPECT_EQ(achievements.GetAchievementRewardCount(E_ACHIEVEMENT_CATEGORY::E_TEAM), 1);

    // The reward of 10 names its successor 13, which takes 10's place and is counted first.
    achievements.DeleteAchievement(10);
    achievements.InsertAchievement(AchievementData::FromSnapshot(13, 0, 5, 0));
    // 13 goes to the front, where 10 stood, and not behind 99. Place matters beyond display: 11
    // has the same condition, and the next count must go to 13.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{13, 11, 12, 99}));
    EXPECT_EQ(achievements.AddAchievementCount(C::E_C_CARD_UPGRADE, 1), 13u);
    // An id that arrives while held replaces the record in its place.
    achievements.InsertAchievement(AchievementData::FromSnapshot(11, 7, 9, 0));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{13, 11, 12, 99}));
    // The arriving record replaces the old one whole, so 0 of 2 becomes 7 of 9 and the counts are
    // not added up.
    EXPECT_EQ(achievements.GetAchievement(11)->m_NowCount, 7);
    EXPECT_EQ(AchievementManager::ClearCountCondition(E_ACHIEVEMENT_CATEGORY::E_ETC), C::E_CLEAR_COUNT_ETC);
    EXPECT_EQ(AchievementManager::ClearCountCondition(E_ACHIEVEMENT_CATEGORY::E_NONE), C::E_NONE);
}

}  // namespace
}  // namespace ballpark::test
