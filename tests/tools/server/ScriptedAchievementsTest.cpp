// The server double's honour list, achievement rewards and event league join, sent to a connected
// client and read back with the client's own readers, on the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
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

// Drives the scripted honour list, achievement rewards and event league joins over a loopback
// connection. The helpers write a request, wait for its paired answer and return what the client's
// own reader made of it. The achievements are built on the shop, so a payout or a join cost shows
// both in the answer and in the shop's balance. Tests about what is remembered between claims call
// KeepOutside first, which moves the ledger into the fixture where its progress can be read
// directly. The last test asks nothing over the wire and compares the held achievements with the
// shipped table.
class ScriptedAchievementsTest : public LoopbackAskScene {
protected:
    void SetUp() override {
        LoopbackUIScene::SetUp();
        shop = std::make_unique<ScriptedShop>(server, 1000, 600);
        // Takes a reference to the shop, so the shop has to exist first.
        achievements = std::make_unique<ScriptedAchievements>(server, *shop, BALLPARK_SOURCE_DIR "/assets");
        // Connecting comes last, so no request can reach the server before both scripted parts
        // have been given it.
        ConnectAndKeep();
    }
    OpenPackAnswer Reward(int32_t uid) {
        OpenPackAnswer answer;
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot leave a function that returns a
        // value. If no answer comes, the caller gets a default-constructed one.
        EXPECT_TRUE(Ask(P::R_ACHIEVEMENT_REWARD, P::A_ACHIEVEMENT_REWARD, [&](PacketWriter& w) { w.Write(uid); },
                        [&](PacketReader& r) { answer = OpenPackAnswer::Read(r, P::A_ACHIEVEMENT_REWARD); }));
        return answer;
    }
    EventChallengeJoinAnswer Join(uint8_t leagueID) {
        EventChallengeJoinAnswer answer;
        EXPECT_TRUE(Ask(P::R_EVENT_CHALLENGE_JOIN, P::A_EVENT_CHALLENGE_JOIN,
                        [&](PacketWriter& w) {
                            // The explicit type picks the width written: a bare 1 would be an int,
                            // not the single byte wanted here.
                            w.Write(uint8_t{1});
                            w.Write(leagueID);
                        },
                        [&](PacketReader& r) { answer = EventChallengeJoinAnswer::Read(r); }));
        return answer;
    }

    OpenPackAnswer EventReward(uint8_t leagueID, uint8_t wins) {
        OpenPackAnswer answer;
        EXPECT_TRUE(Ask(P::R_EVENT_CHALLENGE_REWARD, P::A_EVENT_CHALLENGE_REWARD,
                        [&](PacketWriter& w) {
                            w.Write(uint8_t{1});
                            w.Write(leagueID);
                            w.Write(wins);
                        },
                        [&](PacketReader& r) { answer = OpenPackAnswer::Read(r, P::A_EVENT_CHALLENGE_REWARD); }));
        return answer;
    }
    // The ledger kept outside the channel, as the game server keeps it on the signed-in account,
    // with a new account's progress.
    void KeepOutside() {
        // The same balances as the shop was built with, so expected sums do not depend on where
        // the ledger lives.
        ledger.m_Gold = 1000;
        ledger.m_Gems = 600;
        ledger.m_Progress = ScriptedAchievements::SampleProgress();
        // The edit works in place on the fixture's ledger, so a test sees its effect as soon as
        // the answer is back. The edit's own bool is dropped and the hook reports true in every
        // case.
        shop->KeepLedgerWith([this](const std::function<bool(server::AccountLedger&)>& edit) {
            edit(ledger);
            return true;
        });
    }

    // Declared before achievements: members are destroyed in reverse order, so the object that
    // refers to the shop goes first.
    std::unique_ptr<ScriptedShop> shop;
    std::unique_ptr<ScriptedAchievements> achievements;
    server::AccountLedger ledger;
    // An alias into ledger, not a copy. It follows the server's claims only after KeepOutside has
    // been called.
    ScriptedAchievements::Progress& kept = ledger.m_Progress;
};

