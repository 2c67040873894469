// The timeline brain of the batter and the runners: the advance decision near a base and its
// notice times, the curve spans of rounding runs, the fly-lead turn-backs, arrivals (a tag at the
// base, scoring and the walk off), the fly-ball lead, the tag-up, the steal start, the stop at the
// inning's end and the lead return.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/timeline/TimelineTime.h"
#include "presentation/TestStadium.h"
#include "support/match/TimelineBrainFixture.h"
#include "tables/RuleTypes.h"

namespace ballpark::test {
namespace {

using M = TBE_MSG;
using SR = SIPLAYER_ROLE;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;

// A runner's role index is 9 plus his slot: 9 for the batter, 10, 11 and 12 for the runners who
// started on first, second and third. The slot keeps telling where he started while RUN_STATE
// changes.
class TBE_BBPlayerRunnerTest : public TimelineBrainFixture {
protected:
    void SetUp() override {
        TimelineBrainFixture::SetUp();
        // The two dugouts lie on opposite sides, so the end point of a jog shows which one was
        // chosen.
        positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_DUGOUT_1ST)] = Vector3(30, 0, -5);
        positions.m_PositionList[static_cast<int>(OBJECT_POSITION::eOP_DUGOUT_3ST)] = Vector3(-30, 0, -5);
    }
    // An infielder has the ball coming to him long after: every runner holds at his next base.
    void InfielderCatchesLate() {
        Defense().CatchPlayer(&F(SR::eSR_SSMAN));
        Defense().AICOMMAND(AI_COMMAND::eAC_MID_GROUND_CATCH_RUN);
        // In seconds, so the catch lies far beyond the few seconds of the runs here and the
        // decision falls before it.
        Defense().BALL_REACHTIME(100.0f);
    }
    // The final list is in time order: nothing was scheduled before the time line being processed.
    static void ExpectInTimeOrder(const TBEMessageList& list) {
        // Equal times are allowed, as several messages may fall in the same millisecond. The
        // ASSERT stops at the first pair out of order but leaves only this helper, not the calling
        // test.
        for (size_t i = 1; i < list.size(); ++i)
            ASSERT_LE(list[i - 1]->tLine, list[i]->tLine) << i << " " << Enum<M>::ToString(list[i]->eTMsg);
    }
};

// The notice comes 6.2 units before the base. For 30 units in 4 s that is 1000 + 3173.3, cut to
// 4173; for 5 units the share is negative, and the notice is held at the start of the run.
TEST_F(TBE_BBPlayerRunnerTest, TheAdvanceNoticeFallsShortOfTheBaseAndNeverBeforeTheRun) {
    InfielderCatchesLate();
    HitterMotionLength(PMT::ePMT_R_SLIDING_1, 1.0f);
    const struct {
        float dist, dur;
        int32_t notice;
    } cases[] = {
        {30.0f, 4.0f, 4173},  // 1000 + (1 - 6.2 / 30) x 4000
        {12.4f, 2.0f, 2000},  // half-way
        {5.0f, 1.0f, 1000},   // shorter than 6.2: at once, not back-dated to 760
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dist);
        Fresh();
        // Set in each round after Fresh(), so that the runner's decision does not depend on what
        // the fixture keeps between rounds.
        InfielderCatchesLate();
        TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_1BASE));
        // The path is an artificial straight line whose length alone matters for the notice. Which
        // base he ends on follows from his state, so he still ends on second.
        const Vector3 from(0, 0, 0), to(c.dist, 0, 0);
        Recorder().PushMessage(std::make_unique<TBEMessage>(
            Msg(1000, M::eTMSG_BASE_RUN, 10, c.dur, TBE_MOVE(from, to, PROCESS_ROLE::ePR_NONE))));
        const TBEMessageList& done = Run();
        ExpectInTimeOrder(done);
        const TBEMessage* notice = Find(done, M::eTMSG_NOTIFY_BRUN_CALC);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->tLine, c.notice);
        EXPECT_TRUE(notice->D.MoveEnd().Equals(to));
        // He holds: the run ends 0.58 of his slide after the notice, on second base.
        const TBEMessage* end = Find(done, M::eTMSG_BASE_RUN_END);
        ASSERT_NE(end, nullptr);
        EXPECT_NE(Find(done, M::eTMSG_NOTIFY_BRUN_MOTIOMN_END), nullptr);
        // The slide is 1.0 s long, so 0.58 of it is 580 ms: the first case ends at 4173 + 580 =
        // 4753, before the planned end of the run at 5000.
        EXPECT_EQ(end->tLine, c.notice + 580);
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
        // No decision to go on may be left over, or the next base-run end would send him toward
        // third.
        EXPECT_FALSE(Brain(r).ADVANCE());
        // Cleared after the last use of notice and end, which point into the recorder's list.
        Recorder().Clear();
    }
}

