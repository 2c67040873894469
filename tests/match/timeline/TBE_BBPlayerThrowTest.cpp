// The timeline brain's throws, receptions and tags: the tag's motion by the fielder's facing and
// the runner's side, the tag's wait by the time the runner has left, the throw starts and what they
// carry, the follow-through and the thrower's cover of his nearest base, the reception away from a
// base and at a base with an unforced runner coming, the base man running in for a moving throw, the
// delayed re-check and the cover man's time to his base.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// Drives fielders' brains step by step through tags, throws and receptions, comparing the messages
// scheduled next with the times and distances worked out in the test. Enter makes a message
// current for a brain, and TakePending hands over what was scheduled and empties the queue, so a
// test can feed one step's result in as the next step. Where the whole chain matters, Run plays it
// through and returns the processed list. Players, bases and runners are set up before the brain
// is called, since its choices depend on them.
class TBE_BBPlayerThrowTagTest : public TimelineBrainFixture {
protected:
    // This is the time the motion takes this player, which can differ from the clip length set by
    // MotionLength. Expected times are built from it so that they hold whatever his motion speed
    // is.
    float Length(SR role, PMT motion) { return MOTION_CONVERT::GetMotionTime(&F(role), motion); }
    // The fielder turned so that his rotation about the vertical is that many degrees.
    void Turn(TBAEPlayer& p, float degrees) {
        // Zero degrees faces +z and 90 faces +x, hence sine for x and cosine for z. The target is
        // at his own height, so he turns without tilting.
        const float a = degrees * Mathf::Deg2Rad;
        p.LookAt(p.GetPosition() + Vector3(std::sin(a), 0, std::cos(a)) * 10.0f, false);
    }
};

TEST_F(TBE_BBPlayerThrowTagTest, TheTagMotionByFacingAndSide) {
    // For a runner bound for second, facings of 80 and 300 give the right-hand tag and 180 the
    // left-hand one. For a runner going back, 80 and 180 swap. The catcher has one tag motion of
    // his own: at 180, where the second baseman would tag left, he still plays it.
    const struct {
        SR fielder;
        float facing;
        RS runner;  // bound for the base: from the left; returning: not
        PMT motion;
    } cases[] = {
        {SR::eSR_SBMAN, 80.0f, RS::eRRE_TO_2B, PMT::ePMT_DI_BASECATCH_TAGR},
        {SR::eSR_SBMAN, 180.0f, RS::eRRE_TO_2B, PMT::ePMT_DI_BASECATCH_TAGL},
        {SR::eSR_SBMAN, 80.0f, RS::eRRE_BACK_TO_2B, PMT::ePMT_DI_BASECATCH_TAGL},
        {SR::eSR_SBMAN, 180.0f, RS::eRRE_BACK_TO_2B, PMT::ePMT_DI_BASECATCH_TAGR},
        {SR::eSR_SBMAN, 300.0f, RS::eRRE_TO_2B, PMT::ePMT_DI_BASECATCH_TAGR},
        {SR::eSR_CATCHER, 180.0f, RS::eRRE_TO_2B, PMT::ePMT_C_TAG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.fielder) + " " + std::to_string(c.facing) + " " + Enum<RS>::ToString(c.runner));
        Fresh();
        TBAEPlayer& f = F(c.fielder);
        Turn(f, c.facing);
        TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, c.runner, BasePos(BR::eBR_2BASE) + Vector3(0, 0, -3));
        // A command is set first so that its clearing can be seen. The message carries the cleared
        // value too, so the command has to be reset before the message is filled.
        f.NCommand(NC::eNC_DEF_BASE_REACHED);
        Brain(f).BaseTagStart(&r);
        EXPECT_EQ(f.NCommand(), NC::eNC_NONE);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].D.Get<TBE_THROW>().ePMotion, c.motion);
        EXPECT_EQ(next[0].eNotify, NC::eNC_NONE);
    }
}

