// The runners' part of a real-time turn result: the runner slots and the players who left play by
// card unique id, their comparison with the other client's lists and the adjustment to them.
#include <gtest/gtest.h>

#include <array>

#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;
using Ids = std::array<uint32_t, 4>;

// The tests line up this client's runners with lists received from the other client. Players are
// known by card unique id, and a runner list has four places, batter, first, second and third,
// with 0 for an empty one. Comparison comes first, then the adjustment rewrites the slots and the
// list of players who left play.
class TBAERunnerManagerSyncTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        for (int i = 0; i < 9; ++i) Attack().GetBatterLineup(i)->PLAYER_CARD()->UNIQUE_ID(Uid(i));
    }
    // Ids start at 9000, so no lineup place yields the 0 that marks an empty slot.
    static uint32_t Uid(int place) { return 9000u + static_cast<uint32_t>(place); }
    Ids Slots() const {
        Ids ids{};
        Play().ATTACK_TEAM()->ATTACK_RUNNER()->MakeRunner(ids);
        return ids;
    }
    TBAEPlayInfo& Play() const { return *TINFO::TMATCH_MANAGER()->CURR_MATCH()->TPLAY_INFO(); }
};

TEST_F(TBAERunnerManagerSyncTest, EqualListsCompareEqualAndAllZeroDeadListsMatchAnyList) {
    PutBatter(0, RT::eRT_BATTER, RS::eRRE_BATTER);
    PutBatter(1, RT::eRT_2ST_BASE, RS::eRRE_2B);
    EXPECT_EQ(Slots(), (Ids{Uid(0), 0, Uid(1), 0}));
    EXPECT_TRUE(Runners().CompareRunner({Uid(0), 0, Uid(1), 0}));
    EXPECT_TRUE(Runners().CompareDeadPlayer({0, 0, 0, 0}));
    // The same two ids in other places are a mismatch, because the position in the list is the
    // base.
    EXPECT_FALSE(Runners().CompareRunner({Uid(0), Uid(1), 0, 0}));
    EXPECT_FALSE(Runners().CompareRunner({Uid(0), 0, 0, 0}));  // a runner the other client does not have
}

TEST_F(TBAERunnerManagerSyncTest, TheReceivedRunnersReplaceTheSlots) {
    PutBatter(0, RT::eRT_BATTER, RS::eRRE_TO_1B);
    PutBatter(1, RT::eRT_1ST_BASE, RS::eRRE_TO_2B);
    ASSERT_FALSE(Runners().CompareRunner({Uid(0), 0, 0, 0}));
    // The dead list comes first and the runner list second. The batter was on his way to first,
    // but being received in the batter's slot puts him back to the batter state, and the runner
    // missing from the list is dropped.
    Runners().AdjustRunner({0, 0, 0, 0}, {Uid(0), 0, 0, 0});
    TBAEPlayer* batter = Runners().GetRunner(RT::eRT_BATTER);
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(batter->PLAYER_ROLE(), SR::eSR_BATTER);
    EXPECT_EQ(batter->RUN_STATE(), RS::eRRE_BATTER);
    EXPECT_EQ(Slots(), (Ids{Uid(0), 0, 0, 0}));
    // The calculation slots are free again for the next turn's bookkeeping.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(Runners().AddCalcRunner(static_cast<RT>(slot), batter)) << slot;
}

TEST_F(TBAERunnerManagerSyncTest, ARunnerWhoHasScoredHereIsNotPutBackOnThird) {
    PutBatter(2, RT::eRT_3ST_BASE, RS::eRRE_HOME);
    int32_t runs = 0;
    // The turn-end update takes the runner who reached home out of his slot and into the dead
    // list, which the adjustment below depends on.
    Runners().UpdateRunners(runs);
    ASSERT_TRUE(Runners().FindPlayerFromDeadPlayer(Uid(2)));
    Ids dead{};
    Runners().MakeDeadPlayer(dead);
    // Dead players are packed from the front, so the runner from third stands at index 0, not 3.
    EXPECT_EQ(dead, (Ids{Uid(2), 0, 0, 0}));
    Runners().AdjustRunner({0, 0, 0, 0}, {0, 0, 0, Uid(2)});
    EXPECT_EQ(Runners().GetRunner(RT::eRT_3ST_BASE), nullptr);
}

TEST_F(TBAERunnerManagerSyncTest, ARunnerTheOtherClientPutOutLeavesTheSlots) {
    TBAEPlayer& second = PutBatter(1, RT::eRT_2ST_BASE, RS::eRRE_2B);
    PutBatter(3, RT::eRT_1ST_BASE, RS::eRRE_1B);
    const Ids dead = {Uid(1), 0, 0, 0};
    // Nobody has left play here yet, so a received list naming a player differs until the
    // adjustment adds him.
    EXPECT_FALSE(Runners().CompareDeadPlayer(dead));
    Runners().AdjustRunner(dead, {0, Uid(3), 0, 0});
    EXPECT_EQ(second.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_TRUE(Runners().FindPlayerFromDeadPlayer(Uid(1)));
    EXPECT_TRUE(Runners().CompareDeadPlayer(dead));
    EXPECT_EQ(Slots(), (Ids{0, Uid(3), 0, 0}));
}

}  // namespace
}  // namespace ballpark::test
