// The timeline brain of a fielder on the move: reaction waits and the stands after them, the
// pitcher's dodge, the curve of a run by the angle to the target, the blend over the distance, jogs,
// stops, arrivals (a base man with the ball, the catch player), the motion move's end and the first
// baseman's step off the bag.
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
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;
using NC = NOTIFY_COMMAND;

// Most tests call one brain method, or enter one message, then look at what it queued through
// TakePending; those that need several messages in sequence play the queue with Run. Literal role
// indices in messages match the roles used beside them: 2 is the first baseman, 4 the third
// baseman, 5 the shortstop, 7 the centre fielder.
class TBE_BBPlayerDefenseMoveTest : public TimelineBrainFixture {
protected:
    // The fielder facing +z from where he stands.
    TBAEPlayer& Facing(SR role, const Vector3& at) {
        // The reference is to the live player, so a test sees on it whatever the brain changes
        // later. The look-at point is derived from the same spot, so the facing is +z wherever he
        // stands.
        TBAEPlayer& p = F(role);
        p.SetPosition(at);
        p.LookAt(at + Vector3(0, 0, 10), false);
        return p;
    }
    // The fielder pace is in seconds per hundred metres, so the result is a duration in seconds
    // that grows linearly with the distance.
    static float Pace(float metres) { return metres * 0.01f * kFielderPace; }
};

// The bend grows linearly with the angle off his facing up to 45 degrees and then stays at 0.3 of
// the distance. Over 20 m, 44 degrees gives 0.3 * 44 / 45 * 20 = 5.87 m and 90 degrees gives 6 m.
// At 350 degrees he is only 10 degrees off, which gives 1.33 m.
TEST_F(TBE_BBPlayerDefenseMoveTest, TheCurveOfARunBendsByTheAngleToTheTarget) {
    const Vector3 from(-30, 0, 70);
    constexpr float d = 20.0f;
    const struct {
        float angle;  // degrees clockwise from his facing, seen from above
        float span;   // share of the distance
        int left;     // 1 on his left, 0 on his right, -1 ahead (either)
    } cases[] = {
        {0.0f, 0.0f, -1},   {44.0f, 0.3f * 44.0f / 45.0f, 0}, {90.0f, 0.3f, 0},
        {270.0f, 0.3f, 1},  {300.0f, 0.3f, 1},                {350.0f, 0.3f * 10.0f / 45.0f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // He is set up again for each case because the run turns him to its target; without this
        // the next angle would be measured from the wrong facing.
        TBAEPlayer& lf = Facing(SR::eSR_LFMAN, from);
        const float a = c.angle * Mathf::Deg2Rad;
        // Sine on x and cosine on z make 0 degrees straight ahead along +z and 90 degrees +x, his
        // right, matching the facing set above.
        const Vector3 target = from + Vector3(std::sin(a), 0, std::cos(a)) * d;
        lf.PR_ROLE(PR::ePR_BACKUP_L);
        Brain(SR::eSR_LFMAN).DefenderBlendSplineMove(400, target);
        const std::vector<TBEMessage> next = TakePending();
        // The order matters: the curve is queued ahead of the run that follows it.
        ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_BUILD_MOVE_SPLINE, M::eTMSG_DEF_BLEND_SPLINE_MOVE}));
        const TBE_ROUND_MOVE curve = next[0].D.Get<TBE_ROUND_MOVE>();
        EXPECT_EQ(curve.fDelta1, 0.0f);
        EXPECT_NEAR(curve.fDelta2, c.span * d, 1e-3f);
        // The side is left open for 0 and 350 degrees; only the clearly sideways targets pin it
        // down.
        if (c.left >= 0) { EXPECT_EQ(curve.bLeft, c.left == 1); }
        EXPECT_TRUE(curve.v3End == target);
        const TBE_BLEND_MOVE run = next[1].D.Get<TBE_BLEND_MOVE>();
        EXPECT_EQ(next[1].tLine, 400);
        // The duration comes from the straight distance, not from the longer path along the curve.
        EXPECT_NEAR(next[1].fDur, Pace(d), 1e-4f);
        EXPECT_EQ(run.ePRole, PR::ePR_BACKUP_L);
        // Facing and motion have already changed here though neither message has been entered, so
        // the call itself turns him and starts the run motion.
        EXPECT_TRUE(lf.GetForward() == (target - from).normalized());
        EXPECT_EQ(lf.LAST_MOTION(), PMT::ePMT_DC_RUN);
    }
}

