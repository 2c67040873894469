// The server double's honour list, achievement rewards and event league join, sent to a connected
// client and read back with the client's own readers, on the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    const EventChallengeJoinAnswer joined = Join(1);  // free
    EXPECT_EQ(joined.m_Result, 0);
    EXPECT_EQ(joined.m_Cash, 600u);
    EXPECT_EQ(joined.m_League.m_LeagueID, 1u);
    EXPECT_EQ(joined.m_League.m_LeagueState, 1);
    EXPECT_EQ(Join(2).m_Result, ScriptedAchievements::kResultNoGems) << "1000 gems, 600 held";
    EXPECT_EQ(Join(9).m_Result, ScriptedAchievements::kResultNotExist);
    EXPECT_EQ(shop->Gems(), 600u);
}

TEST_F(ScriptedAchievementsTest, AnAccountHoldsEachGroupsFirstAchievementByCategoryMainFirst) {
    // The shipped rows: uid -> category, group, level, goal count.
    struct Row {
        uint32_t category, group, level, goal;
    };
    std::map<uint32_t, Row> rows;
    std::ifstream in(BALLPARK_SOURCE_DIR "/assets/TBL/NMAchievementTBL.txt");
    for (std::string line; std::getline(in, line);) {
        std::vector<uint32_t> f;
        for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + std::string("ㆍ").size()) {
            next = line.find("ㆍ", at);
            f.push_back(static_cast<uint32_t>(std::stoul(line.substr(at, next - at))));
        }
        rows[f[0]] = {f[1], f[2], f[4], f[8]};
    }
    std::set<uint32_t> groups;
    for (const auto& [uid, row] : rows) groups.insert(row.group);
    ASSERT_GT(*groups.rbegin(), 99u) << "the categories' main achievements";

    const auto& held = achievements->HeldAchievements();
    ASSERT_EQ(held.size(), groups.size());
    uint32_t category = 0;
    for (const auto& a : held) {
        ASSERT_EQ(rows.count(a.m_UID), 1u) << a.m_UID;
        const Row& row = rows[a.m_UID];
        EXPECT_EQ(row.level, 1u) << a.m_UID;
        EXPECT_EQ(a.m_GoalCount, static_cast<int32_t>(row.goal)) << a.m_UID;
        EXPECT_EQ(row.group > 99, row.category != category) << a.m_UID << ": each category opens with its main achievement";
        category = row.category;
        EXPECT_EQ(a.m_Recv, 0);
    }
    // One step waits for its reward; the rest count from zero.
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](const auto& a) { return a.m_NowCount == a.m_GoalCount; }), 1);
}

}  // namespace
}  // namespace ballpark::test
