// The timeline brain's catching: the catch timing at the end of an approach by the catch command,
// the catch of a ground ball and of a fly, the line-drive chain, the catch try's bands by how near
// its run ends to the ball's line, the miss motion of a ground try, and the next assignment after a
// missed try.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/timeline/TimelineTime.h"
#include "support/match/TimelineBrainFixture.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;
using NC = NOTIFY_COMMAND;
using AC = AI_COMMAND;

class TBE_BBPlayerCatchTest : public TimelineBrainFixture {
protected:
    // The end of a catch approach of the centre fielder toward a catch point, with its motion.
    static TBEMessage ApproachEnd(int32_t tLine, PMT motion, const Vector3& target) {
        return Msg(tLine, M::eTMSG_DEF_CATCH_MOTION_MOVE_END, 7, 0.0f,
                   TBE_MOTION_MOVE_SIM(Vector3(0, 0, 80), target - Vector3(0, 0, 1), target, target, PR::ePR_CATCH_PLAYER,
                                       motion, AC::eAC_NONE));
    }
    float Length(SR role, PMT motion) { return MOTION_CONVERT::GetMotionTime(&F(role), motion); }
};

TEST_F(TBE_BBPlayerCatchTest, TheCatchMotionIsTimedToTheBallByTheCommand) {
    MotionLength(PMT::ePMT_DC_FLYBALLCATCH_READY, 0.6f);
    MotionLength(PMT::ePMT_DC_GROUNDCATCH_READY, 0.6f);
    const Vector3 target(3, 0, 75);
    const float m = Length(SR::eSR_CFMAN, PMT::ePMT_DC_FLYBALLCATCH_READY);
    struct Case {
        AC command;
        float catchTime;  // the ball's, on the play's time line; the approach ends at 2000
        M kind;
        int32_t at;
        float dur;
    };
    const Case cases[] = {
        // Standing: wait out the time left before the motion, or start it at once.
        {AC::eAC_FLY_CATCH_STAND, 3.0f, M::eTMSG_DEF_CATCH_WAIT, 2000, 1.0f - m},
        {AC::eAC_FLY_CATCH_STAND, 2.0f + m - 0.0005f, M::eTMSG_DEF_CATCH_IMT, 2000, m - 0.0005f},
        {AC::eAC_FLY_CATCH_STAND, 2.3f, M::eTMSG_DEF_CATCH_IMT, 2000, 0.3f},
        // Running: the same wait, else the motion exactly at the catch time, or at once when past.
        {AC::eAC_FLY_CATCH_RUN, 3.0f, M::eTMSG_DEF_CATCH_WAIT, 2000, 1.0f - m},
        {AC::eAC_FLY_CATCH_RUN, 2.3f, M::eTMSG_DEF_CATCH_IMT, 2000 + SecondsToTimeLine(2.3f - 2.0f), 0.0f},  // 2299
        {AC::eAC_MID_GROUND_CATCH_RUN, 1.5f, M::eTMSG_DEF_CATCH_IMT, 2000, 0.0f},  // not back-dated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enum<AC>::ToString(c.command) + " " + std::to_string(c.catchTime));
        Defense().AICOMMAND(c.command);
        Defense().BALL_REACHTIME(c.catchTime);
        F(SR::eSR_CFMAN).NCommand(NC::eNC_DEF_MOVE_THROW_2B);
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(2000, M::eTMSG_NONE, 0)));
        match.brains[0] = [&](TBEMessage&) { Enter(Brain(SR::eSR_CFMAN), ApproachEnd(2000, PMT::ePMT_DC_FLYBALLCATCH_READY, target)); };
        match.brains[7] = nullptr;
        const TBEMessageList& done = Run();
        ASSERT_EQ(done.size(), 2u);
        EXPECT_EQ(done[1]->eTMsg, c.kind);
        EXPECT_EQ(done[1]->tLine, c.at);
        EXPECT_NEAR(done[1]->fDur, c.dur, 1e-5f);
        EXPECT_EQ(done[1]->eNotify, NC::eNC_DEF_MOVE_THROW_2B);
        EXPECT_TRUE(F(SR::eSR_CFMAN).GetPosition() == target);
        Recorder().Clear();
    }
    // The chase: the ground-catch motion at once, the catch when it is over.
    Link();
    Defense().AICOMMAND(AC::eAC_GROUND_TRACE);
    Enter(Brain(SR::eSR_CFMAN), ApproachEnd(2000, PMT::ePMT_DC_GROUNDCATCH_READY, target));
    EXPECT_EQ(F(SR::eSR_CFMAN).LAST_MOTION(), PMT::ePMT_DC_GROUNDCATCH_READY);
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_CATCH});
    EXPECT_EQ(next[0].tLine, 2000 + SecondsToTimeLine(Length(SR::eSR_CFMAN, PMT::ePMT_DC_GROUNDCATCH_READY)));
}