// Speed is described by two distance ranges, one at full speed and one where it falls to zero. For
// 20 m they are 0 to 15 m and 15 to 20 m, so at seven eighths (17.5 m) he is midway through the
// second range and at half speed.
TEST_F(TBE_BBPlayerDefenseMoveTest, ABlendedRunSlowsOverItsLastQuarter) {
    for (const float d : {4.0f, 20.0f, 37.5f}) {
        SCOPED_TRACE(d);
        const Vector3 from(-8, 0, 36);
        TBAEPlayer& ss = Facing(SR::eSR_SSMAN, from);
        ss.PR_ROLE(PR::ePR_BASE2);
        // The target lies at 90 degrees to his facing, yet this variant queues a single message
        // and no curve.
        Brain(SR::eSR_SSMAN).DefenderBlendMove(250, from + Vector3(d, 0, 0));
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_BLEND_MOVE});
        const TBE_BLEND_MOVE run = next[0].D.Get<TBE_BLEND_MOVE>();
        // The total time is still the plain pace for the distance; the slowing at the end does not
        // lengthen it.
        EXPECT_NEAR(next[0].fDur, Pace(d), 1e-4f);
        EXPECT_FLOAT_EQ(run.fDist, d);
        EXPECT_EQ(run.fStartMin, 0.0f);
        EXPECT_FLOAT_EQ(run.fStartMax, 0.75f * d);
        // The slowing starts exactly where the full-speed range stops, so there is no gap or
        // overlap between the two.
        EXPECT_FLOAT_EQ(run.fEndMin, 0.75f * d);
        EXPECT_FLOAT_EQ(run.fEndMax, d);
        EXPECT_EQ(run.ePRole, PR::ePR_BASE2);
        // Full speed to three quarters of the way, half at seven eighths, stopped at the end.
        EXPECT_EQ(run.FindBlendMoveValue(0.5f), 1.0f);
        EXPECT_NEAR(run.FindBlendMoveValue(0.875f), 0.5f, 1e-5f);
        EXPECT_EQ(run.FindBlendMoveValue(1.0f), 0.0f);
        EXPECT_EQ(ss.LAST_MOTION(), PMT::ePMT_DC_RUN);
    }
}

// A jog takes 0.27 s per metre, so 10 m take 2.7 s. A distance of zero still queues the jog, with
// no duration, and its end message follows as usual.
TEST_F(TBE_BBPlayerDefenseMoveTest, AJogLastsTwentySevenSecondsPerHundredMetres) {
    for (const float d : {0.0f, 10.0f, 37.0f}) {
        SCOPED_TRACE(d);
        const Vector3 from(20, 0, 24);
        TBAEPlayer& fb = Facing(SR::eSR_FBMAN, from);
        Brain(SR::eSR_FBMAN).DefenderSlowMove(from + Vector3(0, 0, -d));
        std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_SLOW_MOVE});
        EXPECT_NEAR(next[0].fDur, d * 0.27f, 1e-4f);
        // Kept now because the list is overwritten below, while the end message is checked against
        // this duration.
        const float jog = next[0].fDur;
        EXPECT_EQ(fb.LAST_MOTION(), PMT::ePMT_DC_RUN_SLOW);
        // Its end places him where the jog ends.
        Enter(Brain(SR::eSR_FBMAN), next[0]);
        next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_SLOW_MOVE_END});
        // The time line counts in milliseconds, so a jog of 2.7 s that starts at 0 ends at 2700.
        EXPECT_EQ(next[0].tLine, SecondsToTimeLine(jog));
        Enter(Brain(SR::eSR_FBMAN), next[0]);
        EXPECT_TRUE(fb.GetPosition() == from + Vector3(0, 0, -d));
    }
}

