// The status-end transitions of the batter's and the runner's statuses: what each finished status
// queues or does, and the two that read the status replacing it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Console.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/PLAY_EVENT.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

using DT = TBE_DATA_TYPE;
using DR = DTEAM_RESULT;

// Fixture for what happens when a status ends. A test pushes a status by hand, lets it run out and
// reads what the transition queued, or updates the queue early so that another status replaces it.
// Fielder, defence result, run state, command and role are set beforehand, since the transitions
// read them at the end of the status and not when it is pushed.
class RunnerTransitionTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        // The jogs off the field take their target from these two slots of the position list, so
        // the tests can tell by the sign of x which dugout was chosen.
        positions.m_PositionList[5] = Vector3(30, 0, -5);   // the first-base dugout
        positions.m_PositionList[6] = Vector3(-30, 0, -5);  // the third-base dugout
        RunnerMotion(PMT::ePMT_R_RUN_CAST_R, 0.5f);
        // The third number is how far from the base the motion starts: 1.5 m for the quick return,
        // 1 m for the slow one. Only the distance beyond it has to be run.
        RunnerMotion(PMT::ePMT_R_LEAD_RETURN, 1.0f, 1.5f);
        RunnerMotion(PMT::ePMT_R_LEAD_RETURN_SLOW, 2.0f, 1.0f);
        RunnerMotion(PMT::ePMT_R_LEAD_SLIDING, 2.0f);
        RunnerMotion(PMT::ePMT_B_READY, 0.8f);
        // With an infielder on the ball a queued run is the plain, straight one. Tests that need a
        // curved run field the ball again with an outfielder.
        FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
    }

    // A status of the player's, pushed as a builder would; its payload still to be written.
    static TBAStatus& Push(TBAEPlayer& p, S id, float duration, DT type = DT::eTDT_NO_BODY) {
        std::unique_ptr<TBAStatus> s = PopStatusFromCache();
        s->m_eStatus = id;
        // The status starts at the present clock, so advancing the clock by its duration brings it
        // exactly to its end.
        s->m_fStartTime = Clock();
        s->SetDuration(duration);
        s->m_PlayerKey = p.PLAYER_KEY();
        s->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
        s->eDType = type;
        // The reference is taken before the move, since the pointer is empty afterwards. The brain
        // now owns the status, so the caller should write the payload straight away, before an
        // update can use the status up.
        TBAStatus& pushed = *s;
        Brain(p).PushStatus(std::move(s));
        return pushed;
    }
    static TBAStatus& PushMove(TBAEPlayer& p, S id, float duration, const Vector3& from, const Vector3& to) {
        TBAStatus& s = Push(p, id, duration, DT::eTDT_MOVE);
        s.D.Set(TBE_MOVE(from, to, PROCESS_ROLE::ePR_NONE));
        return s;
    }
    // Makes the queue current and runs the current status out: its transition has queued what follows.
    static void RunOut(TBAEPlayer& p) {
        // The order is essential: the duration can be read only once the pushed status is current,
        // and the end is noticed only by an update after the clock has moved. What the transition
        // queues is not made current here, so Queued shows the follow-on alone.
        Brain(p).UpdateStatusList();
        Tick(Duration(*Brain(p).CURR_TBA_STATUS()));
        Brain(p).UpdateAction();
    }
};

// ---------------------------------------------------------------- the batter

