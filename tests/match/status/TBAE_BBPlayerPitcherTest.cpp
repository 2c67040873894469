// The pitcher's actions in action mode on headless bodies: the pitch cycle from the wind-up to the
// catcher's reception with the statuses that reach the recorder and the play events, the return to
// the rubber, the practice throw with the catcher's practice catch, the dodge of a batted ball, and
// the opening decisions of a play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/physics/BBHitBallObject.h"
#include "support/match/ActionPitchFixture.h"
#include "support/match/BattedBall.h"

namespace ballpark::test {
namespace {

using PS = PLAYER_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using Trace = std::vector<std::string>;

class PitcherActionTest : public ActionPitchFixture {};

TEST_F(PitcherActionTest, APitchFromTheThrowStartToTheCatchersReception) {
    // The mode prepares the turn: the catcher gives his sign.
    Catcher().CatcherSighReady();
    StepFor(0.8f);  // the sign lasts 0.61 s
    const PMT sign = Catcher().LAST_MOTION();
    EXPECT_TRUE(sign == PMT::ePMT_C_SIGN_1 || sign == PMT::ePMT_C_SIGN_2 || sign == PMT::ePMT_C_SIGN_3);

    // The pitch at 10.8 s: the wind-up (1.21 s) and the catcher's wait for a ball arriving 1.7 s on.
    Pitcher().SetPosition(Vector3(0.3f, 0.0f, 18.2f));
    Pitcher().PitcherThrowStart(PMT::ePMT_P_THROW_1);
    Catcher().CatcherCatchWait(1.7f);
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_THROW_1);
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_CATCH_READY_5);
    // He faces home plate at once.
    const Vector3 toHome = (Vector3::zero() - Pitcher().GetPosition()).normalized();
    EXPECT_NEAR(Vector3::Dot(Pitcher().POBJECT()->GetForward(), toHome), 1.0f, 1e-4f);
    Step();
    EXPECT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_THROW_START);
    EXPECT_EQ(BrainOf(Catcher()).CURR_STATUS(), S::eTBA_CAT_CATCH_WAIT);
    EXPECT_TRUE(Events().empty());

    // The wind-up ends: the throw event, the pitch parameters and the follow-through.
    StepFor(1.2f);
    EXPECT_EQ(Events(), std::vector<std::string>{"ePE_TBA_PITCHER_THROW"});
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_THROW_END);
    Step();
    EXPECT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_THROW);

    // The ball reaches the catcher: he catches it over the plate; the mode ends the pitch.
    StepFor(0.5f);
    Pitch().LAST_POS(Vector3(0.0f, 0.1f, 0.0f));  // low over the middle: the single catch motion
    EXPECT_TRUE(Catcher().CatcherCatchMotion(Vector2::zero()));
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_CATCH_11);
    Pitcher().PitcherThrowEnd();
    BrainOf(Catcher()).CatcherThrowEnd(Vector3(0.0f, 0.2f, 0.0f), true);
    StepUntilIdle(Pitcher());
    StepUntilIdle(Catcher());
    EXPECT_EQ(Events(), std::vector<std::string>{"ePE_TBA_PITCHER_THROW"});

    // 109 at 10.00; the pitch at 10.80 (96, and 113 for 1.7 - 0.31 s); 97 and 98 made in the step
    // 96 ended (12.04); 114 as 113 ended (12.20), 119 as 114 ended (12.52); at the catch (12.60) 117,
    // 136 and 99. In one step the catcher (fielding role 0) runs before the pitcher.
    EXPECT_EQ(Recorded(), (Trace{
                              "C eTBA_CAT_SIGN_READY@10.00",
                              "P eTBA_PIT_THROW_START@10.80",
                              "C eTBA_CAT_CATCH_WAIT@10.80",
                              "P eTBA_PIT_TBPARAM@12.04",
                              "P eTBA_PIT_THROW@12.04",
                              "C eTBA_CAT_CATCH_READY@12.20",
                              "C eTBA_CAT_CATCH_READY_WAIT@12.52",
                              "C eTBA_CAT_MOTION_STATUS@12.60",
                              "C eTBA_CATCHER_THROW_END@12.60",
                              "P eTBA_PIT_THROW_END@12.60",
                          }));
}

