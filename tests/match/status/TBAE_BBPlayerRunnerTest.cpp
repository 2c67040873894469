// The runner's builders of the action brain: base runs and their curves, the replay and scripted
// placements, jogs and the home-run trot, the lead steps and their geometry, steals, lead returns and
// the pick-off dive.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Console.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

using A = TBA_STATUS_APPLY_TYPE;

// Fixture for the builders that queue a status on a runner's action brain. The tests place a
// runner, call one builder and read the newest queued status (Last), the whole queue (Queued) or
// the current status, along with what changed on the runner himself: run state, command, position,
// last motion, base registration. Durations and distances follow from the motion table filled in
// SetUp, so changing a number there shifts the expected values further down.
class RunnerBuildTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        // The three cast motions get different lengths, so a duration check also tells which of
        // them a builder took: 0.5 s for a run start, 0.6 s for a turn back, 0.4 s for a lead
        // return.
        RunnerMotion(PMT::ePMT_R_RUN_CAST_R, 0.5f);
        RunnerMotion(PMT::ePMT_R_TURN_BACK, 0.6f);
        RunnerMotion(PMT::ePMT_R_RUN_CAST_L, 0.4f);
        // The lead: a first lead of 2 m, a step out of 0.5 m, a step back of 0.4 m.
        RunnerMotion(PMT::ePMT_R_LEAD, 1.0f, 0.0f, 2.0f);
        // The step out and the step back differ in length, so the two directions give different
        // points for the same level: level 2 is 2 + 2 * 0.5 = 3.0 m going out but 2 + 2 * 0.4 =
        // 2.8 m coming back.
        RunnerMotion(PMT::ePMT_R_LEAD_ADD, 0.5f, 0.0f, 0.5f);
        RunnerMotion(PMT::ePMT_R_LEAD_BACK, 0.4f, 0.0f, 0.4f);
        RunnerMotion(PMT::ePMT_R_LEAD_SHUFFLE, 1.2f, 0.0f, 0.7f);
        // The 2 s of this motion are the base of the dive durations, which are fractions of it.
        RunnerMotion(PMT::ePMT_R_LEAD_SLIDING, 2.0f);
    }
    // How far a point lies from a base.
    static float Off(const Vector3& p, BR base) { return Vector3::Distance(p, BasePos(base)); }
    // The point d metres from one base toward another.
    static Vector3 Toward(BR from, BR to, float d) {
        // Works from the normalised base line, so the result carries rounding error; compare it
        // with ExpectNear and not with EXPECT_EQ. The two bases must differ, or there is no
        // direction to follow.
        return BasePos(from) + (BasePos(to) - BasePos(from)).normalized() * d;
    }
    // For points that went through a normalisation. Positions that are merely copied, such as a
    // base or a start point, are compared exactly elsewhere. A failure is reported at this line,
    // so in loops the SCOPED_TRACE of the row tells which case it was.
    static void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_LT(Vector3::Distance(a, b), 1e-4f); }
};

// ---------------------------------------------------------------- base runs

TEST_F(RunnerBuildTest, RunStartLeavesTheBaseAndFacesAlongThePath) {
    // The facing column is a point to look at, not a direction. It is the origin for the runner on
    // first, first base for the one on second and second base for the one on third, so the
    // expected forward vector points to the base behind him.
    const struct {
        RT slot;
        RS after;
        Vector3 facing;
    } cases[] = {
        {RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3::zero()},
        {RT::eRT_2ST_BASE, RS::eRRE_TO_3B, BasePos(BR::eBR_1BASE)},
        {RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, BasePos(BR::eBR_2BASE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<RS>::ToString(c.after));
        TBAEPlayer& r = OnBase(c.slot);
        const Vector3 at = r.GetPosition();
        // Makes sure the runner was registered on his base beforehand; without this the null check
        // after the call would prove nothing.
        ASSERT_EQ(Runners().GetBaseRunner(c.slot), &r);
        // One call does everything at once: it moves the state on, frees the base, queues the cast
        // and plays its motion. No update runs before the checks, so state, base and motion have
        // changed while the status is still only queued.
        Brain(r).BaseRunStart();
        EXPECT_EQ(r.RUN_STATE(), c.after);
        EXPECT_EQ(Runners().GetBaseRunner(c.slot), nullptr);  // the base is free
        const TBAStatus& cast = Last(r);
        EXPECT_EQ(cast.m_eStatus, S::eTBA_BASE_RUN_CAST);
        EXPECT_EQ(cast.eDType, TBE_DATA_TYPE::eTDT_TARGET);
        EXPECT_EQ(cast.D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_R_RUN_CAST_R);
        // The cast carries the runner's own position as its target: he starts the motion on the
        // spot, and the movement comes with the run queued after the cast.
        EXPECT_EQ(cast.D.Get<TBE_TARGET>().v3Target, at);
        EXPECT_NEAR(Duration(cast), 0.5f, 1e-5f);
        EXPECT_EQ(cast.m_PlayerKey, r.PLAYER_KEY());
        EXPECT_EQ(cast.m_fStartTime, kStart);
        EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN_CAST_R);
        ExpectNear(r.GetForward(), (c.facing - at).normalized());
    }
}