TEST_F(RunnerTransitionTest, TheSwingsEndSendsTheBatterToFirstByTheDefencesResult) {
    // When the swing ends, the defence's result is decisive: a foul makes him jog, a home run
    // starts the trot, and otherwise the fielder decides between the straight and the round run.
    // The last row never reaches the swing's end and must queue nothing.
    const struct {
        const char* name;
        DR result;
        SR fielder;
        bool outNext;
        std::vector<S> queued;
    } cases[] = {
        {"infield ball", DR::eDR_NORMAL, SR::eSR_SSMAN, false, {S::eTBA_BATTER_BASERUN}},
        {"outfield ball", DR::eDR_NORMAL, SR::eSR_CFMAN, false, {S::eTBA_BATTER_ROUND_BASERUN}},
        {"called foul", DR::eDR_CALL_FOUL_BALL, SR::eSR_SSMAN, false, {S::eTBA_SLOW_RUN}},
        {"home run", DR::eDR_HOME_RUN, SR::eSR_CFMAN, false, {S::eTBA_BATTER_HOMERUN_RUN}},
        {"replaced by the out motion", DR::eDR_NORMAL, SR::eSR_SSMAN, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldBall(c.fielder, Spot(c.fielder), 1.0f, BALL_RESULT::eBR_GROUND_RESULT);
        Defense().DR_RESULT(c.result);
        TBAEPlayer& b = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0));
        // Start and end of the swing differ, so the check below can tell that the run starts from
        // the end of the swing and not from where he stood before it.
        PushMove(b, S::eTBA_HIT_SWING, 0.5f, Vector3(0.8f, 0, 0), Vector3(1, 0, 0.5f));
        if (c.outNext) {
            // The first update makes the swing current. Only then can the out motion replace it,
            // and the swing's transition sees which status is taking over. Pushed together without
            // this update, the swing would not yet be the running status.
            Brain(b).UpdateStatusList();
            Push(b, S::eTBA_RUNNER_OUT_MOTION, 1.0f);
            Brain(b).UpdateStatusList();
            EXPECT_EQ(Brain(b).CURR_STATUS(), S::eTBA_RUNNER_OUT_MOTION);
            EXPECT_TRUE(Queued(b).empty());
            continue;
        }
        RunOut(b);
        EXPECT_EQ(Queued(b), c.queued);
        const TBAStatus& run = Last(b);
        if (run.m_eStatus != S::eTBA_SLOW_RUN) {
            EXPECT_EQ(run.D.MoveStart(), Vector3(1, 0, 0.5f));  // from the swing's end point
        }
        // Holds for the jog after a foul as well: its start is not checked, but it too ends on
        // first.
        EXPECT_EQ(run.D.MoveEnd(), BasePos(BR::eBR_1BASE));
    }
}

TEST_F(RunnerTransitionTest, TheBattersReadyAndHitEvents) {
    TBAEPlayer& b = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0));
    Push(b, S::eTBA_BATTER_READY_WAIT, 0.2f);
    RunOut(b);
    ASSERT_EQ(Queued(b), std::vector<S>{S::eTBA_BATTER_READY});
    // The 0.8 s come from the ready motion in SetUp. The motion is already playing while its
    // status is still queued.
    EXPECT_NEAR(Duration(Last(b)), 0.8f, 1e-5f);
    EXPECT_EQ(b.LAST_MOTION(), PMT::ePMT_B_READY);
    // In the bunt stance he stays in it.
    Brain(b).ClearAllStatus();
    // The bunt stance is recognised by the motion last played, so it has to be set before the wait
    // runs out.
    b.PlayAnimation(PMT::ePMT_B_BUNT_START, 0.0f);
    Push(b, S::eTBA_BATTER_READY_WAIT, 0.2f);
    RunOut(b);
    EXPECT_TRUE(Queued(b).empty());

    // The slash hit raises the same event as the normal hit, the bunt its own. The whole event
    // list is compared, so the ready waits above must not have raised any.
    for (S id : {S::eTBA_HIT_START, S::eTBA_SLASH_HIT, S::eTBA_BUNT_HIT_START}) {
        Push(b, id, 0.1f);
        RunOut(b);
    }
    EXPECT_EQ(EventIds(), (std::vector<int32_t>{static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BATTER_HIT_START),
                                                static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BATTER_HIT_START),
                                                static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BATTER_BUNT_HIT)}));
}

// ---------------------------------------------------------------- the run and its start