TEST_F(TBE_BBPlayerDefenseMoveTest, AReactionWaitByTheFielderThenTheStandOfHisRole) {
    const struct {
        SR role;
        NC command;
        float reaction;
        PMT stand;
    } cases[] = {
        {SR::eSR_LFMAN, NC::eNC_NONE, 0.4f, PMT::ePMT_DO_DEFENSE_END},
        {SR::eSR_SSMAN, NC::eNC_NONE, 0.3f, PMT::ePMT_DI_DEFENSE_END},
        {SR::eSR_SSMAN, NC::eNC_DEF_BASE_REACHED, 0.0f, PMT::ePMT_DI_DEFENSE_END},
        {SR::eSR_PITCHER, NC::eNC_NONE, 0.2f + 0.5f, PMT::ePMT_DI_DEFENSE_END},  // his throw's rest + the rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.role) + " " + Enum<NC>::ToString(c.command));
        Fresh();
        MotionLength(c.stand, 0.6f);
        TBAEPlayer& p = F(c.role);
        // Both stats are set on every man, with different values, so reading the wrong one shows
        // up in the duration.
        p.TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME, 0.3f);
        p.TBD_PLAYER()->AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_DEF_WAIT_TIME_OUTFIELDER, 0.4f);
        // Set for all roles too, though only the pitcher's expected wait includes it.
        p.THROW_REMAIN(0.2f);
        p.SetAction(PR::ePR_DEF_WAIT, PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
        p.NCommand(c.command);
        Brain(c.role).BuildMessage(1000);
        // Building the messages uses up the status, so the same wait is not calculated again on
        // the next build.
        EXPECT_EQ(p.PSTATUS(), PLAYER_STATUS::ePS_NONE);
        const TBEMessageList& done = Run();
        ASSERT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_DEF_MOVE_WAIT, M::eTMSG_DEF_MOVE_WAIT_END, M::eTMSG_DEF_WAIT}));
        EXPECT_NEAR(done[0]->fDur, c.reaction, 1e-5f);
        // The expected end comes from the recorded duration rather than the table value, so both
        // sides convert the same float. For the outfielder this is 1000 + 400 = 1400.
        EXPECT_EQ(done[1]->tLine, 1000 + SecondsToTimeLine(done[0]->fDur));
        EXPECT_EQ(done[2]->D.Get<TBE_TARGET>().ePMotion, c.stand);
        EXPECT_FLOAT_EQ(done[2]->fDur, MOTION_CONVERT::GetMotionTime(&p, c.stand));
        Recorder().Clear();
    }
}

// Above 1 m he takes the high-ball dodge, at exactly 1 m or below the low one. The wait is the
// ball's arrival time minus the motion's length, so that both finish together: 1.0 - 0.8 = 0.2 s
// and 1.0 - 0.6 = 0.4 s. With 0.5 s left for a 0.6 s motion the difference is negative, and the
// dodge starts at once at its full length.
TEST_F(TBE_BBPlayerDefenseMoveTest, ThePitchersDodgeByTheBallsHeightAndItsTime) {
    MotionLength(PMT::ePMT_P_DODGE_HIGHBALL, 0.8f);
    MotionLength(PMT::ePMT_P_DODGE_LOWBALL, 0.6f);
    const struct {
        float y, reach;
        PMT motion;
        M first;
        float dur;
    } cases[] = {
        {1.1f, 1.0f, PMT::ePMT_P_DODGE_HIGHBALL, M::eTMSG_PIT_DODGE_WAIT, 0.2f},
        {1.0f, 1.0f, PMT::ePMT_P_DODGE_LOWBALL, M::eTMSG_PIT_DODGE_WAIT, 0.4f},
        {0.9f, 0.5f, PMT::ePMT_P_DODGE_LOWBALL, M::eTMSG_PIT_DODGE, 0.6f},  // no time to wait: at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        TBAEPlayer& p = F(SR::eSR_PITCHER);
        // A known motion is put in place first so that the last check can tell a wait, which
        // leaves it alone, from a dodge that has begun.
        p.PlayAnimationAI(PMT::ePMT_P_THROW_END, 0.0f);
        Brain(SR::eSR_PITCHER).PitcherDodge(600, c.reach, c.y);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{c.first});
        EXPECT_EQ(next[0].tLine, 600);
        EXPECT_NEAR(next[0].fDur, c.dur, 1e-5f);
        EXPECT_EQ(next[0].D.Get<TBE_TARGET>().ePMotion, c.motion);
        EXPECT_EQ(p.LAST_MOTION(), c.first == M::eTMSG_PIT_DODGE ? c.motion : PMT::ePMT_P_THROW_END);
    }
}