// A run's duration is distance times pace, so a target he already stands on gives 0 s. The builder
// then picks the wait motion in place of the run motion, and a status is queued nevertheless.
TEST_F(RunnerBuildTest, ARunToWhereHeStandsIsAWaitOfNoLength) {
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    Brain(r).BaseRun(r.GetPosition());
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_BASE_RUN);
    EXPECT_EQ(Duration(Last(r)), 0.0f);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_WAIT);
    // The first call did not move him, so this is a full leg from first: 27.436 m * 0.15 s is
    // about 4.12 s.
    Brain(r).BaseRun(BasePos(BR::eBR_2BASE));
    EXPECT_NEAR(Duration(Last(r)), 27.436f * 0.15f, 1e-3f);  // 15 s per 100 m
    EXPECT_EQ(Last(r).D.Get<TBE_MOVE>().ePRole, r.PR_ROLE());
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN);
}

// The choice between a curved and a straight run depends on who fields the ball. With the right
// fielder two statuses are queued, the spline build and then the run along it; with the shortstop
// there is one plain run. Both routes must end exactly on the target base.
TEST_F(RunnerBuildTest, AnOutfielderFieldingTheBallMakesTheRunRound) {
    const struct {
        SR fielder;
        std::vector<S> queued;
    } cases[] = {
        {SR::eSR_RFMAN, {S::eTBA_BUILD_MOVE_SPLINE, S::eTBA_BASE_RUN_ROUND}},
        {SR::eSR_SSMAN, {S::eTBA_BASE_RUN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.fielder));
        FieldBall(c.fielder, Spot(c.fielder), 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
        // Three metres off first on the way to second, so there is a leg left to run and the start
        // is not a base position.
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Toward(BR::eBR_1BASE, BR::eBR_2BASE, 3.0f));
        Brain(r).BaseRunAdvance();
        EXPECT_EQ(Queued(r), c.queued);
        EXPECT_EQ(Last(r).D.MoveEnd(), BasePos(BR::eBR_2BASE));
    }
}

// The curve's two deltas depend on role and run state together. A runner on the leg from the base
// he started on gets -0.5 and 5; once he has passed a base he gets 4 and 4. For the runner from
// third the way home is his starting leg, while the runner from second heads home from a base he
// has passed.
TEST_F(RunnerBuildTest, ALegFromAPassedBaseRoundsWider) {
    FieldBall(SR::eSR_CFMAN, Spot(SR::eSR_CFMAN), 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
    const struct {
        SR role;
        RS state;
        float delta1, delta2;
    } cases[] = {
        {SR::eSR_BATTER, RS::eRRE_TO_3B, 4.0f, 4.0f},         // the batter past second
        {SR::eSR_1ST_RUNNER, RS::eRRE_TO_2B, -0.5f, 5.0f},    // the runner's first leg
        {SR::eSR_1ST_RUNNER, RS::eRRE_TO_HOME, 4.0f, 4.0f},
        {SR::eSR_2ST_RUNNER, RS::eRRE_TO_HOME, 4.0f, 4.0f},
        {SR::eSR_3ST_RUNNER, RS::eRRE_TO_HOME, -0.5f, 5.0f},  // every leg of the runner from third
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.role) + " " + Enum<RS>::ToString(c.state));
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, c.state, Vector3(5, 0, 30));
        // ActionRunner was given the first-base slot for all rows, so the role is overwritten
        // here. Position is the same in each row too, which leaves role and state as the only
        // things that can change the deltas.
        r.PLAYER_ROLE(c.role);
        Brain(r).BaseRunAdvance();
        ASSERT_EQ(Queued(r).size(), 2u);
        // The order in the queue matters: the spline must come first, because the round run behind
        // it follows the curve. The spline build has no length and so takes no play time.
        const TBAStatus& spline = *Brain(r).STATUS_LIST().front();
        EXPECT_EQ(Duration(spline), 0.0f);
        const TBE_ROUND_MOVE round = spline.D.Get<TBE_ROUND_MOVE>();
        EXPECT_EQ(round.fDelta1, c.delta1);
        EXPECT_EQ(round.fDelta2, c.delta2);
        EXPECT_FALSE(round.bLeft);
        EXPECT_EQ(round.v3Start, Vector3(5, 0, 30));
        EXPECT_EQ(Last(r).m_eStatus, S::eTBA_BASE_RUN_ROUND);
        EXPECT_EQ(Last(r).eDType, TBE_DATA_TYPE::eTDT_MOVE);
    }
}