TEST_F(RunnerTransitionTest, TheEndOfARunReachesTheBaseUnlessAnArrivalOrACommandTookOver) {
    const struct {
        // A run's end reaches the base with no command or with the order to stop advancing. Under
        // the other seven commands the transition leaves state and base alone, even though the run
        // has ended at second.
        NC command;
        bool reaches;
    } cases[] = {{NC::eNC_NONE, true},           {NC::eNC_ACTIVE_ADVANCE_STOP, true}, {NC::eNC_ACTTION_STEALBASE, false},
                 {NC::eNC_BACK_BASE, false},     {NC::eNC_RUNNER_SLIDING1, false},    {NC::eNC_RUNNER_SLIDING2, false},
                 {NC::eNC_RUNNER_1B_FINISH, false}, {NC::eNC_RUNNER_BASE_STOP, false}, {NC::eNC_RUNNER_OUT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<NC>::ToString(c.command));
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(2, 0, 37));
        r.NCommand(c.command);
        PushMove(r, S::eTBA_BASE_RUN, 0.3f, Vector3(2, 0, 37), BasePos(BR::eBR_2BASE));
        RunOut(r);
        EXPECT_EQ(r.RUN_STATE(), c.reaches ? RS::eRRE_2B : RS::eRRE_TO_2B);
        // Compares registration with the expected flag in both directions: a runner who must not
        // reach the base may not be entered on it either.
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE) == &r, c.reaches);
        if (c.reaches) {
            EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_2BASE));
        }
        // A runner who reached second would otherwise still hold it when the next row starts.
        Runners().ClearBaseRunner(nullptr, RT::eRT_2ST_BASE);
    }
    // Cut short by a slide: no base reach.
    TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(2, 0, 37));
    // With 5 s to go and no tick, the run cannot end by time. It ends only because the second
    // update puts the slide in its place, and that kind of end must not count as arriving.
    PushMove(r, S::eTBA_BASE_RUN, 5.0f, Vector3(2, 0, 37), BasePos(BR::eBR_2BASE));
    Brain(r).UpdateStatusList();
    Push(r, S::eTBA_BASE_SLIDING, 1.0f, DT::eTDT_REPOSITION);
    Brain(r).UpdateStatusList();
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
}

TEST_F(RunnerTransitionTest, TheEndOfTheRunStart) {
    // The foul is decided first and sends him jogging by his state: from third to home, off the
    // bases to the origin. Otherwise a fly with fewer than two out gives the fly lead, unless the
    // re-touch command is set. In the remaining rows he runs on to the target base.
    const struct {
        const char* name;
        RS state;
        DR result;
        BALL_RESULT ball;
        int outs;
        NC command;
        std::vector<S> queued;
        Vector3 target;
        NC after;
    } cases[] = {
        {"a called foul: jog home from third", RS::eRRE_3B, DR::eDR_CALL_FOUL_BALL, BALL_RESULT::eBR_GROUND_RESULT, 0,
         NC::eNC_NONE, {S::eTBA_SLOW_RUN}, BasePos(BR::eBR_HOME_BASE), NC::eNC_NONE},
        {"a called foul off the bases: to the origin", RS::eRRE_TO_2B, DR::eDR_CALL_FOUL_BALL,
         BALL_RESULT::eBR_GROUND_RESULT, 0, NC::eNC_NONE, {S::eTBA_SLOW_RUN}, Vector3::zero(), NC::eNC_NONE},
        {"a ground ball: on to the base", RS::eRRE_TO_2B, DR::eDR_NORMAL, BALL_RESULT::eBR_GROUND_RESULT, 0, NC::eNC_NONE,
         {S::eTBA_BASE_RUN}, BasePos(BR::eBR_2BASE), NC::eNC_NONE},
        {"a fly with one out: the fly lead", RS::eRRE_TO_2B, DR::eDR_NORMAL, BALL_RESULT::eBR_FLY_RESULT, 1, NC::eNC_NONE,
         {S::eTBA_BASE_RUN_FLY_LEAD}, Vector3::zero(), NC::eNC_NONE},
        {"a fly with two out: on", RS::eRRE_TO_2B, DR::eDR_NORMAL, BALL_RESULT::eBR_FLY_RESULT, 2, NC::eNC_NONE,
         {S::eTBA_BASE_RUN}, BasePos(BR::eBR_2BASE), NC::eNC_NONE},
        {"a tag-up under a fly: on", RS::eRRE_TO_3B, DR::eDR_NORMAL, BALL_RESULT::eBR_FLY_RESULT, 0,
         NC::eNC_RUNNER_REOUTCH, {S::eTBA_BASE_RUN}, BasePos(BR::eBR_3BASE), NC::eNC_RUNNER_REOUTCH},
        {"a steal goes on as a steal", RS::eRRE_TO_2B, DR::eDR_NORMAL, BALL_RESULT::eBR_NONE, 0,
         NC::eNC_ACTIVE_STEALBASE, {S::eTBA_BASE_RUN}, BasePos(BR::eBR_2BASE), NC::eNC_ACTTION_STEALBASE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Defense().DR_RESULT(c.result);
        // The ball result matters together with the outs: the same fly queues the fly lead with
        // one out and a full run with two.
        Defense().BallResult(c.ball);
        while (Play().OUT_COUNT() < c.outs) Play().AddOutCount();
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, BasePos(BR::eBR_1BASE) + Vector3(-1, 0, 1));
        r.NCommand(c.command);
        TBAStatus& cast = Push(r, S::eTBA_BASE_RUN_CAST, 0.5f, DT::eTDT_TARGET);
        cast.D.Set(TBE_TARGET(0, false, PMT::ePMT_R_RUN_CAST_R, r.GetPosition()));
        RunOut(r);
        EXPECT_EQ(Queued(r), c.queued);
        // A zero target in the table means "not checked", except for a jog, where the origin is a
        // real destination. Without the second condition the row for a foul off the bases would
        // test nothing.
        if (c.target != Vector3::zero() || c.queued.front() == S::eTBA_SLOW_RUN) {
            EXPECT_EQ(Last(r).D.MoveEnd(), c.target);
        }
        // The steal command changes from ordered to running at this point. It also keeps the
        // runner from arriving at the end of his run, as the test above shows for
        // eNC_ACTTION_STEALBASE.
        EXPECT_EQ(r.NCommand(), c.after);
        if (c.result != DR::eDR_CALL_FOUL_BALL) {
            // A tag-up keeps the base-wait status while he runs; the other runs set the base-run
            // status, which makes the brain ignore lead returns and pick-off orders.
            EXPECT_EQ(r.PSTATUS(), c.command == NC::eNC_RUNNER_REOUTCH ? PLAYER_STATUS::ePS_RUNNER_BASE_WAIT
                                                                       : PLAYER_STATUS::ePS_RUNNER_BASE_RUN);
        }
        // Starts a new play and has the shortstop field the ball again, as SetUp did for the first
        // row. The loop over the outs can only raise the count, so it cannot prepare a row that
        // needs fewer.
        NewPlay(false);
        FieldBall(SR::eSR_SSMAN, Spot(SR::eSR_SSMAN), -1.0f, BALL_RESULT::eBR_GROUND_RESULT);
    }
    // The steal wait's end is the steal run's start.
    TBAEPlayer& s = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(17, 0, 21));
    PushMove(s, S::eTBA_STEALBASE_WAIT, 0.4f, Vector3(17, 0, 21), Vector3(17, 0, 21));
    RunOut(s);
    EXPECT_EQ(Queued(s), std::vector<S>{S::eTBA_BASE_RUN_CAST});
}

