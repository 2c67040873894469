// The turn record of a plate appearance over a table of play outcomes: which cards get which
// records, which teams which achievements, and what the score board counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerRecordManager.h"
#include "cards/RecordManager.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/MatchSidesFixture.h"
#include "support/match/TestMatch.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"

namespace ballpark::test {
namespace {

using BR = BATTER_RECORD_TYPE;
using PR = PITCHER_RECORD_TYPE;
using AC = E_ACHIEVEMENT_CONDITION_TYPE;
using RS = RUNNER_STATE;

constexpr uint32_t kBat = 100;  // the batting team's key
constexpr uint32_t kField = 200;

// One play as the builder reads it.
struct Play {
    RS batter = RS::eRRE_BATTER;
    bool batterOut = false;
    std::array<std::optional<RS>, 3> runners{};  // R1 to R3 when on base
    std::array<bool, 3> runnerOut{};
    int outsBefore = 0, outsAfter = 0;
    AI_COMMAND command = AI_COMMAND::eAC_NONE;
    bool steal = false, pickOff = false, bunt = false;
    int strikes = 0, balls = 0;  // the count, each a pitch
    E_END_GAME_TYPE end = E_END_GAME_TYPE::E_NONE;
    int defenseTotal = 0, attackTotal = 0;
    BALL_RESULT ballResult = BALL_RESULT::eBR_NONE;
    SIPLAYER_ROLE errorRole = SIPLAYER_ROLE::eSR_NONE;  // the fielder who booted the ball
};

class MatchRecordBuilderTest : public MatchSidesFixture {
protected:
    // A player of a side, his card under the team key and unique id the records name.
    static TBAEPlayer& Mark(TBAEPlayer* player, uint32_t team, uint32_t uid) {
        player->PLAYER_CARD()->TEAM_DBKEY(team);
        player->PLAYER_CARD()->UNIQUE_ID(uid);
        return *player;
    }

    std::vector<std::string> Record(const Play& p) {
        m_Play = std::make_unique<TBAEPlayInfo>();
        TBAEPlayInfo& play = *m_Play;
        play.CreateTeam(game);
        SetUpHalfInning(play, 0);  // the away side bats
        TBAETeam& attack = *play.ATTACK_TEAM();
        TBAETeam& defense = *play.DEFENSE_TEAM();
        TBAEPlayer& batter = Mark(attack.GetBatterLineup(0), kBat, 1);
        Mark(defense.CURR_PITCHER(), kField, 9);
        Mark(attack.CURR_PITCHER(), kBat, 8);
        TBAERunnerManager& slots = *attack.ATTACK_RUNNER();
        slots.AddRunner(RUNNER_TYPE::eRT_BATTER, &batter, false);
        batter.RUN_STATE(p.batter);
        batter.PLAYER_ROLE(p.batterOut ? SIPLAYER_ROLE::eSR_OUTER : SIPLAYER_ROLE::eSR_BATTER);
        for (int i = 0; i < 3; ++i) {
            if (!p.runners[i]) continue;
            TBAEPlayer& runner = Mark(attack.GetBatterLineup(1 + i), kBat, 11 + i);
            slots.AddRunner(static_cast<RUNNER_TYPE>(i + 1), &runner, false);
            runner.RUN_STATE(*p.runners[i]);
            runner.PLAYER_ROLE(p.runnerOut[i] ? SIPLAYER_ROLE::eSR_OUTER : SIPLAYER_ROLE::eSR_1ST_RUNNER);
        }
        play.SetOutCount(p.outsAfter);
        defense.AICOMMAND(p.command);
        defense.IsPickOff(p.pickOff);
        defense.BallResult(p.ballResult);
        defense.ERROR_ROLE(p.errorRole);
        slots.IS_ACTIVE_STEALBASE(p.steal);
        if (p.bunt) play.BSWING_TYPE(BATTER_SWING_TYPE::eBST_BUNT_SWING);
        for (int i = 0; i < p.strikes; ++i) play.AddStrikeCount();
        for (int i = 0; i < p.balls; ++i) play.AddBallCount();
        play.END_GAME_TYPE(p.end);
        defense.TOTAL_SCORE(p.defenseTotal);
        attack.TOTAL_SCORE(p.attackTotal);
        services.calls.clear();
        summary = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(p.outsBefore));
        return services.calls;
    }