TEST_F(RunnerBuildTest, TagUpTurnBackAndStealStarts) {
    // A re-touch start needs the re-touch order.
    TBAEPlayer& r = OnBase(RT::eRT_2ST_BASE);
    // Without the re-touch order the call must leave no trace: no status and no change of state.
    Brain(r).RetouchStart();
    EXPECT_TRUE(Queued(r).empty());
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_2B);
    r.R_ADVANCE(RUNNER_ADVANCE_TYPE::eRAT_RETOUCH);
    Brain(r).RetouchStart();
    EXPECT_EQ(Queued(r), std::vector<S>{S::eTBA_BASE_RUN_CAST});
    // Besides the state, the builder sets the re-touch command. The end of the run start reads it
    // later and lets him run on under a fly ball instead of taking the fly lead.
    EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_EQ(r.NCommand(), NC::eNC_RUNNER_REOUTCH);

    // The turn back: a running-back state stays, and the turn is queued all the same.
    const struct {
        // The base to go back to is the one before the target: heading home he returns to third,
        // heading to third he returns to second. The last row is already running back and must not
        // drop by another base.
        RS before, after;
    } turns[] = {{RS::eRRE_TO_HOME, RS::eRRE_BACK_TO_3B},
                 {RS::eRRE_TO_3B, RS::eRRE_BACK_TO_2B},
                 {RS::eRRE_TO_2B, RS::eRRE_BACK_TO_1B},
                 {RS::eRRE_BACK_TO_2B, RS::eRRE_BACK_TO_2B}};
    for (const auto& t : turns) {
        TBAEPlayer& b = ActionRunner(RT::eRT_1ST_BASE, t.before, Vector3(3, 0, 30));
        Brain(b).BackBaseStart();
        EXPECT_EQ(b.RUN_STATE(), t.after);
        EXPECT_EQ(b.NCommand(), NC::eNC_BACK_BASE);
        EXPECT_EQ(Last(b).m_eStatus, S::eTBA_BASE_RUN_CAST);
        // Same status id as a run start, but with a move payload where BaseRunStart stores a
        // target payload. The id alone therefore does not tell which payload to read; eDType does.
        EXPECT_EQ(Last(b).eDType, TBE_DATA_TYPE::eTDT_MOVE);
        EXPECT_NEAR(Duration(Last(b)), 0.6f, 1e-5f);
        EXPECT_EQ(b.LAST_MOTION(), PMT::ePMT_R_TURN_BACK);
    }

    // The steal run's start stands in place.
    TBAEPlayer& s = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(17, 0, 21));
    Brain(s).StealBaseRunStart();
    // Start and end of the move are both his own position, so the 0.5 s cast plays without
    // carrying him anywhere, also when he is already off the base.
    EXPECT_EQ(Last(s).D.MoveStart(), Vector3(17, 0, 21));
    EXPECT_EQ(Last(s).D.MoveEnd(), Vector3(17, 0, 21));
    EXPECT_NEAR(Duration(Last(s)), 0.5f, 1e-5f);
}

TEST_F(RunnerBuildTest, TheFlyLeadGoesThirtyPercentOfTheWay) {
    TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_1BASE));
    Brain(r).BaseRunFlyLead();
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_BASE_RUN_FLY_LEAD);
    // 30 percent of a 27.436 m leg is about 8.23 m from first. The end point lies on the base
    // line, so it is compared with a tolerance.
    ExpectNear(Last(r).D.MoveEnd(), Toward(BR::eBR_1BASE, BR::eBR_2BASE, 0.3f * 27.436f));
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN);
    // Running back, he runs to the base behind him instead.
    TBAEPlayer& b = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_BACK_TO_1B, Vector3(10, 0, 28));
    Brain(b).BaseRunFlyLead();
    // With a running-back state the fly lead turns into an ordinary base run, so callers cannot
    // count on a fly-lead status being queued.
    EXPECT_EQ(Last(b).m_eStatus, S::eTBA_BASE_RUN);
    EXPECT_EQ(Last(b).D.MoveEnd(), BasePos(BR::eBR_1BASE));
}

TEST_F(RunnerBuildTest, ReplayAndScriptedPlacements) {
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    // The replay placement takes its motion from the one last played. Setting the lead wait first
    // makes the payload's motion traceable to the runner.
    r.PlayAnimation(PMT::ePMT_R_LEAD_WAIT, 0.0f);
    Brain(r).RunnerPrepare4Replay();
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_SET_POSITION);
    EXPECT_EQ(Last(r).D.Get<TBE_REPOSITION>().ePMotion, PMT::ePMT_R_LEAD_WAIT);
    EXPECT_EQ(Last(r).D.Get<TBE_REPOSITION>().v3Pos, BasePos(BR::eBR_1BASE));
    Brain(r).RunnerClearReplay();
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_NONE);
    // The clearing status has no action of its own, and its apply type differs from that of the
    // scripted placement below, which replaces what is running.
    EXPECT_EQ(Last(r).m_ApplyType, A::eTSAT_IGNORE_TIME);
    Brain(r).RunnerSetPosition(Vector3(1, 0, 2), PMT::ePMT_R_WAIT);
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_DIRECTOR_SET_POSITION);
    EXPECT_EQ(Last(r).m_ApplyType, A::eTSAT_REPLACE);
    EXPECT_EQ(Last(r).D.Get<TBE_REPOSITION>().v3Pos, Vector3(1, 0, 2));
    Brain(r).RunnerHomeReach();
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_RUNNER_HOME_REACH);
    EXPECT_EQ(Last(r).eDType, TBE_DATA_TYPE::eTDT_NO_BODY);
}

// ---------------------------------------------------------------- jogs, the trot and the wait