TEST_F(ScriptedAchievementsTest, TheHonourListIsTheScriptedOne) {
    HonorRankListAnswer list;
    ASSERT_TRUE(Ask(P::R_HONOR_RANK_LIST, P::A_HONOR_RANK_LIST, [](PacketWriter&) {},
                    [&](PacketReader& r) { list = HonorRankListAnswer::Read(r); }));
    ASSERT_EQ(list.m_List.size(), 3u);
    EXPECT_EQ(list.m_List[0].m_Type, E_HONOR_TYPE::E_HOMERUN);
    EXPECT_EQ(list.m_List[1].m_TopRankerName, "Ace Miller");
    EXPECT_EQ(list.m_List[2].m_MyRank, 0u);

    // Replaces the list rather than adding to it: the next request on the same connection finds
    // one entry, not four.
    achievements->SetHonours({{9, 410, 7, "Late Lee", 1, 7}});
    ASSERT_TRUE(Ask(P::R_HONOR_RANK_LIST, P::A_HONOR_RANK_LIST, [](PacketWriter&) {},
                    [&](PacketReader& r) { list = HonorRankListAnswer::Read(r); }));
    ASSERT_EQ(list.m_List.size(), 1u);
    EXPECT_EQ(list.m_List[0].m_Type, E_HONOR_TYPE::E_REVERSAL_WIN);
}

TEST_F(ScriptedAchievementsTest, ARewardPaysItsRowAndNamesTheNextAchievementWithItsGoal) {
    const OpenPackAnswer gold = Reward(101);  // 1000 gold, next 102 (goal 50)
    EXPECT_EQ(gold.m_Result, 0);
    // The answer carries the balance after payment, not the amount paid: 1000 held + 1000 = 2000.
    EXPECT_EQ(gold.m_Point, 2000u);
    EXPECT_EQ(gold.m_NextAchievementID, 102u);
    EXPECT_EQ(gold.m_AchievementCount, 50u);
    const OpenPackAnswer gems = Reward(103);  // 30 gems, the last of its chain (goal 200)
    EXPECT_EQ(gems.m_Cash, 630u);
    EXPECT_EQ(gems.m_NextAchievementID, 0u);
    // With no next achievement to name, the count falls back to the goal of the one just claimed.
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
    // Neither refusal may touch the gems, so the 600 left after the free join still stand.
    EXPECT_EQ(shop->Gems(), 600u);
}

TEST_F(ScriptedAchievementsTest, AnEventRewardIsGrantedOnceForAWaitingPastRewardOrFinishedRun) {
    KeepOutside();
    struct Claim {
        uint8_t league, wins, result, state;
    };
    // The sample: league 3's past-event reward of 7 wins, league 2's finished run of 10 wins.
    for (const Claim& c : {Claim{3, 7, 0, 3}, Claim{3, 7, 4, 0}, Claim{2, 10, 0, 3}, Claim{2, 10, 4, 0}, Claim{1, 1, 4, 0}}) {
        // The repeated claims are the point: 3/7 and 2/10 give 0 the first time and 4 the second.
        // League 1 has nothing waiting and gets 4 at once.
        const OpenPackAnswer answer = EventReward(c.league, c.wins);
        EXPECT_EQ(answer.m_Result, c.result) << int{c.league};
        if (c.result == 0) {
            EXPECT_EQ(answer.m_LeagueState, c.state) << int{c.league};
        }
    }
    EXPECT_TRUE(kept.m_PastRewards.empty());
    // The two sources are used up differently: a past reward is erased, while the finished run
    // keeps its record and moves to state 3.
    ASSERT_EQ(kept.m_Challenges.size(), 1u);
    EXPECT_EQ(kept.m_Challenges[0].m_State, 3);
    // A join restarts the league's record as joined; a new league's is added.
    Join(1);
    Join(2);  // refused: 1000 gems, 600 held; the finished run stays
    // One record was left; the join of league 1 appends a second and the refused join of league 2
    // adds none.
    ASSERT_EQ(kept.m_Challenges.size(), 2u);
    EXPECT_EQ(kept.m_Challenges[0].m_State, 3);
    EXPECT_EQ(kept.m_Challenges[1].m_ID, 1);
    EXPECT_EQ(kept.m_Challenges[1].m_State, 1);
}