TEST_F(TBE_BBPlayerCatchTest, AFieldedGroundBallGoesStraightToTheThrowDecision) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    ss.PlayAnimationAI(PMT::ePMT_DC_GROUNDCATCH_READY, 0.0f);
    ss.LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
    Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(4000, M::eTMSG_DEF_MOVE_END, 7)));  // cf's: kept
    Enter(Brain(SR::eSR_SSMAN), Msg(3000, M::eTMSG_DEF_CATCH, 5));
    std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_DEF_CATCH_END, M::eTMSG_DEF_MOVE_END}));
    EXPECT_EQ(next[0].eNotify, NC::eNC_NONE);
    Enter(Brain(SR::eSR_SSMAN), next[0]);
    EXPECT_TRUE(ss.IsBallAttached());
    EXPECT_EQ(ss.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    // The thrown ball is gone, and the play ends with the fielder's decision.
    EXPECT_EQ(match.events, (std::vector<FakeTimelineMatch::Event>{
                                {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL), nullptr},
                                {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CALC_TURNEND), &ss}}));
    // No follow-up motion and nobody told to stop.
    EXPECT_EQ(Find(TakePending(), M::eTMSG_DEF_CATCH_END_MOTION), nullptr);
    (void)cf;
}

TEST_F(TBE_BBPlayerCatchTest, ACaughtFlyPlaysItsFollowUpAndStopsTheOtherOutfielders) {
    for (const SR catcher : {SR::eSR_CFMAN, SR::eSR_SSMAN}) {
        SCOPED_TRACE(Enum<SR>::ToString(catcher));
        Fresh();
        TBAEPlayer& p = F(catcher);
        p.PlayAnimationAI(PMT::ePMT_DC_FLYBALLCATCH_READY, 0.0f);
        const PMT follow = TBAEPlayer::NextMotionOf(PMT::ePMT_DC_FLYBALLCATCH_READY);
        MotionLength(follow, 0.7f);
        // The left fielder is still running, the right fielder standing.
        F(SR::eSR_LFMAN).PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
        Enter(Brain(SR::eSR_LFMAN), Msg(1000, M::eTMSG_DEF_MOVE, 6, 3.0f,
                                        TBE_MOVE(Vector3(-30, 0, 70), Vector3(-30, 0, 60), PR::ePR_BACKUP_L)));
        TakePending();
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(3000, M::eTMSG_NONE, 0)));
        match.brains[0] = [&](TBEMessage&) { Enter(Brain(p), Msg(3000, M::eTMSG_DEF_CATCH_END, static_cast<int32_t>(catcher))); };
        const TBEMessageList& done = Run();
        const TBEMessage* motion = Find(done, M::eTMSG_DEF_CATCH_END_MOTION);
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->tLine, 3000);
        EXPECT_FLOAT_EQ(motion->fDur, Length(catcher, follow));
        EXPECT_EQ(motion->D.Get<TBE_REPOSITION>().ePMotion, follow);
        // The left fielder stops where he was at 3000.
        EXPECT_TRUE(F(SR::eSR_LFMAN).GetPosition() == Vector3(-30, 0, 70 - 20.0f / 3.0f)) << V(F(SR::eSR_LFMAN).GetPosition());
        EXPECT_NE(Find(done, M::eTMSG_DEF_MOVE_STOP), nullptr);
        Recorder().Clear();
        match.brains[0] = nullptr;
        Link();
    }
}