TEST_F(RunnerBuildTest, AJogTakesAQuarterSecondAMetreForEveryRunner) {
    // The jog ignores the runner's pace: 10 m * 0.27 s is 2.7 s at both values. A base run, by
    // contrast, is timed by pace.
    for (float pace : {10.0f, 20.0f}) {
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, Vector3(0, 0, 10), pace);
        Brain(r).RunnerSlowRun(Vector3(0, 0, 20));
        EXPECT_NEAR(Duration(Last(r)), 2.7f, 1e-5f);
        EXPECT_EQ(Last(r).m_eStatus, S::eTBA_SLOW_RUN);
        EXPECT_EQ(Last(r).m_ApplyType, A::eTSAT_REPLACE);
        EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN_SLOW);
        Brain(r).RunnerSlowRun(r.GetPosition());
        EXPECT_EQ(Duration(Last(r)), 0.0f);
    }
    // The jog cuts the current status short without its end: a lead step does not set him at its end.
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    // The lead step set here is a move from 2.5 m to 3 m of zero length, so the next update would
    // normally end it and put him at 3 m. The jog replaces it first, and the unchanged position
    // below shows that the step's end was not carried out.
    Brain(r).SetRunnerLead(LD::eRLD_F_2ST);
    const Vector3 at = r.GetPosition();
    Brain(r).RunnerSlowRun(Vector3(0, 0, 0));
    Brain(r).UpdateAction();
    EXPECT_EQ(Brain(r).CURR_STATUS(), S::eTBA_SLOW_RUN);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_RUN_SLOW);
    EXPECT_LT(Vector3::Distance(r.GetPosition(), at), 1e-4f);
}

TEST_F(RunnerBuildTest, TheHomeRunTrotAndTheWaitAtHome) {
    TBAEPlayer& b = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(1, 0, 0));
    Brain(b).BatterHomeRunRun(Vector3(1, 0, 0), BasePos(BR::eBR_1BASE));
    EXPECT_EQ(Last(b).m_eStatus, S::eTBA_BATTER_HOMERUN_RUN);
    // The trot uses the jog's rate of 0.27 s a metre, measured from the start point passed in.
    EXPECT_NEAR(Duration(Last(b)), Vector3::Distance(Vector3(1, 0, 0), BasePos(BR::eBR_1BASE)) * 0.27f, 1e-5f);
    EXPECT_EQ(b.LAST_MOTION(), PMT::ePMT_R_RUN_SLOW);
    // The status id is a parameter, so one builder serves the later legs of the trot. It also puts
    // the runner at the given start at once: he stood at (1, 0, 0) and is at (-6, 0, 33) before
    // any update.
    Brain(b).BatterHomeRunAdvance(S::eTBA_BATTER_HOMERUN_RUN3, Vector3(-6, 0, 33), BasePos(BR::eBR_3BASE));
    EXPECT_EQ(Last(b).m_eStatus, S::eTBA_BATTER_HOMERUN_RUN3);
    EXPECT_EQ(b.GetPosition(), Vector3(-6, 0, 33));
    Brain(b).RunnerHomeRunEnd(BasePos(BR::eBR_3BASE), Vector3::zero());
    const TBE_SETINFO info = Last(b).D.Get<TBE_SETINFO>();
    EXPECT_EQ(Last(b).m_eStatus, S::eTBA_BATTER_HOMERUN_RUN_END);
    EXPECT_EQ(info.ePMotion, PMT::ePMT_R_HOMEIN_1);
    EXPECT_EQ(info.v3Pos, BasePos(BR::eBR_3BASE));
    EXPECT_EQ(Duration(Last(b)), 0.0f);
    EXPECT_EQ(b.LAST_MOTION(), PMT::ePMT_R_HOMEIN_1);
    Brain(b).RunnerBasewWait(0.5f, PMT::ePMT_NONE);
    EXPECT_EQ(Last(b).m_eStatus, S::eTBA_RUNNER_WAIT);
    EXPECT_EQ(Last(b).D.Get<TBE_REPOSITION>().ePMotion, PMT::ePMT_NONE);
    // The payload stores "no motion" as -1. A zeroed payload would therefore not mean the same
    // thing, and the value has to be written explicitly.
    EXPECT_EQ(static_cast<int>(PMT::ePMT_NONE), -1);
    EXPECT_NEAR(Duration(Last(b)), 0.5f, 1e-5f);
}

// ---------------------------------------------------------------- leads