TEST_F(TBE_BBPlayerRunnerTest, ARunnerWhoScoresWaitsOnHomePlateAndJogsToHisDugout) {
    HitterMotionLength(PMT::ePMT_R_SLIDING_1, 1.0f);
    // No catch player: a runner heading home still answers with the end of his run.
    TBAEPlayer& r = Runner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, BasePos(BR::eBR_3BASE));
    const Vector3 third = BasePos(BR::eBR_3BASE), home = BasePos(BR::eBR_HOME_BASE);
    Recorder().PushMessage(std::make_unique<TBEMessage>(
        Msg(0, M::eTMSG_BASE_RUN, 12, 4.0f, TBE_MOVE(third, home, PROCESS_ROLE::ePR_NONE))));
    const TBEMessageList& done = Run();
    // The lookup gives -1 for a kind that was not scheduled; as valid times are not negative, one
    // comparison covers both time and absence.
    const auto at = [&](M kind) { return Find(done, kind) ? Find(done, kind)->tLine : -1; };
    // The distance is taken from the real bases, so the expectation follows the field's layout;
    // the run starts at 0 and lasts 4 s.
    const int32_t notice = SecondsToTimeLine((1.0f - 6.2f / Vector3::Distance(third, home)) * 4.0f);
    EXPECT_EQ(at(M::eTMSG_NOTIFY_BRUN_CALC), notice);
    // At home there is no further base, so the notice leads to the end of the run and not to an
    // advance.
    EXPECT_EQ(at(M::eTMSG_NOTIFY_BRUN_MOTIOMN_ADVANCE), -1);
    EXPECT_EQ(at(M::eTMSG_BASE_RUN_END), notice + 580);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_HOME);
    EXPECT_EQ(at(M::eTMSG_NOTIFY_RUNNER_HOME_IN), notice + 580);
    // Scoring and the start of the wait share the time of arrival; only the jog is put off, by the
    // 2500 ms of the wait.
    EXPECT_EQ(at(M::eTMSG_RUNNER_BASE_WIAT), notice + 580);
    EXPECT_EQ(at(M::eTMSG_RUNNER_BASE_WIAT_END), notice + 580 + 2500);
    // The visitors bat in the top of the first: off to the third-base dugout at a jog.
    const TBEMessage* jog = Find(done, M::eTMSG_RUNNER_SLOW_RUN);
    ASSERT_NE(jog, nullptr);
    EXPECT_EQ(jog->tLine, notice + 580 + 2500);
    EXPECT_TRUE(jog->D.MoveEnd().Equals(Vector3(-30, 0, -5)));
    // The jog takes 27 s for 100 units, so its duration depends on the way to the dugout and is
    // not a fixed time.
    EXPECT_FLOAT_EQ(jog->fDur, Vector3::Distance(home, Vector3(-30, 0, -5)) * 0.01f * 27.0f);
}

TEST_F(TBE_BBPlayerRunnerTest, ARunnerReachingABaseWhoseCoverHasTaggedIsOut) {
    TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE));
    TBAEPlayer& cover = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    // The fielder who covers the base carries the completed tag as his notify command; the runner
    // finds it there when he arrives.
    cover.NCommand(NOTIFY_COMMAND::eNC_TAG_COMPLETE);
    // He has already decided to go on. The tag has to win over that decision, otherwise an out
    // runner would start for third.
    Brain(r).Advance(true);
    Enter(Brain(r), Msg(2000, M::eTMSG_BASE_RUN_END, 10, 0.0f,
                        TBE_MOVE(BasePos(BR::eBR_1BASE), BasePos(BR::eBR_2BASE), PROCESS_ROLE::ePR_NONE)));
    // The role itself is changed to the out role, which is what makes later messages to him have
    // no effect.
    EXPECT_EQ(r.PLAYER_ROLE(), SR::eSR_OUTER);
    const std::vector<TBEMessage> next = TakePending();
    EXPECT_EQ(Kinds(next), std::vector<M>{M::eTMSG_NOTIFY_RUNNER_OUT});
    // A player put out does nothing at a later base-run end.
    Enter(Brain(r), Msg(2100, M::eTMSG_BASE_RUN_END, 10, 0.0f, TBE_MOVE({}, Vector3(5, 0, 5), PROCESS_ROLE::ePR_NONE)));
    EXPECT_TRUE(TakePending().empty());
    EXPECT_FALSE(r.GetPosition().Equals(Vector3(5, 0, 5)));
}