    static std::string B(BR kind, uint32_t uid = 1, int n = 1) {
        return "AddRecord " + std::to_string(kBat) + "/" + std::to_string(uid) + " kind " +
               std::to_string(static_cast<int>(kind)) + " x" + std::to_string(n);
    }
    static std::string P(PR kind, int n = 1, uint32_t team = kField, uint32_t uid = 9) {
        return "AddRecord " + std::to_string(team) + "/" + std::to_string(uid) + " kind " +
               std::to_string(static_cast<int>(kind)) + " x" + std::to_string(n);
    }
    static std::string A(uint32_t team, AC kind) {
        return "AddAchievement " + std::to_string(team) + " kind " + std::to_string(static_cast<int>(kind)) + " x1";
    }
    static std::string Board(int flag) { return "UpdateElectricScoreBoard " + std::to_string(flag); }

    // Plate appearances that end: a walk on four balls, a strike-out on three strikes, a single.
    static Play Walk() {
        Play p;
        p.batter = RS::eRRE_1B;
        p.balls = 4;
        return p;
    }
    static Play StrikeOut() {
        Play p;
        p.batter = RS::eRRE_OUT_BATTER;
        p.batterOut = true;
        p.outsAfter = 1;
        p.strikes = 3;
        return p;
    }
    static Play Single() {
        Play p;
        p.batter = RS::eRRE_1B;
        p.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
        return p;
    }