TEST_F(PitcherActionTest, ThePitchLeavesItsParametersAndTheFollowThroughInTheRecorder) {
    Pitch().BALL_TYPE(2);
    Pitch().BALL_TYPE_ID(1010003);
    Pitch().PITCH_POS(Vector2(0.1f, 0.9f));
    BrainOf(Pitcher()).PitcherThrow();
    StepUntilIdle(Pitcher());
    const auto params = RecordedOf(S::eTBA_PIT_TBPARAM);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0]->eDType, TBE_DATA_TYPE::eTDT_TBPARAM);
    EXPECT_EQ(params[0]->m_fTargetTime, params[0]->m_fStartTime);
    const TBE_TBPARAM recorded = params[0]->D.Get<TBE_TBPARAM>();
    EXPECT_EQ(recorded.BallType, 2);
    EXPECT_EQ(recorded.BallTypeID, 1010003);
    EXPECT_EQ(recorded.v2PitchPos, Vector2(0.1f, 0.9f));
    const auto follow = RecordedOf(S::eTBA_PIT_THROW);
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_NEAR(follow[0]->m_fTargetTime - follow[0]->m_fStartTime, Len(Pitcher(), PMT::ePMT_P_THROW_END), 1e-5f);
}

TEST_F(PitcherActionTest, TheReturnPutsHimOnTheRubberAndEndsInTheReturnEnd) {
    for (bool first : {true, false}) {
        Pitcher().SetPosition(Vector3(2.0f, 0.0f, 15.0f));
        BrainOf(Pitcher()).PitcherReturn(first);
        EXPECT_EQ(Pitcher().GetPosition(), Vector3(0.0f, 0.0f, 18.44f));
        EXPECT_EQ(Pitcher().LAST_MOTION(), first ? PMT::ePMT_P_RETURN_1 : PMT::ePMT_P_RETURN);
        Step();
        ASSERT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_RETURN);
        const TBAStatus& status = *BrainOf(Pitcher()).CURR_TBA_STATUS();
        EXPECT_NEAR(status.m_fTargetTime - status.m_fStartTime, Len(Pitcher(), first ? PMT::ePMT_P_RETURN_1 : PMT::ePMT_P_RETURN), 1e-5f);
        StepUntilIdle(Pitcher());
        EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_RETURN_END_1);
    }
}

TEST_F(PitcherActionTest, APracticeThrowFliesAndTheCatcherCatchesItAfterItsFlight) {
    BrainOf(Pitcher()).PitcherPracticeThrowWait(0.5f, PMT::ePMT_P_THROW_1);
    StepUntilIdle(Pitcher());
    StepUntilIdle(Catcher());
    // The wait, the wind-up (its motion kept from the wait) and the follow-through; at the end of
    // the wind-up the pitched ball of the current parameters flies (no time here) and the catcher
    // catches it.
    EXPECT_EQ(Recorded(), (Trace{
                              "P eTBA_PIT_PRACTICE_THROW_WAIT@10.00",
                              "P eTBA_PIT_PRACTICE_THROW_START@10.52",
                              "C eTBA_CAT_PRACTICE_CATCH_END@11.76",
                              "P eTBA_PIT_PRACTICE_THROW@11.76",
                              "C eTBA_CAT_MOTION_STATUS@11.80",
                          }));
    EXPECT_EQ(RecordedOf(S::eTBA_PIT_PRACTICE_THROW_START)[0]->D.Get<TBE_THROW>().ePMotion, PMT::ePMT_P_THROW_1);
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_THROW_END);
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_CATCH_11);
}

TEST_F(PitcherActionTest, ADodgeWaitsUntilTheBallIsDueUnlessThereIsNoTime) {
    const struct {
        float reach, height;
        PMT motion;
        bool waits;
    } cases[] = {
        {2.0f, 1.2f, PMT::ePMT_P_DODGE_HIGHBALL, true},  // a 0.61 s motion: he waits 1.39 s
        {2.0f, 1.0f, PMT::ePMT_P_DODGE_LOWBALL, true},   // exactly 1 m: low
        {0.55f, 2.5f, PMT::ePMT_P_DODGE_HIGHBALL, false},
        {0.4f, 0.3f, PMT::ePMT_P_DODGE_LOWBALL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reach << " " << c.height);
        BrainOf(Pitcher()).ClearAllStatus();
        Pitcher().PlayAnimation(PMT::ePMT_P_DEFENSE_WAIT, 0.0f);
        Pitcher().SetPosition(Vector3(0.5f, 0.0f, 18.0f));
        BrainOf(Pitcher()).PitcherDodge(c.reach, c.height);
        Step();
        const TBAStatus& first = *BrainOf(Pitcher()).CURR_TBA_STATUS();
        if (c.waits) {
            EXPECT_EQ(first.m_eStatus, S::eTBA_PIT_DODGE_WAIT);
            EXPECT_EQ(first.D.Get<TBE_TARGET>().ePMotion, c.motion);
            EXPECT_NEAR(first.m_fTargetTime - first.m_fStartTime, c.reach - Len(Pitcher(), c.motion), 1e-5f);
            EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_DEFENSE_WAIT);  // nothing played yet
            StepFor(first.m_fTargetTime - first.m_fStartTime);
            Step();
        }
        ASSERT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_DODGE);
        EXPECT_EQ(Pitcher().LAST_MOTION(), c.motion);
        EXPECT_EQ(Pitcher().GetPosition(), Vector3(0.5f, 0.0f, 18.0f));
        // The dodge, its ending motion and then his fielding move at a jog.
        Pitcher().PR_NEXT_ROLE(PROCESS_ROLE::ePR_BASE1);
        const std::size_t asked = Calls(Pitcher()).size();
        StepUntil(Pitcher(), S::eTBA_PIT_DODGE_END);
        const PMT end = c.motion == PMT::ePMT_P_DODGE_HIGHBALL ? PMT::ePMT_P_DODGE_HIGHBALL_END : PMT::ePMT_P_DODGE_LOWBALL_END;
        EXPECT_EQ(Pitcher().LAST_MOTION(), end);
        StepUntil(Pitcher(), S::eTBA_DEF_SLOW_MOVE);
        EXPECT_EQ(Pitcher().PR_ROLE(), PROCESS_ROLE::ePR_BASE1);
        const std::vector<std::string> moves = NamesSince(Pitcher(), asked);
        EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + std::min<std::size_t>(2, moves.size())),
                  (std::vector<std::string>{"DefenderMoveStart", "DefenderSlowMove"}));
    }
}

