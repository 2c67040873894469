// The fielders' builders of the action brain: the moves at their motion thresholds, the start of a
// fielder's play by his duty, the curve of an outfielder's run, the stops, the moves handed to other
// fielders; the catch player's approach by fielding command; the throw payloads; the tag's wait and
// start; the receiver's next step; the closing throw-back; the batter's out motion; and the relay
// point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/status/TBAE_BBPlayer.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using S = TBA_STATUS;
using A = TBA_STATUS_APPLY_TYPE;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;
using AC = AI_COMMAND;
using NC = NOTIFY_COMMAND;
using BR = BASE_ROLE;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;

class FielderActionTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
        R27_GLOBAL::SetFixedTime(10.0f);
    }
    void TearDown() override {
        R27_GLOBAL::ResetFixedTime();
        FieldPlayFixture::TearDown();
    }
    TBAE_BBPlayer& Brain(SR role) { return *TBAE_BBPlayer::Of(&F(role)); }
    // The statuses waiting in a fielder's queue, oldest first.
    std::vector<const TBAStatus*> Queue(SR role) {
        std::vector<const TBAStatus*> q;
        for (const auto& s : Brain(role).STATUS_LIST()) q.push_back(s.get());
        return q;
    }
    std::vector<S> Ids(SR role) {
        std::vector<S> ids;
        for (const TBAStatus* s : Queue(role)) ids.push_back(s->m_eStatus);
        return ids;
    }
    const TBAStatus& Last(SR role) { return *Brain(role).STATUS_LIST().back(); }
    void Clear(SR role) { Brain(role).ClearAllStatus(); }
    float Len(SR role, PMT m) { return MOTION_CONVERT::GetMotionTime(&F(role), m); }
    // Runs the brain one step at the clock plus dt.
    void Step(SR role, float dt = 0.0f) {
        R27_GLOBAL::SetFixedTime(R27_GLOBAL::FIXED_TIME() + dt);
        Brain(role).UpdateAction();
    }
    static constexpr float kRunPerMetre = kFielderPace * 0.01f;
};

// A run of at most 0.1 s (0.714 m at the fielders' pace) or a jog of at most 0.1 s (0.37 m) queues
// the move but starts no run motion.
TEST_F(FielderActionTest, MovesStartTheirRunOnlyBeyondATenth) {
    const struct {
        bool slow;
        float dist;
        PMT motion;
    } cases[] = {{false, 0.70f, PMT::ePMT_NONE}, {false, 0.72f, PMT::ePMT_DC_RUN},
                 {true, 0.36f, PMT::ePMT_NONE},  {true, 0.38f, PMT::ePMT_DC_RUN_SLOW}};
    for (const auto& c : cases) {
        NewPlay(false);
        TBAEPlayer& p = F(SR::eSR_SBMAN);
        const Vector3 from = p.GetPosition(), to = from + Vector3(c.dist, 0, 0);
        p.PR_ROLE(PR::ePR_BASE2);
        p.NCommand(NC::eNC_SLOW_MOVE);
        const PMT before = p.LAST_MOTION();
        if (c.slow)
            Brain(SR::eSR_SBMAN).DefenderSlowMove(to);
        else
            Brain(SR::eSR_SBMAN).DefenderMove(to);
        ASSERT_EQ(Queue(SR::eSR_SBMAN).size(), 1u);
        const TBAStatus& s = Last(SR::eSR_SBMAN);
        EXPECT_EQ(s.m_eStatus, c.slow ? S::eTBA_DEF_SLOW_MOVE : S::eTBA_DEF_MOVE);
        EXPECT_NEAR(s.DURATION(), c.dist * (c.slow ? 0.27f : kRunPerMetre), 1e-5f);
        const TBE_MOVE move = s.D.Get<TBE_MOVE>();
        EXPECT_TRUE(move.v3Start.Equals(from));
        EXPECT_TRUE(move.v3End.Equals(to));
        EXPECT_EQ(move.ePRole, PR::ePR_BASE2);
        EXPECT_EQ(p.LAST_MOTION(), c.motion == PMT::ePMT_NONE ? before : c.motion) << c.dist;
        EXPECT_EQ(p.NCommand(), c.slow ? NC::eNC_NONE : NC::eNC_SLOW_MOVE);  // the jog clears the command
    }
}

