// The play state's pitch cycle: the count and its fouls, the pick-offs, the next batter, the change
// of half-inning and its end-game type, the runs of a play with the pitcher-change rule, runs over
// the first innings, runs refused past the kept innings, and the end of a play reported to the mode.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerRecordManager.h"
#include "engine/log/Console.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/PLAYER_AI.h"
#include "support/match/PlayStateFixture.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

using BC = BALL_COUNT_TYPE;
using EGT = E_END_GAME_TYPE;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

class TBAEPlayInfoCountsTest : public PlayStateFixture {
protected:
    // strike-ball, then fouls / fouls in a row / pitches
    std::string Count() {
        const TBAEPlayInfo& p = Play();
        return std::to_string(p.STRIKE_COUNT()) + "-" + std::to_string(p.BALL_COUNT()) + " " +
               std::to_string(p.GetBallCount(BC::E_FOUL)) + "/" + std::to_string(p.GetBallCount(BC::E_STREAK_FOUL)) +
               "/" + std::to_string(p.GetBallCount(BC::E_PITCHING_1TURN));
    }
};

TEST_F(TBAEPlayInfoCountsTest, FoulsStrikesAndBalls) {
    TBAEPlayInfo& play = Play();
    play.NextBatter();
    ASSERT_NE(play.CurrentBatterCard(), nullptr);
    play.AddStrikeCount();
    play.AddFoulCount(false);  // below two strikes: a strike, and the foul counts for the batter
    EXPECT_EQ(Count(), "2-0 1/1/2");
    EXPECT_EQ(services.calls.size(), 1u);
    EXPECT_NE(services.calls.back().find("kind 15 x1"), std::string::npos);
    play.AddFoulCount(false);  // a third foul at two strikes adds nothing but the pitch and the foul
    play.AddFoulCount(false);
    EXPECT_EQ(Count(), "2-0 3/3/4");
    EXPECT_EQ(services.calls.size(), 1u);
    play.AddBallCount();
    EXPECT_EQ(Count(), "2-1 3/0/5");
    play.AddFoulCount(true);  // a bunt foul with two strikes is the third strike
    EXPECT_EQ(Count(), "3-1 4/1/6");
    EXPECT_EQ(services.calls.size(), 2u);

    play.SetBallCount(1, 3);
    play.AddFoul();
    play.AddFoul();
    EXPECT_EQ(play.STRIKE_COUNT(), 2);  // capped
    EXPECT_TRUE(play.IsFullCount());
    play.SetOutCount(2);
    EXPECT_TRUE(play.Is2OutFullCount());
    play.DecStrikeCount();
    play.DecStrikeCount();
    play.DecStrikeCount();
    EXPECT_EQ(play.STRIKE_COUNT(), -1);  // no floor
    play.Make3BallCount();
    EXPECT_EQ(play.BALL_COUNT(), 3);
    EXPECT_EQ(play.GetBallCount(static_cast<BC>(7)), 0);

    // The next batter starts a fresh count; outs stay.
    play.NextBatter();
    EXPECT_EQ(Count(), "0-0 0/0/0");
    EXPECT_EQ(play.OUT_COUNT(), 2);
}

TEST_F(TBAEPlayInfoCountsTest, PickOffsAreCappedAndOutliveTheBatter) {
    TBAEPlayInfo& play = Play();
    for (int i = 0; i < 4; ++i) play.AddPickOffCount();
    EXPECT_EQ(play.PICK_OFF_COUNT(), 3);
    EXPECT_FALSE(play.PickOffPossible());
    play.NextBatter();
    play.ClearCount();
    EXPECT_EQ(play.PICK_OFF_COUNT(), 3);
    play.ClearPickOffCount();
    EXPECT_TRUE(play.PickOffPossible());
}

TEST_F(TBAEPlayInfoCountsTest, TheChangeOfHalfInningAndItsEndGameType) {
    struct Case {
        int32_t away, home;
        EGT after;
    };
    for (const Case& c : {Case{2, 2, EGT::E_FINISH}, Case{3, 2, EGT::E_REVERSAL}, Case{1, 2, EGT::E_NONE}}) {
        NewPlay(true);
        TBAEPlayInfo& play = Play();
        play.AWAY_TEAM()->TOTAL_SCORE(c.away);
        play.HOME_TEAM()->TOTAL_SCORE(c.home);
        Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
        play.SetBallCount(2, 1);
        play.SetOutCount(3);
        play.AddPickOffCount();
        TBAETeam* fielders = play.DEFENSE_TEAM();
        play.ChangeInning();
        EXPECT_EQ(play.END_GAME_TYPE(), c.after) << c.away << "-" << c.home;
        EXPECT_EQ(play.CURR_INNING(), 1);
        EXPECT_EQ(play.ATTACK_TEAM(), play.HOME_TEAM());
        EXPECT_EQ(play.OUT_COUNT(), 0);
        EXPECT_EQ(play.STRIKE_COUNT(), 0);
        EXPECT_EQ(play.PICK_OFF_COUNT(), 1);
        EXPECT_FALSE(play.AWAY_TEAM()->IsExistRunner(RT::eRT_2ST_BASE));
        EXPECT_EQ(fielders->CURR_PITCHER()->PLAYER_ROLE(), SR::eSR_NONE);  // the old fielders are cleared
        play.InitializeInning();
        EXPECT_EQ(play.DEFENSE_TEAM(), play.AWAY_TEAM());
        // After a bottom half the type stays.
        play.HOME_TEAM()->TOTAL_SCORE(c.away + 5);
        play.ChangeInning();
        EXPECT_EQ(play.END_GAME_TYPE(), c.after);
        EXPECT_EQ(play.CURR_INNING(), 2);
        EXPECT_EQ(play.ATTACK_TEAM(), play.AWAY_TEAM());
    }
}