TEST_F(TBE_BBPlayerThrowTagTest, TheTagWaitsForTheRunnerWhenHeHasTimeLeft) {
    const PMT tag = PMT::ePMT_DI_BASECATCH_TAGL;
    MotionLength(tag, 0.5f);
    // The fielder's facing is not set here, so either side's motion may be chosen. Giving both the
    // same length lets one value of m serve for both.
    MotionLength(PMT::ePMT_DI_BASECATCH_TAGR, 0.5f);
    // The time the runner has left, in tag motions: 1.0 s against a 0.5 s motion waits 0.25 s; 0.7 s
    // tags at once (0.7 - 0.75 < 0).
    const struct {
        // Counted in tag motions, the wait is this value minus 1.5. So 2.0 waits half a motion and
        // 1.6 a tenth, while 1.4 and 0.8 fall below zero and start the tag at once.
        float remain;
        M kind;
    } cases[] = {{2.0f, M::eTMSG_DEF_TAG_WAIT}, {1.6f, M::eTMSG_DEF_TAG_WAIT}, {1.4f, M::eTMSG_DEF_TAG_START},
                 {0.8f, M::eTMSG_DEF_TAG_START}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remain);
        Fresh();
        TBAEPlayer& sb = F(SR::eSR_SBMAN);
        TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE) + Vector3(0, 0, -3));
        const float m = Length(SR::eSR_SBMAN, tag);
        ASSERT_GT(m, 0.0f);
        r.MoveRemain(c.remain * m);
        Brain(sb).BaseTagStart(&r);
        const std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{c.kind});
        // The duration means different things by kind: for a wait it is the time until the tag
        // starts, for a start it is the length of the motion itself.
        const float expected = c.kind == M::eTMSG_DEF_TAG_WAIT ? c.remain * m - 1.5f * m : m;
        EXPECT_NEAR(next[0].fDur, expected, 1e-5f);
        const TBE_THROW payload = next[0].D.Get<TBE_THROW>();
        EXPECT_EQ(payload.RoleIndex, 0);
        EXPECT_EQ(payload.eTType, THROW_TYPE::eTT_NONE);
        // For a tag the distance field holds the motion's length in seconds, not a distance. That
        // is how the length gets through the wait to the start that follows.
        EXPECT_FLOAT_EQ(payload.fDistance, m);
        EXPECT_EQ(payload.eBSpeedType, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
        if (c.kind != M::eTMSG_DEF_TAG_WAIT) continue;
        // The wait ends in the tag's start, which plays the motion and ends when it is over.
        Enter(Brain(sb), next[0]);
        std::vector<TBEMessage> start = TakePending();
        ASSERT_EQ(Kinds(start), std::vector<M>{M::eTMSG_DEF_TAG_START});
        // The wait was entered at time 0, so its duration alone gives the start's time.
        EXPECT_EQ(start[0].tLine, SecondsToTimeLine(next[0].fDur));
        Enter(Brain(sb), start[0]);
        EXPECT_TRUE(sb.LAST_MOTION() == PMT::ePMT_DI_BASECATCH_TAGL || sb.LAST_MOTION() == PMT::ePMT_DI_BASECATCH_TAGR);
        const std::vector<TBEMessage> end = TakePending();
        ASSERT_EQ(Kinds(end), std::vector<M>{M::eTMSG_DEF_TAG_END});
        EXPECT_EQ(end[0].tLine, start[0].tLine + SecondsToTimeLine(m));
    }
}