// ---------------------------------------------------------------- the slide's end

TEST_F(RunnerTransitionTest, TheSlidesEndAtHomeWaitsAndElsewhereShowsItsEnd) {
    // At home the end of the slide queues a wait whose length and motion depend on the command:
    // 2.2 s, 1.1 s or 0.5 s. At another base no wait follows; the end motion is played on the body
    // directly, or the run start if he has been ordered on.
    const struct {
        const char* name;
        RS state;
        NC command;
        std::vector<S> queued;
        float wait;
        PMT motion;  // the body's motion; for a wait, its payload's
    } cases[] = {
        {"first slide home", RS::eRRE_TO_HOME, NC::eNC_RUNNER_SLIDING1, {S::eTBA_RUNNER_WAIT}, 2.2f, PMT::ePMT_R_SLIDING_1_END},
        {"second slide home", RS::eRRE_TO_HOME, NC::eNC_RUNNER_SLIDING2, {S::eTBA_RUNNER_WAIT}, 1.1f, PMT::ePMT_R_SLIDING_2_END},
        {"stop at home", RS::eRRE_TO_HOME, NC::eNC_RUNNER_BASE_STOP, {S::eTBA_RUNNER_WAIT}, 0.5f, PMT::ePMT_NONE},
        {"first slide into second", RS::eRRE_TO_2B, NC::eNC_RUNNER_SLIDING1, {}, 0.0f, PMT::ePMT_R_SLIDING_1_END},
        {"ordered on", RS::eRRE_TO_2B, NC::eNC_ACTIVE_ADVANCE, {S::eTBA_BASE_RUN_CAST}, 0.0f, PMT::ePMT_R_RUN_CAST_R},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runners().ClearAllBaseRunner();
        // Puts him on the base his state is heading for, so reaching it does not move him.
        const BR base = TBAERunnerManager::TargetBaseOf(c.state);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, BasePos(base));
        r.NCommand(c.command);
        r.R_ADVANCE(RUNNER_ADVANCE_TYPE::eRAT_ADVANCE);
        Push(r, S::eTBA_BASE_SLIDING, 0.3f, DT::eTDT_REPOSITION).D.Set(TBE_REPOSITION(PMT::ePMT_R_SLIDING_1, BasePos(base)));
        RunOut(r);
        EXPECT_EQ(Queued(r), c.queued);
        // A wait above zero marks the rows at home. There the motion is checked in the payload of
        // the wait, in the others on the runner himself.
        if (c.wait > 0.0f) {
            EXPECT_NEAR(Duration(Last(r)), c.wait, 1e-5f);
            EXPECT_EQ(Last(r).D.Get<TBE_REPOSITION>().ePMotion, c.motion);
            EXPECT_EQ(r.RUN_STATE(), RS::eRRE_HOME);
        } else {
            EXPECT_EQ(r.LAST_MOTION(), c.motion);
        }
        // Stopping at the base uses up both the command and the advance order; left in place they
        // would still be there for the next transition to read.
        if (c.command == NC::eNC_RUNNER_BASE_STOP) {
            EXPECT_EQ(r.NCommand(), NC::eNC_NONE);
            EXPECT_EQ(r.R_ADVANCE(), RUNNER_ADVANCE_TYPE::eRAT_NONE);
        }
    }
    // The wait at home ends in the jog off: the away side, batting, to the third-base dugout.
    TBAEPlayer& w = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_HOME, Vector3::zero());
    Push(w, S::eTBA_RUNNER_WAIT, 0.5f, DT::eTDT_REPOSITION);
    RunOut(w);
    ASSERT_EQ(Queued(w), std::vector<S>{S::eTBA_SLOW_RUN});
    // This is slot 6 of the position list set in SetUp.
    EXPECT_EQ(Last(w).D.MoveEnd(), Vector3(-30, 0, -5));
    // An out runner shows the out end of his slide, and a runner who is not let on the base (a tag
    // blocks it) the follow-on of his motion.
    TBAEPlayer& o = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_OUT_T_2B, BasePos(BR::eBR_2BASE));
    // The role decides here: with eSR_OUTER the first slide ends in its out motion instead of the
    // normal end.
    o.PLAYER_ROLE(SR::eSR_OUTER);
    o.NCommand(NC::eNC_RUNNER_SLIDING1);
    Push(o, S::eTBA_BASE_SLIDING, 0.3f, DT::eTDT_REPOSITION);
    RunOut(o);
    EXPECT_EQ(o.LAST_MOTION(), PMT::ePMT_R_SLIDING_1_OUT);
    // The third baseman covers the base with the tag-block command, which keeps the runner from
    // reaching it; his state must still be heading for third afterwards.
    Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true).NCommand(NC::eNC_TAG_BLOCK);
    TBAEPlayer& t = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_3B, BasePos(BR::eBR_3BASE));
    t.NCommand(NC::eNC_RUNNER_SLIDING1);
    t.PlayAnimation(PMT::ePMT_R_SLIDING_1, 0.0f);
    // Asked for before the slide runs out, because the follow-on depends on the motion playing now
    // and the transition is about to change that motion.
    const PMT followOn = t.CalcNextMotion();
    Push(t, S::eTBA_BASE_SLIDING, 0.3f, DT::eTDT_REPOSITION);
    RunOut(t);
    EXPECT_EQ(t.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_EQ(t.LAST_MOTION(), followOn);
}