// The spans depend on slot and state together. A run to the first base after his starting base
// uses -0.5 and 5, a run beyond it uses 4 and 4; so a batter bound for second differs from a
// runner from first bound for second.
TEST_F(TBE_BBPlayerRunnerTest, CurveSpansOfARoundingRun) {
    const struct {
        RT slot;
        RS state;
        float d1, d2;
    } cases[] = {
        {RT::eRT_BATTER, RS::eRRE_TO_1B, -0.5f, 5.0f},     {RT::eRT_BATTER, RS::eRRE_TO_2B, 4.0f, 4.0f},
        {RT::eRT_BATTER, RS::eRRE_TO_HOME, 4.0f, 4.0f},    {RT::eRT_1ST_BASE, RS::eRRE_TO_2B, -0.5f, 5.0f},
        {RT::eRT_1ST_BASE, RS::eRRE_TO_3B, 4.0f, 4.0f},    {RT::eRT_2ST_BASE, RS::eRRE_TO_3B, -0.5f, 5.0f},
        {RT::eRT_2ST_BASE, RS::eRRE_TO_HOME, 4.0f, 4.0f},  {RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, -0.5f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RT>::ToString(c.slot) + " " + Enum<RS>::ToString(c.state));
        Fresh();
        // The points are 20 units apart on a line along z, so the duration can be checked as 20 x
        // 0.01 x pace. They are no bases, which shows that the spans come from the state and not
        // from the place.
        const Vector3 from(3, 0, 4), to(3, 0, 24);
        TBAEPlayer& r = Runner(c.slot, c.state, from);
        Brain(r).BaseRunRound(to);
        const std::vector<TBEMessage> next = TakePending();
        // The curve has to be built before the run that follows it, so the order of the two
        // messages matters as much as their presence.
        ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_BUILD_MOVE_SPLINE, M::eTMSG_BASE_ROUND_RUN}));
        const TBE_ROUND_MOVE curve = next[0].D.Get<TBE_ROUND_MOVE>();
        EXPECT_EQ(curve.fDelta1, c.d1);
        EXPECT_EQ(curve.fDelta2, c.d2);
        EXPECT_FALSE(curve.bLeft);
        EXPECT_TRUE(curve.v3Start.Equals(from) && curve.v3End.Equals(to));
        EXPECT_FLOAT_EQ(next[1].fDur, 20.0f * 0.01f * kRunnerPace);
        EXPECT_EQ(next[1].RoleIndex, 9 + static_cast<int32_t>(c.slot));
    }
}