TEST_F(TBE_BBPlayerThrowTagTest, ThrowStartsCarryTheirTargetMotionTypeAndDistance) {
    MotionLength(PMT::ePMT_DI_THROW_NORMAL, 1.1f);
    TBE_BBPlayer& ss = Brain(SR::eSR_SSMAN);
    // Set before the throw is scheduled, because the start message copies the command the thrower
    // holds at that moment.
    F(SR::eSR_SSMAN).NCommand(NC::eNC_DEF_REACHED);
    ss.ThrowStartMessage(PMT::ePMT_DI_THROW_NORMAL, SR::eSR_FBMAN, THROW_TYPE::eTT_BASE, 31.5f);
    ss.ThrowWaitMessage(PMT::ePMT_DI_THROW_NORMAL, SR::eSR_SBMAN, THROW_TYPE::eTT_WAIT, 12.0f, 0.4f);
    std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_DEF_THROW_START, M::eTMSG_DEF_THROW_WAIT}));
    // A throw start takes its duration from the thrower's motion, while a throw wait takes the 0.4
    // s it was given.
    EXPECT_FLOAT_EQ(next[0].fDur, Length(SR::eSR_SSMAN, PMT::ePMT_DI_THROW_NORMAL));
    EXPECT_FLOAT_EQ(next[1].fDur, 0.4f);
    EXPECT_EQ(next[0].eNotify, NC::eNC_DEF_REACHED);
    const TBE_THROW start = next[0].D.Get<TBE_THROW>();
    EXPECT_EQ(start.RoleIndex, 2);
    EXPECT_EQ(start.ePMotion, PMT::ePMT_DI_THROW_NORMAL);
    EXPECT_EQ(start.eTType, THROW_TYPE::eTT_BASE);
    EXPECT_FLOAT_EQ(start.fDistance, 31.5f);
    EXPECT_EQ(start.eBSpeedType, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    EXPECT_EQ(next[1].D.Get<TBE_THROW>().RoleIndex, 3);
    // The wait ends in the same throw's start, timed by its motion.
    Enter(ss, next[1]);
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_THROW_WAIT_END});
    // The wait's end, and not the wait itself, schedules the start. It falls at 400, the 0.4 s
    // wait counted from 0, and keeps the throw type it was first given.
    Enter(ss, next[0]);
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_THROW_START});
    EXPECT_EQ(next[0].tLine, 400);
    EXPECT_EQ(next[0].D.Get<TBE_THROW>().eTType, THROW_TYPE::eTT_WAIT);

    // A throw to a player is measured between the two and stops the receiver where he is.
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    Enter(Brain(cf), Msg(0, M::eTMSG_DEF_MOVE, 7, 4.0f, TBE_MOVE(cf.GetPosition(), Vector3(0, 0, 60), PR::ePR_RELAY)));
    cf.PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
    // Entering the move may schedule messages of its own. They are dropped here so that the next
    // list holds just what the throw adds.
    TakePending();
    ss.InitThrow2Player(SR::eSR_CFMAN);
    next = TakePending();
    ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_DEF_THROW_START, M::eTMSG_DEF_MOVE_STOP}));
    EXPECT_EQ(next[0].D.Get<TBE_THROW>().eTType, THROW_TYPE::eTT_PLAYER);
    // No distance is passed to this call, so it must come from where the two stand. Stopping the
    // receiver keeps that measure true while the ball is on its way.
    EXPECT_NEAR(next[0].D.Get<TBE_THROW>().fDistance, Vector3::Distance(F(SR::eSR_SSMAN).GetPosition(), cf.GetPosition()),
                1e-4f);
    EXPECT_EQ(next[1].RoleIndex, 7);
}