// ---------------------------------------------------------------- pick-off and lead returns

TEST_F(RunnerTransitionTest, APickOffWaitEndsInTheDiveOnlyOnAPickOff) {
    // The runner is on first in all three rounds, so a pick-off result for another base sends him
    // into the dive as well: the transition does not match the result to his base.
    for (DR result : {DR::eDR_PICK_OFF_1B, DR::eDR_PICK_OFF_2B, DR::eDR_PICK_OFF_3B}) {
        Defense().DR_RESULT(result);
        TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
        r.RUN_STATE(RS::eRRE_BACK_TO_1B);
        PushMove(r, S::eTBA_POFF_LEAD_RETURN_WAIT, 0.4f, r.GetPosition(), r.GetPosition());
        RunOut(r);
        EXPECT_EQ(Queued(r), std::vector<S>{S::eTBA_POFF_LEAD_RETURN});
    }
    // Without a pick-off result the error line, and he goes back from his lead as after a pitch
    // rather than waiting off his base.
    engine::ConsoleCapture log;
    Defense().DR_RESULT(DR::eDR_NORMAL);
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    // Moves him off the base so that the return has a distance to cover and the final position
    // check means something.
    r.SetPosition(BasePos(BR::eBR_1BASE) + Vector3(-2, 0, 2));
    r.RUN_STATE(RS::eRRE_BACK_TO_1B);
    PushMove(r, S::eTBA_POFF_LEAD_RETURN_WAIT, 0.4f, r.GetPosition(), r.GetPosition());
    RunOut(r);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " 픽오프인테 여기로 들어오면 안됨.!! 팀결과 = eDR_NORMAL"));
    // Stops the test if the return was not queued, since the loop below runs out whatever follows,
    // at most six statuses, until he is on first.
    ASSERT_EQ(Queued(r), std::vector<S>{S::eTBA_LEAD_RETURN_CAST});
    // That return takes him onto his base.
    for (int step = 0; step < 6 && r.RUN_STATE() != RS::eRRE_1B; ++step) RunOut(r);
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_1B);
    EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_1BASE));
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), &r);
}

