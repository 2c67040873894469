// The record tap between a turn's records and the online match manager: it counts the steals, the
// runners put out on steals and the pick-offs of the turns for the side that bats, telling a
// runner's steal from the pitcher's pick-off though their record kinds share a number, and it passes
// every record on.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "match/framework/MatchRecordBuilder.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "support/match/MatchSidesFixture.h"
#include "support/match/TestMatch.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"
#include "tools/match/MatchTally.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;

class RecordTapTest : public MatchSidesFixture {
protected:
    void SetUp() override {
        MatchSidesFixture::SetUp();
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    }

    // The turn record of a steal turn in that half-inning, the batter still up and the runner of
    // first in `state` (out or not), through the tap in place of the recording outlet.
    void StealTurn(int32_t inning, RS state, bool out, bool pickOff) {
        TBAEPlayInfo play;
        play.CreateTeam(game);
        SetUpHalfInning(play, inning);
        TBAETeam& attack = *play.ATTACK_TEAM();
        TBAERunnerManager& slots = *attack.ATTACK_RUNNER();
        TBAEPlayer& batter = *attack.GetBatterLineup(0);
        slots.AddRunner(RUNNER_TYPE::eRT_BATTER, &batter, false);
        batter.RUN_STATE(RS::eRRE_BATTER);
        TBAEPlayer& runner = *attack.GetBatterLineup(1);
        slots.AddRunner(RUNNER_TYPE::eRT_1ST_BASE, &runner, false);
        runner.RUN_STATE(state);
        runner.PLAYER_ROLE(out ? SIPLAYER_ROLE::eSR_OUTER : SIPLAYER_ROLE::eSR_1ST_RUNNER);
        slots.IS_ACTIVE_STEALBASE(true);
        play.DEFENSE_TEAM()->IsPickOff(pickOff);
        play.SetOutCount(out ? 1 : 0);
        tools::RecordTap tap(runners, [&play] { return &play; });
        TINFO::ONLINE_MATCH_OUTLET(&tap);
        services.calls.clear();
        MatchRecordBuilder::CalcTurnRecord(play, 0);
        TINFO::ONLINE_MATCH_OUTLET(nullptr);
    }

    std::array<tools::RunnerRecords, 2> runners{};
};

TEST_F(RecordTapTest, CountsTheBattingSidesStealsCaughtStealingAndPickOffs) {
    StealTurn(0, RS::eRRE_2B, false, false);      // the away side steals second
    StealTurn(1, RS::eRRE_2B, false, false);      // so does the home side
    StealTurn(1, RS::eRRE_OUT_T_2B, true, false);  // and is caught
    StealTurn(1, RS::eRRE_OUT_B_1B, true, true);   // and picked off
    EXPECT_EQ(runners[0].steals, 1);
    EXPECT_EQ(runners[0].CaughtStealing(), 0);
    EXPECT_EQ(runners[1].steals, 1);
    EXPECT_EQ(runners[1].outOnSteals, 2);
    EXPECT_EQ(runners[1].pickOffs, 1);
    EXPECT_EQ(runners[1].CaughtStealing(), 1);
}

TEST_F(RecordTapTest, WithoutAPlayStateItPassesTheRecordsOnAndCountsNothing) {
    TBAEPlayInfo play;
    play.CreateTeam(game);
    SetUpHalfInning(play, 0);
    tools::RecordTap tap(runners, [] { return static_cast<const TBAEPlayInfo*>(nullptr); });
    const PlayerCard& card = *play.ATTACK_TEAM()->GetBatterLineup(1)->PLAYER_CARD();
    tap.AddRecord(card, static_cast<uint8_t>(BATTER_RECORD_TYPE::E_STEAL_SUCCESS), 1);
    tap.AddAchievement(card, static_cast<uint8_t>(E_ACHIEVEMENT_CONDITION_TYPE::E_P_DEFENSE_STEAL), 1);
    EXPECT_EQ(runners[0].steals + runners[1].steals + runners[0].outOnSteals + runners[1].outOnSteals, 0);
    ASSERT_EQ(TINFO::RTPLAY()->RECORD_LIST().size(), 1u);
    EXPECT_EQ(TINFO::RTPLAY()->RECORD_LIST()[0].m_Type, static_cast<uint8_t>(BATTER_RECORD_TYPE::E_STEAL_SUCCESS));
    EXPECT_EQ(TINFO::RTPLAY()->ACHIEVEMENT_LIST().size(), 1u);
}

}  // namespace
}  // namespace ballpark::test