TEST_F(TBE_BBPlayerDefenseMoveTest, ThePitcherDodgesABallPassingWithinTwoMetres) {
    // A low liner straight back up the middle, hit from 1 m above home plate.
    BBHitBall ball;
    // The launch values are set after the initialisation and before the track is built, since the
    // build works from them.
    ball.Initialize();
    ball.BLHDegree(2.0f);
    ball.BLRDegree(0.0f);
    ball.BHitPos(Vector3(0, 1, 0));
    ball.BForce(35.0f * BBMath::cfBallMass);
    ball.BuildBall(true);
    float t = 0.0f;
    const Vector3 point = BBMath::GetFirstNearestPosition(ball, Vector3(0, 0, 18.44f), t);
    // The passing point must be above the ground and under 1 m, or the low-ball expectation below
    // would not hold. It also keeps the square root below real for both gaps.
    ASSERT_GT(point.y, 0.0f);
    ASSERT_LT(point.y, 1.0f);
    // He stands on the ground beside the ball's track, that far from where it passes.
    for (const float gap : {1.9f, 2.1f}) {
        SCOPED_TRACE(gap);
        Fresh();
        match.hitBall = &ball;
        TBAEPlayer& p = F(SR::eSR_PITCHER);
        // The gap is a distance in space while his feet are at height 0, so the sideways offset is
        // the other leg of a right triangle. With a ball at 0.6 m and a gap of 1.9 m it is
        // sqrt(3.61 - 0.36) = 1.80 m.
        p.SetPosition(Vector3(std::sqrt(gap * gap - point.y * point.y), 0, point.z));
        // The offset assumes the track has no sideways drift; this confirms it before the
        // two-metre limit is tested.
        ASSERT_NEAR(Vector3::Distance(p.GetPosition(), point), gap, 1e-4f);
        p.PR_ROLE(PR::ePR_DEF_WAIT);
        p.PSTATUS(PLAYER_STATUS::ePS_PITCHER_DODGE_CALC);
        Brain(SR::eSR_PITCHER).BuildMessage(300);
        EXPECT_EQ(p.PSTATUS(), PLAYER_STATUS::ePS_NONE);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(next.size(), 1u);
        if (gap < 2.0f) {
            // Low (under 1 m): the low-ball dodge, waiting until the motion ends as the ball arrives.
            EXPECT_TRUE(next[0].eTMsg == M::eTMSG_PIT_DODGE_WAIT || next[0].eTMsg == M::eTMSG_PIT_DODGE)
                << Enum<M>::ToString(next[0].eTMsg);
            EXPECT_EQ(next[0].D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_P_DODGE_LOWBALL);
        } else {
            // Beyond two metres the ball is no concern of his and he falls back to the ordinary
            // reaction wait.
            EXPECT_EQ(next[0].eTMsg, M::eTMSG_DEF_MOVE_WAIT);
        }
    }
    // Without a batted ball he only reacts.
    Fresh();
    match.hitBall = nullptr;
    // Called directly rather than through the status, to reach the branch for a null ball.
    Brain(SR::eSR_PITCHER).DEFPithcerDodgeCalc(300);
    EXPECT_EQ(Kinds(TakePending()), std::vector<M>{M::eTMSG_DEF_MOVE_WAIT});
}