TEST_F(PitcherActionTest, TheOpeningDecisionOfAPlayByPlayerStatus) {
    const struct {
        PS status;
        const char* call;  // what the brain then does, "" for nothing
    } cases[] = {
        {PS::ePS_PITCHER_THOW_START, ""},  {PS::ePS_DEF_WAIT, ""},
        {PS::ePS_BATTER_WAIT, ""},         {PS::ePS_DEF_STEALBASE_COVER, ""},
        {PS::ePS_CALC_DEF_MOVE_WAIT, "DEFWaitForReaction"},
        {PS::ePS_PITCHER_DODGE_CALC, "DEFPithcerDodgeCalc"},
        {PS::ePS_RUNNER_BASE_RUN_START, "BaseRunStart"},
        {PS::ePS_RUNNER_BACK_BASE_RUN_START, "BackBaseStart"},
        {PS::ePS_RUNNER_LEAD_RETURN, "BaseLeadReturnStart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PS>::ToString(c.status));
        TBAEPlayer& shortstop = F(SIPLAYER_ROLE::eSR_SSMAN);
        shortstop.PSTATUS(c.status);
        const std::size_t asked = Calls(shortstop).size();
        BrainOf(shortstop).BuildAction();
        const std::vector<std::string> names = NamesSince(shortstop, asked);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], "BuildAction");
        EXPECT_EQ(names.size() > 1 ? names[1] : "", std::string(c.call));
    }
    // Any other status: the pitcher fades into his fielding wait over 0.1 s; another fielder does
    // nothing.
    for (PS status : {PS::ePS_NONE, PS::ePS_RUNNER_FLYBALL_LEAD, PS::ePS_BUNT_START}) {
        Pitcher().PlayAnimation(PMT::ePMT_P_THROW_END, 0.0f);
        Pitcher().PSTATUS(status);
        pitcherBody->crossFade = PMT::ePMT_NONE;
        BrainOf(Pitcher()).BuildAction();
        EXPECT_EQ(pitcherBody->crossFade, PMT::ePMT_P_DEFENSE_WAIT);
        EXPECT_FLOAT_EQ(pitcherBody->crossFadeTime, 0.1f);
        EXPECT_TRUE(BrainOf(Pitcher()).STATUS_LIST().empty());
    }
    TBAEPlayer& first = F(SIPLAYER_ROLE::eSR_FBMAN);
    first.PlayAnimation(PMT::ePMT_DC_WAIT_00, 0.0f);
    first.PSTATUS(PS::ePS_NONE);
    BrainOf(first).BuildAction();
    EXPECT_EQ(first.LAST_MOTION(), PMT::ePMT_DC_WAIT_00);
    EXPECT_TRUE(BrainOf(first).STATUS_LIST().empty());
}