// Turning back has two steps: the turn's start sets the returning state and the look, and its end
// schedules the run back. A runner who never left his base keeps his state.
TEST_F(TBE_BBPlayerRunnerTest, TurningBackFromAFlyBallLead) {
    const Vector3 first = BasePos(BR::eBR_1BASE), second = BasePos(BR::eBR_2BASE), third = BasePos(BR::eBR_3BASE),
                  home = BasePos(BR::eBR_HOME_BASE);
    const struct {
        RT slot;
        RS state, back;
        Vector3 away;  // the direction he looks, off the base path
        Vector3 runTo;
    } cases[] = {
        {RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, RS::eRRE_BACK_TO_3B, home - first, third},
        {RT::eRT_2ST_BASE, RS::eRRE_TO_3B, RS::eRRE_BACK_TO_2B, second - first, second},
        {RT::eRT_1ST_BASE, RS::eRRE_TO_2B, RS::eRRE_BACK_TO_1B, second - third, first},
        {RT::eRT_1ST_BASE, RS::eRRE_1B, RS::eRRE_1B, Vector3::zero(), Vector3::zero()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.state));
        Fresh();
        const Vector3 at(2, 0, 30);
        TBAEPlayer& r = Runner(c.slot, c.state, at);
        const int32_t slot = 9 + static_cast<int32_t>(c.slot);
        // An older message of the same runner is left waiting at 3000, so that its removal by the
        // turn can be seen.
        Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(3000, M::eTMSG_RUN_STEALBASE_WAIT, slot)));  // his
        Brain(r).FlyLeadTurnStart();
        std::vector<TBEMessage> next = TakePending();
        ASSERT_EQ(Kinds(next), (std::vector<M>{M::eTMSG_FLYLEAD_TURN_START, M::eTMSG_RUN_STEALBASE_WAIT}));
        // TakePending has emptied the recorder, so the steal wait must be put back. Without this
        // the check that the turn removes it would pass for nothing.
        Recorder().PushMessage(std::make_unique<TBEMessage>(next[1]));  // still pending when he turns
        Enter(Brain(r), next[0]);
        EXPECT_EQ(r.RUN_STATE(), c.back);
        const Vector3 look = c.away == Vector3::zero() ? (Vector3::zero() - at) : c.away;
        EXPECT_TRUE(r.GetForward() == look.normalized()) << V(r.GetForward());
        next = TakePending();  // his pending messages were removed; the turn's end follows
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_FLYLEAD_TURN_END});
        // The returning state travels with the turn's end, so the run back is chosen from the
        // message and not worked out again.
        EXPECT_EQ(next[0].D.Get<TBE_RSTATE>().eRState, c.back);
        Enter(Brain(r), next[0]);
        next = TakePending();
        ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_BASE_RUN});
        EXPECT_TRUE(next[0].D.MoveEnd().Equals(c.runTo)) << V(next[0].D.MoveEnd());
    }
}

// The lead is a full chain of cast, run, stop and wait, but covers a single unit. The run state
// already names the next base although he stays close to his own.
TEST_F(TBE_BBPlayerRunnerTest, AFlyBallLeadGoesOneUnitTowardTheNextBase) {
    TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    r.PSTATUS(PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD);
    r.NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    Brain(r).BuildMessage(0);
    // Unlike the steal or the lead return, building the messages does not use this status up.
    EXPECT_EQ(r.PSTATUS(), PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD);  // kept
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
    const TBEMessageList& done = Run();
    EXPECT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_FLYLEAD_CAST, M::eTMSG_FLYLEAD_CASTEND, M::eTMSG_FLYLEAD_RUN,
                                           M::eTMSG_FLYLEAD_STOP, M::eTMSG_FLYLEAD_WAIT}));
    const TBE_MOVE run = Find(done, M::eTMSG_FLYLEAD_RUN)->D.Get<TBE_MOVE>();
    // The start is read from the message, since the step is counted from where the run begins and
    // not from the base. Normalizing the way to second gives exactly one unit.
    const Vector3 expected = run.v3Start + (BasePos(BR::eBR_2BASE) - run.v3Start).normalized();
    EXPECT_TRUE(run.v3End.Equals(expected)) << V(run.v3End);
    EXPECT_TRUE(r.GetPosition().Equals(expected));
    // The advance command set above must be gone once the lead is over, so that it cannot act on a
    // later message.
    EXPECT_EQ(r.NCommand(), NOTIFY_COMMAND::eNC_NONE);
}

TEST_F(TBE_BBPlayerRunnerTest, ATagUpLeavesTheBaseWithTheRetouchNotice) {
    TBAEPlayer& r = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE));
    // He is registered on third explicitly, so that the empty slot after the start shows that
    // leaving the base gave it up.
    Runners().RegistBaseRunner(&r, RT::eRT_3ST_BASE);
    HitterMotionLength(PMT::ePMT_R_RUN_CAST_R, 0.4f);
    // The state, the notify command and the motion change at once in this call; only the run
    // itself is left to a message, after the cast of 0.4 s.
    Brain(r).RetouchStart();
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_HOME);
    EXPECT_EQ(r.NCommand(), NOTIFY_COMMAND::eNC_RUNNER_REOUTCH);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_3ST_BASE), nullptr);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN_CAST_R);
    const std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_BASE_RUN_CAST});
    EXPECT_FLOAT_EQ(next[0].fDur, 0.4f);
}