// The run covers 10 m in 2 s and is stopped at 1000, so he must stand 5 m along it. The stop
// motion lasts 0.5 s, after which an outfielder waits 2 s before he jogs back; an infielder does
// nothing more.
TEST_F(TBE_BBPlayerDefenseMoveTest, AStoppedOutfielderWaitsAndJogsBackWhileAnInfielderStays) {
    MotionLength(PMT::ePMT_DC_RUNSTOP, 0.5f);
    for (const SR role : {SR::eSR_CFMAN, SR::eSR_SSMAN}) {
        SCOPED_TRACE(Enum<SR>::ToString(role));
        Fresh();
        TBAEPlayer& p = F(role);
        const Vector3 from = p.GetPosition(), to = from + Vector3(0, 0, 10);
        Recorder().PushMessage(std::make_unique<TBEMessage>(
            Msg(0, M::eTMSG_DEF_MOVE, static_cast<int32_t>(role), 2.0f, TBE_MOVE(from, to, PR::ePR_NONE))));
        // The move message is pushed by hand, so the run motion is set by hand as well: the stop
        // goes by the last motion and would queue nothing without it.
        p.PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
        // Stopped half-way, from the handling of another message at 1000.
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(1000, M::eTMSG_NONE, 0)));
        // The stop is called while a message for index 0 is being handled, so the current time is
        // 1000 and the place on the run can be worked out from it.
        match.brains[0] = [&, role](TBEMessage& m) {
            if (m.eTMsg == M::eTMSG_NONE) Brain(role).DEFMoveStop();
        };
        const TBEMessageList& done = Run();
        EXPECT_TRUE(p.GetPosition() == from + Vector3(0, 0, 5)) << V(p.GetPosition());
        std::vector<M> mine;
        // Only his own messages count, so the marker message at index 0 stays out of the
        // comparison.
        for (const auto& m : done)
            if (m->RoleIndex == static_cast<int32_t>(role)) mine.push_back(m->eTMsg);
        // His move's end is cancelled; the stop and, for an outfielder, the wait and the jog follow.
        std::vector<M> expected{M::eTMSG_DEF_MOVE, M::eTMSG_DEF_MOVE_STOP, M::eTMSG_DEF_MOVE_STOP_END};
        if (role == SR::eSR_CFMAN)
            expected.insert(expected.end(), {M::eTMSG_DEF_WAIT_TIME, M::eTMSG_DEF_WAIT_TIME_END,
                                             M::eTMSG_DEF_SLOW_TARGET_MOVE});
        EXPECT_EQ(mine, expected);
        // The stop stays set after all its messages have run, until an arrival clears it.
        EXPECT_EQ(Brain(role).MOVE_COMMAND(), MO_COMMAND::eMC_MOVE_STOP);
        if (role == SR::eSR_CFMAN) { EXPECT_EQ(Find(done, M::eTMSG_DEF_WAIT_TIME_END)->tLine, 1000 + 500 + 2000); }
        // The next arrival only clears the stop.
        Enter(Brain(role), Msg(5000, M::eTMSG_DEF_MOVE_END, static_cast<int32_t>(role), 0.0f,
                               TBE_MOVE(from, Vector3(99, 0, 99), PR::ePR_NONE)));
        EXPECT_EQ(Brain(role).MOVE_COMMAND(), MO_COMMAND::eMC_NONE);
        // The arrival's target is far from anywhere he could be, so if the cancelled arrival still
        // moved him it would be plain.
        EXPECT_FALSE(p.GetPosition() == Vector3(99, 0, 99));
        Recorder().Clear();
        match.brains[0] = nullptr;
        Link();
    }
}

// The last motion decides the stop: a run or a blended run ends in the normal stop, a jog in its
// own, and a man who is already waiting needs none.
TEST_F(TBE_BBPlayerDefenseMoveTest, AStopByTheLastMotion) {
    MotionLength(PMT::ePMT_DC_RUNSTOP, 0.5f);
    const struct {
        PMT last;
        std::vector<M> next;
    } cases[] = {
        {PMT::ePMT_DC_RUN, {M::eTMSG_DEF_MOVE_STOP}},
        {PMT::ePMT_DC_RUN_BLEND, {M::eTMSG_DEF_MOVE_STOP}},
        {PMT::ePMT_DC_RUN_SLOW, {M::eTNSG_DEF_SLOWRUN_STOP}},
        {PMT::ePMT_DC_WAIT_00, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PMT>::ToString(c.last));
        // A pending arrival of the same man. It is missing from every expected list, so the call
        // removes it even when it queues no stop.
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(900, M::eTMSG_DEF_MOVE_END, 4)));
        F(SR::eSR_TBMAN).PlayAnimationAI(c.last, 0.0f);
        Brain(SR::eSR_TBMAN).DEFMoveStop();
        const std::vector<TBEMessage> next = TakePending();
        EXPECT_EQ(Kinds(next), c.next);
        if (!next.empty() && next[0].eTMsg == M::eTMSG_DEF_MOVE_STOP) { EXPECT_FLOAT_EQ(next[0].fDur, 0.5f); }
    }
}