TEST_F(RunnerBuildTest, LeadStepTables) {
    // Read with the walk below, 0 is the first lead, 1 to 3 are the steps out to levels 1 to 3,
    // and 4 and 5 the steps back to levels 2 and 1. So the cycle is 0, 1, 2, 3, 4, 5, 0. One more
    // step out from 5 (level 1) gives 2, and out from 3 stays at 3; one step back from 3 gives 4,
    // and back from 2 gives 5. Values outside 0 to 5 fall to 0 with the step-out motion.
    const struct {
        int value;
        int cycle, add, sub;
        PMT motion;
    } rows[] = {
        {0, 1, 1, 0, PMT::ePMT_R_LEAD_BACK}, {1, 2, 2, 0, PMT::ePMT_R_LEAD_ADD}, {2, 3, 3, 5, PMT::ePMT_R_LEAD_ADD},
        {3, 4, 3, 4, PMT::ePMT_R_LEAD_ADD},  {4, 5, 3, 5, PMT::ePMT_R_LEAD_BACK}, {5, 0, 2, 0, PMT::ePMT_R_LEAD_BACK},
        {-1, 0, 0, 0, PMT::ePMT_R_LEAD_ADD}, {6, 0, 0, 0, PMT::ePMT_R_LEAD_ADD},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const auto v = static_cast<LD>(row.value);
        EXPECT_EQ(static_cast<int>(TBAE_BBPlayer::AdjustNextLead(v)), row.cycle);
        EXPECT_EQ(static_cast<int>(TBAE_BBPlayer::AdjustNextLeadAdd(v)), row.add);
        EXPECT_EQ(static_cast<int>(TBAE_BBPlayer::AdjustNextLeadSub(v)), row.sub);
        EXPECT_EQ(TBAE_BBPlayer::AdjustNextLeadMotion(v), row.motion);
    }
}

// L = 2 m, A = 0.5 m out, B = 0.4 m back: the cycle steps out to level 3 with A, then back with B.
TEST_F(RunnerBuildTest, TheLeadCycleWalksOutAndBackLevelByLevel) {
    TBAEPlayer& r = OnBase(RT::eRT_1ST_BASE);
    // A step out to level n runs from 2 + (n - 1) * 0.5 to 2 + n * 0.5 m, a step back to level n
    // from 2 + (n + 1) * 0.4 to 2 + n * 0.4 m. Out to level 3 thus ends at 3.5 m, while the step
    // back to level 2 starts at 3.2 m. The rows build on each other and must stay in this order.
    const struct {
        LD step;
        PMT motion;
        float from, to, seconds;
    } cycle[] = {
        {LD::eRLD_F_1ST, PMT::ePMT_R_LEAD_ADD, 2.0f, 2.5f, 0.5f},  {LD::eRLD_F_2ST, PMT::ePMT_R_LEAD_ADD, 2.5f, 3.0f, 0.5f},
        {LD::eRLD_F_3ST, PMT::ePMT_R_LEAD_ADD, 3.0f, 3.5f, 0.5f},  {LD::eRLD_B_2ST, PMT::ePMT_R_LEAD_BACK, 3.2f, 2.8f, 0.4f},
        {LD::eRLD_B_1ST, PMT::ePMT_R_LEAD_BACK, 2.8f, 2.4f, 0.4f}, {LD::eRLD_B_NONE, PMT::ePMT_R_LEAD_BACK, 2.4f, 2.0f, 0.4f},
    };
    for (const auto& c : cycle) {
        SCOPED_TRACE(Enum<LD>::ToString(c.step));
        // Returns the new step and also stores it on the brain; the next pass of the loop goes on
        // from that stored step.
        EXPECT_EQ(Brain(r).RunnerLeadAdjust(), c.step);
        EXPECT_EQ(Brain(r).RUNNER_LEAD_TYPE(), c.step);
        // The step is current at once, the runner at its start in the step motion.
        const TBAStatus* step = Brain(r).CURR_TBA_STATUS();
        // An assertion that stops the test, since the payload is read as a move below. The pointer
        // is to the current status and is not used after the update that ends the step; the table
        // supplies the time to advance.
        ASSERT_EQ(step->m_eStatus, S::eTBA_LEAD_ADD);
        EXPECT_NEAR(Off(step->D.MoveStart(), BR::eBR_1BASE), c.from, 1e-4f);
        EXPECT_NEAR(Off(step->D.MoveEnd(), BR::eBR_1BASE), c.to, 1e-4f);
        ExpectNear(step->D.MoveEnd(), Toward(BR::eBR_1BASE, BR::eBR_2BASE, c.to));
        EXPECT_NEAR(Duration(*step), c.seconds, 1e-5f);
        EXPECT_EQ(r.LAST_MOTION(), c.motion);
        EXPECT_NEAR(Off(r.GetPosition(), BR::eBR_1BASE), c.from, 1e-4f);
        // When it ends he stands at its end in the lead wait.
        Tick(c.seconds);
        // The update after the full step time ends it. That transition, not the builder, puts him
        // at the end point and switches to the lead wait.
        Brain(r).UpdateAction();
        EXPECT_NEAR(Off(r.GetPosition(), BR::eBR_1BASE), c.to, 1e-4f);
        EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_LEAD_WAIT);
    }
}

