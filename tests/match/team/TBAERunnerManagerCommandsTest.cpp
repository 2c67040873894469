// The batting user's runner orders while a batted ball is in play and the advance chains that start
// when a runner sets off for the next base.
#include <gtest/gtest.h>

#include <vector>

#include "match/physics/BBBallManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/ATTACK_RUNNER_EVENT.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

using ARE = ATTACK_RUNNER_EVENT;
using PE = PLAY_EVENT;

class RunnerCommandsTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_RUN_CAST_R, 0.5f);
        // A ground ball the centre fielder fields in 2 s: no fielder of the catch covers a base.
        FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
    }
    // A runner on his way along a leg, so many metres short of the base he runs to.
    TBAEPlayer& Running(RT slot, RS state, float shortOf) {
        const Vector3 base = BasePos(TBAERunnerManager::TargetBaseOf(state));
        const BR from = state == RS::eRRE_TO_2B ? BR::eBR_1BASE : state == RS::eRRE_TO_3B ? BR::eBR_2BASE : BR::eBR_3BASE;
        const Vector3 at = base + (BasePos(from) - base).normalized() * shortOf;
        return ActionRunner(slot, state, at);
    }
    std::vector<int32_t> Events() const { return EventIds(); }
};

TEST_F(RunnerCommandsTest, AnAdvanceOrderNeedsTheWayAheadFree) {
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    // The runner on second stands without an order: the way is blocked.
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_1B);
    // Ordered on himself, he does not block it: the runner on first starts at once.
    second.R_ADVANCE(RAT::eRAT_ADVANCE);
    EXPECT_TRUE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_BASE_RUN_CAST});
    // Home and third: blocked by a runner going back to third, or standing on it.
    ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_BACK_TO_3B, Vector3(-15, 0, 23));
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_RUN_TO_3B));
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_3B, RS::eRRE_3B, ARE::eARE_RUN_TO_HOME));
    // Any other target takes nothing.
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_BACK_TO_1B));
}

TEST_F(RunnerCommandsTest, EverybodyOnOrdersTheLeadRunnerFirst) {
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    Runners().AllAdvance();
    // The runner on second ran to third at once, so the runner on first was free to go too.
    EXPECT_EQ(second.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(Queued(first), std::vector<S>{S::eTBA_BASE_RUN_CAST});
    EXPECT_EQ(Queued(second), std::vector<S>{S::eTBA_BASE_RUN_CAST});
}

TEST_F(RunnerCommandsTest, ARunningRunnerOrderedOnGoesOnAtTheBase) {
    TBAEPlayer& r = Running(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, 10.0f);
    EXPECT_TRUE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B) == false);
    EXPECT_TRUE(Runners().ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_RUN_TO_3B));
    EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_ADVANCE);
    EXPECT_EQ(r.R_ADVANCE(), RAT::eRAT_ADVANCE);
    EXPECT_TRUE(Queued(r).empty());  // he carries the order out when he reaches second
    EXPECT_EQ(Events(), std::vector<int32_t>{static_cast<int32_t>(PE::ePE_TBA_RUNNER_ACTIVE_ADVANCE)});
    EXPECT_EQ(events->events.back().object, static_cast<const TBEObject*>(&r));
    // Ordered again: taken, without a second event.
    EXPECT_TRUE(Runners().ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_RUN_TO_3B));
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(RunnerCommandsTest, OrdersThatAreRefused) {
    // A fly still in the air: refused, and a runner on second or third is told to tag up instead.
    Defense().BallResult(BALL_RESULT::eBR_FLY_RESULT);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_RUN_TO_3B));
    EXPECT_EQ(second.R_ADVANCE(), RAT::eRAT_RETOUCH);
    EXPECT_EQ(second.RUN_STATE(), RS::eRRE_2B);
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    EXPECT_EQ(first.R_ADVANCE(), RAT::eRAT_NONE);
    Defense().BallResult(BALL_RESULT::eBR_GROUND_RESULT);
    second.R_ADVANCE(RAT::eRAT_ADVANCE);
    // The batter-runner who has just run through first base.
    first.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_R_FINISH, 0.0f);
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    first.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_R_WAIT, 0.0f);
    // A runner turned back once.
    first.IS_RETURNED_PLAYER(true);
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    first.IS_RETURNED_PLAYER(false);
    // The fielder of the catch covering a base.
    TBAEPlayer& cover = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    Defense().CatchPlayer(&cover);
    EXPECT_FALSE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
    Defense().CatchPlayer(&F(SR::eSR_CFMAN));
    EXPECT_TRUE(Runners().ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B));
}