// An infielder whose start point is 0.3 or nearer simply arrives there (in the wait pose of his
// kind); 0.31 away he blend-runs.
TEST_F(FielderActionTest, AnInfielderArrivesAtOnceWithinThirtyCentimetres) {
    for (const float off : {0.3f, 0.31f}) {
        NewPlay(false);
        TBAEPlayer& ss = F(SR::eSR_SSMAN);
        Bases().RegistBasePlayer(BR::eBR_2BASE, &ss);
        ss.SetPosition(BasePos(BR::eBR_2BASE) + Vector3(off, 0, 0));
        ss.PR_ROLE(PR::ePR_BASE2);
        Brain(SR::eSR_SSMAN).DefenderMoveStart();
        ASSERT_EQ(Queue(SR::eSR_SSMAN).size(), 1u) << off;
        const TBAStatus& s = Last(SR::eSR_SSMAN);
        if (off <= 0.3f) {
            EXPECT_EQ(s.m_eStatus, S::eTBA_DEF_MOVE_END);
            EXPECT_EQ(s.DURATION(), 0.0f);
            const TBE_MOTION_MOVE end = s.D.Get<TBE_MOTION_MOVE>();
            EXPECT_TRUE(end.v3End.Equals(BasePos(BR::eBR_2BASE)));
            EXPECT_EQ(end.ePMotion, PMT::ePMT_DC_WAIT_00);  // a base player's pose
        } else {
            EXPECT_EQ(s.m_eStatus, S::eTBA_DEF_BLEND_RUN);
            EXPECT_EQ(s.D.Get<TBE_BLEND_MOVE>().ePRole, PR::ePR_NONE);
            EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN_BLEND);
        }
    }
}

// An outfielder runs a curve: straight when he faces his target, bulging 0.3 of the distance toward
// the side of a target 90 degrees off; the curve's status comes first and lasts nothing.
TEST_F(FielderActionTest, AnOutfieldersRunBulgesWithHisTurn) {
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    const Vector3 from = cf.GetPosition();
    const struct {
        Vector3 target;
        float bulge;
        bool left;
    } cases[] = {{from + Vector3(0, 0, 20), 0.0f, false}, {from + Vector3(20, 0, 0), 0.3f, false},
                 {from + Vector3(-20, 0, 0), 0.3f, true}};
    for (const auto& c : cases) {
        Clear(SR::eSR_CFMAN);
        cf.SetPosition(from);
        cf.LookAt(from + Vector3(0, 0, 5), false);  // facing +z
        Brain(SR::eSR_CFMAN).DefenderBlendSplineMove(c.target);
        ASSERT_EQ(Ids(SR::eSR_CFMAN), (std::vector<S>{S::eTBA_BUILD_MOVE_SPLINE, S::eTBA_DEF_BLEND_SPLINE_RUN}));
        const TBE_ROUND_MOVE curve = Queue(SR::eSR_CFMAN)[0]->D.Get<TBE_ROUND_MOVE>();
        EXPECT_EQ(Queue(SR::eSR_CFMAN)[0]->DURATION(), 0.0f);
        EXPECT_EQ(curve.fDelta1, 0.0f);
        EXPECT_NEAR(curve.fDelta2, 20.0f * c.bulge, 1e-3f);
        if (c.bulge > 0.0f) {
            EXPECT_EQ(curve.bLeft, c.left);
        }
        EXPECT_NEAR(Last(SR::eSR_CFMAN).DURATION(), 20.0f * kRunPerMetre, 1e-4f);
    }
}

TEST_F(FielderActionTest, AStopCutsARunButLetsAJogEndThroughItsTransition) {
    TBAEPlayer& p = F(SR::eSR_SBMAN);
    p.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
    Brain(SR::eSR_SBMAN).DEFMoveStop();
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_MOVE_STOP});
    EXPECT_EQ(Last(SR::eSR_SBMAN).m_ApplyType, A::eTSAT_REPLACE);
    EXPECT_FLOAT_EQ(Last(SR::eSR_SBMAN).DURATION(), Len(SR::eSR_SBMAN, PMT::ePMT_DC_RUNSTOP));
    EXPECT_TRUE(Last(SR::eSR_SBMAN).D.MoveEnd().Equals(p.GetPosition()));
    EXPECT_EQ(p.NCommand(), NC::eNC_DEF_MOVE_STOP);

    Clear(SR::eSR_SBMAN);
    p.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
    p.NCommand(NC::eNC_NONE);
    Brain(SR::eSR_SBMAN).DEFMoveStop();
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_SLOWRUN_STOP});
    EXPECT_EQ(Last(SR::eSR_SBMAN).m_ApplyType, A::eTSAT_NORMAL);
    EXPECT_EQ(p.NCommand(), NC::eNC_DEF_MOVE_STOP);

    Clear(SR::eSR_SBMAN);
    p.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
    Brain(SR::eSR_SBMAN).DEFMoveStop();
    EXPECT_TRUE(Ids(SR::eSR_SBMAN).empty());
}