TEST_F(RunnerBuildTest, StepsOutAndBackAndTheSetLead) {
    TBAEPlayer& r = OnBase(RT::eRT_2ST_BASE);
    // At the third step out, one more step out stays there, from level 2 to 3 again.
    Brain(r).SetRunnerLead(LD::eRLD_F_3ST);
    // Ends the step that was set, so that he stands in his lead before the next step is asked for.
    Tick(1.0f);
    Brain(r).UpdateAction();
    // Level 3 is the limit, so the step repeats its own path: he stood at 3.5 m, is set back to
    // 3.0 m and walks out to 3.5 m again.
    EXPECT_EQ(Brain(r).RunnerLeadAddSub(true), LD::eRLD_F_3ST);
    EXPECT_NEAR(Off(Brain(r).CURR_TBA_STATUS()->D.MoveStart(), BR::eBR_2BASE), 3.0f, 1e-4f);
    EXPECT_NEAR(Off(Brain(r).CURR_TBA_STATUS()->D.MoveEnd(), BR::eBR_2BASE), 3.5f, 1e-4f);
    ExpectNear(Brain(r).CURR_TBA_STATUS()->D.MoveEnd(), Toward(BR::eBR_2BASE, BR::eBR_3BASE, 3.5f));
    // From the first step out, a step back is the lead-back motion from level 1 to 0.
    Brain(r).SetRunnerLead(LD::eRLD_F_1ST);
    Tick(1.0f);
    Brain(r).UpdateAction();
    // The step back measures its start with the back length, 2 + 0.4 = 2.4 m, although he stood at
    // 2.5 m after the step out.
    EXPECT_EQ(Brain(r).RunnerLeadAddSub(false), LD::eRLD_B_NONE);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_LEAD_BACK);
    EXPECT_NEAR(Off(Brain(r).CURR_TBA_STATUS()->D.MoveStart(), BR::eBR_2BASE), 2.4f, 1e-4f);
    EXPECT_NEAR(Off(Brain(r).CURR_TBA_STATUS()->D.MoveEnd(), BR::eBR_2BASE), 2.0f, 1e-4f);

    // Set directly: current at once with no length, a move from 2.5 m to 3 m; the next step sets him at 3 m.
    TBAEPlayer& s = OnBase(RT::eRT_1ST_BASE);
    Brain(s).SetRunnerLead(LD::eRLD_F_2ST);
    ASSERT_EQ(Brain(s).CURR_STATUS(), S::eTBA_LEAD_ADD);
    // Unlike a walked step, the set one has no duration and shows the lead wait from the start, so
    // a single update without any tick completes it.
    EXPECT_EQ(Duration(*Brain(s).CURR_TBA_STATUS()), 0.0f);
    EXPECT_NEAR(Off(Brain(s).CURR_TBA_STATUS()->D.MoveStart(), BR::eBR_1BASE), 2.5f, 1e-4f);
    EXPECT_EQ(s.LAST_MOTION(), PMT::ePMT_R_LEAD_WAIT);
    Brain(s).UpdateAction();
    EXPECT_NEAR(Off(s.GetPosition(), BR::eBR_1BASE), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Brain(s).CalcRunnerLeadPosition(Vector3::zero()), 3.0f);
    // A value outside the steps runs from the origin to the far base.
    Brain(s).SetRunnerLead(LD::eRLD_MAX);
    EXPECT_EQ(Brain(s).CURR_TBA_STATUS()->D.MoveStart(), Vector3::zero());
    EXPECT_EQ(Brain(s).CURR_TBA_STATUS()->D.MoveEnd(), BasePos(BR::eBR_2BASE));
}

TEST_F(RunnerBuildTest, LeadDistancesAndTheReset) {
    TBAEPlayer& r = OnBase(RT::eRT_3ST_BASE);
    const struct {
        // The distance is level times the step out, for the backward steps as well: eRLD_B_1ST
        // gives 2.5 m here, whereas walking back to level 1 ends at 2.4 m. eRLD_NONE means no lead
        // at all, which is the base itself.
        LD step;
        float dist;
    } steps[] = {{LD::eRLD_B_NONE, 2.0f}, {LD::eRLD_F_1ST, 2.5f}, {LD::eRLD_B_1ST, 2.5f}, {LD::eRLD_F_2ST, 3.0f},
                 {LD::eRLD_B_2ST, 3.0f},  {LD::eRLD_F_3ST, 3.5f}, {LD::eRLD_NONE, 0.0f}};
    for (const auto& c : steps) {
        SCOPED_TRACE(Enum<LD>::ToString(c.step));
        Brain(r).SetRunnerLead(c.step);
        // The vector passed in does not enter the result: (9, 9, 9) is nowhere near the lead line,
        // and the distance still comes from the stored step alone.
        EXPECT_FLOAT_EQ(Brain(r).CalcRunnerLeadPosition(Vector3(9, 9, 9)), c.dist);
        Brain(r).RunnerLeadResetPosition();
        const TBAStatus& reset = Last(r);
        EXPECT_EQ(reset.m_eStatus, S::eTBA_LEAD_RESET);
        EXPECT_EQ(Duration(reset), 0.0f);
        ExpectNear(reset.D.Get<TBE_TARGET>().v3Target, Toward(BR::eBR_3BASE, BR::eBR_HOME_BASE, c.dist));
        // The runner is already moved when the builder returns; the queued zero-length status
        // holds the same point. He faces second, the base behind him.
        ExpectNear(r.GetPosition(), Toward(BR::eBR_3BASE, BR::eBR_HOME_BASE, c.dist));
        ExpectNear(r.GetForward(), (BasePos(BR::eBR_2BASE) - r.GetPosition()).normalized());
        EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_LEAD_WAIT);
        Brain(r).UpdateAction();
    }
    // A runner off his base has no lead line: the error line, and the origin.
    engine::ConsoleCapture log;
    // The lead line is chosen by run state, and only a runner on a base has one. With eRRE_TO_2B
    // no case matches, hence the logged state name. The capture has to exist before this call to
    // catch it.
    TBAEPlayer& off = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(10, 0, 28));
    Brain(off).RunnerLeadResetPosition();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "핸들링 안되어있음!! 런스테이트 = eRRE_TO_2B"));
    EXPECT_EQ(off.GetPosition(), Vector3::zero());
}

