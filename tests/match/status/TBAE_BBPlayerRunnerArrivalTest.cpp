// The runner's arrival at the end of a leg: the computer's decision to go on or stop, its record,
// the base reach at the end of the run, and the slide, stop and run-through windows of the last
// 9.3 m.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/physics/BBBallManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

class RunnerArrivalTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        // Arrival motions of 2 s each, so a status lasts twice its share.
        for (PMT m : {PMT::ePMT_R_BASE_STOP, PMT::ePMT_R_FINISH, PMT::ePMT_R_SLIDING_1, PMT::ePMT_R_SLIDING_2})
            RunnerMotion(m, 2.0f);
    }

    // The runner on his run to a base, stepped to the point e metres short of it: the arrival the
    // check queued, if any.
    std::optional<TBAStatus> ArriveAt(TBAEPlayer& r, BR base, float e, float legLength = 20.0f) {
        const Vector3 target = BasePos(base);
        const Vector3 dir = (Vector3(0, 0, 0) - target).normalized();
        const Vector3 start = target + (dir.sqrMagnitude() > 0 ? dir : Vector3(0, 0, 1)) * legLength;
        r.SetPosition(start);
        Brain(r).BaseRun(target);
        Brain(r).UpdateStatusList();
        const float duration = Duration(*Brain(r).CURR_TBA_STATUS());
        Tick(duration * (legLength - e) / legLength);
        Brain(r).UpdateAction();
        if (Brain(r).STATUS_LIST().empty()) return std::nullopt;
        return *Brain(r).STATUS_LIST().back();
    }
};

// ---------------------------------------------------------------- the windows