TEST_F(FielderActionTest, AJogOrAWalkBetweenPlaysByTheLimit) {
    TBAEPlayer& p = F(SR::eSR_LFMAN);
    const Vector3 to = p.GetPosition() + Vector3(0, 0, 10);
    Brain(SR::eSR_LFMAN).DefenderRunnerSlowRun(to, 10.0f);  // exactly the limit: a walk
    EXPECT_EQ(Last(SR::eSR_LFMAN).m_eStatus, S::eTBA_WALK);
    EXPECT_NEAR(Last(SR::eSR_LFMAN).DURATION(), 6.6f, 1e-4f);
    Brain(SR::eSR_LFMAN).DefenderRunnerSlowRun(to, 9.99f);
    EXPECT_EQ(Last(SR::eSR_LFMAN).m_eStatus, S::eTBA_SLOW_RUN);
    EXPECT_NEAR(Last(SR::eSR_LFMAN).DURATION(), 2.7f, 1e-4f);
}

TEST_F(FielderActionTest, MovesHandedToAnotherFielderCarryHisKey) {
    const Vector3 a(1, 0, 1), b(2, 0, 2), c(3, 0, 3);
    Brain(SR::eSR_SSMAN).SendMoveMessage(S::eTBA_DEF_MOVE, SR::eSR_SBMAN, 1.5f, a, b);
    Brain(SR::eSR_SSMAN).SendMotionMoveMessage(S::eTBA_DEF_MOTION_MOVE, SR::eSR_SBMAN, 0.5f, a, b, c,
                                               PMT::ePMT_DI_FORCEOUT);
    Brain(SR::eSR_SSMAN).SendMoveMessage(S::eTBA_NOTIFY_ROLE_CHANGE, SR::eSR_SBMAN, 0.0f, a, b);
    EXPECT_TRUE(Ids(SR::eSR_SSMAN).empty());
    ASSERT_EQ(Ids(SR::eSR_SBMAN), (std::vector<S>{S::eTBA_DEF_MOVE, S::eTBA_DEF_MOTION_MOVE}));
    for (const TBAStatus* s : Queue(SR::eSR_SBMAN)) EXPECT_EQ(s->m_PlayerKey, F(SR::eSR_SBMAN).PLAYER_KEY());
    const TBE_MOTION_MOVE mm = Last(SR::eSR_SBMAN).D.Get<TBE_MOTION_MOVE>();
    EXPECT_TRUE(mm.v3Target.Equals(c));
    EXPECT_EQ(mm.ePMotion, PMT::ePMT_DI_FORCEOUT);
    EXPECT_EQ(Brain(SR::eSR_SBMAN).NOTIFY_STATUS(), nullptr);  // the role-change notice is dropped
}

// ---------------------------------------------------------------- catch approaches