TEST_F(RunnerTransitionTest, TheDiveEndsOnTheBase) {
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    Brain(r).SetRunnerLead(RUNNER_LEAD_DIST::eRLD_F_1ST);
    // The lead step has no length, so one update without a tick ends it and leaves him at 2.5 m.
    Brain(r).UpdateAction();  // the lead step ends
    Defense().DR_RESULT(DR::eDR_PICK_OFF_1B);
    // On the usual path PickOffLeadReturnWait has freed the base by now. This test goes straight
    // to the dive, so the base is freed by hand and the runner can win it back.
    Runners().ClearBaseRunner(&r);
    Brain(r).PickOffLeadReturnStart();  // a 2 s dive from its quarter: 0.84 s, then 0.66 s
    RunOut(r);
    // He reaches the base at the end of the dive itself; the closing part that follows only
    // finishes the motion. Its 0.66 s were carried in the dive's payload.
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_1B);
    ASSERT_EQ(Queued(r), std::vector<S>{S::eTBA_POFF_LEAD_RETURN_END});
    EXPECT_NEAR(Duration(Last(r)), 0.66f, 1e-5f);
    RunOut(r);
    // The end motion is queued by the closing status, so one more update is needed before it is
    // the current one.
    Brain(r).UpdateStatusList();
    EXPECT_EQ(Brain(r).CURR_STATUS(), S::eTBA_PLAYER_MOTION);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_SLIDING_1_END);
    // Beaten to the base (a tag blocks it): the yellow error line; an out runner shows the out end.
    engine::ConsoleCapture log;
    // The shortstop blocks second with the tag, so the dive ends without the runner reaching the
    // base. That is reported as an error, and the closing status still follows.
    Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true).NCommand(NC::eNC_TAG_BLOCK);
    TBAEPlayer& o = OnBase(RT::eRT_2ST_BASE);
    Runners().ClearBaseRunner(&o);
    Brain(o).PickOffLeadReturnStart();
    RunOut(o);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "eTBA_LEAD_RETURN_END 오류!!"));
    // The role changes between the dive and its closing part. The out end still shows, so the
    // choice is made when the closing part ends and not when it is queued.
    o.PLAYER_ROLE(SR::eSR_OUTER);
    RunOut(o);
    Brain(o).UpdateStatusList();
    EXPECT_EQ(o.LAST_MOTION(), PMT::ePMT_R_SLIDING_1_OUT);
}