TEST_F(RunnerBuildTest, ShufflesInTheLead) {
    TBAEPlayer& r = OnBase(RT::eRT_2ST_BASE);
    Brain(r).RunnerLeadShuffle();
    EXPECT_EQ(Last(r).m_eStatus, S::eTBA_LEAD_SHUFFLE);
    EXPECT_NEAR(Duration(Last(r)), 1.2f, 1e-5f);
    EXPECT_EQ(Last(r).D.Get<TBE_TARGET>().ePMotion, PMT::ePMT_R_LEAD_SHUFFLE);
    EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_LEAD_SHUFFLE);
    // The scripted shuffle: in his lead (2 m), 0.7 m on toward third, off for the next base; no status.
    TBAEPlayer& d = OnBase(RT::eRT_2ST_BASE);
    // Works on the runner directly: first lead 2 m plus 0.7 m of shuffle gives 2.7 m. As nothing
    // is queued, no later status end will move him or change his state; both are final on return.
    Brain(d).DirectorRunnerLeadShuffle();
    ExpectNear(d.GetPosition(), Toward(BR::eBR_2BASE, BR::eBR_3BASE, 2.7f));
    EXPECT_EQ(d.RUN_STATE(), RS::eRRE_TO_3B);
    EXPECT_TRUE(Queued(d).empty());
}

// ---------------------------------------------------------------- steals and returns

TEST_F(RunnerBuildTest, TheStealWaitIsShorterForAFasterRunner) {
    // The wait grows with the speed value, by 0.01 s a point: 60 gives 0.2 s, 80 gives 0.4 s, 100
    // gives 0.6 s. Outside 60 to 100 it is held at the nearer end, as the rows for 120 and 40
    // show.
    const struct {
        int speed;
        float wait;
    } cases[] = {{60, 0.2f}, {80, 0.4f}, {100, 0.6f}, {120, 0.6f}, {40, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE), kRunnerPace, c.speed);
        // The return value tells the caller whether a steal began. Without the steal command it is
        // false and the queue stays untouched.
        EXPECT_FALSE(Brain(r).ActiveStealBase(0));  // not ordered: nothing
        EXPECT_TRUE(Queued(r).empty());
        r.NCommand(NC::eNC_ACTIVE_STEALBASE);
        EXPECT_TRUE(Brain(r).ActiveStealBase(0));
        EXPECT_EQ(Last(r).m_eStatus, S::eTBA_STEALBASE_WAIT);
        EXPECT_NEAR(Duration(Last(r)), c.wait, 1e-5f);
        // State and base change when the wait is queued, not when he starts to run, so during the
        // wait he already counts as heading for second and first is free. The command stays as it
        // is; the end of the run start turns it into the running steal.
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_TO_2B);
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), nullptr);
        EXPECT_EQ(r.NCommand(), NC::eNC_ACTIVE_STEALBASE);
    }
}

TEST_F(RunnerBuildTest, ThePickOffWaitFollowsThePitchersMotion) {
    // The rows fit motion + (speed - 80) / 100: at 80 the wait equals the pitcher's motion, at 60
    // a motion of 0.3 s leaves 0.1 s, at 100 it becomes 0.5 s.
    const struct {
        float motion;
        int speed;
        float wait;
    } cases[] = {{0.3f, 60, 0.1f}, {0.3f, 80, 0.3f}, {0.3f, 100, 0.5f}, {1.0f, 80, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.motion << " " << c.speed);
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE), kRunnerPace, c.speed);
        Brain(r).SetRunnerLead(LD::eRLD_F_1ST);
        Brain(r).PickOffLeadReturnWait(c.motion);
        EXPECT_EQ(Last(r).m_eStatus, S::eTBA_POFF_LEAD_RETURN_WAIT);
        EXPECT_NEAR(Duration(Last(r)), c.wait, 1e-5f);
        // He is set at his lead point and is now going back to first.
        ExpectNear(r.GetPosition(), Toward(BR::eBR_1BASE, BR::eBR_2BASE, 2.5f));
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_BACK_TO_1B);
        // While he goes back he does not hold the base. He has to reach it again to be registered,
        // which happens at the end of the dive.
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), nullptr);
    }
}