class CatchApproachTest : public FielderActionTest {
protected:
    // The catch player of a role, his catch point t ahead of him, the ball there after ballIn seconds
    // and he after reachIn.
    void Catch(SR role, AC command, const Vector3& t, float ballIn, float reachIn) {
        TBAEPlayer& p = F(role);
        p.SetAction(PR::ePR_CATCH_PLAYER, PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
        Defense().CatchPlayer(&p);
        Defense().AICOMMAND(command);
        Defense().CatchPosition(t);
        Defense().SetBallCatchPos(t + Vector3(0, 1.2f, 0));
        Defense().BALL_REACHTIME(R27_GLOBAL::FIXED_TIME() + ballIn);
        Defense().PLAYER_REACHTIME(R27_GLOBAL::FIXED_TIME() + reachIn);
        Clear(role);
        Brain(role).DefMoveStartCatchPlayer();
    }
    void SetUp() override {
        FielderActionTest::SetUp();
        // Every fielder's motion starts 3 m before its target and lasts 0.4 s.
        for (int m = static_cast<int>(PMT::ePMT_DC_WAIT_00); m < static_cast<int>(PMT::ePMT_MAX); ++m) {
            MotionStartDist(static_cast<PMT>(m), 3.0f);
            MotionLength(static_cast<PMT>(m), 0.4f);
        }
    }
};

TEST_F(CatchApproachTest, EachFieldingCommandHasItsApproach) {
    const Vector3 ahead = F(SR::eSR_CFMAN).GetPosition() + Vector3(0, 0, 12);
    const struct {
        SR role;
        AC command;
        Vector3 t;
        float ballIn, reachIn;
        S first;
        AC statusCommand;
    } cases[] = {
        {SR::eSR_CFMAN, AC::eAC_FLY_CATCH_STAND, ahead, 3.0f, 1.5f, S::eTBA_DEF_OTF_CATCH_MOTION_MOVE, AC::eAC_FLY_CATCH_STAND},
        {SR::eSR_CFMAN, AC::eAC_MID_FLY_CATCH_JUMP, ahead, 3.0f, 1.5f, S::eTBA_DEF_OTF_CATCH_MOTION_MOVE,
         AC::eAC_MID_FLY_CATCH_JUMP},
        {SR::eSR_CFMAN, AC::eAC_FLY_CATCH_RUN, ahead, 3.0f, 2.0f, S::eTBA_DEF_OTF_CATCH_MOTION_MOVE, AC::eAC_FLY_CATCH_RUN},
        {SR::eSR_CFMAN, AC::eAC_FLY_CATCH_RUN, F(SR::eSR_CFMAN).GetPosition() + Vector3(0, 0, 2), 1.0f, 0.5f,
         S::eTBA_DEF_CATCH_MOTION_MOVE, AC::eAC_FLY_CATCH_RUN},
        {SR::eSR_SSMAN, AC::eAC_GROUND_TRACE, Spot(SR::eSR_SSMAN) + Vector3(-8, 0, 0), 2.0f, 1.0f, S::eTBA_DEF_MOVE,
         AC::eAC_NONE},
        {SR::eSR_SSMAN, AC::eAC_GROUND_TRACE, Spot(SR::eSR_SSMAN) + Vector3(-8, 0, 0), 2.0f, 1.8f,
         S::eTBA_DEF_CATCH_MOTION_MOVE, AC::eAC_GROUND_TRACE},
        {SR::eSR_SSMAN, AC::eAC_POSITION_TRACE, Spot(SR::eSR_SSMAN) + Vector3(-8, 0, 0), 2.0f, 1.8f, S::eTBA_DEF_MOVE,
         AC::eAC_NONE},
        {SR::eSR_SSMAN, AC::eAC_MID_GROUND_CATCH_RUN, Spot(SR::eSR_SSMAN) + Vector3(-8, 0, 0), 2.0f, 1.8f,
         S::eTBA_DEF_CATCH_MOTION_MOVE, AC::eAC_MID_GROUND_CATCH_RUN},
        {SR::eSR_LFMAN, AC::eAC_MID_GROUND_CATCH_SLIDING, Spot(SR::eSR_LFMAN) + Vector3(0, 0, -8), 2.0f, 1.8f,
         S::eTBA_DEF_OTF_CATCH_MOTION_MOVE, AC::eAC_MID_GROUND_CATCH_SLIDING},
    };
    int n = 0;
    for (const auto& c : cases) {
        Catch(c.role, c.command, c.t, c.ballIn, c.reachIn);
        ASSERT_FALSE(Ids(c.role).empty()) << n;
        const TBAStatus& s = *Queue(c.role).front();
        EXPECT_EQ(s.m_eStatus, c.first) << n;
        if (c.statusCommand != AC::eAC_NONE) {
            EXPECT_EQ(s.D.Get<TBE_MOTION_MOVE>().eAICommand, c.statusCommand) << n;
        }
        ++n;
    }
}

// A standing fly catch runs a curve to a spot pushed out by the ready motion's travel, as long as his
// reach time leaves, never less than nothing.
TEST_F(CatchApproachTest, AStandingFlyCatchCurvesToASpotBeyondTheCatch) {
    const Vector3 t = F(SR::eSR_CFMAN).GetPosition() + Vector3(0, 0, 12);
    Catch(SR::eSR_CFMAN, AC::eAC_MID_FLY_CATCH_JUMP, t, 3.0f, 1.5f);
    const TBAStatus& s = *Queue(SR::eSR_CFMAN).front();
    const TBE_MOTION_MOVE move = s.D.Get<TBE_MOTION_MOVE>();
    EXPECT_EQ(move.ePMotion, PMT::ePMT_DC_JUMPCATCH_READY);
    EXPECT_TRUE(move.v3Target.Equals(t + t.normalized() * 3.0f));
    EXPECT_NEAR(s.DURATION(), 1.5f, 1e-4f);
    Catch(SR::eSR_CFMAN, AC::eAC_FLY_CATCH_STAND, t, 3.0f, -0.5f);  // his reach time already past
    EXPECT_EQ(Queue(SR::eSR_CFMAN).front()->DURATION(), 0.0f);
}

// Within 2.2 of the ball the pitcher waits for it as a standing catch; another infielder with no
// time left starts his line-drive catch at once.
TEST_F(CatchApproachTest, AnInfielderAtTheBallTakesItWhereHeStands) {
    Catch(SR::eSR_PITCHER, AC::eAC_MID_GROUND_CATCH_RUN, F(SR::eSR_PITCHER).GetPosition() + Vector3(1, 0, 0), 1.0f,
          0.2f);
    ASSERT_EQ(Ids(SR::eSR_PITCHER), std::vector<S>{S::eTBA_DEF_CATCH_WAIT});
    const TBE_MOTION_MOVE wait = Last(SR::eSR_PITCHER).D.Get<TBE_MOTION_MOVE>();
    EXPECT_EQ(wait.eAICommand, AC::eAC_MID_GROUND_CATCH_STAND);
    EXPECT_EQ(wait.ePMotion, PMT::ePMT_DI_CATCH_NORMAL_READY);
    EXPECT_TRUE(wait.v3End.Equals(F(SR::eSR_PITCHER).GetPosition()));

    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.LookAt(Vector3::zero(), false);
    const Vector3 t = ss.GetPosition() + Vector3(0, 0, -1);  // the ball comes straight at him
    const float ready = Len(SR::eSR_SSMAN, ss.CalcLineDriveCatchReadyMotion(ss.GetPosition(), t, 1.2f));
    ASSERT_GT(ready, 0.0f);
    Catch(SR::eSR_SSMAN, AC::eAC_MID_GROUND_CATCH_RUN, t, ready - 0.01f, 0.1f);
    ASSERT_EQ(Ids(SR::eSR_SSMAN), std::vector<S>{S::eTBA_DEF_CATCH_START_MOTION});
    EXPECT_EQ(Last(SR::eSR_SSMAN).DURATION(), 0.0f);
    EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DI_LINEDRIVECATCH_READY);
    Catch(SR::eSR_SSMAN, AC::eAC_MID_GROUND_CATCH_RUN, t, ready + 1.0f, 0.1f);
    ASSERT_EQ(Ids(SR::eSR_SSMAN), std::vector<S>{S::eTBA_DEF_LINEDRIVE_CATCH_WAIT});
    EXPECT_NEAR(Last(SR::eSR_SSMAN).DURATION(), 1.0f, 1e-4f);
}