// The start needs two steps: the status builds a wait message, and handling that message puts the
// runner into the wait. ActiveStealBase answers true only to a runner in that wait.
TEST_F(TBE_BBPlayerRunnerTest, AStealStartsOnlyFromTheStealWait) {
    TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    // The second runner never enters the wait. He shows that the steal call leaves him on his base
    // and reports false.
    TBAEPlayer& other = Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BR::eBR_2BASE));
    r.PSTATUS(PLAYER_STATUS::ePS_RUNNER_STEAL_BASE);
    Brain(r).BuildMessage(100);
    EXPECT_EQ(r.PSTATUS(), PLAYER_STATUS::ePS_NONE);
    std::vector<TBEMessage> next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_RUN_STEALBASE_WAIT});
    EXPECT_EQ(next[0].tLine, 100);
    Enter(Brain(r), next[0]);
    EXPECT_TRUE(Brain(r).ActiveStealBase(700));
    EXPECT_FALSE(Brain(other).ActiveStealBase(700));
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
    EXPECT_EQ(other.RUN_STATE(), RS::eRRE_2B);
    next = TakePending();
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_BASE_RUN_CAST});
    // The run's cast takes the time handed to ActiveStealBase, 700, and not that of the wait at
    // 100.
    EXPECT_EQ(next[0].tLine, 700);
}

TEST_F(TBE_BBPlayerRunnerTest, TheInningEndStopsOnlyARunningRunner) {
    HitterMotionLength(PMT::ePMT_R_FINISH_OUT, 0.8f);
    TBAEPlayer& standing = Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BR::eBR_2BASE));
    // This runner stands on his base, so the inning's end has nothing to stop and schedules
    // nothing.
    Brain(standing).RunnerInningEnd();
    EXPECT_TRUE(TakePending().empty());

    TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_1BASE));
    // The run is entered first because it also schedules the advance notice. That notice has to
    // disappear, or a stopped runner would still decide about the next base.
    Enter(Brain(r), Msg(500, M::eTMSG_BASE_RUN, 10, 3.0f,
                        TBE_MOVE(BasePos(BR::eBR_1BASE), BasePos(BR::eBR_2BASE), PROCESS_ROLE::ePR_NONE)));
    Brain(r).RunnerInningEnd();
    const std::vector<TBEMessage> next = TakePending();  // the advance notice is gone
    ASSERT_EQ(Kinds(next), std::vector<M>{M::eTMSG_BASE_RUN_STOP});
    // The stop lasts as long as the finishing motion, not as long as the rest of the 3 s run.
    EXPECT_FLOAT_EQ(next[0].fDur, 0.8f);
}

TEST_F(TBE_BBPlayerRunnerTest, ALeadReturnEndsOnTheBaseFacingTheBaseBehind) {
    HitterMotionLength(PMT::ePMT_R_RUN_CAST_L, 0.5f);
    HitterMotionLength(PMT::ePMT_R_LEAD_RETURN, 1.0f);
    // The lead lies off the straight line between the bases, so the final position has to come
    // from the base itself and not from a step back along the path.
    const Vector3 lead = BasePos(BR::eBR_2BASE) + Vector3(-3, 0, -1);
    TBAEPlayer& r = Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, lead);
    // The command is set to see how far it travels: the first message takes it along, the ones
    // scheduled from it do not.
    r.NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    r.PSTATUS(PLAYER_STATUS::ePS_RUNNER_LEAD_RETURN);
    Brain(r).BuildMessage(0);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_BACK_TO_2B);
    const TBEMessageList& done = Run();
    ASSERT_EQ(Kinds(done), (std::vector<M>{M::eTMSG_LEAD_BACK_START, M::eTMSG_LEAD_BACK, M::eTMSG_LEAD_BACK_END}));
    EXPECT_EQ(done[0]->eNotify, NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
    EXPECT_EQ(done[1]->eNotify, NOTIFY_COMMAND::eNC_NONE);  // the follow-ups carry none
    // The cast of 0.5 s puts the way back at 500, and its 0.3 s puts the end at 800.
    EXPECT_EQ(done[1]->tLine, 500);
    EXPECT_FLOAT_EQ(done[1]->fDur, 0.3f);
    EXPECT_EQ(done[2]->tLine, 800);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
    EXPECT_TRUE(r.GetPosition().Equals(BasePos(BR::eBR_2BASE)));
    // On second he looks toward first, the base he came from, so the direction is base behind
    // minus own base.
    EXPECT_TRUE(r.GetForward() == (BasePos(BR::eBR_1BASE) - BasePos(BR::eBR_2BASE)).normalized()) << V(r.GetForward());
}