TEST_F(TBE_BBPlayerCatchTest, TheLineDriveChain) {
    const PMT ready = PMT::ePMT_DI_LINEDRIVECATCH_READY;
    MotionLength(ready, 0.4f);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBE_TARGET wait;
    wait.ePMotion = ready;
    Enter(Brain(SR::eSR_SSMAN), Msg(500, M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT, 5, 0.25f, wait));
    ss.PlayAnimationAI(PMT::ePMT_DC_WAIT_00, 0.0f);
    const TBEMessageList& done = Run();
    EXPECT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT_END, M::eTMSG_DEF_CATCH_START_MOTION,
                                           M::eTMSG_DEF_CATCH_START_MOTION_END, M::eTMSG_DEF_CATCH_END_MOTION,
                                           M::eTMSG_DEF_CATCH_END_MOTION_END, M::eTMSG_NOTIFY_DEF_RECV_FIN_ACTION,
                                           M::eTMSG_DEF_CATCH_END_WAIT}));
    EXPECT_EQ(done[0]->tLine, 750);
    EXPECT_EQ(done[2]->tLine, 750 + SecondsToTimeLine(Length(SR::eSR_SSMAN, ready)));
    EXPECT_TRUE(ss.IsBallAttached());  // and with no runner to throw at he keeps it
}

TEST_F(TBE_BBPlayerCatchTest, ACatchTryByHowNearItsRunEndsToTheBall) {
    // A ground ball toward the shortstop's left, past its first bounce by the time it reaches him.
    BBHitBall ball;
    ball.Initialize();
    ball.BLHDegree(-8.0f);
    ball.BLRDegree(-30.0f);
    ball.BHitPos(Vector3(0, 1, 0));
    ball.BForce(30.0f * BBMath::cfBallMass);
    ball.BuildBall(true);
    ball.CREATE_TIME_4SIMUL(0);
    match.hitBall = &ball;
    MotionLength(PMT::ePMT_DI_RUNCATCHL_MISS_READY, 0.3f);
    MotionLength(PMT::ePMT_DI_RUNCATCHR_MISS_READY, 0.3f);
    MotionLength(PMT::ePMT_DC_SLIDINGCATCH_L_READY, 0.4f);
    MotionLength(PMT::ePMT_DC_SLIDINGCATCH_R_READY, 0.4f);
    const Vector3 at(-6, 0, 34);
    Vector3 n;
    float tb = 0.0f;
    ASSERT_TRUE(BBMath::GetNearestPosition(ball, at, n, tb));
    ASSERT_LT(ball.GetFirstImpactPosition().magnitude(), n.magnitude());
    const float g = Vector3::Distance(at, n);
    const float a = ball.CalcActionTime(200);
    const struct {
        float miss;  // how far short of the ball's line his run at full time ends
        M kind;
        bool slide;
    } cases[] = {{3.9f, M::eTMSG_DEF_CATCHTRY_GROUND_MOVE, false},
                 {4.5f, M::eTMSG_DEF_CATCHTRY_GROUND_MOVE, true},
                 {5.1f, M::eTMSG_DEF_CATCHTRY_MOVE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.miss);
        Fresh();
        match.hitBall = &ball;
        TBAEPlayer& ss = F(SR::eSR_SSMAN);
        ss.SetPosition(at);
        ss.LookAt(at + Vector3(0, 0, 1), false);
        ss.PR_ROLE(PR::ePR_IF_CATCHTRY_BASE_2B);
        const float m1 = Length(SR::eSR_SSMAN, PMT::ePMT_DI_RUNCATCHL_MISS_READY);
        const float d = tb - (m1 + a);
        ASSERT_GT(d, 0.0f);
        // His pace makes the run of d seconds end that far short of the ball.
        ss.TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, d * 100.0f / (g - c.miss));
        Brain(SR::eSR_SSMAN).DefCatchTry(200);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{c.kind});
        const TBE_MOTION_MOVE_SIM run = next[0].D.Get<TBE_MOTION_MOVE_SIM>();
        EXPECT_TRUE(run.v3Start == at);
        if (c.kind == M::eTMSG_DEF_CATCHTRY_MOVE) {
            EXPECT_EQ(run.ePMotion, PMT::ePMT_DC_RUNSTOP);
            EXPECT_EQ(run.ePRole, PR::ePR_IF_CATCHTRY_BASE_2B);
            EXPECT_NEAR(next[0].fDur, d, 1e-5f);
        } else if (c.slide) {
            EXPECT_TRUE(run.ePMotion == PMT::ePMT_DC_SLIDINGCATCH_L_READY || run.ePMotion == PMT::ePMT_DC_SLIDINGCATCH_R_READY);
            const float d2 = tb - (a + Length(SR::eSR_SSMAN, run.ePMotion));
            EXPECT_NEAR(next[0].fDur, std::max(0.0f, d2), 1e-5f);
        } else {
            EXPECT_TRUE(run.ePMotion == PMT::ePMT_DI_RUNCATCHL_MISS_READY || run.ePMotion == PMT::ePMT_DI_RUNCATCHR_MISS_READY);
            EXPECT_NEAR(next[0].fDur, d, 1e-5f);
            EXPECT_NEAR(Vector3::Distance(run.v3End, n), c.miss, 1e-3f);
        }
        EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN);
    }
}