TEST_F(RunnerArrivalTest, ArrivalWindows) {
    const struct {
        const char* name;
        NC command;
        RS state;
        SR fielder;       // who fields the ball
        bool coverHolds;  // the cover man of the base holds the ball
        float e;
        S status;  // eTBA_NONE: no arrival
        PMT motion;
        float share;
        NC after;
    } cases[] = {
        // No need to slide: a stop inside 1.7 m.
        {"stop", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 1.5f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_BASE_STOP, 0.16f, NC::eNC_RUNNER_BASE_STOP},
        {"not yet", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 2.0f, S::eTBA_NONE, PMT::ePMT_NONE, 0,
         NC::eNC_ACTIVE_ADVANCE_STOP},
        {"re-touch stops too", NC::eNC_RUNNER_REOUTCH, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 1.0f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_BASE_STOP, 0.16f, NC::eNC_RUNNER_BASE_STOP},
        // To second on an infield ball: a slide between 6.2 m and 4 m, else a stop.
        {"slide", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_2B, SR::eSR_SSMAN, false, 5.0f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_SLIDING_1, 0.58f, NC::eNC_RUNNER_SLIDING1},
        {"slide window passed", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_2B, SR::eSR_SSMAN, false, 3.0f, S::eTBA_NONE,
         PMT::ePMT_NONE, 0, NC::eNC_ACTIVE_ADVANCE_STOP},
        {"slide window passed, stop", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_2B, SR::eSR_SSMAN, false, 1.0f,
         S::eTBA_BASE_SLIDING, PMT::ePMT_R_BASE_STOP, 0.16f, NC::eNC_RUNNER_BASE_STOP},
        {"too far for a slide", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_2B, SR::eSR_SSMAN, false, 6.5f, S::eTBA_NONE,
         PMT::ePMT_NONE, 0, NC::eNC_ACTIVE_ADVANCE_STOP},
        // The cover man holding the ball makes him slide at third.
        {"cover holds", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_3B, SR::eSR_RFMAN, true, 5.0f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_SLIDING_1, 0.58f, NC::eNC_RUNNER_SLIDING1},
        // To first: a run-through at 3 m on an infield ball, a stop at 1.7 m on an outfield ball.
        {"run through", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_1B, SR::eSR_SSMAN, false, 2.5f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_FINISH, 0.09f, NC::eNC_RUNNER_1B_FINISH},
        {"run through not yet", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_1B, SR::eSR_SSMAN, false, 3.5f, S::eTBA_NONE,
         PMT::ePMT_NONE, 0, NC::eNC_ACTIVE_ADVANCE_STOP},
        {"outfield ball at first", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_1B, SR::eSR_CFMAN, false, 2.5f, S::eTBA_NONE,
         PMT::ePMT_NONE, 0, NC::eNC_ACTIVE_ADVANCE_STOP},
        {"outfield ball at first, stop", NC::eNC_ACTIVE_ADVANCE_STOP, RS::eRRE_TO_1B, SR::eSR_CFMAN, false, 1.5f,
         S::eTBA_BASE_SLIDING, PMT::ePMT_R_BASE_STOP, 0.16f, NC::eNC_RUNNER_BASE_STOP},
        // Ordered slides: as soon as he is inside 6.2 m, however close.
        {"ordered slide", NC::eNC_RUNNER_SLIDING1_ACTION, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 1.0f, S::eTBA_BASE_SLIDING,
         PMT::ePMT_R_SLIDING_1, 0.58f, NC::eNC_RUNNER_SLIDING1},
        {"ordered slide 2", NC::eNC_RUNNER_SLIDING2_ACTION, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 6.0f,
         S::eTBA_BASE_SLIDING, PMT::ePMT_R_SLIDING_2, 0.98f, NC::eNC_RUNNER_SLIDING2},
        {"ordered slide, too far", NC::eNC_RUNNER_SLIDING2_ACTION, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 6.5f,
         S::eTBA_NONE, PMT::ePMT_NONE, 0, NC::eNC_RUNNER_SLIDING2_ACTION},
        // Going on: no arrival.
        {"advance", NC::eNC_ACTIVE_ADVANCE, RS::eRRE_TO_3B, SR::eSR_RFMAN, false, 0.5f, S::eTBA_NONE, PMT::ePMT_NONE, 0,
         NC::eNC_ACTIVE_ADVANCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldBall(c.fielder, Spot(c.fielder), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
        const BR base = TBAERunnerManager::TargetBaseOf(c.state);
        Bases().ClearBasePlayer();
        TBAEPlayer& cover = Cover(base, base == BR::eBR_1BASE ? SR::eSR_FBMAN : SR::eSR_TBMAN, true);
        cover.IsBallAttached(c.coverHolds);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, Vector3::zero());
        r.NCommand(c.command);
        const std::optional<TBAStatus> arrival = ArriveAt(r, base, c.e);
        EXPECT_EQ(r.NCommand(), c.after);
        if (c.status == S::eTBA_NONE) {
            EXPECT_FALSE(arrival.has_value());
            continue;
        }
        ASSERT_TRUE(arrival.has_value());
        EXPECT_EQ(arrival->m_eStatus, c.status);
        EXPECT_EQ(arrival->D.Get<TBE_REPOSITION>().ePMotion, c.motion);
        EXPECT_EQ(arrival->D.Get<TBE_REPOSITION>().v3Pos, BasePos(base));
        EXPECT_NEAR(Duration(*arrival), 2.0f * c.share, 1e-5f);
        EXPECT_EQ(r.GetPosition(), BasePos(base));  // set on the base in the arrival motion
        EXPECT_EQ(r.LAST_MOTION(), c.motion);
        // The arrival replaces the run at the next step, without the run's base reach.
        Brain(r).UpdateAction();
        EXPECT_EQ(Brain(r).CURR_STATUS(), c.status);
        EXPECT_EQ(r.RUN_STATE(), c.state);
    }
}

TEST_F(RunnerArrivalTest, AnOutRunnerRunsThroughFirstOrSlidesWithoutANewCommand) {
    FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
    const struct {
        RS state;
        BR base;
        float e;
        std::optional<PMT> motion;
        float seconds;
    } cases[] = {
        {RS::eRRE_OUT_T_1B, BR::eBR_1BASE, 2.5f, PMT::ePMT_R_FINISH, 0.0f},
        {RS::eRRE_OUT_T_1B, BR::eBR_1BASE, 3.5f, std::nullopt, 0.0f},
        {RS::eRRE_OUT_T_2B, BR::eBR_2BASE, 5.0f, PMT::ePMT_R_SLIDING_2, 2.0f},
        {RS::eRRE_OUT_T_3B, BR::eBR_3BASE, 3.0f, std::nullopt, 0.0f},
        {RS::eRRE_OUT_HOME, BR::eBR_HOME_BASE, 5.0f, std::nullopt, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state));
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, Vector3::zero());
        r.PLAYER_ROLE(SR::eSR_OUTER);
        r.NCommand(NC::eNC_RUNNER_OUT);
        const std::optional<TBAStatus> arrival = ArriveAt(r, c.base, c.e);
        EXPECT_EQ(r.NCommand(), NC::eNC_RUNNER_OUT);
        ASSERT_EQ(arrival.has_value(), c.motion.has_value());
        if (!arrival) continue;
        EXPECT_EQ(arrival->m_eStatus, S::eTBA_RUNNER_OUT_BASE_SLIDING);
        EXPECT_EQ(arrival->D.Get<TBE_REPOSITION>().ePMotion, *c.motion);
        EXPECT_NEAR(Duration(*arrival), c.seconds, 1e-5f);
    }
}