// ---------------------------------------------------------------- throws

TEST_F(FielderActionTest, ThrowPayloads) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    MotionLength(PMT::ePMT_DI_THROW_NORMAL, 0.5f);
    Brain(SR::eSR_SSMAN).InitThrow2Infielder(SR::eSR_SBMAN, PMT::ePMT_DI_THROW_NORMAL, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    ASSERT_EQ(Ids(SR::eSR_SSMAN), std::vector<S>{S::eTBA_DEF_THROW_START});
    TBE_THROW thr = Last(SR::eSR_SSMAN).D.Get<TBE_THROW>();
    EXPECT_EQ(thr.RoleIndex, static_cast<int32_t>(SR::eSR_SBMAN));
    EXPECT_EQ(thr.eTType, THROW_TYPE::eTT_PLAYER);
    EXPECT_EQ(thr.eBSpeedType, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    Vector3 a = ss.GetPosition(), b = sb.GetPosition();
    a.y = b.y = 0.0f;
    EXPECT_NEAR(thr.fDistance, Vector3::Distance(a, b) - 1.0f, 1e-4f);
    EXPECT_EQ(Defense().LAST_RECVPLAYER(), &sb);
    EXPECT_EQ(Call(sb, "DEFMoveStop"), "DEFMoveStop()");  // a receiver on no base stops to take it

    // A receiver standing on the thrower's spot: the measure, less a metre, comes to nothing.
    Clear(SR::eSR_SSMAN);
    sb.SetPosition(ss.GetPosition() + Vector3(0.5f, 0, 0));
    Brain(SR::eSR_SSMAN).InitThrow2Infielder(SR::eSR_SBMAN, PMT::ePMT_DI_THROW_NORMAL, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    EXPECT_FLOAT_EQ(Last(SR::eSR_SSMAN).D.Get<TBE_THROW>().fDistance, TBAE_BBPlayer::kMinThrowDist);

    // The pitcher's pick-off throws at full speed; any fielder's throw at the normal one.
    for (const PMT m : {PMT::ePMT_P_PICKOFF2B, PMT::ePMT_DI_THROW_NORMAL}) {
        Clear(SR::eSR_PITCHER);
        F(SR::eSR_PITCHER).LOCKSTATE(LOCK_SATTE::eLS_NONE);
        Brain(SR::eSR_PITCHER).ThrowStartMessage(m, SR::eSR_SSMAN, THROW_TYPE::eTT_BASE, 20.0f);
        thr = Last(SR::eSR_PITCHER).D.Get<TBE_THROW>();
        EXPECT_EQ(thr.eBSpeedType,
                  m == PMT::ePMT_P_PICKOFF2B ? THROW_BALL_SPEED_TYPE::eTBS_MAX_SPEED : THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
        EXPECT_EQ(thr.eTType, THROW_TYPE::eTT_BASE);
        EXPECT_EQ(thr.fDistance, 20.0f);
        EXPECT_EQ(F(SR::eSR_PITCHER).LOCKSTATE(), LOCK_SATTE::eLS_THROW_LOCK);
    }

    // The waiting throw: its wait, and the receiver named.
    Brain(SR::eSR_CFMAN).ThrowWaitMessage(PMT::ePMT_DI_THROW_NORMAL, SR::eSR_SSMAN, THROW_TYPE::eTT_WAIT, 30.0f, 0.75f);
    EXPECT_EQ(Last(SR::eSR_CFMAN).m_eStatus, S::eTBA_DEF_THROW_WAIT);
    EXPECT_FLOAT_EQ(Last(SR::eSR_CFMAN).DURATION(), 0.75f);
    EXPECT_EQ(Defense().LAST_RECVPLAYER(), &ss);
}

// Thrown to by defence role, a receiver who stands ready keeps his queue; a running one is stopped
// at the aim point, on his own queue.
TEST_F(FielderActionTest, AThrowByDefenceRoleStopsARunningReceiverAtTheAim) {
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    sb.NCommand(NC::eNC_DEF_REACHED);
    Brain(SR::eSR_CFMAN).InitThrow2Infielder(DEFENSE_ROLE::eDR_SBMAN, PMT::ePMT_NONE, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    EXPECT_TRUE(Ids(SR::eSR_SBMAN).empty());
    EXPECT_EQ(Last(SR::eSR_CFMAN).D.Get<TBE_THROW>().RoleIndex, static_cast<int32_t>(DEFENSE_ROLE::eDR_SBMAN));
    sb.NCommand(NC::eNC_NONE);
    Brain(SR::eSR_CFMAN).InitThrow2Infielder(DEFENSE_ROLE::eDR_SBMAN, PMT::ePMT_NONE, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_MOVE_STOP});
    EXPECT_EQ(Last(SR::eSR_SBMAN).m_PlayerKey, sb.PLAYER_KEY());
    EXPECT_TRUE(Last(SR::eSR_SBMAN).D.MoveEnd().Equals(Vector3(sb.GetPosition().x, 1.5f, sb.GetPosition().z)));
    EXPECT_EQ(Last(SR::eSR_SBMAN).DURATION(), 0.0f);
}

// ---------------------------------------------------------------- tags

// A runner more than twice the tag motion away: the fielder blocks the base and tags when the runner
// is that near; nearer, he tags at once.
TEST_F(FielderActionTest, ATagWaitsWhileTheRunnerIsFar) {
    MotionLength(PMT::ePMT_DI_BASECATCH_TAGL, 0.4f);
    MotionLength(PMT::ePMT_DI_BASECATCH_TAGR, 0.4f);
    const float tag = Len(SR::eSR_SSMAN, PMT::ePMT_DI_BASECATCH_TAGL);
    ASSERT_GT(tag, 0.0f);
    ASSERT_FLOAT_EQ(tag, Len(SR::eSR_SSMAN, PMT::ePMT_DI_BASECATCH_TAGR));
    for (const float reach : {2.0f * tag + 0.2f, 2.0f * tag - 0.1f}) {
        NewPlay(false);
        TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
        // 10 s per 100 m: reach seconds away is 10 x reach metres.
        TBAEPlayer& runner = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B,
                                    BasePos(BR::eBR_2BASE) + Vector3(0, 0, -10.0f * reach), 10.0f);
        ASSERT_NEAR(runner.CalcRunnerBaseReachTIme(), reach, 1e-4f);
        Brain(SR::eSR_SSMAN).BaseTagStart(&runner);
        ASSERT_EQ(Queue(SR::eSR_SSMAN).size(), 1u);
        const TBAStatus& s = Last(SR::eSR_SSMAN);
        const TBE_THROW payload = s.D.Get<TBE_THROW>();
        EXPECT_EQ(payload.eTType, THROW_TYPE::eTT_NONE);
        EXPECT_EQ(payload.RoleIndex, 0);
        if (reach > 2.0f * tag) {
            EXPECT_EQ(s.m_eStatus, S::eTBA_DEF_TAG_WAIT);
            EXPECT_NEAR(s.DURATION(), 0.2f, 1e-4f);
            EXPECT_EQ(ss.NCommand(), NC::eNC_TAG_BLOCK);
        } else {
            EXPECT_EQ(s.m_eStatus, S::eTBA_DEF_TAG_START);
            EXPECT_NEAR(s.DURATION(), tag, 1e-4f);
            EXPECT_EQ(ss.NCommand(), NC::eNC_TAG_START);
            EXPECT_EQ(ss.LAST_MOTION(), payload.ePMotion);
        }
    }
}

// The tag is made toward the side the runner comes from: from first toward second, from home plate
// for a runner going back to third; the catcher always tags with his own motion.
TEST_F(FielderActionTest, TheTagSideIsWhereTheRunnerComesFrom) {
    TBAEPlayer& tb = Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);
    tb.LookAt(BasePos(BR::eBR_3BASE) + Vector3(1, 0, 0), false);  // facing first-base side: home to his right
    TBAEPlayer& runner = Runner(RT::eRT_3ST_BASE, RS::eRRE_BACK_TO_3B, BasePos(BR::eBR_3BASE) + Vector3(0, 0, 5));
    Brain(SR::eSR_TBMAN).BaseTagStart(&runner);
    EXPECT_EQ(Last(SR::eSR_TBMAN).D.Get<TBE_THROW>().ePMotion, PMT::ePMT_DI_BASECATCH_TAGR);
    tb.LookAt(BasePos(BR::eBR_3BASE) + Vector3(-1, 0, 0), false);  // home now to his left
    Brain(SR::eSR_TBMAN).BaseTagStart(&runner);
    EXPECT_EQ(Last(SR::eSR_TBMAN).D.Get<TBE_THROW>().ePMotion, PMT::ePMT_DI_BASECATCH_TAGL);
    Brain(SR::eSR_CATCHER).BaseTagStart(&runner);
    EXPECT_EQ(Last(SR::eSR_CATCHER).D.Get<TBE_THROW>().ePMotion, PMT::ePMT_C_TAG);
}

// ---------------------------------------------------------------- after the ball is taken

TEST_F(FielderActionTest, TheForcePlayOutHoldsForThreeTenths) {
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    sb.PlayAnimation(PMT::ePMT_DI_FORCEPLAY_CATCH, 0.0f);
    Brain(SR::eSR_SBMAN).CalcNextActionFromRecv();
    ASSERT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_RECV_END});
    EXPECT_NEAR(Last(SR::eSR_SBMAN).DURATION(), 0.3f, 1e-5f);
    EXPECT_EQ(Last(SR::eSR_SBMAN).D.Get<TBE_REPOSITION>().ePMotion, PMT::ePMT_DI_FORCEPLAY_OUT);
    EXPECT_EQ(sb.LAST_MOTION(), PMT::ePMT_DI_FORCEPLAY_OUT);
}