TEST_F(TBE_BBPlayerThrowTagTest, TheShortFollowThroughEndsWithTheThrowerCoveringHisNearestBase) {
    const PMT fin = PMT::ePMT_DI_THROW_NORMAL_END;
    MotionLength(fin, 0.7f);
    TBAEPlayer& tb = F(SR::eSR_TBMAN);
    // About 3.2 m from third, which makes it his nearest base and puts him closer than the
    // shortstop who has been given it.
    tb.SetPosition(BasePos(BR::eBR_3BASE) + Vector3(-1, 0, 3));
    // The shortstop covers third and is on his way there; the third baseman, nearer, takes it for
    // the tag.
    TBAEPlayer& ss = Cover(BR::eBR_3BASE, SR::eSR_SSMAN, false, 2.0f);
    Enter(Brain(ss), Msg(1000, M::eTMSG_DEF_MOVE, 5, 3.0f, TBE_MOVE(ss.GetPosition(), BasePos(BR::eBR_3BASE), PR::ePR_BASE3)));
    TakePending();
    TBE_TARGET target;
    target.ePMotion = fin;
    target.v3Target = BasePos(BR::eBR_1BASE);
    // The message lasts 0.15 of the follow-through, so its end comes well before the motion would
    // be over, and the thrower is free for his next task that much sooner.
    Enter(Brain(tb), Msg(1000, M::eTMSG_DEF_THROW_FIN, 4, 0.15f * Length(SR::eSR_TBMAN, fin), target));
    EXPECT_EQ(tb.LAST_MOTION(), fin);
    const TBEMessageList& done = Run();
    // The cover that follows may schedule more messages, so the first three are checked and the
    // rest left open.
    ASSERT_GE(done.size(), 3u);
    EXPECT_EQ(Kinds(std::vector<TBEMessage>{*done[0], *done[1], *done[2]}),
              (std::vector<M>{M::eTMSG_DEF_THROW_FIN_END, M::eTMSG_DEF_THROW_FINEND_WAIT,
                              M::eTMSG_DEF_THROW_FINEND_WAIT_END}));
    EXPECT_EQ(done[0]->tLine, 1000 + SecondsToTimeLine(0.15f * Length(SR::eSR_TBMAN, fin)));
    EXPECT_FLOAT_EQ(done[1]->fDur, 0.3f);
    EXPECT_EQ(done[2]->tLine, done[1]->tLine + 300);
    // The base has one cover man at a time: as the thrower takes it, the shortstop's base role has
    // to be cleared, or two fielders would count as covering third.
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_3BASE), &tb);
    EXPECT_EQ(ss.BaseRole(), BR::eBR_NONE);
}

TEST_F(TBE_BBPlayerThrowTagTest, AReceptionAwayFromTheBasesPlaysTheFollowUpThenDecides) {
    const PMT follow = PMT::ePMT_DI_CATCH_NORMAL_END;
    MotionLength(follow, 0.5f);
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    TBE_RECV recv;
    recv.ePMotion = follow;
    Enter(Brain(cf), Msg(2000, M::eTMSG_DEF_RECV, 7, 0.0f, recv));
    EXPECT_TRUE(cf.IsBallAttached());
    EXPECT_EQ(cf.LAST_MOTION(), follow);
    // The event goes out with a null argument, as it concerns the balls in play and not one
    // message.
    EXPECT_EQ(match.events, (std::vector<FakeTimelineMatch::Event>{
                                {static_cast<int32_t>(PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL), nullptr}}));
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_RECV_END});
    // The reception is over when the follow-up motion is: 2000 plus its length as this player
    // plays it.
    EXPECT_EQ(next[0].tLine, 2000 + SecondsToTimeLine(Length(SR::eSR_CFMAN, follow)));
}

TEST_F(TBE_BBPlayerThrowTagTest, AReceptionAtABaseTagsAnUnforcedRunnerComingIn) {
    TBAEPlayer& sb = Cover(BR::eBR_2BASE, SR::eSR_SBMAN, true);
    Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE) + Vector3(0, 0, -4));
    // Checks the setup and not the brain: if the runner were forced, touching the base would be
    // enough and no tag would be needed.
    ASSERT_FALSE(Runners().CalcforceOutBase(BR::eBR_2BASE));
    TBE_RECV recv;
    recv.bBasePlayer = true;
    recv.ePMotion = PMT::ePMT_DI_BASECATCH_1;
    Enter(Brain(sb), Msg(2000, M::eTMSG_DEF_RECV, 3, 0.0f, recv));
    EXPECT_TRUE(sb.IsBallAttached());
    // The tag takes the place of the usual end of the reception, so no such message may be pending
    // beside it.
    EXPECT_EQ(Kinds(TakePending()), std::vector<M>{M::eTMSG_DEF_TAG_START});
}