TEST_F(RunnerArrivalTest, AShortLegIsCheckedFromItsFirstStep) {
    FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
    TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3::zero());
    r.NCommand(NC::eNC_ACTIVE_ADVANCE_STOP);
    const std::optional<TBAStatus> arrival = ArriveAt(r, BR::eBR_2BASE, 5.0f, 5.0f);  // 5 m long, first step
    ASSERT_TRUE(arrival.has_value());
    EXPECT_EQ(arrival->D.Get<TBE_REPOSITION>().ePMotion, PMT::ePMT_R_SLIDING_1);
    // A long leg is not checked before its last 9.3 m: no decision is asked for.
    TBAEPlayer& far = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3::zero());
    EXPECT_FALSE(ArriveAt(far, BR::eBR_2BASE, 9.5f).has_value());
    EXPECT_EQ(far.NCommand(), NC::eNC_NONE);
    // Within it, the first step asks for the decision and does nothing else.
    TBAEPlayer& near = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3::zero());
    EXPECT_FALSE(ArriveAt(near, BR::eBR_2BASE, 1.0f).has_value());
    EXPECT_EQ(near.NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_EQ(near.R_ADVANCE(), RAT::eRAT_NONE);
}

// ---------------------------------------------------------------- the decision

TEST_F(RunnerArrivalTest, AdvanceWhileTheBallIsInTheAir) {
    // The catch is 20 s away: an outfielder's throw loses the race, an infielder's is never run.
    const struct {
        const char* name;
        SR fielder;
        RS state;
        std::optional<RS> ahead;  // the runner on the base beyond his
        RAT aheadOrder;
        bool advance;
    } cases[] = {
        {"nobody ahead", SR::eSR_LFMAN, RS::eRRE_TO_2B, std::nullopt, RAT::eRAT_NONE, true},
        {"ahead stands without an order", SR::eSR_LFMAN, RS::eRRE_TO_2B, RS::eRRE_3B, RAT::eRAT_NONE, false},
        {"ahead is ordered on", SR::eSR_LFMAN, RS::eRRE_TO_2B, RS::eRRE_3B, RAT::eRAT_ADVANCE, true},
        {"ahead runs home", SR::eSR_LFMAN, RS::eRRE_TO_3B, RS::eRRE_TO_HOME, RAT::eRAT_NONE, true},
        {"an infielder fields it", SR::eSR_SSMAN, RS::eRRE_TO_2B, std::nullopt, RAT::eRAT_NONE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPlayers();
        FieldBall(c.fielder, Spot(c.fielder), 20.0f, BALL_RESULT::eBR_FLY_RESULT);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, Vector3(10, 0, 28));
        if (c.ahead) ActionRunner(RT::eRT_3ST_BASE, *c.ahead, Vector3(-15, 0, 15)).R_ADVANCE(c.aheadOrder);
        EXPECT_EQ(Brain(r).CalcAIRunnerAdvance(), c.advance);
        // An out runner never goes on.
        r.PLAYER_ROLE(SR::eSR_OUTER);
        EXPECT_FALSE(Brain(r).CalcAIRunnerAdvance());
    }
}