TEST_F(TBE_BBPlayerCatchTest, TheMissOfAGroundTryFollowsItsReadyMotion) {
    const struct {
        PMT ready, miss;
    } cases[] = {{PMT::ePMT_DC_SLIDINGCATCH_L_READY, PMT::ePMT_DC_SLIDINGCATCH_L_END},
                 {PMT::ePMT_DC_SLIDINGCATCH_R_READY, PMT::ePMT_DC_SLIDINGCATCH_R_END},
                 {PMT::ePMT_DI_RUNCATCHR_MISS_READY, PMT::ePMT_DI_RUNCATCHR_MISS_END},
                 {PMT::ePMT_DI_RUNCATCHL_MISS_READY, PMT::ePMT_DI_RUNCATCHL_MISS_END}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PMT>::ToString(c.ready));
        TBAEPlayer& ss = F(SR::eSR_SSMAN);
        ss.SetPosition(Vector3(-8, 0, 30));
        ss.LookAt(Vector3(-8, 0, 40), false);
        ss.PlayAnimationAI(c.ready, 0.0f);
        Enter(Brain(SR::eSR_SSMAN), Msg(900, M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_END, 5));
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN});
        EXPECT_EQ(next[0].D.Get<TBE_TARGET>().ePMotion, c.miss);
        EXPECT_EQ(next[0].tLine, 900);
    }
}

TEST_F(TBE_BBPlayerCatchTest, TheNextAssignmentAfterAMissedTry) {
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    // The infield back-up man with every base covered stays idle.
    const std::pair<BR, SR> covers[] = {{BR::eBR_1BASE, SR::eSR_FBMAN},
                                        {BR::eBR_2BASE, SR::eSR_SSMAN},
                                        {BR::eBR_3BASE, SR::eSR_TBMAN},
                                        {BR::eBR_HOME_BASE, SR::eSR_CATCHER}};
    for (const auto& [base, role] : covers) Bases().RegistBasePlayer(base, &F(role));
    sb.PR_ROLE(PR::ePR_INFIELDER_BACKUP);
    Bases().INF_BACKUP(&sb);
    Brain(SR::eSR_SBMAN).DefCalcNextAI();
    EXPECT_TRUE(TakePending().empty());
    EXPECT_EQ(Bases().INF_BACKUP(), &sb);
    // With second base free he jogs there and becomes its cover.
    Bases().UnRegistBasePlayer(BR::eBR_2BASE);
    F(SR::eSR_SSMAN).BaseRole(BR::eBR_NONE);
    Brain(SR::eSR_SBMAN).DefCalcNextAI();
    std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_SLOW_MOVE});
    EXPECT_TRUE(next[0].D.MoveEnd() == BasePos(BR::eBR_2BASE));
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &sb);
    EXPECT_EQ(Bases().INF_BACKUP(), nullptr);
    EXPECT_EQ(sb.PR_ROLE(), PR::ePR_BASE2);
    // A relay try jogs to half-way between its base and the catch point.
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.PR_ROLE(PR::ePR_IF_CATCHTRY_RELAY_3B);
    Defense().CatchPosition(Vector3(-40, 0, 60));
    Brain(SR::eSR_SSMAN).DefCalcNextAI();
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_SLOW_MOVE});
    EXPECT_TRUE(next[0].D.MoveEnd() == (BasePos(BR::eBR_3BASE) + Vector3(-40, 0, 60)) * 0.5f);
    // A base try who covers his base runs to it at full speed.
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, 1.0f);
    fb.PR_ROLE(PR::ePR_IF_CATCHTRY_BASE_1B);
    Brain(SR::eSR_FBMAN).DefCalcNextAI();
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_BLEND_MOVE});
    EXPECT_TRUE(next[0].D.MoveEnd() == BasePos(BR::eBR_1BASE));
    EXPECT_EQ(fb.PR_ROLE(), PR::ePR_BASE1);
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