TEST_F(TBE_BBPlayerRunnerTest, AMessageThatWouldBeBackDatedStartsNowAndLastsNothing) {
    // Handled at 5000: a wait of -3 s on home plate and a wait of -1 s of a fielder.
    TBAEPlayer& r = Runner(RT::eRT_3ST_BASE, RS::eRRE_HOME, BasePos(BR::eBR_HOME_BASE));
    TBE_MOVE wait;
    // The wait's length in seconds travels in the x of the start vector. Unchecked, -3 would put
    // the end at 5000 - 3000 = 2000, before the time being handled.
    wait.v3Start.x = -3.0f;
    Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(5000, M::eTMSG_RUNNER_BASE_WIAT, 12, 0.0f, wait)));
    Recorder().PushMessage(std::make_unique<TBEMessage>(Msg(5000, M::eTMSG_NONE, 0)));
    // The handler of role 0 is replaced, so the fielder's wait is requested while the recorder is
    // processing 5000. Called before Run(), it would not meet the time line it must not fall
    // behind.
    match.brains[0] = [&](TBEMessage&) { Brain(SR::eSR_CFMAN).DefenderWaitTime(-1.0f); };
    match.brains[7] = nullptr;
    const TBEMessageList& done = Run();
    ExpectInTimeOrder(done);
    const TBEMessage* end = Find(done, M::eTMSG_RUNNER_BASE_WIAT_END);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->tLine, 5000);
    const TBEMessage* fielder = Find(done, M::eTMSG_DEF_WAIT_TIME);
    ASSERT_NE(fielder, nullptr);
    EXPECT_EQ(fielder->tLine, 5000);
    // The start is moved up and the length is cut to zero as well; a negative duration would put
    // the end of the wait before its start.
    EXPECT_EQ(fielder->fDur, 0.0f);
    (void)r;
}

// ---- the advance decision at a base

class RunnerAdvanceTest : public TBE_BBPlayerRunnerTest {
protected:
    // A thrown ball from short right toward second base; its place at 3000 ms is known to the cases.
    void SetUp() override {
        TBE_BBPlayerRunnerTest::SetUp();
        // The ball physics keep class-wide values, so they are reset before the ball is built, and
        // the stadium is set up before the flight is worked out.
        BBMath::ResetClassValues();
        TestStadium::Build();
        ball.Initialize();
        ball.BLHDegree(8.0f);
        ball.BLRDegree(-30.0f);
        ball.BHitPos(Vector3(20, 1.5f, 60));
        ball.BForce(28.0f * BBMath::cfBallMass);
        ball.BuildBall(true, BBMath::BALL_RATE());
        // The flight starts at 2500 on the time line, so the 3000 used by the cases is 500 ms into
        // it.
        ball.CREATE_TIME_4SIMUL(2500);
    }
    BBThrowBall ball;
};

