// The saved play records: a record's counts and names from a replay snapshot, the records the match
// object cache hands out reset, and the list a scrolling list reads.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "cards/CardFixture.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/ScheduleData.h"
#include "match/players/TBAECache.h"
#include "match/team/SAVE_PLAY_DATA.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/MatchObjectCache.h"

namespace ballpark::test {
namespace {

// Both sides of the fixture line-up; the home side (1) bats with the batter 1104 and a runner 1106
// on third base.
class SavePlayDataNamesTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
        Start();
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        match.Initialize();
        match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
        ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA));
        ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_USER));
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_CUR_INNING, 7);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_STRIKE_COUNT, 2);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_BALL_COUNT, 3);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_OUT_COUNT, 1);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_ATTACK_TEAM, 1);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_RUNNER0, 1104);
        save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_RUNNER3, 1106);
    }

    MATCH_INFO match;
    TBDGameInfo game;
    TBAEPlayInfoSave save;
};

TEST_F(SavePlayDataNamesTest, UpdateDataFillsCountsAndNames) {
    SAVE_PLAY_DATA data;
    data.Initialize();
    data.UpdateData(42, game, save);
    EXPECT_EQ(data.m_UID, 42);
    EXPECT_EQ(data.m_Inning, 7);
    EXPECT_EQ(data.m_Out, 1);
    EXPECT_EQ(data.m_Strike, 2);
    EXPECT_EQ(data.m_Ball, 3);
    EXPECT_EQ(data.m_BatterName, "B1104");
    EXPECT_EQ(data.m_Runner1B_Name, "");
    EXPECT_EQ(data.m_Runner2B_Name, "");  // no runner on second base (id 0)
    EXPECT_EQ(data.m_Runner3B_Name, "B1106");

    // A card the attacking team does not have, or a side that is not a side, leaves the names alone.
    save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_RUNNER0, 4242);
    data.UpdateData(43, game, save);
    EXPECT_EQ(data.m_BatterName, "B1104");
    save.SetBaseInfoData(SD_BASE_INFO_TYPE::E_ATTACK_TEAM, 7);
    EXPECT_NO_THROW(data.UpdateData(44, game, save));

    EXPECT_TRUE(data.CheckNull());
    EXPECT_EQ(data.GetObjectType(), 0);
    EXPECT_EQ(data.GetBaseObject(), nullptr);
    EXPECT_EQ(data.GetPosition().sqrMagnitude(), 0.0f);
    data.m_Result = 5;
    data.Initialize();
    EXPECT_EQ(data.m_Result, 0);
    EXPECT_EQ(data.m_UID, 0);
    EXPECT_EQ(data.m_BatterName, "");
    EXPECT_EQ(data.m_Runner3B_Name, "");
}

TEST(SavePlayDataTest, CacheHandsRowsOutReset) {
    TBAECache cache;
    R27_GLOBAL::RegisterPoolTypes(cache);
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), 0);
    cache.Initialize();
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), 200);
    std::unique_ptr<TBAECacheObject> row = cache.PopTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA);
    auto* data = dynamic_cast<SAVE_PLAY_DATA*>(row.get());
    ASSERT_NE(data, nullptr);
    data->m_BatterName = "used";
    data->m_Out = 2;
    EXPECT_EQ(cache.GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), 199);
    cache.PushTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA, std::move(row));
    // The returned row goes to the back; after taking all the others it comes out reset.
    for (int i = 0; i < 199; ++i) cache.PopTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA);
    std::unique_ptr<TBAECacheObject> again = cache.PopTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA);
    EXPECT_EQ(again.get(), data);
    EXPECT_EQ(data->m_BatterName, "");
    EXPECT_EQ(data->m_Out, 0);
    // An empty queue makes a new row.
    EXPECT_NE(cache.PopTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), nullptr);
}

TEST(SavePlayDataTest, ListsAreReadByCountAndIndex) {
    SAVE_PLAY_DATA a, b;
    SAVE_PLAYDATA_LIST list;
    EXPECT_EQ(list.COUNT(), 0);
    list.AddData(&a);
    list.AddData(&b);
    EXPECT_EQ(list.COUNT(), 2);
    EXPECT_EQ(list.GetData(1), &b);
    EXPECT_THROW(list.GetData(2), std::out_of_range);
    EXPECT_THROW(list.GetData(-1), std::out_of_range);
    list.Initialize();
    EXPECT_EQ(list.COUNT(), 0);

    ScheduleData row;
    ScheduleDataList schedule;
    schedule.AddData(&row);
    EXPECT_EQ(schedule.GetData(0), &row);
    EXPECT_THROW(schedule.GetData(1), std::out_of_range);
}

}  // namespace
}  // namespace ballpark::test
