// The catcher's actions in action mode on headless bodies: the sign and how often each sign motion
// comes, the catch and walk waits, the catch motions and their endings, the rise for a steal throw
// and the recorded catch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "support/match/ActionPitchFixture.h"

namespace ballpark::test {
namespace {

using A = TBA_STATUS_APPLY_TYPE;

class CatcherActionTest : public ActionPitchFixture {
protected:
    TBAE_BBPlayer& Brain() { return BrainOf(Catcher()); }
    // The status that is current after the next step.
    const TBAStatus& Current() {
        Step();
        EXPECT_NE(Brain().CURR_TBA_STATUS(), nullptr);
        return *Brain().CURR_TBA_STATUS();
    }
    static float Duration(const TBAStatus& s) { return s.m_fTargetTime - s.m_fStartTime; }
};

TEST_F(CatcherActionTest, TheSignMotionComesInAThirdAFifthAndTheRestOfPitches) {
    // Each sign draws a percent roll of 33: the second sign on the first roll, else the first sign
    // on a second roll, else the third: 0.33, 0.67 x 0.33 = 0.221 and 0.449.
    Random::InitState(20240617);
    std::map<PMT, int> counts;
    constexpr int kPitches = 4000;
    for (int i = 0; i < kPitches; ++i) {
        Catcher().PlayAnimation(PMT::ePMT_C_WAIT, 0.0f);
        Catcher().CatcherSighReady();
        EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_SIGN_READY);
        StepUntilIdle(Catcher());
        ++counts[Catcher().LAST_MOTION()];
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[PMT::ePMT_C_SIGN_2] / double(kPitches), 0.33, 0.025);
    EXPECT_NEAR(counts[PMT::ePMT_C_SIGN_1] / double(kPitches), 0.221, 0.025);
    EXPECT_NEAR(counts[PMT::ePMT_C_SIGN_3] / double(kPitches), 0.449, 0.025);
    // Every sign reaches the recorder, lasting the sign-ready motion.
    const auto signs = RecordedOf(S::eTBA_CAT_SIGN_READY);
    ASSERT_EQ(signs.size(), static_cast<size_t>(kPitches));
    EXPECT_NEAR(Duration(*signs.front()), Len(Catcher(), PMT::ePMT_C_SIGN_READY), 1e-5f);
}

TEST_F(CatcherActionTest, CatchAndWalkWaitsEndSoThatTheReadyMotionMeetsTheBall) {
    const struct {
        float throwTime;
        bool left;
        float wait;
    } cases[] = {{1.0f, true, 1.0f - 0.71f}, {0.5f, false, 0.0f}, {0.71f, true, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throwTime);
        Catcher().PlayAnimation(PMT::ePMT_C_WAIT, 0.0f);
        Brain().Catcher4BallWait(c.left, c.throwTime);
        const PMT stance = c.left ? PMT::ePMT_C_BASEONBALL_L_READY : PMT::ePMT_C_BASEONBALL_R_READY;
        EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_WAIT);  // played when the wait ends
        const TBAStatus& wait = Current();
        EXPECT_EQ(wait.m_eStatus, c.wait > 0.0f ? S::eTBA_CAT_4BALL_WAIT : S::eTBA_NONE);
        StepUntilIdle(Catcher());
        EXPECT_EQ(Catcher().LAST_MOTION(), stance);
        const auto recorded = RecordedOf(S::eTBA_CAT_4BALL_WAIT);
        EXPECT_NEAR(Duration(*recorded.back()), c.wait, 1e-5f);
        EXPECT_EQ(recorded.back()->D.Get<TBE_TARGET>().ePMotion, stance);
    }
    // The catch wait plays its ready motion at once; a wait shorter than the motion lasts 0 and
    // ends in the step it becomes current, and the ready and the held mitt follow.
    Brain().CatcherCatchWait(0.2f);
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_CATCH_READY_5);
    Step();
    EXPECT_EQ(Brain().CURR_STATUS(), S::eTBA_NONE);
    EXPECT_EQ(Brain().STATUS_LIST().size(), 1u);
    EXPECT_EQ(Brain().STATUS_LIST().front()->m_eStatus, S::eTBA_CAT_CATCH_READY);
    EXPECT_NEAR(Duration(*Brain().STATUS_LIST().front()), Len(Catcher(), PMT::ePMT_C_CATCH_READY_5), 1e-5f);
    StepUntilIdle(Catcher());
    EXPECT_NEAR(Duration(*RecordedOf(S::eTBA_CAT_CATCH_WAIT).back()), 0.0f, 1e-6f);
    EXPECT_EQ(RecordedOf(S::eTBA_CAT_CATCH_READY_WAIT).size(), 1u);
}