// Rows differ from a neighbour in as few conditions as possible, so a failing row points at one
// rule: the catcher's kind, the holder's distance, the receiver's cover of the base, the ball's
// distance from him, or a runner ahead.
TEST_F(RunnerAdvanceTest, CasesOfTheDecision) {
    enum class Catch { eNone, eInfielder, eOutfielder };
    struct Case {
        const char* name;
        RS state;          // of the deciding runner, bound for third unless said
        int32_t t;         // the catch is at 2000
        Catch catcher;
        bool ahead;        // a runner ahead of him, bound for home without having decided
        std::function<void()> setup;
        bool go;
    };
    // These helpers return closures that run later, inside the loop. Role and distance are
    // captured by value because the helper's arguments are gone by then; only the fixture is
    // reached through this.
    const auto holds = [this](SR role, float dist) {
        return [this, role, dist] {
            TBAEPlayer& c = F(role);
            // Home is the origin, so dist on the z axis is the distance from home. The rows with
            // 120 and 90 lie on either side of the limit at which a held ball lets him go.
            c.SetPosition(Vector3(0, 0, dist));
            c.IsBallAttached(true);
        };
    };
    const auto thrown = [this](bool inFlight, SR receiver, bool receiverCovers, float ballDist) {
        return [=, this] {
            Defense().LAST_THROWPLAYER(&F(SR::eSR_LFMAN));
            TBAEPlayer& rc = F(receiver);
            Defense().LAST_RECVPLAYER(&rc);
            // The receiver counts as a cover man when he is registered on second; that alone turns
            // the row with 40 units from going to holding.
            if (receiverCovers) Bases().RegistBasePlayer(BR::eBR_2BASE, &rc);
            match.throwBallExist = inFlight;
            match.throwBall = &ball;
            // The receiver is placed relative to the ball's own position at 3000, the time the
            // case asks about. The gap is therefore exactly ballDist, whatever path the flight
            // takes; 40 lets the runner go and 10 does not.
            const Vector3 at = ball.GetPosition(int32_t{3000});
            rc.SetPosition(at + Vector3(ballDist, 0, 0));
        };
    };
    // With a runner ahead what counts is who has the ball after the throw: nobody yet or an
    // outfielder lets him go on, an infielder stops him.
    const auto relay = [this](bool throwerHolds, bool receiverHolds, SR receiver) {
        return [=, this] {
            TBAEPlayer& th = F(SR::eSR_LFMAN);
            TBAEPlayer& rc = F(receiver);
            Defense().LAST_THROWPLAYER(&th);
            Defense().LAST_RECVPLAYER(&rc);
            th.IsBallAttached(throwerHolds);
            rc.IsBallAttached(receiverHolds);
        };
    };
    const auto none = [] {};
    const Case cases[] = {
        {"no catch player", RS::eRRE_TO_3B, 1000, Catch::eNone, false, none, true},
        {"before an infielder's catch", RS::eRRE_TO_3B, 1000, Catch::eInfielder, false, none, false},
        {"before the catch, heading home", RS::eRRE_TO_HOME, 1000, Catch::eOutfielder, false, none, false},
        {"outfielder holds it 120 from home", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false,
         holds(SR::eSR_LFMAN, 120.0f), true},
        {"outfielder holds it 90 from home", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false,
         holds(SR::eSR_LFMAN, 90.0f), false},
        {"infielder holds it", RS::eRRE_TO_3B, 3000, Catch::eInfielder, false, holds(SR::eSR_SSMAN, 120.0f), false},
        {"nobody holds it, nobody threw", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false, none, false},
        {"in flight to a cover man", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false,
         thrown(true, SR::eSR_SBMAN, true, 40.0f), false},
        {"in flight, 40 from its receiver", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false,
         thrown(true, SR::eSR_SBMAN, false, 40.0f), true},
        {"in flight, 40 from its receiver, bound for second", RS::eRRE_TO_2B, 3000, Catch::eOutfielder, false,
         thrown(true, SR::eSR_SBMAN, false, 40.0f), false},
        {"in flight, 10 from its receiver", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, false,
         thrown(true, SR::eSR_SBMAN, false, 10.0f), false},
        {"ahead, in flight to a cover man", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true,
         thrown(true, SR::eSR_SBMAN, true, 40.0f), false},
        {"ahead, in flight, 40 from its receiver", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true,
         thrown(true, SR::eSR_SBMAN, false, 40.0f), true},
        {"ahead, the infield thrower still holds it", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true,
         [this] {
             // The thrower is changed to the shortstop and keeps the ball, so the throw has not
             // left the infield and the runner holds.
             Defense().LAST_THROWPLAYER(&F(SR::eSR_SSMAN));
             F(SR::eSR_SSMAN).IsBallAttached(true);
         },
         false},
        {"ahead, thrown and not yet caught", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true,
         relay(false, false, SR::eSR_SSMAN), true},
        {"ahead, an infielder has it", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true, relay(false, true, SR::eSR_SSMAN),
         false},
        {"ahead, an outfielder has it", RS::eRRE_TO_3B, 3000, Catch::eOutfielder, true,
         relay(false, true, SR::eSR_CFMAN), true},
        {"ahead, an outfielder has it, bound for second", RS::eRRE_TO_2B, 3000, Catch::eOutfielder, true,
         relay(false, true, SR::eSR_CFMAN), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The in-flight rows set these two on the match, so they are put back in each round;
        // otherwise the next row would still see a ball in the air.
        match.throwBallExist = false;
        match.throwBall = nullptr;
        if (c.catcher != Catch::eNone) {
            Defense().CatchPlayer(&F(c.catcher == Catch::eInfielder ? SR::eSR_SSMAN : SR::eSR_LFMAN));
            Defense().AICOMMAND(AI_COMMAND::eAC_FLY_CATCH_RUN);
            // Two seconds put the catch at 2000, so the rows at 1000 ask before it and the rows at
            // 3000 after it.
            Defense().BALL_REACHTIME(2.0f);
        }
        const bool toSecond = c.state == RS::eRRE_TO_2B;
        // The slot follows the target base: bound for second he started on first, bound for third
        // he started on second. The runner ahead is then one slot further on.
        TBAEPlayer& r = Runner(toSecond ? RT::eRT_1ST_BASE : RT::eRT_2ST_BASE, c.state, Vector3(-10, 0, 30));
        if (c.ahead) Runner(toSecond ? RT::eRT_2ST_BASE : RT::eRT_3ST_BASE, toSecond ? RS::eRRE_TO_3B : RS::eRRE_TO_HOME,
                            Vector3(-15, 0, 10));
        // Called last, after Fresh() and after the catch player is set, because a setup changes
        // players and defence that the earlier lines would otherwise overwrite.
        c.setup();
        EXPECT_EQ(Brain(r).CalcRunnerAdvance2(c.t), c.go);
    }
}

}  // namespace
}  // namespace ballpark::test