// The runner from first has no batter behind him, so he is not forced at second and must be
// tagged. The arrival puts the fielder on the base and records him as the last to have the throw
// before the tag starts.
TEST_F(TBE_BBPlayerDefenseMoveTest, ABaseManArrivingWithTheBallTagsTheUnforcedRunner) {
    TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, false);
    ss.IsBallAttached(true);
    Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE) - Vector3(0, 0, 6));
    // If the base were a force base, the arrival would take the other path and put the runner out
    // without a tag.
    ASSERT_FALSE(Runners().CalcforceOutBase(BR::eBR_2BASE));
    Enter(Brain(SR::eSR_SSMAN), Msg(3000, M::eTMSG_DEF_BLEND_MOVE_END, 5, 0.0f,
                                    TBE_MOVE(Vector3(-8, 0, 36), BasePos(BR::eBR_2BASE), PR::ePR_BASE2)));
    EXPECT_TRUE(ss.GetPosition() == BasePos(BR::eBR_2BASE));
    EXPECT_EQ(Defense().LAST_THROWPLAYER(), &ss);
    EXPECT_EQ(Kinds(TakePending()), std::vector<M>{M::eTMSG_DEF_TAG_START});
    // Without the ball he is only there.
    ss.IsBallAttached(false);
    // Cleared so that the notification checked below can only come from the second arrival.
    ss.NCommand(NC::eNC_NONE);
    Enter(Brain(SR::eSR_SSMAN), Msg(3100, M::eTMSG_DEF_MOVE_END, 5, 0.0f,
                                    TBE_MOVE(BasePos(BR::eBR_2BASE), BasePos(BR::eBR_2BASE), PR::ePR_BASE2)));
    EXPECT_EQ(ss.NCommand(), NC::eNC_DEF_BASE_REACHED);
    EXPECT_TRUE(TakePending().empty());
}

// On arrival the catch player waits for what is left until the catch: due at 4.0 s and arriving at
// 2.5 s leaves 1.5 s. If the time has already passed, the wait is zero, not negative. A throw
// notification set beforehand replaces the wait with a throw.
TEST_F(TBE_BBPlayerDefenseMoveTest, TheCatchPlayerArrivesToThrowOrToWaitForTheCatch) {
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    Defense().CatchPlayer(&cf);
    Defense().AICOMMAND(AI_COMMAND::eAC_POSITION_TRACE);
    for (const float reach : {4.0f, 1.0f}) {  // the catch due after the arrival, and already past
        SCOPED_TRACE(reach);
        Defense().PLAYER_REACHTIME(reach);
        // Role and notification are set again on each pass because the arrival clears the one and
        // overwrites the other.
        cf.PR_ROLE(PR::ePR_CATCH_PLAYER);
        cf.NCommand(NC::eNC_NONE);
        Recorder().PushMessage(std::make_unique<TBEMessage>(
            Msg(2500, M::eTMSG_DEF_MOVE_END, 7, 0.0f, TBE_MOVE(Vector3(0, 0, 80), Vector3(2, 0, 70), PR::ePR_NONE))));
        // Only the arrival is passed on to his brain. The catch message it queues is recorded but
        // not acted on, so the checks below see his state as the arrival left it.
        match.brains[7] = [&](TBEMessage& m) {
            if (m.eTMsg == M::eTMSG_DEF_MOVE_END) Brain(SR::eSR_CFMAN).ProcessMessage(&m);
        };
        const TBEMessageList& done = Run();
        const TBEMessage* wait = Find(done, M::eTMSG_DEF_CATCH);
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->tLine, 2500);
        EXPECT_NEAR(wait->fDur, std::max(0.0f, reach - 2.5f), 1e-5f);
        EXPECT_EQ(cf.PR_ROLE(), PR::ePR_NONE);
        EXPECT_EQ(cf.NCommand(), NC::eNC_DEF_REACHED);
        Recorder().Clear();
    }
    Link();
    // With a throw notification he throws on arrival, to the cover man of that base.
    cf.PR_ROLE(PR::ePR_CATCH_PLAYER);
    cf.NCommand(NC::eNC_DEF_MOVE_THROW_2B);
    Enter(Brain(SR::eSR_CFMAN), Msg(2500, M::eTMSG_DEF_MOVE_END, 7, 0.0f,
                                    TBE_MOVE(Vector3(0, 0, 80), Vector3(2, 0, 70), PR::ePR_NONE)));
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_THROW_START});
    const TBE_THROW thr = next[0].D.Get<TBE_THROW>();
    // Index 5 is the shortstop, who was set to cover second base above.
    EXPECT_EQ(thr.RoleIndex, 5);
    EXPECT_EQ(thr.eTType, THROW_TYPE::eTT_BASE);
    // The distance is taken from where the move ends, not from its start at z = 80, so the throw
    // is worked out from his new place.
    EXPECT_NEAR(thr.fDistance, Vector3::Distance(Vector3(2, 0, 70), BasePos(BR::eBR_2BASE)), 1e-4f);
}