TEST_F(ScriptedAchievementsTest, AnAchievementIsCollectedOnceAndThenHeldAsItsNextOne) {
    KeepOutside();
    const auto& fresh = achievements->HeldAchievements();
    const auto waiting = std::find_if(fresh.begin(), fresh.end(), [](const auto& a) { return a.m_NowCount == a.m_GoalCount; });
    ASSERT_NE(waiting, fresh.end());
    const OpenPackAnswer first = Reward(static_cast<int32_t>(waiting->m_UID));
    ASSERT_EQ(first.m_Result, 0);
    // Without a next achievement the checks below on its ID, goal and zero count would have
    // nothing to describe.
    ASSERT_NE(first.m_NextAchievementID, 0u);
    EXPECT_EQ(Reward(static_cast<int32_t>(waiting->m_UID)).m_Result, ScriptedAchievements::kResultReceived);
    EXPECT_EQ(shop->Gold(), first.m_Point) << "the second claim pays nothing";

    const auto held = achievements->HeldAchievements(kept);
    // Looked up by position, since the UID has changed: the next achievement must take the same
    // place its predecessor had in the fresh list.
    const auto& now = held[static_cast<std::size_t>(waiting - fresh.begin())];
    EXPECT_EQ(now.m_UID, first.m_NextAchievementID);
    EXPECT_EQ(now.m_GoalCount, static_cast<int32_t>(first.m_AchievementCount));
    EXPECT_EQ(now.m_NowCount, 0);
    // The last of a chain, collected, stays held as received.
    ScriptedAchievements::Progress last;
    last.m_Claimed = {101, 102, 103};
    const auto chain = achievements->HeldAchievements(last);
    const auto at103 = std::find_if(chain.begin(), chain.end(), [](const auto& a) { return a.m_UID == 103; });
    ASSERT_NE(at103, chain.end());
    EXPECT_EQ(at103->m_Recv, 1);
    EXPECT_EQ(at103->m_NowCount, at103->m_GoalCount);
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
        // The separator takes several bytes in UTF-8, so the step is its size, not 1. On the last
        // field next is npos: substr clamps the length and the loop then ends.
        for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + std::string("ㆍ").size()) {
            next = line.find("ㆍ", at);
            f.push_back(static_cast<uint32_t>(std::stoul(line.substr(at, next - at))));
        }
        // Columns 3 and 5 to 7 are skipped. Each line needs at least nine numeric fields, as stoul
        // throws on anything that does not start with a number.
        rows[f[0]] = {f[1], f[2], f[4], f[8]};
    }
    std::set<uint32_t> groups;
    for (const auto& [uid, row] : rows) groups.insert(row.group);
    // The set is sorted, so its last element is the highest group.
    ASSERT_GT(*groups.rbegin(), 99u) << "the categories' main achievements";

    const auto& held = achievements->HeldAchievements();
    ASSERT_EQ(held.size(), groups.size());
    uint32_t category = 0;
    for (const auto& a : held) {
        // Checked before the lookup below, because operator[] would quietly insert a zeroed row
        // for an unknown UID.
        ASSERT_EQ(rows.count(a.m_UID), 1u) << a.m_UID;
        const Row& row = rows[a.m_UID];
        EXPECT_EQ(row.level, 1u) << a.m_UID;
        EXPECT_EQ(a.m_GoalCount, static_cast<int32_t>(row.goal)) << a.m_UID;
        // Compares two truths: a group above 99 must coincide with a change of category. A second
        // main achievement in one category fails, and so does a category that opens with an
        // ordinary group.
        EXPECT_EQ(row.group > 99, row.category != category) << a.m_UID << ": each category opens with its main achievement";
        category = row.category;
        EXPECT_EQ(a.m_Recv, 0);
    }
    // One step waits for its reward; the rest count from zero.
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](const auto& a) { return a.m_NowCount == a.m_GoalCount; }), 1);
}

}  // namespace
}  // namespace ballpark::test