TEST_F(CatcherActionTest, OnlyThePitchOutAndWalkCatchesFadeIntoThePitchOutEnd) {
    const struct {
        PMT catchMotion;
        bool fades;
    } cases[] = {
        {PMT::ePMT_C_BASEONBALL_L_CATCH, true}, {PMT::ePMT_C_BASEONBALL_R_CATCH, true},
        {PMT::ePMT_C_PITCHOUT_L_CATCH, true},   {PMT::ePMT_C_PITCHOUT_R_CATCH, true},
        {PMT::ePMT_C_CATCH_11, false},          {PMT::ePMT_C_CATCH_10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PMT>::ToString(c.catchMotion));
        Brain().CatcherCatchMotionSatus(c.catchMotion);
        EXPECT_EQ(Catcher().LAST_MOTION(), c.catchMotion);
        const TBAStatus& status = Current();
        EXPECT_EQ(status.m_eStatus, S::eTBA_CAT_MOTION_STATUS);
        EXPECT_EQ(status.eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
        EXPECT_NEAR(Duration(status), Len(Catcher(), c.catchMotion), 1e-5f);
        catcherBody->crossFade = PMT::ePMT_NONE;
        StepUntilIdle(Catcher());
        EXPECT_EQ(catcherBody->crossFade, c.fades ? PMT::ePMT_C_PITCHOUT_END : PMT::ePMT_NONE);
        if (c.fades) {
            EXPECT_NEAR(catcherBody->crossFadeTime, 0.5f * Len(Catcher(), PMT::ePMT_C_PITCHOUT_END), 1e-6f);
        }
    }
}

TEST_F(CatcherActionTest, AfterAPitchOutTheStealThrowIsReadyAtOnce) {
    for (PMT caught : {PMT::ePMT_C_PITCHOUT_L_CATCH, PMT::ePMT_C_PITCHOUT_R_CATCH, PMT::ePMT_C_PITCHOUT_END}) {
        Catcher().PlayAnimation(caught, 0.0f);
        Brain().CatcherStealbaseThrow();
        EXPECT_EQ(Catcher().LAST_MOTION(), caught);  // no rise
        const TBAStatus& ready = *Brain().STATUS_LIST().back();  // it ends in the step it becomes current
        EXPECT_EQ(ready.m_eStatus, S::eTBA_CAT_STEALBASE_THROW_READY);
        EXPECT_NEAR(Duration(ready), 0.01f, 1e-6f);
        EXPECT_EQ(ready.D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_C_PITCHOUT_END);
        Brain().ClearAllStatus();
    }
}

TEST_F(CatcherActionTest, AQuickerCatcherRisesFasterForTheStealThrow) {
    // The table's reaction range: 0.2 (quickest) to 0.6 (slowest).
    rules.m_DefenseRuleValue[static_cast<size_t>(DEFENSE_RULE::eDR_DEF_ACTIONSPEED_MAX)] = 0.2f;
    rules.m_DefenseRuleValue[static_cast<size_t>(DEFENSE_RULE::eDR_DEF_ACTIONSPEED_MIN)] = 0.6f;
    const struct {
        float stat, rate;
    } cases[] = {{0.2f, 2.5f}, {0.6f, 1.5f}, {0.4f, 2.0f}, {0.1f, 2.5f}, {0.9f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        Catcher().TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME, c.stat);
        Catcher().PlayAnimation(PMT::ePMT_C_CATCH_11, 0.0f);
        Brain().CatcherStealbaseThrow();
        EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_STEEL_STAND);
        const TBAStatus& ready = Current();
        EXPECT_EQ(ready.m_eStatus, S::eTBA_CAT_STEALBASE_THROW_READY);
        EXPECT_NEAR(Duration(ready), Len(Catcher(), PMT::ePMT_C_STEEL_STAND) / c.rate, 1e-5f);
        EXPECT_EQ(ready.D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_C_STEEL_STAND);
        // The rise plays at that speed from its start.
        EXPECT_EQ(catcherBody->rateMotion, PMT::ePMT_C_STEEL_STAND);
        EXPECT_NEAR(catcherBody->rate, c.rate, 1e-5f);
        Brain().ClearAllStatus();
    }
}