// The motion goes on after he reaches the base, and the move counts as finished after a share that
// depends on the motion. For a motion of 1 s the end comes at 160, 1000 and 80.
TEST_F(TBE_BBPlayerDefenseMoveTest, AMotionMoveEndsAfterAShareOfItsMotion) {
    const struct {
        PMT motion;
        float share;
    } cases[] = {{PMT::ePMT_DI_FORCEOUT_SLOW, 0.16f}, {PMT::ePMT_DI_FORCEPLAY_READY, 1.0f}, {PMT::ePMT_DI_FORCEOUT, 0.08f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<PMT>::ToString(c.motion));
        MotionLength(c.motion, 1.0f);
        TBAEPlayer& fb = F(SR::eSR_FBMAN);
        const Vector3 base = BasePos(BR::eBR_1BASE);
        Enter(Brain(SR::eSR_FBMAN),
              Msg(0, M::eTMSG_DEF_MOTION_MOVE_END, 2, 0.0f,
                  TBE_MOTION_MOVE_SIM(Vector3(20, 0, 24), base - Vector3(1, 0, 0), base, Vector3::zero(), PR::ePR_BASE1,
                                      c.motion, AI_COMMAND::eAC_NONE)));
        // He is put on the third point of the move, the base itself, not on the second, which is 1
        // m short of it.
        EXPECT_TRUE(fb.GetPosition() == base);
        EXPECT_EQ(fb.LAST_MOTION(), c.motion);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_MOVE_END});
        EXPECT_EQ(next[0].tLine, SecondsToTimeLine(MOTION_CONVERT::GetMotionTime(&fb, c.motion) * c.share));
        EXPECT_EQ(next[0].eNotify, NC::eNC_DEF_MOTION_MOVE);
        // Start and end are both the base, so handling this closing message leaves him where he
        // is.
        EXPECT_TRUE(next[0].D.MoveStart() == base && next[0].D.MoveEnd() == base);
    }
}

// After a wait of 0.3 s he moves off for as long as the pitcher's throwing motion lasts, at the
// jog's pace of 100 m in 27 s. With a motion of 1.8 s that is 1.8 * 100 / 27 = 6.67 m.
TEST_F(TBE_BBPlayerDefenseMoveTest, TheFirstBasemanStepsOffTheBagDuringThePitch) {
    MotionLength(PMT::ePMT_P_THROW_1, 1.8f);
    TBAEPlayer& fb = F(SR::eSR_FBMAN);
    const Vector3 at = BasePos(BR::eBR_1BASE);
    fb.SetPosition(at);
    fb.PR_ROLE(PR::ePR_BASE1);
    fb.NCommand(NC::eNC_DEF_BASE_REACHED);
    Brain(SR::eSR_FBMAN).DEFFBManDefencePosition_Wait();
    const TBEMessageList& done = Run();
    ASSERT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_DEF_FBMAN_POSITION_WAIT, M::eTMSG_DEF_FBMAN_POSITION_WAIT_END,
                                           M::eTMSG_DEF_FBMAN_POSITION, M::eTMSG_DEF_FBMAN_POSITION_END}));
    EXPECT_EQ(done[1]->tLine, 300);
    // The length is read from the current pitcher, since it is his motion and not the first
    // baseman's that times the step.
    const float d = MOTION_CONVERT::GetMotionTime(Defense().CURR_PITCHER(), PMT::ePMT_P_THROW_1);
    EXPECT_FLOAT_EQ(done[2]->fDur, d);
    EXPECT_EQ(done[2]->eNotify, NC::eNC_NONE);
    // He heads for a point on the line from home through the mound, 10 m behind the 18.44 m
    // pitching distance, but only as far as the time allows.
    const Vector3 end = at + (Vector3(0, 0, 28.44f) - at).normalized() * (d * 100.0f / 27.0f);
    EXPECT_TRUE(done[2]->D.MoveEnd() == end);
    EXPECT_TRUE(fb.GetPosition() == end);
    // At the end he is turned to home plate, which is the origin.
    EXPECT_TRUE(fb.GetForward() == (Vector3::zero() - end).normalized());
}