TEST_F(TBE_BBPlayerThrowTagTest, TheCoverManRunsInToTakeAMovingThrow) {
    const PMT ready = PMT::ePMT_DI_FORCEPLAY_READY;
    MotionStartDist(ready, 1.5f);
    TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, 1.0f);
    // Taken before the call, since the expected path is measured from where he stood when the
    // throw was made.
    const Vector3 from = fb.GetPosition(), base = BasePos(BR::eBR_1BASE);
    Defense().SetBallCatchPos(Vector3(5, 0.4f, 20));
    // An end of move left on the queue would cut into the new run, so the call has to remove it.
    // The check below finds the new move alone.
    Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(3000, M::eTMSG_DEF_MOVE_END, 2)));  // his: cancelled
    Brain(fb).RecvMovingThrow();
    EXPECT_EQ(fb.NCommand(), NC::eNC_FORCEPLAY_READY);
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_DEF_MOTION_MOVE});
    EXPECT_EQ(next[0].eNotify, NC::eNC_FORCEPLAY_READY);
    const TBE_MOTION_MOVE_SIM move = next[0].D.Get<TBE_MOTION_MOVE_SIM>();
    // He stops short of the base by the motion's start distance, because the motion covers the
    // last stretch. From 6 m away he would run 4.5 m and leave 1.5 m to the motion.
    const Vector3 stop = from + (base - from).normalized() * (Vector3::Distance(from, base) - 1.5f);
    EXPECT_TRUE(move.v3Start == from);
    EXPECT_TRUE(move.v3End == stop) << V(move.v3End);
    // The target is the base itself while the end point is 1.5 m before it, so the two must not be
    // swapped.
    EXPECT_TRUE(move.v3Target == base);
    EXPECT_TRUE(move.v3BallPos == Vector3(5, 0.4f, 20));
    EXPECT_EQ(move.ePMotion, ready);
    EXPECT_EQ(move.ePRole, PR::ePR_NONE);
    // The run is timed over the shortened path. The time to the base checked next is over the full
    // distance and so comes out longer.
    EXPECT_NEAR(next[0].fDur, fb.CalcRunTime(Vector3::Distance(from, stop)), 1e-5f);
    // His time to the base is his run to it.
    EXPECT_NEAR(Brain(fb).CalcBaseManReachRemainTime(), fb.CalcRunTime(Vector3::Distance(from, base)), 1e-5f);
}

TEST_F(TBE_BBPlayerThrowTagTest, TheThrowIsDecidedAgainAfterTheDelay) {
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    // Locked first, so that the last check can show the lock being released by the end of the
    // action.
    ss.LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
    Brain(ss).DefNextThrowCalc(0.75f);
    // Called straight after the delayed decision is scheduled, this posts its own notice at once,
    // which is why the first one comes before the delay has ended. The second comes from the
    // decision itself.
    Brain(ss).RecvFinAction();
    const TBEMessageList& done = Run();
    // With nothing to throw at, the decision ends his action.
    ASSERT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_DEF_NEXT_THROW_CALC, M::eTMSG_NOTIFY_DEF_RECV_FIN_ACTION,
                                           M::eTMSG_DEF_NEXT_THROW_CALC_END, M::eTMSG_NOTIFY_DEF_RECV_FIN_ACTION}));
    EXPECT_EQ(done[1]->RoleIndex, 5);
    // The delay of 0.75 s counted from time 0.
    EXPECT_EQ(done[2]->tLine, 750);
    EXPECT_EQ(ss.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
}

}  // namespace
}  // namespace ballpark::test