namespace ballpark::test {
namespace {

// His own decision is made in each case; what differs is the runner ahead. He goes on when nobody
// is there or that runner goes on as well, and stays on second when third is taken.
TEST_F(TBE_BBPlayerRunnerTest, ARunnerWhoDecidedGoesOnOnlyBehindARunnerWhoGoesOnToo) {
    const struct {
        const char* name;
        RS ahead;        // the runner ahead, on or bound for third
        bool aheadGoes;  // his own decision
        bool goesOn;
    } cases[] = {
        {"nobody ahead", RS::eRRE_NONE, false, true},
        {"the runner ahead goes on", RS::eRRE_TO_3B, true, true},
        {"the runner ahead stopped", RS::eRRE_3B, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        InfielderCatchesLate();
        // He already stands on second while his state still says he is bound for it, as at the
        // moment of arrival.
        TBAEPlayer& r = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE));
        if (c.ahead != RS::eRRE_NONE) {
            TBAEPlayer& n = Runner(RT::eRT_2ST_BASE, c.ahead, BasePos(BR::eBR_3BASE));
            Brain(n).Advance(c.aheadGoes);
            // He has left second: the base is free; standing on third, he holds it.
            Runners().ClearBaseRunner(&n, RT::eRT_2ST_BASE);
            // Only a runner who stopped on third takes its slot. One who goes on is left
            // unregistered, so third stays free for the runner behind.
            if (c.ahead == RS::eRRE_3B) Runners().RegistBaseRunner(&n, RT::eRT_3ST_BASE);
        }
        Brain(r).Advance(true);
        Enter(Brain(r), Msg(3000, M::eTMSG_BASE_RUN_END, 10, 0.0f,
                            TBE_MOVE(BasePos(BR::eBR_1BASE), BasePos(BR::eBR_2BASE), PROCESS_ROLE::ePR_NONE)));
        // The decision is used up at the base in both outcomes, so it cannot carry him past the
        // next base without a new one.
        EXPECT_FALSE(Brain(r).ADVANCE());
        EXPECT_EQ(r.RUN_STATE(), c.goesOn ? RS::eRRE_TO_3B : RS::eRRE_2B);
        const std::vector<TBEMessage> next = TakePending();
        const TBEMessage* run = Find(next, M::eTMSG_BASE_RUN);
        EXPECT_EQ(run != nullptr, c.goesOn);
        // The guard avoids reading a missing run in the case where he stays; its absence has been
        // checked just before.
        if (run) { EXPECT_TRUE(run->D.MoveEnd() == BasePos(BR::eBR_3BASE)); }
    }
}

}  // namespace
}  // namespace ballpark::test
