// The runners' decisions when a pitch is hit into play, lead runner first, and the judgement after a
// caught fly with the tag-ups it sends the runners to.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

using BRES = BALL_RESULT;

constexpr PS kRun = PS::ePS_RUNNER_BASE_RUN_START;
constexpr PS kBack = PS::ePS_RUNNER_LEAD_RETURN;
constexpr PS kFlyLead = PS::ePS_RUNNER_FLYBALL_LEAD;
constexpr PS kTurn = PS::ePS_RUNNER_BACK_BASE_RUN_START;

class RunnerHitEventTest : public RunnerActionFixture {
protected:
    // Runners waiting on the bases of the slots given (1 to 3).
    std::array<TBAEPlayer*, 4> Waiting(std::initializer_list<RT> slots) {
        std::array<TBAEPlayer*, 4> p{};
        for (RT slot : slots) p[static_cast<std::size_t>(slot)] = &OnBase(slot);
        return p;
    }
    void Outs(int n) {
        while (Play().OUT_COUNT() < n) Play().AddOutCount();
    }
    // The catch comes in the seconds that make the runner's reach rate to that base the given one.
    void CatchForRate(TBAEPlayer& runner, BR base, float rate) {
        const float run = runner.CalcRunTime(Vector3::Distance(runner.GetPosition(), BasePos(base)));
        Defense().PLAYER_REACHTIME(Clock() + run / rate);
    }
};

TEST_F(RunnerHitEventTest, GroundBallsByOutsFielderAndBases) {
    const struct {
        const char* name;
        std::vector<RT> bases;
        int outs;
        SR fielder;
        std::optional<float> rate;  // the reach rate of the runner the case is about, to his next base
        std::array<std::optional<PS>, 4> decided;
    } cases[] = {
        {"first and second, forced, to the shortstop", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE}, 0, SR::eSR_SSMAN, std::nullopt,
         {std::nullopt, kRun, kRun, std::nullopt}},
        {"second, one out, to the second baseman, rate 2", {RT::eRT_2ST_BASE}, 1, SR::eSR_SBMAN, 2.0f,
         {std::nullopt, std::nullopt, kRun, std::nullopt}},
        {"second, no out, to the second baseman, rate 2", {RT::eRT_2ST_BASE}, 0, SR::eSR_SBMAN, 2.0f,
         {std::nullopt, std::nullopt, kBack, std::nullopt}},
        {"second, no out, to the second baseman, rate 1", {RT::eRT_2ST_BASE}, 0, SR::eSR_SBMAN, 1.0f,
         {std::nullopt, std::nullopt, kRun, std::nullopt}},
        {"second, no out, to the third baseman", {RT::eRT_2ST_BASE}, 0, SR::eSR_TBMAN, std::nullopt,
         {std::nullopt, std::nullopt, kBack, std::nullopt}},
        {"second, no out, to the centre fielder", {RT::eRT_2ST_BASE}, 0, SR::eSR_CFMAN, std::nullopt,
         {std::nullopt, std::nullopt, kRun, std::nullopt}},
        {"second, two out, to the pitcher", {RT::eRT_2ST_BASE}, 2, SR::eSR_PITCHER, std::nullopt,
         {std::nullopt, std::nullopt, kRun, std::nullopt}},
        {"third, no out, to an infielder, rate 1.5", {RT::eRT_3ST_BASE}, 0, SR::eSR_SSMAN, 1.5f,
         {std::nullopt, std::nullopt, std::nullopt, kBack}},
        {"third, one out, to an infielder, rate 1.5", {RT::eRT_3ST_BASE}, 1, SR::eSR_SSMAN, 1.5f,
         {std::nullopt, std::nullopt, std::nullopt, kRun}},
        {"third, no out, to an infielder, rate 1.4", {RT::eRT_3ST_BASE}, 0, SR::eSR_SSMAN, 1.4f,
         {std::nullopt, std::nullopt, std::nullopt, kRun}},
        {"loaded, all forced", {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}, 0, SR::eSR_SSMAN, 3.0f,
         {std::nullopt, kRun, kRun, kRun}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(false);
        Outs(c.outs);
        auto p = Waiting({});
        for (RT slot : c.bases) p[static_cast<std::size_t>(slot)] = &OnBase(slot);
        FieldBall(c.fielder, Spot(c.fielder), 2.0f, BRES::eBR_GROUND_RESULT);
        if (c.rate) {
            const RT leadSlot = c.bases.back();
            TBAEPlayer& lead = *p[static_cast<std::size_t>(leadSlot)];
            // Off third, 25 m from home at 12 s per 100 m: his 3 s to home make the rates exact.
            if (leadSlot == RT::eRT_3ST_BASE) {
                lead.SetPosition(Vector3(-15, 0, 20));
                lead.TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, 12.0f);
            }
            CatchForRate(lead, leadSlot == RT::eRT_3ST_BASE ? BR::eBR_HOME_BASE : BR::eBR_3BASE, *c.rate);
        }
        Runners().BuildAction(BRES::eBR_GROUND_RESULT);
        for (int slot = 1; slot < 4; ++slot) {
            TBAEPlayer* r = p[static_cast<std::size_t>(slot)];
            if (!r) continue;
            EXPECT_EQ(r->PSTATUS(), *c.decided[static_cast<std::size_t>(slot)]) << slot;
            EXPECT_EQ(r->PR_ROLE(), static_cast<PROCESS_ROLE>(slot)) << slot;  // ePR_BASE1 to ePR_BASE3
        }
    }
}