// ---- the catch player's approach by the command, toward the catch point the search left

class CatchApproachTest : public TBE_BBPlayerCatchTest {
protected:
    // The centre fielder is the catch player facing home plate from (0, 0, 80); the catch point T.
    TBAEPlayer& CatchPlayer(SR role, const Vector3& from, const Vector3& catchPoint, AC command, float ballTime,
                            float reachTime) {
        TBAEPlayer& p = F(role);
        p.SetPosition(from);
        p.LookAt(Vector3::zero(), false);
        p.PR_ROLE(PR::ePR_CATCH_PLAYER);
        Defense().CatchPlayer(&p);
        Defense().CatchPosition(catchPoint);
        Defense().SetBallCatchPos(catchPoint + Vector3(0, 1.2f, 0));
        Defense().AICOMMAND(command);
        Defense().BALL_REACHTIME(ballTime);
        Defense().PLAYER_REACHTIME(reachTime);
        return p;
    }
};

TEST_F(CatchApproachTest, TheApproachByTheCatchCommand) {
    MotionLength(PMT::ePMT_DC_FLYBALLCATCH_READY, 0.6f);
    MotionStartDist(PMT::ePMT_DC_FLYBALLCATCH_READY, 1.0f);
    MotionLength(PMT::ePMT_DC_JUMPCATCH_READY, 0.7f);
    MotionStartDist(PMT::ePMT_DC_JUMPCATCH_READY, 0.5f);
    MotionLength(PMT::ePMT_DC_GROUNDCATCH_READY, 0.5f);
    MotionStartDist(PMT::ePMT_DC_GROUNDCATCH_READY, 1.5f);
    const Vector3 from(0, 0, 80), T(6, 0, 72);
    struct Case {
        const char* name;
        AC command;
        Vector3 at;  // where he stands
        std::vector<M> kinds;
        PMT motion;
        Vector3 end;  // of the approach
        float dur;
    };
    const Vector3 pushed = T + T.normalized() * 1.0f;
    const Case cases[] = {
        {"standing fly", AC::eAC_FLY_CATCH_STAND, from,
         {M::eTMSG_BUILD_MOVE_SPLINE, M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE}, PMT::ePMT_DC_FLYBALLCATCH_READY, pushed, 2.5f},
        {"short fly, jumping", AC::eAC_MID_FLY_CATCH_JUMP, from,
         {M::eTMSG_BUILD_MOVE_SPLINE, M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE}, PMT::ePMT_DC_JUMPCATCH_READY,
         T + T.normalized() * 0.5f, 2.5f},
        {"running fly, near the point", AC::eAC_FLY_CATCH_RUN, T + Vector3(0.5f, 0, 0), {M::eTMSG_DEF_CATCH_MOTION_MOVE},
         PMT::ePMT_DC_FLYBALLCATCH_READY, pushed, 2.5f},
        {"a chase", AC::eAC_GROUND_TRACE, from, {M::eTMSG_DEF_CATCH_MOTION_MOVE}, PMT::ePMT_DC_GROUNDCATCH_READY,
         from + (T - from).normalized() * (Vector3::Distance(from, T) - 1.5f),
         (Vector3::Distance(from, T) - 1.5f) * 0.01f * kFielderPace},
        {"a plain run", AC::eAC_POSITION_TRACE, from, {M::eTMSG_DEF_MOVE}, PMT::ePMT_NONE, T,
         Vector3::Distance(from, T) * 0.01f * kFielderPace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The ball is caught at 3.5 s; he can be there at 3.0 s; the approach starts at 500.
        CatchPlayer(SR::eSR_CFMAN, c.at, T, c.command, 3.5f, 3.0f);
        Brain(SR::eSR_CFMAN).DefMoveStartCatchPlayer(500);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), c.kinds);
        const TBEMessage& run = next.back();
        EXPECT_EQ(run.tLine, 500);
        EXPECT_NEAR(run.fDur, c.dur, 1e-4f);
        EXPECT_TRUE(run.D.MoveEnd() == c.end) << V(run.D.MoveEnd());
        if (c.motion != PMT::ePMT_NONE) {
            const TBE_MOTION_MOVE_SIM move = run.D.Get<TBE_MOTION_MOVE_SIM>();
            EXPECT_EQ(move.ePMotion, c.motion);
            EXPECT_EQ(move.eAICommand, c.command);
            EXPECT_TRUE(move.v3BallPos == T + Vector3(0, 1.2f, 0));
        }
    }
}