TEST_F(RunnerBuildTest, TheDiveBackStartsLaterInItsMotionTheDeeperTheLead) {
    // The rate is the part of the motion skipped at its start. It falls with the level of the
    // lead, from 0.3 at the first lead to 0.05 at level 3, so a deeper lead enters the motion
    // earlier and dives longer. Steps out and back to the same level share a rate.
    const struct {
        LD step;
        float rate;
    } cases[] = {{LD::eRLD_B_NONE, 0.3f}, {LD::eRLD_F_1ST, 0.25f}, {LD::eRLD_F_2ST, 0.15f}, {LD::eRLD_F_3ST, 0.05f},
                 {LD::eRLD_B_2ST, 0.15f}, {LD::eRLD_B_1ST, 0.25f}, {LD::eRLD_NONE, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<LD>::ToString(c.step));
        EXPECT_EQ(TBAE_BBPlayer::PickOffStartRate(c.step), c.rate);
        TBAEPlayer& r = OnBase(RT::eRT_3ST_BASE);
        Brain(r).SetRunnerLead(c.step);
        Brain(r).PickOffLeadReturnStart();
        const TBAStatus& dive = Last(r);
        EXPECT_EQ(dive.m_eStatus, S::eTBA_POFF_LEAD_RETURN);
        // 2 s of motion: the dive lasts the middle part, the closing third rides in the payload.
        EXPECT_NEAR(Duration(dive), 2.0f * (1.0f - c.rate - 0.33f), 1e-5f);
        // Here v3Target.x holds seconds and not a coordinate: the length of the closing part,
        // which the dive's end uses for the status it queues.
        EXPECT_NEAR(dive.D.Get<TBE_TARGET>().v3Target.x, 0.66f, 1e-6f);
        EXPECT_EQ(dive.D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(S::eTBA_POFF_LEAD_RETURN_WAIT));
        EXPECT_EQ(r.RUN_STATE(), RS::eRRE_BACK_TO_3B);
        // He is put on the base when the dive begins, but his state stays running back until the
        // dive has ended.
        EXPECT_EQ(r.GetPosition(), BasePos(BR::eBR_3BASE));
        EXPECT_EQ(r.LAST_MOTION(), PMT::ePMT_R_LEAD_SLIDING);
    }
    // A player in no runner role keeps his state and his place.
    TBAEPlayer& o = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, Vector3(15, 0, 22));
    // The base to return to is taken from the role. eSR_OUTER has none, so neither state nor
    // position may change, although the state still says he is on first.
    o.PLAYER_ROLE(SR::eSR_OUTER);
    Brain(o).PickOffLeadReturnStart();
    EXPECT_EQ(o.RUN_STATE(), RS::eRRE_1B);
    EXPECT_EQ(o.GetPosition(), Vector3(15, 0, 22));
}

TEST_F(RunnerBuildTest, LeadReturnsAndTheOrdersARunningRunnerIgnores) {
    const struct {
        SR role;
        RS after;
    } roles[] = {{SR::eSR_1ST_RUNNER, RS::eRRE_BACK_TO_1B},
                 {SR::eSR_2ST_RUNNER, RS::eRRE_BACK_TO_2B},
                 {SR::eSR_3ST_RUNNER, RS::eRRE_BACK_TO_3B}};
    for (const auto& c : roles) {
        TBAEPlayer& r = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_1B, Vector3(15, 0, 22));
        // All rows start from the same state, on first, so the resulting state can only come from
        // the role.
        r.PLAYER_ROLE(c.role);
        Brain(r).LeadReturnStart();
        const TBE_TARGET cast = Last(r).D.Get<TBE_TARGET>();
        EXPECT_EQ(Last(r).m_eStatus, S::eTBA_LEAD_RETURN_CAST);
        // Quick and slow return share one cast status. The id of the status to follow travels in
        // iTarget, and that is where the two builders differ.
        EXPECT_EQ(cast.iTarget, static_cast<int32_t>(S::eTBA_LEAD_RETURN));
        EXPECT_EQ(cast.ePMotion, PMT::ePMT_R_RUN_CAST_L);
        EXPECT_NEAR(Duration(Last(r)), 0.4f, 1e-5f);
        EXPECT_EQ(r.RUN_STATE(), c.after);
        // Unlike the pick-off wait, this builder does not free the base.
        EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), &r);  // his base is not touched
        Brain(r).LeadSlowReturnStart();
        EXPECT_EQ(Last(r).D.Get<TBE_TARGET>().iTarget, static_cast<int32_t>(S::eTBA_LEAD_SLOW_RETURN));
    }
    // A runner with a steal order does not walk back after the pitch; one running the bases ignores
    // every return and pick-off order.
    for (NC order : {NC::eNC_ACTIVE_STEALBASE, NC::eNC_ACTTION_STEALBASE}) {
        TBAEPlayer& s = OnBase(RT::eRT_1ST_BASE);
        s.NCommand(order);
        Brain(s).LeadSlowReturnStart();
        EXPECT_TRUE(Queued(s).empty());
    }
    TBAEPlayer& running = OnBase(RT::eRT_1ST_BASE);
    // This player status guards all four builders called below. One check of the queue after the
    // last call covers them together, and the unchanged state shows that none acted in part.
    running.PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_RUN);
    Brain(running).LeadReturnStart();
    Brain(running).LeadSlowReturnStart();
    Brain(running).PickOffLeadReturnWait(0.3f);
    Brain(running).PickOffLeadReturnStart();
    EXPECT_TRUE(Queued(running).empty());
    EXPECT_EQ(running.RUN_STATE(), RS::eRRE_1B);
}

}  // namespace
}  // namespace ballpark::test