TEST_F(PitcherActionTest, TheReactionWaitByFielder) {
    rules.m_DefenseRuleValue[static_cast<size_t>(DEFENSE_RULE::eDR_DEF_PITCHER_ACTION_SPEED)] = 0.35f;
    for (int i = 0; i < 9; ++i) {
        TBDPlayer& data = *F(static_cast<SIPLAYER_ROLE>(i)).TBD_PLAYER();
        data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME, 0.25f);
        data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME_OUTFIELDER, 0.45f);
    }
    const struct {
        SIPLAYER_ROLE role;
        float wait;
        PMT before, after;  // his motion before and after
    } cases[] = {
        {SIPLAYER_ROLE::eSR_PITCHER, 0.35f, PMT::ePMT_P_DEFENSE_WAIT, PMT::ePMT_P_DEFENSE_WAIT},
        {SIPLAYER_ROLE::eSR_CATCHER, 0.25f, PMT::ePMT_C_WAIT, PMT::ePMT_C_STAND},
        {SIPLAYER_ROLE::eSR_TBMAN, 0.25f, PMT::ePMT_DC_WAIT_00, PMT::ePMT_DC_WAIT_00},
        {SIPLAYER_ROLE::eSR_CFMAN, 0.45f, PMT::ePMT_DC_WAIT_00, PMT::ePMT_DC_WAIT_00},
        // Running, he turns to home plate in the ready pose.
        {SIPLAYER_ROLE::eSR_RFMAN, 0.45f, PMT::ePMT_DC_RUN, PMT::ePMT_DI_DEFENSE_READY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        TBAEPlayer& p = F(c.role);
        p.PlayAnimation(c.before, 0.0f);
        p.LookAt(p.GetPosition() + Vector3(1, 0, 0), false);
        BrainOf(p).PlayerMotionStatus(c.before, false, false);  // something current, which is cut off
        Step();
        BrainOf(p).DEFWaitForReaction();
        ASSERT_EQ(BrainOf(p).STATUS_LIST().size(), 1u);
        const TBAStatus& wait = *BrainOf(p).STATUS_LIST().back();
        EXPECT_EQ(wait.m_eStatus, S::eTBA_DEF_MOVE_WAIT);
        EXPECT_EQ(wait.m_ApplyType, A::eTSAT_REPLACE);
        EXPECT_NEAR(wait.m_fTargetTime - wait.m_fStartTime, c.wait, 1e-6f);
        EXPECT_EQ(p.LAST_MOTION(), c.after);
        if (c.before == PMT::ePMT_DC_RUN) {
            const Vector3 toHome = (Vector3::zero() - p.GetPosition()).normalized();
            EXPECT_NEAR(Vector3::Dot(p.POBJECT()->GetForward(), toHome), 1.0f, 1e-4f);
        }
    }
}

// ---------------------------------------------------------------- the dodge decision

class PitcherDodgeTest : public PitcherActionTest {
protected:
    // A batted ball from (0, 1, 0) at elevation lh and heading lr, speed v (m/s).
    BBHitBallObject* Hit(float lh, float lr, float v) { return LaunchHitBall(*R27_GLOBAL::PS_BALLMAMANAGER(), lh, lr, v); }
    S Decide() {
        BrainOf(Pitcher()).ClearAllStatus();
        Pitcher().PSTATUS(PS::ePS_PITCHER_DODGE_CALC);
        BrainOf(Pitcher()).BuildAction();
        const auto& queue = BrainOf(Pitcher()).STATUS_LIST();
        return queue.empty() ? S::eTBA_NONE : queue.back()->m_eStatus;
    }
};

TEST_F(PitcherDodgeTest, ABallAtHimLowEnoughBeforeItPassesMakesHimDodge) {
    Pitcher().SetPosition(Vector3(0.0f, 0.0f, 18.44f));
    // No batted ball: the reaction wait.
    EXPECT_EQ(Decide(), S::eTBA_DEF_MOVE_WAIT);

    // A low line drive straight at him.
    BBHitBallObject* hit = Hit(3.0f, 0.0f, 35.0f);
    const float height = hit->BBall()->GetPositionFromDistance(18.44f).y;
    ASSERT_LE(height, 2.5f);
    const S dodge = Decide();
    EXPECT_TRUE(dodge == S::eTBA_PIT_DODGE_WAIT || dodge == S::eTBA_PIT_DODGE);

    // The same ball once it has passed his distance from home.
    while (hit->BACTIVE() && hit->GetPosition().magnitude() < 19.0f) hit->ForceUpdate(0.02f);
    EXPECT_EQ(Decide(), S::eTBA_DEF_MOVE_WAIT);

    // A ball down the line never comes near him; one over his head neither.
    Hit(3.0f, 40.0f, 35.0f);
    EXPECT_EQ(Decide(), S::eTBA_DEF_MOVE_WAIT);
    hit = Hit(25.0f, 0.0f, 35.0f);
    ASSERT_GT(hit->BBall()->GetPositionFromDistance(18.44f).y, 2.5f);
    EXPECT_EQ(Decide(), S::eTBA_DEF_MOVE_WAIT);
}

}  // namespace
}  // namespace ballpark::test