// After a ground out from short with one out the first baseman throws the ball back to him; with
// three out he does not.
TEST_F(FielderActionTest, TheFirstBasemanThrowsTheBallBackWhileThePlayGoesOn) {
    for (const int outs : {1, 3}) {
        NewPlay(false);
        Play().SetOutCount(outs);
        TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true);
        Defense().LAST_THROWPLAYER(&F(SR::eSR_SSMAN));
        fb.PlayAnimation(PMT::ePMT_DI_BASECATCH_1, 0.0f);
        Brain(SR::eSR_FBMAN).RecvFinAction();
        const std::vector<S> ids = Ids(SR::eSR_FBMAN);
        if (outs < 3) {
            ASSERT_EQ(ids, std::vector<S>{S::eTBA_DEF_CLEAR_THROW});
            EXPECT_EQ(Last(SR::eSR_FBMAN).D.Get<TBE_THROW>().RoleIndex, static_cast<int32_t>(SR::eSR_SSMAN));
            EXPECT_EQ(fb.LAST_MOTION(), PMT::ePMT_DC_OUT_THROW);
        } else {
            EXPECT_TRUE(ids.empty() || ids.back() != S::eTBA_DEF_CLEAR_THROW);
        }
        EXPECT_EQ(fb.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    }
}

// A batter put out during his swing: the out motion replaces the swing through the swing's end, then
// the out itself follows in the same apply loop.
TEST_F(FielderActionTest, ABatterOutDuringHisSwingQueuesTheOutMotionThenTheOut) {
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3::zero());
    TBAE_BBPlayer& brain = *TBAE_BBPlayer::Of(&batter);
    std::unique_ptr<TBAStatus> swing = PopStatusFromCache();
    swing->m_eStatus = S::eTBA_HIT_SWING;
    swing->m_fStartTime = R27_GLOBAL::FIXED_TIME();
    swing->SetDuration(1.0f);
    brain.SetTBAStatus(std::move(swing));
    brain.ProcessOutMotion();
    std::vector<S> ids;
    for (const auto& s : brain.STATUS_LIST()) ids.push_back(s->m_eStatus);
    ASSERT_EQ(ids, (std::vector<S>{S::eTBA_RUNNER_OUT_MOTION, S::eTBA_RUNNER_OUT}));
    EXPECT_EQ(brain.STATUS_LIST().front()->m_ApplyType, A::eTSAT_IGNORE_TIME);
    EXPECT_EQ(brain.STATUS_LIST().front()->DURATION(), 0.0f);
    EXPECT_EQ(batter.NCommand(), NC::eNC_RUNNER_OUT);
    EXPECT_EQ(batter.LAST_MOTION(), PMT::ePMT_R_FINISH_OUT);
}