    TURN_RECORD_SUMMARY summary;  // what the last Record call's turn came to
    std::unique_ptr<TBAEPlayInfo> m_Play;  // the last Record call's play state
};

TEST_F(MatchRecordBuilderTest, StrikeOutsByTheCountOfTheAppearance) {
    Play p;
    p.batter = RS::eRRE_OUT_BATTER;
    p.batterOut = true;
    p.outsAfter = 1;
    p.strikes = 3;
    EXPECT_EQ(Record(p), (std::vector<std::string>{P(PR::E_OUTS), B(BR::E_BATS), B(BR::E_STRIKEOUTS),
                                                   P(PR::E_STRIKEOUTS), A(kField, AC::E_P_STRIKEOUTS_3BALL)}));
    p.strikes = 2;
    p.balls = 3;  // the full count, five pitches
    EXPECT_EQ(Record(p).back(), A(kField, AC::E_P_STRIKEOUTS_2S3B));
    p.balls = 2;
    EXPECT_EQ(Record(p).back(), A(kField, AC::E_P_STRIKEOUTS));
}

TEST_F(MatchRecordBuilderTest, WalksHitsAndTheFieldersChoice) {
    Play walk;
    walk.batter = RS::eRRE_1B;
    walk.balls = 4;
    EXPECT_EQ(Record(walk), (std::vector<std::string>{B(BR::E_BATS), B(BR::E_BALLS), P(PR::E_BALLS),
                                                      A(kBat, AC::E_B_BALLS), A(kField, AC::E_P_BALLS), Board(1)}));
    Play single = walk;
    single.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
    EXPECT_EQ(Record(single), (std::vector<std::string>{B(BR::E_BATS), B(BR::E_HIT1), P(PR::E_HITS),
                                                        A(kBat, AC::E_B_HIT1), Board(0)}));
    Play choice = single;  // the runner from first forced out at second: no hit, no walk
    choice.runners[0] = RS::eRRE_OUT_T_2B;
    choice.runnerOut[0] = true;
    choice.outsAfter = 1;
    EXPECT_EQ(Record(choice), (std::vector<std::string>{P(PR::E_OUTS), B(BR::E_BATS)}));
    EXPECT_TRUE(summary.fieldersChoice);
    EXPECT_FALSE(summary.IsHit());

    struct Hit {
        RS state;
        bool out;
        BR kind;
        AC team;
    };
    for (const Hit& h : {Hit{RS::eRRE_2B, false, BR::E_HIT2, AC::E_B_HIT2}, Hit{RS::eRRE_3B, false, BR::E_HIT3, AC::E_B_HIT3},
                         Hit{RS::eRRE_OUT_T_2B, true, BR::E_HIT1, AC::E_B_HIT1},
                         Hit{RS::eRRE_OUT_T_3B, true, BR::E_HIT2, AC::E_B_HIT2},
                         Hit{RS::eRRE_OUT_HOME, true, BR::E_HIT3, AC::E_B_HIT3}}) {
        Play p;
        p.batter = h.state;
        p.batterOut = h.out;
        p.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
        // A batter thrown out stretching it is still credited, on the score board too.
        const std::vector<std::string> expected = {B(BR::E_BATS), B(h.kind), P(PR::E_HITS), A(kBat, h.team), Board(0)};
        EXPECT_EQ(Record(p), expected) << static_cast<int>(h.state);
    }
}

// Every pitch's turn result is built, but only the turn that ends the plate appearance counts it: a
// walk, a strike-out after two fouls and a single each add one E_BATS, and each names its result.
TEST_F(MatchRecordBuilderTest, APlateAppearanceCountsOnceHoweverManyPitchesItTakes) {
    auto pitch = [](int strikes, int balls) {
        Play p;  // the batter still at the plate after the pitch
        p.strikes = strikes;
        p.balls = balls;
        return p;
    };
    const Play walk = Walk(), strikeOut = StrikeOut(), single = Single();
    struct Appearance {
        std::vector<Play> turns;
        BR result;
    };
    for (const Appearance& a : {Appearance{{pitch(0, 1), pitch(0, 2), pitch(0, 3), walk}, BR::E_BALLS},
                                Appearance{{pitch(1, 0), pitch(2, 0), pitch(2, 0), strikeOut}, BR::E_STRIKEOUTS},
                                Appearance{{pitch(0, 1), single}, BR::E_HIT1}}) {
        int bats = 0;
        for (const Play& turn : a.turns) {
            const std::vector<std::string> calls = Record(turn);
            bats += static_cast<int>(std::count(calls.begin(), calls.end(), B(BR::E_BATS)));
            EXPECT_EQ(summary.plateAppearance, &turn == &a.turns.back());
        }
        EXPECT_EQ(bats, 1) << static_cast<int>(a.result);
        EXPECT_EQ(summary.batterRecord, a.result);
    }
}

// Each ended plate appearance adds to the batter's line of today's match, which the score board
// shows as hits over at-bats: a walk is no at-bat, and a pitch that leaves him at the plate adds
// nothing.
TEST_F(MatchRecordBuilderTest, EachPlateAppearanceAddsToTheBattersLineOfToday) {
    PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    ASSERT_NE(records, nullptr);
    records->ClearTodayMatchRecord();
    Play pitch;
    pitch.strikes = 1;
    const Play single = Single(), strikeOut = StrikeOut(), walk = Walk();
    Play twoBases = single;
    twoBases.batter = RS::eRRE_2B;
    struct Step {
        Play play;
        const char* shown;
    };
    for (const Step& step : {Step{pitch, "0/0"}, Step{single, "1/1"}, Step{pitch, "1/1"}, Step{strikeOut, "1/2"},
                             Step{walk, "1/2"}, Step{twoBases, "2/3"}}) {
        Record(step.play);
        const PlayerCard* card = m_Play->ATTACK_TEAM()->GetBatterLineup(0)->PLAYER_CARD();
        EXPECT_EQ(records->GetBatterRecord_Today(card), step.shown);
    }
    records->ClearTodayMatchRecord();
}

// A force out is a forced runner put out at the base he was forced to; one put out past it, or a
// runner nothing forced, makes none.
TEST_F(MatchRecordBuilderTest, ForceOutsAreForcedRunnersOutAtTheBaseTheyWereForcedTo) {
    using Bases = std::array<std::optional<RS>, 3>;
    struct Case {
        const char* what;
        Bases runners;
        std::array<bool, 3> out;
        int forcedOuts;
    };
    for (const Case& c : {
             Case{"the runner from first out at second", Bases{RS::eRRE_OUT_T_2B, std::nullopt, std::nullopt}, {true, false, false}, 1},
             Case{"the runner from first out at home", Bases{RS::eRRE_OUT_HOME, std::nullopt, std::nullopt}, {true, false, false}, 0},
             Case{"the runner from first doubled off", Bases{RS::eRRE_OUT_B_1B, std::nullopt, std::nullopt}, {true, false, false}, 0},
             Case{"a runner on second alone out at third", Bases{std::nullopt, RS::eRRE_OUT_T_3B, std::nullopt}, {false, true, false}, 0},
             Case{"both runners out ahead of the batter", Bases{RS::eRRE_OUT_T_2B, RS::eRRE_OUT_T_3B, std::nullopt}, {true, true, false}, 2},
             Case{"the runner from third out at home, the bases loaded",
                  Bases{RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_OUT_HOME}, {false, false, true}, 1},
         }) {
        Play p;
        p.batter = RS::eRRE_1B;
        p.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
        p.runners = c.runners;
        p.runnerOut = c.out;
        p.outsAfter = static_cast<int>(std::count(c.out.begin(), c.out.end(), true));
        Record(p);
        EXPECT_EQ(summary.forcedOuts, c.forcedOuts) << c.what;
    }
}

TEST_F(MatchRecordBuilderTest, AGrandSlamCountsFourRuns) {
    Play p;
    p.batter = RS::eRRE_HOME;
    p.runners = {RS::eRRE_HOME, RS::eRRE_HOME, RS::eRRE_HOME};
    p.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
    std::vector<std::string> expected = {B(BR::E_BATS),    B(BR::E_HOMERUN), B(BR::E_RBI),
                                         B(BR::E_RUNS),    P(PR::E_HOMERUN), P(PR::E_RUNS),
                                         P(PR::E_HITS),    A(kBat, AC::E_B_HR4), Board(0)};
    for (uint32_t uid : {11u, 12u, 13u})
        for (const std::string& line : {P(PR::E_RUNS), B(BR::E_RBI), B(BR::E_RUNS, uid), A(kBat, AC::E_B_RUNS)})
            expected.push_back(line);
    EXPECT_EQ(Record(p), expected);
    EXPECT_EQ(summary.runs, 4);
    EXPECT_EQ(summary.batterRecord, BR::E_HOMERUN);
    // With the bases empty it is the plain home-run achievement.
    Play solo;
    solo.batter = RS::eRRE_HOME;
    EXPECT_EQ(Record(solo)[7], A(kBat, AC::E_B_HR));
}

TEST_F(MatchRecordBuilderTest, StealsPickOffsAndBunts) {
    Play caught;  // a caught stealing while the batter is still up
    caught.steal = true;
    caught.runners[0] = RS::eRRE_OUT_T_2B;
    caught.runnerOut[0] = true;
    caught.outsAfter = 1;
    EXPECT_EQ(Record(caught), (std::vector<std::string>{P(PR::E_OUTS), A(kField, AC::E_P_DEFENSE_STEAL)}));
    caught.pickOff = true;
    EXPECT_EQ(Record(caught),
              (std::vector<std::string>{P(PR::E_OUTS), P(PR::E_PICKOFF_SUCCESS), A(kField, AC::E_P_DEFENSE_STEAL)}));
    Play stole;
    stole.steal = true;
    stole.runners[0] = RS::eRRE_2B;
    EXPECT_EQ(Record(stole), (std::vector<std::string>{B(BR::E_STEAL_SUCCESS, 11), A(kBat, AC::E_B_STEAL)}));
    stole.outsBefore = stole.outsAfter = 3;  // no steal credited once the side is out
    EXPECT_TRUE(Record(stole).empty());

    // The runner on third who held while the one from first stole is credited with nothing.
    Play held;
    held.steal = true;
    held.runners[0] = RS::eRRE_2B;
    held.runners[2] = RS::eRRE_3B;
    EXPECT_EQ(Record(held), (std::vector<std::string>{B(BR::E_STEAL_SUCCESS, 11), A(kBat, AC::E_B_STEAL)}));
    ASSERT_EQ(summary.runnerPlays.size(), 1u);
    EXPECT_EQ(summary.runnerPlays[0].kind, RUNNER_PLAY_KIND::eRPK_STOLEN_BASE);
    EXPECT_EQ(summary.runnerPlays[0].base, BASE_ROLE::eBR_2BASE);
    EXPECT_FALSE(summary.runnerPlays[0].runnerName.empty());

    // A lead runner picked off at his own base, no steal on: the pitcher is credited with the out
    // only (his pick-off success is counted when a steal was on), and the summary names the play.
    Play pickedOff;
    pickedOff.pickOff = true;
    pickedOff.runners[0] = RS::eRRE_OUT_B_1B;
    pickedOff.runnerOut[0] = true;
    pickedOff.outsAfter = 1;
    EXPECT_EQ(Record(pickedOff), (std::vector<std::string>{P(PR::E_OUTS)}));
    ASSERT_EQ(summary.runnerPlays.size(), 1u);
    EXPECT_EQ(summary.runnerPlays[0].kind, RUNNER_PLAY_KIND::eRPK_PICKED_OFF);
    EXPECT_EQ(summary.runnerPlays[0].base, BASE_ROLE::eBR_1BASE);
    EXPECT_FALSE(summary.plateAppearance);
    // A runner sent on the pick-off move and thrown out at the next base is caught stealing.
    pickedOff.steal = true;
    pickedOff.runners[0] = RS::eRRE_OUT_T_2B;
    Record(pickedOff);
    ASSERT_EQ(summary.runnerPlays.size(), 1u);
    EXPECT_EQ(summary.runnerPlays[0].kind, RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING);
    EXPECT_EQ(summary.runnerPlays[0].base, BASE_ROLE::eBR_2BASE);

    // A strike-out for the third out ends every runner's play: the runner sent is no caught stealing.
    Play strikeOut;
    strikeOut.steal = true;
    strikeOut.batter = RS::eRRE_OUT_BATTER;
    strikeOut.batterOut = true;
    strikeOut.runners[0] = RS::eRRE_OUT_T_2B;
    strikeOut.runnerOut[0] = true;
    strikeOut.outsBefore = 2;
    strikeOut.outsAfter = 3;
    strikeOut.strikes = 3;
    Record(strikeOut);
    EXPECT_TRUE(summary.runnerPlays.empty());
    // Struck out and thrown out on the same pitch (two outs): a caught stealing beside the strike-out.
    strikeOut.outsBefore = 0;
    strikeOut.outsAfter = 2;
    Record(strikeOut);
    EXPECT_EQ(summary.Count(RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING), 1);
    EXPECT_EQ(summary.batterRecord, BR::E_STRIKEOUTS);

    Play bunt;  // the batter out at first, the runner moved up to second on the bunt
    bunt.batter = RS::eRRE_OUT_T_1B;
    bunt.batterOut = true;
    bunt.runners[0] = RS::eRRE_2B;
    bunt.outsAfter = 1;
    bunt.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
    bunt.bunt = true;
    EXPECT_EQ(Record(bunt), (std::vector<std::string>{P(PR::E_OUTS), B(BR::E_BATS), A(kBat, AC::E_B_BUNT_SUCCESS)}));
    EXPECT_TRUE(summary.sacrificeBunt);
    bunt.bunt = false;
    EXPECT_EQ(Record(bunt), (std::vector<std::string>{P(PR::E_OUTS), B(BR::E_BATS)}));
    EXPECT_FALSE(summary.sacrificeBunt);
}

TEST_F(MatchRecordBuilderTest, ABootedGroundBallIsAnErrorWhenTheBatterReachesWithNoOneOut) {
    Play booted;
    booted.batter = RS::eRRE_1B;
    booted.command = AI_COMMAND::eAC_MID_GROUND_CATCH_RUN;
    booted.ballResult = BALL_RESULT::eBR_GROUND_RESULT;
    booted.errorRole = SIPLAYER_ROLE::eSR_SSMAN;
    EXPECT_EQ(Record(booted), (std::vector<std::string>{B(BR::E_BATS)}));  // an at-bat, no hit
    EXPECT_TRUE(summary.reachedOnError);
    EXPECT_EQ(summary.errors, 1);
    EXPECT_EQ(summary.errorRole, SIPLAYER_ROLE::eSR_SSMAN);
    EXPECT_FALSE(summary.IsHit());
    booted.batter = RS::eRRE_2B;  // on to second on the misplay: still no double
    Record(booted);
    EXPECT_TRUE(summary.reachedOnError);
    EXPECT_EQ(summary.batterRecord, BR::E_MAX);

    // The fielder recovered in time for an out elsewhere: a fielder's choice, no error.
    Play recovered = booted;
    recovered.batter = RS::eRRE_1B;
    recovered.runners[0] = RS::eRRE_OUT_T_2B;
    recovered.runnerOut[0] = true;
    recovered.outsAfter = 1;
    Record(recovered);
    EXPECT_FALSE(summary.reachedOnError);
    EXPECT_EQ(summary.errors, 0);
    EXPECT_TRUE(summary.fieldersChoice);
    // And the batter put out after the bobble: no error either.
    Play thrownOut = booted;
    thrownOut.batter = RS::eRRE_OUT_T_1B;
    thrownOut.batterOut = true;
    thrownOut.outsAfter = 1;
    Record(thrownOut);
    EXPECT_EQ(summary.errors, 0);
    // A clean single with no misplay is a hit.
    Play single = booted;
    single.batter = RS::eRRE_1B;
    single.errorRole = SIPLAYER_ROLE::eSR_NONE;
    Record(single);
    EXPECT_EQ(summary.batterRecord, BR::E_HIT1);
    EXPECT_EQ(summary.errors, 0);
}

// The rules of the runners' plays and of the hit batter and the error, through the record and the
// turn result a mode takes from the same play state: runs, outs, who bats next.
TEST_F(MatchRecordBuilderTest, RunnerPlaysHitBattersAndErrorsAsTheRulesCountThem) {
    struct Case {
        const char* what;
        Play play;
        bool walkForce;  // the runners are forced on as for a walk (a hit batter) before the turn's end
        int32_t runs;
        TURN_RESULT result;
        int32_t stolen, caught, pickedOff, errors;
        bool sacrifice;
    };
    const auto with = [](std::initializer_list<std::optional<RS>> runners, std::initializer_list<bool> outs) {
        Play p;
        std::size_t i = 0;
        for (const std::optional<RS>& r : runners) p.runners[i++] = r;
        i = 0;
        for (bool out : outs) p.runnerOut[i++] = out;
        return p;
    };
    std::vector<Case> cases;
    {
        Play p = with({RS::eRRE_2B}, {false});
        p.steal = true;
        cases.push_back({"a steal of second made", p, false, 0, TURN_RESULT::eTR_NEXT_BALL, 1, 0, 0, 0, false});
    }
    {
        Play p = with({RS::eRRE_OUT_T_2B}, {true});
        p.steal = true;
        p.outsBefore = 1;
        p.outsAfter = 2;
        cases.push_back({"a steal of second caught", p, false, 0, TURN_RESULT::eTR_NEXT_BALL, 0, 1, 0, 0, false});
    }
    {
        Play p = with({RS::eRRE_OUT_B_1B, std::nullopt, RS::eRRE_3B}, {true, false, false});
        p.pickOff = true;
        p.outsBefore = 2;
        p.outsAfter = 3;
        cases.push_back({"a pick-off for the third out, the runner on third stranded", p, false, 0,
                         TURN_RESULT::eTR_CHANGE_INNING, 0, 0, 1, 0, false});
    }
    {
        // A double steal: the runner from third crosses before the tag at second for the third out.
        Play p = with({RS::eRRE_OUT_T_2B, std::nullopt, RS::eRRE_HOME}, {true, false, false});
        p.steal = true;
        p.outsBefore = 2;
        p.outsAfter = 3;
        cases.push_back({"a run home before the third out's tag", p, false, 1, TURN_RESULT::eTR_GET_POINT, 1, 1, 0, 0,
                         false});
    }
    {
        Play p = with({RS::eRRE_2B}, {false});
        p.batter = RS::eRRE_OUT_T_1B;
        p.batterOut = true;
        p.outsAfter = 1;
        p.command = AI_COMMAND::eAC_MID_GROUND_CATCH_RUN;
        p.bunt = true;
        cases.push_back({"a sacrifice bunt", p, false, 0, TURN_RESULT::eTR_NEXT_BATTER, 0, 0, 0, 0, true});
    }
    {
        Play p = with({RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B}, {false, false, false});
        p.batter = RS::eRRE_BATTER;
        cases.push_back({"a hit batter with the bases loaded", p, true, 1, TURN_RESULT::eTR_GET_POINT, 0, 0, 0, 0, false});
    }
    {
        Play p = with({std::nullopt, std::nullopt, RS::eRRE_HOME}, {false, false, false});
        p.batter = RS::eRRE_1B;
        p.command = AI_COMMAND::eAC_MID_GROUND_CATCH_RUN;
        p.ballResult = BALL_RESULT::eBR_GROUND_RESULT;
        p.errorRole = SIPLAYER_ROLE::eSR_TBMAN;
        p.outsBefore = p.outsAfter = 1;
        cases.push_back({"an error that lets a run in", p, false, 1, TURN_RESULT::eTR_GET_POINT, 0, 0, 0, 1, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record(c.play);
        TBAEPlayInfo& play = *m_Play;
        TBAERunnerManager& runners = *play.ATTACK_TEAM()->ATTACK_RUNNER();
        if (c.walkForce) {
            runners.UpdateRunnersFrom4Ball();
            summary = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(c.play.outsBefore));
            EXPECT_EQ(summary.batterRecord, BR::E_BALLS);
        }
        EXPECT_EQ(summary.Count(RUNNER_PLAY_KIND::eRPK_STOLEN_BASE), c.stolen);
        EXPECT_EQ(summary.Count(RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING), c.caught);
        EXPECT_EQ(summary.Count(RUNNER_PLAY_KIND::eRPK_PICKED_OFF), c.pickedOff);
        EXPECT_EQ(summary.errors, c.errors);
        EXPECT_EQ(summary.sacrificeBunt, c.sacrifice);
        EXPECT_EQ(summary.runs, c.runs);
        int32_t runs = -1;
        EXPECT_EQ(PLAYER_AI::ProcessTurnResult(play, runs), c.result);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(play.ATTACK_TEAM()->TOTAL_SCORE(), c.runs);
        EXPECT_EQ(play.OUT_COUNT(), c.play.outsAfter);
    }
}

TEST_F(MatchRecordBuilderTest, WinningRunsAndInningEnds) {
    Play walkOff;  // a single that brings the runner from third home in a tied last inning
    walkOff.batter = RS::eRRE_1B;
    walkOff.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
    walkOff.runners[2] = RS::eRRE_HOME;
    walkOff.end = E_END_GAME_TYPE::E_FINISH;
    EXPECT_EQ(Record(walkOff).back(), A(kField, AC::E_WIN_TO_HIT));
    Play comeback = walkOff;
    comeback.end = E_END_GAME_TYPE::E_REVERSAL;
    comeback.defenseTotal = comeback.attackTotal = 3;  // the lead 0 is below the one run
    EXPECT_EQ(Record(comeback).back(), P(PR::E_REVERSAL_WIN, 1, kBat, 8));
    comeback.defenseTotal = 4;  // not enough to come from behind
    EXPECT_EQ(Record(comeback).back(), A(kBat, AC::E_B_RUNS));

    Play loaded;  // the bases stay loaded with two out
    loaded.runners = {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    loaded.outsBefore = loaded.outsAfter = 2;
    EXPECT_EQ(Record(loaded).back(), A(kField, AC::E_P_INNING_END_2OUT));
    loaded.outsBefore = loaded.outsAfter = 1;
    EXPECT_EQ(Record(loaded).back(), A(kField, AC::E_P_INNING_END_1OUT));
    loaded.outsBefore = loaded.outsAfter = 0;
    EXPECT_TRUE(Record(loaded).empty());  // the batter is still up: no plate appearance yet
}

TEST_F(MatchRecordBuilderTest, ARunOnTheThirdOutOnAFlyDoesNotCount) {
    Play p;
    p.batter = RS::eRRE_OUT_BATTER;
    p.batterOut = true;
    p.runners[2] = RS::eRRE_HOME;
    p.outsBefore = 2;
    p.outsAfter = 3;
    p.command = AI_COMMAND::eAC_MID_FLY_CATCH_RUN;
    p.ballResult = BALL_RESULT::eBR_FLY_RESULT;
    p.strikes = 1;
    const std::vector<std::string> calls = Record(p);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), P(PR::E_RUNS)), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), B(BR::E_RUNS, 13)), 0);
    p.outsAfter = 2;  // not the third out: the run counts
    const std::vector<std::string> counted = Record(p);
    EXPECT_EQ(std::count(counted.begin(), counted.end(), B(BR::E_RUNS, 13)), 1);
}

TEST_F(MatchRecordBuilderTest, AnEmptyBatterSlotIsAClearError) {
    TBAEPlayInfo play;
    EXPECT_THROW(MatchRecordBuilder::CalcTurnRecord(play, 0), std::logic_error);  // no teams
    play.CreateTeam(game);
    SetUpHalfInning(play, 0);
    EXPECT_THROW(MatchRecordBuilder::CalcTurnRecord(play, 0), std::logic_error);
}

}  // namespace
}  // namespace ballpark::test