TEST_F(RunnerHitEventTest, OnARightSideGroundBallTheRunnerFromSecondGoesWithTheRunnerOnThird) {
    for (int outs : {0, 1}) {
        SCOPED_TRACE(outs);
        NewPlay(false);
        Outs(outs);
        auto p = Waiting({RT::eRT_2ST_BASE, RT::eRT_3ST_BASE});
        FieldBall(SR::eSR_FBMAN, Spot(SR::eSR_FBMAN), 2.0f, BRES::eBR_GROUND_RESULT);
        CatchForRate(*p[3], BR::eBR_HOME_BASE, 2.0f);
        Runners().BuildAction(BRES::eBR_GROUND_RESULT);
        // No outs: the runner on third stays, and so does the one from second; one out: both go.
        const PS expected = outs == 0 ? kBack : kRun;
        EXPECT_EQ(p[3]->PSTATUS(), expected);
        EXPECT_EQ(p[2]->PSTATUS(), expected);
    }
}

TEST_F(RunnerHitEventTest, ABallAlreadyFieldedCountsAsCaught) {
    // The reach rate divides by the time left to the catch; with none left (the ball is fielded at
    // or before now) the runner cannot beat it and an unforced runner on third with no out stays.
    for (float inSeconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(inSeconds);
        NewPlay(false);
        auto p = Waiting({RT::eRT_3ST_BASE});
        FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), inSeconds, BRES::eBR_GROUND_RESULT);
        const float rate = p[3]->CalcRunnerReachRateByBallCatch(27.4f);
        EXPECT_TRUE(std::isfinite(rate));
        EXPECT_GE(rate, 1.5f);
        Runners().BuildAction(BRES::eBR_GROUND_RESULT);
        EXPECT_EQ(p[3]->PSTATUS(), kBack);
    }
}

TEST_F(RunnerHitEventTest, FlyBalls) {
    const struct {
        const char* name;
        int outs;
        SR fielder;
        std::array<std::optional<PS>, 4> decided;
    } cases[] = {
        {"two out, to the outfield: everybody runs", 2, SR::eSR_CFMAN, {std::nullopt, kRun, kRun, kRun}},
        {"one out, to an infielder: everybody back", 1, SR::eSR_SSMAN, {std::nullopt, kBack, kBack, kBack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(false);
        Outs(c.outs);
        auto p = Waiting({RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE});
        FieldBall(c.fielder, Spot(c.fielder), 3.0f, BRES::eBR_FLY_RESULT);
        Runners().BuildAction(BRES::eBR_FLY_RESULT);
        for (int slot = 1; slot < 4; ++slot) {
            EXPECT_EQ(p[static_cast<std::size_t>(slot)]->PSTATUS(), *c.decided[static_cast<std::size_t>(slot)]) << slot;
            if (c.outs < 2) {
                EXPECT_EQ(p[static_cast<std::size_t>(slot)]->RRCASE(), RUNNER_RETURN_CASE::eRRC_FLYBALL) << slot;
            }
        }
    }
}

TEST_F(RunnerHitEventTest, AnOutfieldFlyWithLessThanTwoOutRacesTheThrowAfterTheTagUp) {
    // The runner on first waits part-way; the runner on third goes back to tag up when his 27.26 m
    // beat the left fielder's throw home, and waits part-way when they do not.
    float throwHome = 0.0f;
    ASSERT_TRUE(F(SR::eSR_LFMAN).CheckDirectThrowTime(&F(SR::eSR_LFMAN), Spot(SR::eSR_LFMAN), BR::eBR_HOME_BASE, throwHome));
    for (const auto& [factor, expected] : {std::pair{0.9f, kBack}, std::pair{1.1f, kFlyLead}}) {
        SCOPED_TRACE(factor);
        NewPlay(false);
        Outs(1);
        TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
        TBAEPlayer& third = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE),
                                         factor * throwHome / 0.2726f);
        FieldBall(SR::eSR_LFMAN, Spot(SR::eSR_LFMAN), 3.0f, BRES::eBR_FLY_RESULT);
        Runners().BuildAction(BRES::eBR_FLY_RESULT);
        EXPECT_EQ(first.PSTATUS(), kFlyLead);
        EXPECT_EQ(third.PSTATUS(), expected);
        EXPECT_EQ(third.RRCASE(), RUNNER_RETURN_CASE::eRRC_FLYBALL);
    }
}