TEST_F(CatchApproachTest, ARunningFlyCatchFarFromThePointWithNoTimeLeftStartsItsMotionAtOnce) {
    // The ball is caught at 1.2 s and the catch motion alone is longer than what is left of it
    // after 1000: the approach would end before it began; it lasts nothing instead.
    const Vector3 T(6, 0, 72);
    TBAEPlayer& cf = CatchPlayer(SR::eSR_CFMAN, Vector3(0, 0, 80), T, AC::eAC_FLY_CATCH_RUN, 1.2f, 1.0f);
    const PMT m = cf.DEFCalcGroundRunCatchReadyMotion(cf.GetPosition(), T, 1.2f);
    MotionLength(m, 0.6f);
    Brain(cf).DefMoveStartCatchPlayer(1000);
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_CATCH_MOTION_MOVE});
    EXPECT_EQ(next[0].fDur, 0.0f);
    EXPECT_EQ(next[0].tLine, 1000);
    EXPECT_EQ(next[0].D.Get<TBE_MOTION_MOVE_SIM>().ePMotion, m);
}

TEST_F(CatchApproachTest, AnInfielderTakesALineDriveWithinTwoPointTwoMetres) {
    const Vector3 T(-8, 0, 36);
    for (const float gap : {2.1f, 2.3f}) {
        SCOPED_TRACE(gap);
        Fresh();
        CatchPlayer(SR::eSR_SSMAN, T + Vector3(gap, 0, 0), T, AC::eAC_MID_GROUND_CATCH_RUN, 1.5f, 1.0f);
        Brain(SR::eSR_SSMAN).DefMoveStartCatchPlayer(400);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(next.size(), 1u);
        if (gap < 2.2f)
            EXPECT_TRUE(next[0].eTMsg == M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT || next[0].eTMsg == M::eTMSG_DEF_CATCH_START_MOTION);
        else
            EXPECT_EQ(next[0].eTMsg, M::eTMSG_DEF_CATCH_MOTION_MOVE);
        EXPECT_TRUE(F(SR::eSR_SSMAN).GetForward() == (T - (T + Vector3(gap, 0, 0))).normalized());
    }
}

TEST_F(CatchApproachTest, AHomeRunIsChasedWithoutACatch) {
    const Vector3 T(6, 0, 72);
    TBAEPlayer& cf = CatchPlayer(SR::eSR_CFMAN, Vector3(0, 0, 80), T, AC::eAC_GROUND_TRACE, 3.5f, 3.0f);
    Defense().DR_RESULT(DTEAM_RESULT::eDR_HOME_RUN);
    Brain(cf).DefMoveStartCatchPlayer(500);
    const TBEMessageList& done = Run();
    ASSERT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_DEF_MOVE, M::eTMSG_DEF_MOVE_END}));
    EXPECT_EQ(done[1]->eNotify, NC::eNC_DEF_MOVE_STOP_HOME_RUN);
    EXPECT_EQ(cf.LAST_MOTION(), PMT::ePMT_DC_RUN);
}

}  // namespace
}  // namespace ballpark::test