TEST_F(RunnerCommandsTest, AReturnOrderTurnsARunnerOnlyFarEnoughFromHisBase) {
    const struct {
        RS state;
        ARE order;
        float shortOf;
        RS after;
    } cases[] = {
        {RS::eRRE_TO_2B, ARE::eARE_BACK_TO_1B, 6.0f, RS::eRRE_TO_2B},       {RS::eRRE_TO_2B, ARE::eARE_BACK_TO_1B, 7.5f, RS::eRRE_BACK_TO_1B},
        {RS::eRRE_TO_3B, ARE::eARE_BACK_TO_2B, 6.9f, RS::eRRE_TO_3B},       {RS::eRRE_TO_3B, ARE::eARE_BACK_TO_2B, 7.1f, RS::eRRE_BACK_TO_2B},
        {RS::eRRE_TO_HOME, ARE::eARE_BACK_TO_3B, 9.9f, RS::eRRE_TO_HOME},   {RS::eRRE_TO_HOME, ARE::eARE_BACK_TO_3B, 12.0f, RS::eRRE_BACK_TO_3B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << Enum<RS>::ToString(c.state) << " " << c.shortOf);
        ClearPlayers();
        TBAEPlayer& r = Running(RT::eRT_1ST_BASE, c.state, c.shortOf);
        EXPECT_TRUE(Runners().ActionReturnPlayer(c.state, c.order));  // taken, turned or not
        EXPECT_EQ(r.RUN_STATE(), c.after);
        const bool turned = c.after != c.state;
        EXPECT_EQ(r.IS_RETURNED_PLAYER(), turned);
        EXPECT_EQ(Queued(r).size(), turned ? 1u : 0u);
        // Once turned back, every later order of his is refused.
        if (turned) {
            EXPECT_EQ(r.NCommand(), NC::eNC_BACK_BASE);
            EXPECT_FALSE(Runners().ActionReturnPlayer(c.after, c.order));
        }
    }
}

TEST_F(RunnerCommandsTest, AReturnNeedsItsBaseFreeAndTheBallNotAtIt) {
    // The base to go back to is taken.
    TBAEPlayer& r = Running(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, 12.0f);
    TBAEPlayer& onSecond = OnBase(RT::eRT_1ST_BASE);
    onSecond.RUN_STATE(RS::eRRE_2B);
    EXPECT_FALSE(Runners().ActionReturnPlayer(RS::eRRE_TO_3B, ARE::eARE_BACK_TO_2B));
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_3B);
    onSecond.RUN_STATE(RS::eRRE_TO_3B);  // out of the way (and no longer in front)
    ClearPlayers();
    // The fielder holding the ball covers the base he runs to.
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    TBAEPlayer& home = Running(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, 12.0f);
    TBAEPlayer& catcher = Cover(BR::eBR_HOME_BASE, SR::eSR_CATCHER, true);
    R27_GLOBAL::PS_BALLMAMANAGER()->DestroyAndAttachBall(&catcher, E_ATTACH_TYPE::eAT_NORMAL);
    EXPECT_FALSE(Runners().ActionReturnPlayer(RS::eRRE_TO_HOME, ARE::eARE_BACK_TO_3B));
    EXPECT_EQ(home.RUN_STATE(), RS::eRRE_TO_HOME);
    // Waiting part-way under a fly, he starts the lead return and stays off his base.
    ClearPlayers();
    TBAEPlayer& fly = Running(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, 20.0f);
    fly.PSTATUS(PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD);
    EXPECT_TRUE(Runners().ActionReturnPlayer(RS::eRRE_TO_2B, ARE::eARE_BACK_TO_1B));
    EXPECT_EQ(fly.PSTATUS(), PLAYER_STATUS::ePS_RUNNER_BASE_STAY);
    EXPECT_EQ(Queued(fly), std::vector<S>{S::eTBA_LEAD_RETURN_CAST});
}