TEST_F(RunnerArrivalTest, AdvanceOnceTheBallIsFielded) {
    const struct {
        const char* name;
        SR holder;
        Vector3 at;
        RS state;
        bool aheadOrdered;  // a runner ahead (running home) with an advance order, the holder the last thrower
        bool advance;
    } cases[] = {
        // Nobody ahead: only a deep outfielder holding the ball lets him go on.
        {"left fielder 100.5 m out", SR::eSR_LFMAN, Vector3(0, 0, 100.5f), RS::eRRE_TO_2B, false, true},
        {"left fielder 100 m out", SR::eSR_LFMAN, Vector3(0, 0, 100.0f), RS::eRRE_TO_2B, false, false},
        {"deep, but bound for home", SR::eSR_LFMAN, Vector3(0, 0, 110.0f), RS::eRRE_TO_HOME, false, false},
        {"an infielder holds it", SR::eSR_SSMAN, Vector3(0, 0, 120.0f), RS::eRRE_TO_2B, false, false},
        // A runner ahead ordered on and an outfielder holding the ball: only the runner to third goes.
        {"to third", SR::eSR_RFMAN, Vector3(30, 0, 70), RS::eRRE_TO_3B, true, true},
        {"to second", SR::eSR_RFMAN, Vector3(30, 0, 70), RS::eRRE_TO_2B, true, false},
        {"an infielder holds it, ahead ordered", SR::eSR_SBMAN, Vector3(8, 0, 36), RS::eRRE_TO_3B, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPlayers();
        FieldBall(c.holder, c.at, -0.5f, BALL_RESULT::eBR_GROUND_RESULT, true);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, Vector3(5, 0, 30));
        if (c.aheadOrdered) {
            // The runner ahead of one bound for third runs home; of one bound for second, third.
            const RS ahead = c.state == RS::eRRE_TO_3B ? RS::eRRE_TO_HOME : RS::eRRE_TO_3B;
            ActionRunner(RT::eRT_3ST_BASE, ahead, Vector3(-15, 0, 15)).R_ADVANCE(RAT::eRAT_ADVANCE);
            Defense().LAST_THROWPLAYER(&F(c.holder));
        }
        EXPECT_EQ(Brain(r).CalcAIRunnerAdvance(), c.advance);
    }
}

TEST_F(RunnerArrivalTest, AThrowInFlightToAReceiverWhoCannotThrowOn) {
    // Outfielders' arms that carry no throw to a base: the runner goes when the ball is still more
    // than 30 m from its receiver.
    NewPlay(false, 260.0f, 1.0f);
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    for (float gap : {35.0f, 25.0f}) {
        SCOPED_TRACE(gap);
        ClearPlayers();
        FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
        R27_GLOBAL::PS_BALLMAMANAGER()->CreateThrowBall(&F(SR::eSR_CFMAN));  // in flight, at the origin
        Defense().LAST_THROWPLAYER(&F(SR::eSR_CFMAN));
        TBAEPlayer& receiver = F(SR::eSR_LFMAN);
        receiver.SetPosition(Vector3(0, 0, gap));
        Defense().LAST_RECVPLAYER(&receiver);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(5, 0, 30));
        EXPECT_EQ(Brain(r).CalcAIRunnerAdvance(), gap > 30.0f);
        // A receiver who covers a base stops him.
        Bases().RegistBasePlayer(BR::eBR_2BASE, &receiver);
        EXPECT_FALSE(Brain(r).CalcAIRunnerAdvance());
        Bases().ClearBasePlayer();
    }
}

TEST_F(RunnerArrivalTest, TheThrowRaceNeedsTheThrowTenPercentSlowerThanTheOverRun) {
    // Nobody ahead, the ball thrown to a left fielder near third who can throw on to it: the runner
    // to second goes when the throw to third takes more than 1.1 times his run past second.
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    for (const auto& [ratio, advance] : {std::pair{1.15f, true}, std::pair{1.05f, false}}) {
        SCOPED_TRACE(ratio);
        ClearPlayers();
        FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
        R27_GLOBAL::PS_BALLMAMANAGER()->CreateThrowBall(&F(SR::eSR_CFMAN));
        Defense().LAST_THROWPLAYER(&F(SR::eSR_CFMAN));
        TBAEPlayer& receiver = F(SR::eSR_LFMAN);
        receiver.SetPosition(Vector3(-25, 0, 45));
        Defense().LAST_RECVPLAYER(&receiver);
        float throwTime = 0.0f;
        ASSERT_TRUE(receiver.CheckDirectThrow2Base(&receiver, receiver.GetPosition(), BR::eBR_3BASE));
        ASSERT_TRUE(receiver.CheckDirectThrowTime(&receiver, receiver.GetPosition(), BR::eBR_3BASE, throwTime));
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(5, 0, 33));
        // His pace scaled so that his over-run of second takes the throw's time over the ratio.
        const float overRun = r.CalcRunnerOverRunTime(BR::eBR_2BASE);
        r.TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME,
                                            kRunnerPace * (throwTime / ratio) / overRun);
        EXPECT_NEAR(throwTime / r.CalcRunnerOverRunTime(BR::eBR_2BASE), ratio, 1e-4f);
        EXPECT_EQ(Brain(r).CalcAIRunnerAdvance(), advance);
    }
}

