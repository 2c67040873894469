// The team result of a batted ball and the building of the defence: the defence result and its
// umpire call in both modes (a foul fly raises none; a ball out of the park counts only when chased
// along the ground), the hit effect and the simulated-hit test at their limits, the throw timing
// toward a cover man, the defence set-up by mode, and the user's throw command.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBHitBallObject.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/PLAYER_AI.h"
#include "presentation/TestStadium.h"
#include "support/match/BattedBall.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/RecordingTeamTimeline.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using AC = AI_COMMAND;
using DR = DTEAM_RESULT;
using PE = PLAY_EVENT;
using BRS = BALL_RESULT;

class TeamResultTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        TestStadium::Build();
        TINFO::TEAM_TIMELINE(&timeline);
        events = playManager;  // every new play's events
    }
    void TearDown() override {
        TINFO::TEAM_TIMELINE(nullptr);
        engine::Scene::Reset();
        FieldPlayFixture::TearDown();
    }
    std::vector<int32_t> Events() const {
        std::vector<int32_t> ids;
        for (const auto& e : events->events) ids.push_back(e.ePlayEvent);
        return ids;
    }

    RecordingTeamTimeline timeline;
    PlayEventRecorder* events = nullptr;
};

TEST_F(TeamResultTest, EachBallGetsItsResultAndItsCallInEitherMode) {
    const BBHitBall foulFly = BattedBall(60.0f, 55.0f, 22.0f);
    const BBHitBall foulRoller = BattedBall(-8.0f, 60.0f, 8.0f);
    const BBHitBall homeRun = BattedBall(30.0f, 0.0f, 48.0f);
    const BBHitBall twoBase = BattedBall(8.0f, 0.0f, 64.0f);
    const BBHitBall single = BattedBall(-4.0f, -14.0f, 30.0f);
    ASSERT_TRUE(TBAETeam::CalcFoulBall(foulFly) && TBAETeam::CalcFoulBall(foulRoller));
    ASSERT_TRUE(BBMath::CheckHomeRun(homeRun));
    ASSERT_TRUE(BBMath::Check2BaseRun(twoBase) && !BBMath::CheckHomeRun(twoBase));
    const struct {
        bool timelineMode;
        const BBHitBall* ball;
        BRS ballResult;
        AC command;
        DR result;  // eDR_STEAL_BASE: left as it was
        std::vector<int32_t> events;
        bool foulMessage;
    } cases[] = {
        {false, &foulFly, BRS::eBR_FLY_RESULT, AC::eAC_FLY_CATCH_RUN, DR::eDR_FOUL_BALL, {}, false},
        {true, &foulFly, BRS::eBR_FLY_RESULT, AC::eAC_FLY_CATCH_RUN, DR::eDR_FOUL_BALL, {}, false},
        {false, &foulRoller, BRS::eBR_FOUL_RESULT, AC::eAC_GROUND_TRACE, DR::eDR_FOUL_BALL,
         {int32_t(PE::ePE_UPIRE_CALL_FOULBALL)}, false},
        {true, &foulRoller, BRS::eBR_FOUL_RESULT, AC::eAC_GROUND_TRACE, DR::eDR_FOUL_BALL, {}, true},
        {false, &homeRun, BRS::eBR_NONE, AC::eAC_GROUND_TRACE, DR::eDR_HOME_RUN, {int32_t(PE::ePE_UPIRE_CALL_HOME_RUN)}, false},
        {false, &homeRun, BRS::eBR_NONE, AC::eAC_MID_GROUND_CATCH_RUN, DR::eDR_HOME_RUN,
         {int32_t(PE::ePE_UPIRE_CALL_HOME_RUN)}, false},
        {true, &homeRun, BRS::eBR_NONE, AC::eAC_GROUND_TRACE, DR::eDR_HOME_RUN, {}, false},
        {false, &homeRun, BRS::eBR_NONE, AC::eAC_MID_GROUND_CATCH_STAND, DR::eDR_STEAL_BASE, {}, false},
        {false, &twoBase, BRS::eBR_NONE, AC::eAC_GROUND_TRACE, DR::eDR_2BASE, {int32_t(PE::ePE_UPIRE_CALL_2BASE_RUN)}, false},
        {false, &twoBase, BRS::eBR_NONE, AC::eAC_FLY_CATCH_RUN, DR::eDR_STEAL_BASE, {}, false},
        {false, &single, BRS::eBR_GROUND_RESULT, AC::eAC_MID_GROUND_CATCH_RUN, DR::eDR_NORMAL, {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        NewPlay(c.timelineMode);
        ASSERT_EQ(Defense().USE_TBE(), c.timelineMode);
        events->events.clear();
        timeline.msgs.clear();
        timeline.timeLine = 400;
        Defense().DR_RESULT(DR::eDR_STEAL_BASE);
        Defense().AICOMMAND(c.command);
        Defense().BuildTeamResult(*c.ball, c.ballResult);
        EXPECT_EQ(Defense().DR_RESULT(), c.result) << "case " << n;
        EXPECT_EQ(Events(), c.events) << "case " << n;
        EXPECT_EQ(timeline.msgs.size(), c.foulMessage ? 1u : 0u) << "case " << n;
        if (c.foulMessage && !timeline.msgs.empty()) {
            EXPECT_EQ(timeline.msgs[0].kind, 'f');
            EXPECT_EQ(timeline.msgs[0].tLine, 400 + static_cast<int32_t>(c.ball->GetFirstImpactTime() * 1000.0f));
        }
        ++n;
    }
}

TEST_F(TeamResultTest, TheHitEffectAndTheSimulatedHitAtTheirLimits) {
    BBHitBallObject ball;
    const struct {
        float lh, force;
        bool effect;
    } cases[] = {{28.0f, 300.0f, true}, {27.99f, 300.0f, false}, {44.99f, 900.0f, true},
                 {45.0f, 900.0f, false}, {30.0f, 299.9f, false}};
    for (const auto& c : cases) {
        ball.BLHDegree(c.lh);
        ball.BOForce(c.force);
        Defense().DR_RESULT(DR::eDR_NORMAL);
        EXPECT_EQ(Defense().CalcHitBallEffect(ball), c.effect) << c.lh << " " << c.force;
        Defense().DR_RESULT(DR::eDR_2BASE);
        EXPECT_TRUE(Defense().CalcHitBallEffect(ball));
        Defense().DR_RESULT(DR::eDR_HOME_RUN);
        EXPECT_TRUE(Defense().CalcHitBallEffect(ball));
    }
    EXPECT_TRUE(TBAETeam::CalcSIMHIT(BattedBall(-4.0f, -14.0f, 30.0f)));
    EXPECT_FALSE(TBAETeam::CalcSIMHIT(BattedBall(-8.0f, 60.0f, 8.0f)));
    EXPECT_FALSE(TBAETeam::CalcSIMHIT(BattedBall(30.0f, 0.0f, 48.0f)));
    EXPECT_FALSE(TBAETeam::CalcSIMHIT(BattedBall(8.0f, 0.0f, 64.0f)));
}

// The throw to second from short with the cover man on his way: wait for him when the ball would
// not beat him by more than a tenth, else throw at once; no waiting for a man already there.
TEST_F(TeamResultTest, ThrowDataWaitsForARunningCoverMan) {
    const PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_DI_THROW_NORMAL;
    MotionLength(motion, 0.4f);
    TBAEPlayer& shortstop = F(SR::eSR_SSMAN);
    shortstop.SetPosition(BasePos(BASE_ROLE::eBR_2BASE) + Vector3(-6, 0, -6));
    THROW_TYPE type = THROW_TYPE::eTT_NONE;
    float wait = -1.0f;
    PLAYER_MOTION_TYPE chosen = PLAYER_MOTION_TYPE::ePMT_NONE;

    Cover(BASE_ROLE::eBR_2BASE, SR::eSR_SBMAN, true);
    Defense().CalcThrowData(&shortstop, BASE_ROLE::eBR_2BASE, type, wait, chosen);
    EXPECT_EQ(type, THROW_TYPE::eTT_BASE);
    EXPECT_EQ(wait, 0.0f);

    // Running from far away: the throw is quicker, so it waits for him.
    TBAEPlayer& cover = Cover(BASE_ROLE::eBR_2BASE, SR::eSR_SBMAN, false);
    cover.SetPosition(BasePos(BASE_ROLE::eBR_2BASE) + Vector3(30, 0, 0));
    Defense().CalcThrowData(&shortstop, BASE_ROLE::eBR_2BASE, type, wait, chosen);
    EXPECT_EQ(type, THROW_TYPE::eTT_WAIT);
    const float run = PLAYER_AI::CalcRunTime(&cover, cover.GetPosition(), BasePos(BASE_ROLE::eBR_2BASE));
    EXPECT_NEAR(wait, DefenseMath::CalcRunTime2MyBase(cover) - MOTION_CONVERT::GetMotionTime(&shortstop, chosen),
                1e-5f);
    EXPECT_GT(run, 0.0f);

    // Almost there: the ball would arrive well after him, so the throw goes at once.
    cover.SetPosition(BasePos(BASE_ROLE::eBR_2BASE) + Vector3(0.05f, 0, 0));
    Defense().CalcThrowData(&shortstop, BASE_ROLE::eBR_2BASE, type, wait, chosen);
    EXPECT_EQ(type, THROW_TYPE::eTT_BASE);
    EXPECT_EQ(wait, 0.0f);
}

// In timeline mode only the formation is set up; in action mode every fielder's brain is asked for
// its first statuses.
TEST_F(TeamResultTest, TheDefenceIsSetUpByMode) {
    for (bool timelineMode : {true, false}) {
        NewPlay(timelineMode);
        const BBHitBall ball = BattedBall(-4.0f, -14.0f, 30.0f);
        Defense().BuildCatchPlayer(0, ball);
        ASSERT_EQ(Defense().CatchPlayer(), &F(SR::eSR_SSMAN));
        Defense().BuildDefenceAction(ball);
        EXPECT_EQ(F(SR::eSR_FBMAN).PR_ROLE(), PROCESS_ROLE::ePR_BASE1);
        for (int i = 0; i < 9; ++i) {
            TBAEPlayer& p = F(static_cast<SR>(i));
            EXPECT_EQ(Call(p, "BuildAction").empty(), timelineMode) << i;
        }
    }
}

TEST_F(TeamResultTest, TheUserThrowCommandIsKeptUntilTheCatchPlayerHoldsTheBall) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    Defense().CatchPlayer(&ss);
    Defense().OnDefenceActionEVent(DEFENCE_THROW_EVENT::eDTE_THROW_1B);
    EXPECT_EQ(Defense().DTHROW_EVENT(), DEFENCE_THROW_EVENT::eDTE_THROW_1B);
    EXPECT_TRUE(Calls(ss).empty());
}

TEST_F(TeamResultTest, AllFieldersStopInTheWaitPose) {
    Defense().AllDEFPlayerStopAnimation();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(F(static_cast<SR>(i)).LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00_C) << i;
}

}  // namespace
}  // namespace ballpark::test