TEST_F(RunnerCommandsTest, TheRunnersBehindAReturningRunnerGiveWay) {
    // Sent back toward third from 12 m short of home: the runner standing on second is told to stop
    // advancing.
    TBAEPlayer& lead = Running(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, 12.0f);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    second.NCommand(NC::eNC_ACTIVE_ADVANCE);
    second.R_ADVANCE(RAT::eRAT_ADVANCE);
    EXPECT_TRUE(Runners().ActionReturnPlayer(RS::eRRE_TO_HOME, ARE::eARE_BACK_TO_3B));
    EXPECT_EQ(lead.RUN_STATE(), RS::eRRE_BACK_TO_3B);
    EXPECT_EQ(second.NCommand(), NC::eNC_ACTIVE_ADVANCE_STOP);
    EXPECT_EQ(second.R_ADVANCE(), RAT::eRAT_NONE);

    // The walk back down the bases: a runner going back to third turns the one running to third back
    // to second, who turns the one running to second back to first; then it ends.
    ClearPlayers();
    TBAEPlayer& back3 = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_BACK_TO_3B, Vector3(-10, 0, 10));
    TBAEPlayer& to3 = Running(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, 15.0f);
    TBAEPlayer& to2 = Running(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, 15.0f);
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10));
    batter.NCommand(NC::eNC_ACTIVE_ADVANCE);
    Runners().CheckPrevRunnerStatus(&back3);
    EXPECT_EQ(to3.RUN_STATE(), RS::eRRE_BACK_TO_2B);
    EXPECT_TRUE(to3.IS_RETURNED_PLAYER());
    EXPECT_EQ(to2.RUN_STATE(), RS::eRRE_BACK_TO_1B);
    EXPECT_TRUE(to2.IS_RETURNED_PLAYER());
    EXPECT_EQ(batter.NCommand(), NC::eNC_ACTIVE_ADVANCE);  // the walk ended with the runner from first
    // Everybody back, trailing runner first.
    ClearPlayers();
    TBAEPlayer& a = Running(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, 15.0f);
    TBAEPlayer& b = Running(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, 15.0f);
    Runners().AllBackBase();
    EXPECT_EQ(a.RUN_STATE(), RS::eRRE_BACK_TO_1B);
    EXPECT_EQ(b.RUN_STATE(), RS::eRRE_BACK_TO_2B);
}

TEST_F(RunnerCommandsTest, TheActionModeAdvanceChain) {
    // The ball is with a left fielder 101 m out: whoever is asked decides to go.
    FieldBall(SR::eSR_LFMAN, Vector3(0, 0, 101), -1.0f, BALL_RESULT::eBR_GROUND_RESULT, true);
    // The runner from third sets off home with nobody on second: nothing else happens.
    TBAEPlayer& home = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-15, 0, 15));
    TBAEPlayer& onFirst = OnBase(RT::eRT_1ST_BASE);
    Runners().RunnerRunStartEvent4Action(&home);
    EXPECT_EQ(onFirst.RUN_STATE(), RS::eRRE_1B);
    EXPECT_TRUE(events->events.empty());

    // The runner from second sets off for third with nobody on first while the batter runs to first:
    // the batter-runner is ordered on, without an event.
    ClearPlayers();
    TBAEPlayer& to3 = ActionRunner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, Vector3(-5, 0, 34));
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10));
    Runners().RunnerRunStartEvent4Action(&to3);
    EXPECT_EQ(batter.NCommand(), NC::eNC_ACTIVE_ADVANCE);
    EXPECT_EQ(batter.R_ADVANCE(), RAT::eRAT_ADVANCE);
    EXPECT_TRUE(Queued(batter).empty());
    EXPECT_TRUE(events->events.empty());

    // A runner going home pulls the runner standing on second, who pulls the one on first.
    ClearPlayers();
    TBAEPlayer& lead = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-10, 0, 10));
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    second.NCommand(NC::eNC_ACTIVE_ADVANCE);
    Runners().RunnerRunStartEvent4Action(&lead);
    EXPECT_EQ(second.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_TO_2B);
    // Rounding on, the ball being in the outfield.
    EXPECT_EQ(Queued(second), (std::vector<S>{S::eTBA_BUILD_MOVE_SPLINE, S::eTBA_BASE_RUN_ROUND}));
    EXPECT_EQ(Last(second).D.MoveEnd(), BasePos(BR::eBR_3BASE));
    EXPECT_EQ(second.NCommand(), NC::eNC_NONE);
    EXPECT_EQ(second.R_ADVANCE(), RAT::eRAT_NONE);
    ASSERT_EQ(events->events.size(), 2u);  // the one on first is cleared first, at the chain's end
    EXPECT_EQ(events->events[0].object, static_cast<const TBEObject*>(&first));
    EXPECT_EQ(events->events[1].object, static_cast<const TBEObject*>(&second));
    for (const auto& e : events->events) EXPECT_EQ(e.ePlayEvent, static_cast<int32_t>(PE::ePE_TBA_RUNNER_CLEAR_ADVANCE));

    // A candidate who decides not to go is left alone and keeps his order.
    ClearPlayers();
    events->events.clear();
    F(SR::eSR_LFMAN).IsBallAttached(false);
    TBAEPlayer& lead2 = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-10, 0, 10));
    TBAEPlayer& stays = OnBase(RT::eRT_2ST_BASE);
    stays.NCommand(NC::eNC_ACTIVE_ADVANCE);
    Runners().RunnerRunStartEvent4Action(&lead2);
    EXPECT_EQ(stays.RUN_STATE(), RS::eRRE_2B);
    EXPECT_EQ(stays.NCommand(), NC::eNC_ACTIVE_ADVANCE);
    EXPECT_TRUE(events->events.empty());
}