TEST_F(TBAEPlayInfoCountsTest, RunsByInningAndRunsPastTheKeptInnings) {
    TBAEPlayInfo& play = Play();
    play.AddScore(TEAM_TYPE::eTM_AWAY, 2);  // inning index 0
    play.SetCurrInning(4);                  // the top of the third: inning index 2
    play.UpdateTurnResult(1);               // to the batting side, the away team
    play.UpdateTurnResult(0);               // nothing
    play.UpdateTurnResult(-3);
    play.AddScore(TEAM_TYPE::eTM_NONE, 4);  // any other value is the home team
    EXPECT_EQ(play.AWAY_TEAM()->TOTAL_SCORE(), 3);
    EXPECT_EQ(play.HOME_TEAM()->TOTAL_SCORE(), 4);
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_AWAY, 3, false), 3);
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_AWAY, 2, false), 2);
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_HOME, 3, false), 0);  // the home side's first two
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_HOME, 3, true), 4);
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_HOME, 1, false), 0);
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_AWAY, 0, true), 0);

    // Half-inning 24 is inning index 12: the team data keeps twelve innings, so the runs are refused.
    engine::ConsoleCapture log;
    play.SetCurrInning(24);
    play.UpdateTurnResult(2);
    play.AddScore(TEAM_TYPE::eTM_HOME, 1);
    EXPECT_EQ(play.AWAY_TEAM()->TOTAL_SCORE(), 3);
    EXPECT_EQ(play.HOME_TEAM()->TOTAL_SCORE(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "keeps no runs for inning index 12"));
    EXPECT_EQ(play.CalcInningScore(TEAM_TYPE::eTM_AWAY, 13, false), 3);  // the sum stops at twelve
}

TEST_F(TBAEPlayInfoCountsTest, ThePitcherChangeRuleWhileTheUsersTeamBats) {
    R27_GLOBAL::TBL_MANAGER()->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL)->m_RuleDefineValue
        [static_cast<int>(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_1)] = 2.0f;
    struct Case {
        bool mineBats;
        int32_t pitcherRuns, inningRuns;
        bool change;
    };
    for (const Case& c : {Case{true, 3, 2, true}, Case{true, 2, 2, false}, Case{true, 3, 1, false},
                          Case{false, 5, 4, false}}) {
        ClearPlayers();
        TestMatchSides sides;
        sides.awayControl = CONTROL_TYPE::eCT_NONE;
        sides.awayGameIndex = kMyTeam;
        TestMatchPlayer& mode = StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, 9, true, sides);
        TBAEPlayInfo& play = SetUpHalfInning(mode.play, c.mineBats ? 0 : 1);
        ASSERT_EQ(play.MY_TEAM(), play.AWAY_TEAM());
        const PlayerCard* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD();
        R27_GLOBAL::PLAYER_RECORD_MANAGER()->AddPitcherTodayRecord(pitcher, PLAYER_RECORD_TYPE::ePRT_P_RUNS, c.pitcherRuns);
        play.UpdateTurnResult(c.inningRuns);
        EXPECT_EQ(play.DEFENSE_TEAM()->CHECK_CHANGE_PLAYER() == CHANGED_PLAYER_TYPE::eCPT_PITCHER_REQUIRE, c.change)
            << c.mineBats << " " << c.pitcherRuns << " " << c.inningRuns;
        EXPECT_EQ(PLAYER_AI::CheckChangePitcher(play), play.DEFENSE_TEAM()->CHECK_CHANGE_PLAYER());
        R27_GLOBAL::PLAYER_RECORD_MANAGER()->ClearTodayMatchRecord();
    }
}

TEST_F(TBAEPlayInfoCountsTest, TheEndOfAPlayGoesToTheRunningModeAtOnce) {
    // Engine mode: the simulation's turn end; action mode: the turn end of the play. Either reaches
    // the play state's match before the call returns, with the player who ended the turn.
    for (const bool engine : {true, false}) {
        SCOPED_TRACE(engine);
        NewPlay(engine);
        TBAEPlayer& thrower = F(SR::eSR_SSMAN);
        Play().CalcTurnEndMessage(&thrower);
        const auto event = static_cast<int32_t>(engine ? PLAY_EVENT::ePE_TBE_CALC_TURNEND : PLAY_EVENT::ePE_TBA_TURN_END);
        EXPECT_EQ(matchMode->playEvents, (std::vector<int32_t>{event}));
        ASSERT_EQ(playManager->events.size(), 1u);
        EXPECT_EQ(playManager->events[0].ePlayEvent, event);
        EXPECT_EQ(playManager->events[0].object, &thrower);
    }
}

}  // namespace
}  // namespace ballpark::test