TEST_F(CatcherActionTest, TheRecordedCatchAndTheBlendCatchKeepTheirPoints) {
    Brain().CatcherThrowEnd(Vector3(0.1f, 0.6f, -0.2f), true);
    Brain().CatcherThrowEnd(Vector3(-0.3f, 0.9f, 0.0f), false);
    Brain().CatcherCatchBlendSatus(Vector2(-0.5f, 0.25f), false);
    StepUntilIdle(Catcher());
    const auto ends = RecordedOf(S::eTBA_CATCHER_THROW_END);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]->eDType, TBE_DATA_TYPE::eTDT_TARGET);
    EXPECT_EQ(ends[0]->D.Get<TBE_TARGET>().iTarget, 1);
    EXPECT_EQ(ends[0]->D.Get<TBE_TARGET>().v3Target, Vector3(0.1f, 0.6f, -0.2f));
    EXPECT_EQ(ends[1]->D.Get<TBE_TARGET>().iTarget, 0);
    EXPECT_EQ(ends[1]->D.Get<TBE_TARGET>().v3Target, Vector3(-0.3f, 0.9f, 0.0f));
    const auto blends = RecordedOf(S::eTBA_CAT_BLENDTREE_STATUS);
    ASSERT_EQ(blends.size(), 1u);
    EXPECT_EQ(blends[0]->D.Get<TBE_TARGET>().v3Target, Vector3(-0.5f, 0.25f, 0.0f));
    EXPECT_EQ(Duration(*blends[0]), 0.0f);
    // Inactive, the body's animator is left alone; active, it plays the blend at those values.
    EXPECT_TRUE(catcherBody->states.empty());
    Brain().CatcherCatchBlendSatus(Vector2(0.75f, -0.4f), true);
    EXPECT_EQ(catcherBody->states, std::vector<std::string>{"C_Catch_Blend"});
    EXPECT_EQ(catcherBody->params.at("CLR"), 0.75f);
    EXPECT_EQ(catcherBody->params.at("CLH"), -0.4f);
}

TEST_F(CatcherActionTest, TheStandRisesFromTheCrouch) {
    Brain().CatcherStand();
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_STAND);
    const TBAStatus& stand = Current();
    EXPECT_EQ(stand.m_eStatus, S::eTBA_CAT_STAND);
    EXPECT_NEAR(Duration(stand), Len(Catcher(), PMT::ePMT_C_STAND), 1e-5f);
    EXPECT_EQ(stand.m_ApplyType, A::eTSAT_NORMAL);
}

TEST_F(CatcherActionTest, OnAFoulBallOnlyTheCatchPlayerLeavesHisCrouch) {
    // The catcher covers home: his start point is home plate, 1.2 m away.
    const struct {
        DTEAM_RESULT result;
        bool catchPlayer;
        S move;  // what follows his stand
    } cases[] = {
        {DTEAM_RESULT::eDR_NORMAL, false, S::eTBA_DEF_MOVE},
        {DTEAM_RESULT::eDR_FOUL_BALL, true, S::eTBA_DEF_SLOW_MOVE},
        {DTEAM_RESULT::eDR_FOUL_BALL, false, S::eTBA_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.result) << " " << c.catchPlayer);
        Brain().ClearAllStatus();
        Catcher().SetPosition(Vector3(0.0f, 0.0f, -1.2f));
        Catcher().PR_ROLE(PROCESS_ROLE::ePR_BASE_HOME);
        Defense().DR_RESULT(c.result);
        Defense().SetCatchPlayer(c.catchPlayer ? &Catcher() : &Pitcher(), false);
        Brain().CatcherStand();
        Step();
        while (Brain().CURR_STATUS() == S::eTBA_CAT_STAND) Step();
        Step();
        EXPECT_EQ(Brain().CURR_STATUS(), c.move);
        if (c.move != S::eTBA_NONE) {
            EXPECT_EQ(Brain().CURR_TBA_STATUS()->D.Get<TBE_MOVE>().v3End, Vector3::zero());
        } else {
            EXPECT_EQ(Catcher().GetPosition(), Vector3(0.0f, 0.0f, -1.2f));
        }
    }
}

}  // namespace
}  // namespace ballpark::test