TEST_F(RunnerHitEventTest, ARunnerAlreadyOnTheMoveKeepsRunningOrTurnsBack) {
    // A steal from second, one out, a ground ball to the shortstop: near home he turns back.
    const struct {
        const char* name;
        PS status;
        float fieldedAt;
        std::optional<PS> after;  // none: left alone
    } cases[] = {
        {"in full run, fielded 30 m out", PS::ePS_RUNNER_BASE_RUN, 30.0f, kTurn},
        {"starting, fielded 30 m out", PS::ePS_RUNNER_BASE_RUN_START, 30.0f, kBack},
        {"in full run, fielded 40 m out", PS::ePS_RUNNER_BASE_RUN, 40.0f, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(false);
        Outs(1);
        TBAEPlayer& r = ActionRunner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, Vector3(-6, 0, 33));
        r.PSTATUS(c.status);
        r.NCommand(NOTIFY_COMMAND::eNC_ACTTION_STEALBASE);
        FieldBall(SR::eSR_SSMAN, Vector3(-10, 0, std::sqrt(c.fieldedAt * c.fieldedAt - 100.0f)), 1.0f,
                  BRES::eBR_GROUND_RESULT);
        Runners().BuildAction(BRES::eBR_GROUND_RESULT);
        EXPECT_EQ(r.PSTATUS(), c.after.value_or(c.status));
        EXPECT_EQ(r.NCommand(), c.after ? NOTIFY_COMMAND::eNC_NONE : NOTIFY_COMMAND::eNC_ACTTION_STEALBASE);
    }
    // Under a fly with fewer than two out a runner on the move goes back: from third, or on an
    // infield fly, with the fly-ball return case.
    for (SR fielder : {SR::eSR_SSMAN, SR::eSR_CFMAN}) {
        SCOPED_TRACE(Enum<SR>::ToString(fielder));
        NewPlay(false);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(10, 0, 28));
        r.PSTATUS(PS::ePS_RUNNER_BASE_RUN);
        FieldBall(fielder, Spot(fielder), 3.0f, BRES::eBR_FLY_RESULT);
        EXPECT_FALSE(Runners().CalcBaseRunByHitEvent(&r, RT::eRT_1ST_BASE, BRES::eBR_FLY_RESULT));
        EXPECT_EQ(r.RRCASE(), fielder == SR::eSR_SSMAN ? RUNNER_RETURN_CASE::eRRC_FLYBALL : RUNNER_RETURN_CASE::eRRC_NORMAL);
        Outs(2);
        EXPECT_TRUE(Runners().CalcBaseRunByHitEvent(&r, RT::eRT_1ST_BASE, BRES::eBR_FLY_RESULT));
    }
}

TEST_F(RunnerHitEventTest, InEngineModeTheReachRateIsZero) {
    NewPlay(true);
    TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE));
    third.PSTATUS(PS::ePS_RUNNER_BASE_WAIT);
    FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BRES::eBR_GROUND_RESULT);
    EXPECT_EQ(third.CalcRunnerReachRateByBallCatch(27.4f), 0.0f);
    Runners().BuildAction(BRES::eBR_GROUND_RESULT);
    EXPECT_EQ(third.PSTATUS(), kRun);
}

TEST_F(RunnerHitEventTest, TheCaughtFly) {
    // Caught by an outfielder: the batter is out on the fly, the runners on second and third tag
    // up, the one waiting part-way goes back.
    RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_RUN_CAST_R, 0.5f);
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10));
    batter.PLAYER_ROLE(SR::eSR_BATTER);
    TBAEPlayer& first = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(12, 0, 26));
    first.PSTATUS(kFlyLead);
    TBAEPlayer& third = OnBase(RT::eRT_3ST_BASE);
    FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 0.0f, BRES::eBR_FLY_RESULT);
    Runners().OnFlyBallJudge(&F(SR::eSR_CFMAN));
    EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(Defense().BallResult(), BRES::eBR_FLY_CATCH_RESULT);
    EXPECT_EQ(third.R_ADVANCE(), RUNNER_ADVANCE_TYPE::eRAT_RETOUCH);
    EXPECT_EQ(Queued(third), std::vector<S>{S::eTBA_BASE_RUN_CAST});
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_LEAD_RETURN_CAST});
    // A second catch call finds the batter out already: no second out, the result still a catch.
    Defense().BallResult(BRES::eBR_FLY_RESULT);
    Runners().OnFlyBallJudge(&F(SR::eSR_CFMAN));
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(Defense().BallResult(), BRES::eBR_FLY_CATCH_RESULT);

    // Caught by the shortstop: nobody is sent to tag up.
    NewPlay(false);
    ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10)).PLAYER_ROLE(SR::eSR_BATTER);
    TBAEPlayer& onThird = OnBase(RT::eRT_3ST_BASE);
    FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), 0.0f, BRES::eBR_FLY_RESULT);
    Runners().OnFlyBallJudge(&F(SR::eSR_SSMAN));
    EXPECT_EQ(Play().OUT_COUNT(), 1);
    EXPECT_EQ(onThird.R_ADVANCE(), RUNNER_ADVANCE_TYPE::eRAT_NONE);
    EXPECT_TRUE(Queued(onThird).empty());
}

}  // namespace
}  // namespace ballpark::test
