// The server double's honour list, achievement rewards and event league join, sent to a connected
// client and read back with the client's own readers, on the shipped tables.
#include <gtest/gtest.h>

#include <memory>

#include "support/server/LoopbackAskScene.h"
#include "tools/server/ScriptedAchievements.h"
#include "ui/lobby/MainLobbyAnswers.h"
#include "ui/shop/OpenPackAnswer.h"
#include "ui/social/HonorRankListAnswer.h"

namespace ballpark::test {
namespace {

using P = PACKET_TYPE;
using server::ScriptedAchievements;
using server::ScriptedShop;

class ScriptedAchievementsTest : public LoopbackAskScene {
protected:
    void SetUp() override {
        LoopbackUIScene::SetUp();
        shop = std::make_unique<ScriptedShop>(server, 1000, 600);
        achievements = std::make_unique<ScriptedAchievements>(server, *shop, BALLPARK_SOURCE_DIR "/assets");
        ConnectAndKeep();
    }
    OpenPackAnswer Reward(int32_t uid) {
        OpenPackAnswer answer;
        EXPECT_TRUE(Ask(P::R_ACHIEVEMENT_REWARD, P::A_ACHIEVEMENT_REWARD, [&](PacketWriter& w) { w.Write(uid); },
                        [&](PacketReader& r) { answer = OpenPackAnswer::Read(r, P::A_ACHIEVEMENT_REWARD); }));
        return answer;
    }
    EventChallengeJoinAnswer Join(uint8_t leagueID) {
        EventChallengeJoinAnswer answer;
        EXPECT_TRUE(Ask(P::R_EVENT_CHALLENGE_JOIN, P::A_EVENT_CHALLENGE_JOIN,
                        [&](PacketWriter& w) {
                            w.Write(uint8_t{1});
                            w.Write(leagueID);
                        },
                        [&](PacketReader& r) { answer = EventChallengeJoinAnswer::Read(r); }));
        return answer;
    }

    std::unique_ptr<ScriptedShop> shop;
    std::unique_ptr<ScriptedAchievements> achievements;
};

TEST_F(ScriptedAchievementsTest, TheHonourListIsTheScriptedOne) {
    HonorRankListAnswer list;
    ASSERT_TRUE(Ask(P::R_HONOR_RANK_LIST, P::A_HONOR_RANK_LIST, [](PacketWriter&) {},
                    [&](PacketReader& r) { list = HonorRankListAnswer::Read(r); }));
    ASSERT_EQ(list.m_List.size(), 3u);
    EXPECT_EQ(list.m_List[0].m_Type, E_HONOR_TYPE::E_HOMERUN);
    EXPECT_EQ(list.m_List[1].m_TopRankerName, "Ace Miller");
    EXPECT_EQ(list.m_List[2].m_MyRank, 0u);

    achievements->SetHonours({{9, 410, 7, "Late Lee", 1, 7}});
    ASSERT_TRUE(Ask(P::R_HONOR_RANK_LIST, P::A_HONOR_RANK_LIST, [](PacketWriter&) {},
                    [&](PacketReader& r) { list = HonorRankListAnswer::Read(r); }));
    ASSERT_EQ(list.m_List.size(), 1u);
    EXPECT_EQ(list.m_List[0].m_Type, E_HONOR_TYPE::E_REVERSAL_WIN);
}

TEST_F(ScriptedAchievementsTest, ARewardPaysItsRowAndNamesTheNextAchievementWithItsGoal) {
    const OpenPackAnswer gold = Reward(101);  // 1000 gold, next 102 (goal 50)
    EXPECT_EQ(gold.m_Result, 0);
    EXPECT_EQ(gold.m_Point, 2000u);
    EXPECT_EQ(gold.m_NextAchievementID, 102u);
    EXPECT_EQ(gold.m_AchievementCount, 50u);
    const OpenPackAnswer gems = Reward(103);  // 30 gems, the last of its chain (goal 200)
    EXPECT_EQ(gems.m_Cash, 630u);
    EXPECT_EQ(gems.m_NextAchievementID, 0u);
    EXPECT_EQ(gems.m_AchievementCount, 200u);
    EXPECT_EQ(shop->Gems(), 630u);
}

TEST_F(ScriptedAchievementsTest, TheJoinPaysTheLeaguesCostOrIsRefused) {
    const EventChallengeJoinAnswer joined = Join(1);  // 500 gems
    EXPECT_EQ(joined.m_Result, 0);
    EXPECT_EQ(joined.m_Cash, 100u);
    EXPECT_EQ(joined.m_League.m_LeagueID, 1u);
    EXPECT_EQ(joined.m_League.m_LeagueState, 1);
    EXPECT_EQ(Join(2).m_Result, ScriptedAchievements::kResultNoGems) << "1000 gems, 100 held";
    EXPECT_EQ(Join(9).m_Result, ScriptedAchievements::kResultNotExist);
    EXPECT_EQ(shop->Gems(), 100u);
}

}  // namespace
}  // namespace ballpark::test