TEST_F(RunnerTransitionTest, ALeadReturnRunsThePartTheMotionDoesNotCover) {
    // The quick return's motion starts 1.5 m out, the slow one's 1 m.
    const struct {
        const char* name;
        bool quick;
        float off;
        std::vector<S> first;
        float seconds;
    } cases[] = {
        {"quick from 4 m", true, 4.0f, {S::eTBA_LEAD_RETURN}, 2.5f * 0.15f},
        {"quick from 1 m", true, 1.0f, {S::eTBA_LEAD_RETURN_END}, 0.2f},
        {"slow from 4 m", false, 4.0f, {S::eTBA_LEAD_SLOW_RETURN}, 3.0f * 0.27f},
        {"slow from 0.5 m", false, 0.5f, {S::eTBA_LEAD_SLOW_RETURN_END}, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
        const Vector3 lead = BasePos(BR::eBR_1BASE) + (BasePos(BR::eBR_2BASE) - BasePos(BR::eBR_1BASE)).normalized() * c.off;
        r.SetPosition(lead);
        // Frees first, so that finding him registered there at the end proves he reached it again.
        Runners().ClearBaseRunner(&r);
        if (c.quick)
            Brain(r).BaseLeadReturnStart();
        else
            Brain(r).BaseLeadSlowReturnStart();
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_BACK_TO_1B);
        // Runs out only the start of the return; the status it queues is the first one that
        // depends on the distance.
        RunOut(r);
        ASSERT_EQ(Queued(r), c.first);
        EXPECT_NEAR(Duration(Last(r)), c.seconds, 1e-4f);
        // To the end: he stands on first and holds it.
        for (int step = 0; step < 4 && r.RUN_STATE() != RS::eRRE_1B; ++step) RunOut(r);
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_1B);
        EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_1BASE));
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), &r);
        // Reaching the base leaves the return motion playing; it is not replaced by a wait at this
        // point.
        EXPECT_EQ(r.LAST_MOTION(), c.quick ? PMT::ePMT_R_LEAD_RETURN : PMT::ePMT_R_LEAD_RETURN_SLOW);
    }
}

// ---------------------------------------------------------------- the rest

TEST_F(RunnerTransitionTest, OutsJogsAndLeadSteps) {
    // An out runner jogs to the first-base dugout; the out runner's second slide shows its out end.
    TBAEPlayer& o = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_OUT_T_2B, Vector3(0, 0, 30));
    Push(o, S::eTBA_RUNNER_OUT, 0.2f);
    RunOut(o);
    ASSERT_EQ(Queued(o), std::vector<S>{S::eTBA_SLOW_RUN});
    EXPECT_EQ(Last(o).D.MoveEnd(), Vector3(30, 0, -5));
    // The jog to the dugout is still queued and would otherwise run before the slide pushed next.
    Brain(o).ClearAllStatus();
    Push(o, S::eTBA_RUNNER_OUT_BASE_SLIDING, 0.2f, DT::eTDT_REPOSITION)
        .D.Set(TBE_REPOSITION(PMT::ePMT_R_SLIDING_2, BasePos(BR::eBR_2BASE)));
    RunOut(o);
    // The out end matches the slide in the payload: the second slide gives the second out end, the
    // first slide above gave the first.
    EXPECT_EQ(o.LAST_MOTION(), PMT::ePMT_R_SLIDING_2_OUT);

    // A jog's end: the batting side waits, a fielder takes his wait pose.
    TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, Vector3(0, 0, 30));
    PushMove(r, S::eTBA_SLOW_RUN, 0.2f, Vector3(0, 0, 30), Vector3(0, 0, 31));
    RunOut(r);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_WAIT);
    TBAEPlayer& f = F(SR::eSR_CFMAN);
    // A fielder jogs through the same builder as a runner. Only the end of the jog tells the sides
    // apart, by the pose it leaves the player in.
    Brain(f).RunnerSlowRun(Spot(SR::eSR_CFMAN) + Vector3(0, 0, 1));
    RunOut(f);
    EXPECT_EQ(f.LAST_MOTION(), PMT::ePMT_DC_WAIT_00_C);

    // A lead step's end sets him at its end in the lead wait.
    TBAEPlayer& l = OnBase(RT::eRT_2ST_BASE);
    PushMove(l, S::eTBA_LEAD_SUB, 0.3f, Vector3(-1, 0, 38), Vector3(-2, 0, 37));
    RunOut(l);
    // The position is copied from the end of the move in the payload, so it is compared exactly;
    // the lead distances are not worked out again.
    EXPECT_EQ(l.GetPosition(), Vector3(-2, 0, 37));
    EXPECT_EQ(l.LAST_MOTION(), PMT::ePMT_R_LEAD_WAIT);
}

}  // namespace
}  // namespace ballpark::test