TEST_F(RunnerCommandsTest, ARunnerSettingOffHomeLetsTheRunnerOnSecondDecide) {
    FieldBall(SR::eSR_LFMAN, Vector3(0, 0, 101), -1.0f, BALL_RESULT::eBR_GROUND_RESULT, true);
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    TBAEPlayer& third = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_3B, Vector3(-15, 0, 23));
    Runners().ActionBaseAdvanceEvent(&third);  // not running home: nobody is asked
    EXPECT_EQ(second.NCommand(), NC::eNC_NONE);
    third.RUN_STATE(RS::eRRE_TO_HOME);
    Runners().ActionBaseAdvanceEvent(&third);
    EXPECT_EQ(second.NCommand(), NC::eNC_ACTIVE_ADVANCE);  // the ball is deep: he decides to go
    EXPECT_EQ(second.R_ADVANCE(), RAT::eRAT_ADVANCE);
}

TEST_F(RunnerCommandsTest, TheEngineModeChainAsksTheTimelineBrains) {
    NewPlay(true);
    FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
    // Running home with nobody on second: nobody is asked.
    TBAEPlayer& home = Runner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-10, 0, 10));
    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    Runners().RunnerRunStartEvent4Sim(&home);
    EXPECT_EQ(Call(first, "CalcRunnerAdvance2"), "");
    // Running to third with nobody on first: the batter-runner is asked.
    ClearPlayers();
    NewPlay(true);
    FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
    TBAEPlayer& toThird = Runner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, Vector3(-10, 0, 30));
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10));
    Runners().RunnerRunStartEvent4Sim(&toThird);
    EXPECT_NE(Call(batter, "CalcRunnerAdvance2"), "");
    EXPECT_TRUE(events->events.empty());  // no play events in engine mode
}

TEST_F(RunnerCommandsTest, WhetherARunnerCouldGoOn) {
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    TBAEPlayer& third = OnBase(RT::eRT_3ST_BASE);
    EXPECT_TRUE(Runners().CalcPossibleAdvanceContinue(&first));
    EXPECT_TRUE(Runners().CalcPossibleAdvanceContinue(&third));
    TBAEPlayer& second = ActionRunner(RT::eRT_2ST_BASE, RS::eRRE_TO_2B, Vector3(5, 0, 33));
    EXPECT_FALSE(Runners().CalcPossibleAdvanceContinue(&first));  // someone runs to second ahead of him
    second.RUN_STATE(RS::eRRE_2B);
    EXPECT_FALSE(Runners().CalcPossibleAdvanceContinue(&second));  // the runner on third stands there
    third.RUN_STATE(RS::eRRE_HOME);
    EXPECT_FALSE(Runners().CalcPossibleAdvanceContinue(&third));
    EXPECT_TRUE(Runners().CalcPossibleAdvanceContinue(&second));
    // The fielder of the catch covering a base stops it.
    TBAEPlayer& cover = Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);
    Defense().CatchPlayer(&cover);
    EXPECT_FALSE(Runners().CalcPossibleAdvanceContinue(&second));
    EXPECT_FALSE(Runners().CalcPossibleAdvanceContinue(nullptr));
}

}  // namespace
}  // namespace ballpark::test