TEST_F(RunnerArrivalTest, TheDecisionIsRecordedOnTheRunner) {
    FieldBall(SR::eSR_LFMAN, Vector3(0, 0, 101), -0.5f, BALL_RESULT::eBR_GROUND_RESULT, true);
    TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(5, 0, 30));
    Brain(r).CalcRunnerAdvance();
    EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_ADVANCE);
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_ADVANCE);
    // The event goes to the mode only when this client bats; the test match's user side is neither.
    EXPECT_TRUE(events->events.empty());
    F(SR::eSR_LFMAN).IsBallAttached(false);
    Brain(r).CalcRunnerAdvance();
    EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_NONE);
    EXPECT_FALSE(Brain(r).CheckAdance());  // the decision alone records nothing
    r.R_ADVANCE(RAT::eRAT_ADVANCE);
    EXPECT_FALSE(Brain(r).CheckAdance());
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_ADVANCE);
    // Whether an infielder fields the ball.
    EXPECT_FALSE(Brain(r).CalcRunner1BAdvanceStop());
    Defense().CatchPlayer(&F(SR::eSR_SBMAN));
    EXPECT_TRUE(Brain(r).CalcRunner1BAdvanceStop());
}

// ---------------------------------------------------------------- the base reach

TEST_F(RunnerArrivalTest, TheBaseReachCarriesAnOrderOnOnlyWhenTheRunnerAheadGoes) {
    for (bool aheadGoes : {false, true}) {
        SCOPED_TRACE(aheadGoes ? "ahead goes" : "ahead stands");
        ClearPlayers();
        events->events.clear();
        FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
        TBAEPlayer& ahead = OnBase(RT::eRT_3ST_BASE);
        if (aheadGoes) ahead.R_ADVANCE(RAT::eRAT_ADVANCE);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(1, 0, 38));
        r.NCommand(NC::eNC_ACTIVE_ADVANCE);
        r.R_ADVANCE(RAT::eRAT_ADVANCE);
        Brain(r).AIPlayerBaseReach(BasePos(BR::eBR_2BASE));
        EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_2BASE));
        if (!aheadGoes) {
            // He takes second and keeps his order for later.
            EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
            EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), &r);
            EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_ADVANCE);
            EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_ADVANCE);
            EXPECT_TRUE(Queued(r).empty());
            continue;
        }
        // He goes on to third at once, and the order is done with.
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_3B);
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
        EXPECT_EQ(Queued(r), std::vector<S>{S::eTBA_BASE_RUN});
        EXPECT_EQ(Last(r).D.MoveEnd(), BasePos(BR::eBR_3BASE));
        EXPECT_EQ(r.NCommand(), NC::eNC_NONE);
        EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_NONE);
        ASSERT_FALSE(events->events.empty());
        EXPECT_EQ(events->events.back().ePlayEvent, static_cast<int32_t>(PLAY_EVENT::ePE_TBA_RUNNER_CLEAR_ADVANCE));
        EXPECT_EQ(events->events.back().object, static_cast<const TBEObject*>(&r));
    }
}

TEST_F(RunnerArrivalTest, TheOutfielderOnlyDecision) {
    // Standing on a base under a fly ball he stays, without the event.
    FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 1.0f, BALL_RESULT::eBR_FLY_RESULT);
    TBAEPlayer& r = OnBase(RT::eRT_2ST_BASE);
    r.R_ADVANCE(RAT::eRAT_ADVANCE);
    Brain(r).CalcNoneNextRunnerAdvanceByOutfielder();
    EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_NONE);
    // A player in no running or base state stops.
    TBAEPlayer& b = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3::zero());
    Brain(b).CalcNoneNextRunnerAdvanceByOutfielder();
    EXPECT_EQ(b.NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
}

}  // namespace
}  // namespace ballpark::test