TEST_F(FielderActionTest, AnInfieldBackupWithNoEmptyBaseStaysPut) {
    for (const auto& [base, role] : {std::pair{BR::eBR_1BASE, SR::eSR_FBMAN}, {BR::eBR_2BASE, SR::eSR_SSMAN},
                                     {BR::eBR_3BASE, SR::eSR_TBMAN}, {BR::eBR_HOME_BASE, SR::eSR_CATCHER}})
        Cover(base, role, true);
    F(SR::eSR_SBMAN).PR_ROLE(PR::ePR_INFIELDER_BACKUP);
    Brain(SR::eSR_SBMAN).DefCalcNextAI();
    EXPECT_TRUE(Ids(SR::eSR_SBMAN).empty());
    // With second base free he jogs there and covers it.
    Bases().UnRegistBasePlayer(BR::eBR_2BASE);
    Brain(SR::eSR_SBMAN).DefCalcNextAI();
    EXPECT_EQ(Ids(SR::eSR_SBMAN), std::vector<S>{S::eTBA_DEF_SLOW_MOVE});
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &F(SR::eSR_SBMAN));
}

TEST_F(FielderActionTest, TheRelayPointLeansTowardTheLeadRunnersBase) {
    const Vector3 deep(0, 0, 95), shallow(0, 0, 60);
    const auto expectRelay = [this](const Vector3& expected) {
        EXPECT_LT(Vector3::Distance(Brain(SR::eSR_SSMAN).CalcRelayPosition(), expected), 1e-4f);
    };
    Defense().CatchPosition(deep);
    expectRelay((BasePos(BR::eBR_3BASE) + deep) * 0.5f);
    Defense().CatchPosition(shallow);
    expectRelay((BasePos(BR::eBR_2BASE) + shallow) * 0.5f);
    Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    expectRelay((BasePos(BR::eBR_3BASE) + shallow) * 0.5f);
    Defense().CatchPosition(deep);
    expectRelay(deep * 0.5f);
}

}  // namespace
}  // namespace ballpark::test