// A fielder who is still reacting cannot start yet, so the rest of his wait is added to the
// running time. Without a wait the answer is the pace alone.
TEST_F(TBE_BBPlayerDefenseMoveTest, TheTimeToMoveAddsWhatIsLeftOfTheReactionWait) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    TBE_BBPlayer& brain = Brain(SR::eSR_SSMAN);
    EXPECT_FLOAT_EQ(brain.CalcTimeToMove(10.0f), Pace(10.0f));
    Enter(brain, Msg(0, M::eTMSG_DEF_MOVE_WAIT, 5, 0.6f, TBE_MOVE({}, {}, PR::ePR_BASE2)));
    // Asked during the handling of a message at 200: 0.4 s of the wait are left.
    float asked = 0.0f;
    Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(200, M::eTMSG_NONE, 0)));
    // Asking from inside a handler makes the current time 200, so 0.6 - 0.2 = 0.4 s of the wait
    // remain.
    match.brains[0] = [&](TBEMessage&) { asked = brain.CalcTimeToMove(10.0f); };
    // His own brain is unhooked so that the end of the wait, queued for index 5, sets nothing
    // further in motion.
    match.brains[5] = nullptr;
    Run();
    EXPECT_NEAR(asked, Pace(10.0f) + 0.4f, 1e-5f);
    (void)ss;
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

// With the same status in both cases, only his place differs: on the base he reports it reached
// and queues nothing, away from it he gets the usual reaction wait.
TEST_F(TBE_BBPlayerDefenseMoveTest, ABaseManAlreadyOnHisBaseWaitsForNothing) {
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there);
        Fresh();
        TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, there, 1.0f);
        ss.NCommand(NC::eNC_NONE);
        ss.PSTATUS(PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
        Brain(SR::eSR_SSMAN).BuildMessage(700);
        EXPECT_EQ(ss.PSTATUS(), PLAYER_STATUS::ePS_NONE);
        const std::vector<TBEMessage> next = TakePending();
        if (there) {
            EXPECT_EQ(ss.NCommand(), NC::eNC_DEF_BASE_REACHED);
            EXPECT_TRUE(next.empty());
        } else {
            EXPECT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_MOVE_WAIT});
        }
    }
}

// On a force base the ball in his hand is enough, so the batter is out within the handling of the
// arrival itself and no tag is started.
TEST_F(TBE_BBPlayerDefenseMoveTest, ABaseManArrivingWithTheBallOnAForceBaseJudgesItAtOnce) {
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false);
    fb.IsBallAttached(true);
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, BasePos(BR::eBR_1BASE) - Vector3(3, 0, 3));
    // The batter still on his way makes first a force base; without that this arrival would lead
    // to a tag instead.
    ASSERT_TRUE(Runners().CalcforceOutBase(BR::eBR_1BASE));
    Enter(Brain(SR::eSR_FBMAN), Msg(4000, M::eTMSG_DEF_BLEND_MOVE_END, 2, 0.0f,
                                    TBE_MOVE(Vector3(20, 0, 24), BasePos(BR::eBR_1BASE), PR::ePR_BASE1)));
    EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(Defense().LAST_THROWPLAYER(), &fb);
    EXPECT_EQ(fb.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    const std::vector<TBEMessage> next = TakePending();
    // The runner's role has already changed by now; this message only passes the out on.
    EXPECT_NE(Find(next, M::eTMSG_NOTIFY_RUNNER_OUT), nullptr);
    EXPECT_EQ(Find(next, M::eTMSG_DEF_TAG_START), nullptr);
}

}  // namespace
}  // namespace ballpark::test
