// A whole play of the batting side in action mode, headless and step by step: a runner on second and
// a single to right. The fielding side stands in for itself (the right fielder fields the ball and
// holds it, the third baseman covers third); from the attack action (the run decisions and each
// brain's first statuses) the fixed steps run until both players have reached their bases, and the
// statuses the brains ended are the play's trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/TINFO.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "match/timeline/TBARecoder.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

constexpr uint32_t kBatterKey = 1;
constexpr uint32_t kRunnerKey = 2;
constexpr float kStep = 0.04f;  // 25 fixed steps a second

class RunnerPlayTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        RunnerMotion(PMT::ePMT_R_RUN_CAST_R, 0.5f);
        RunnerMotion(PMT::ePMT_R_BASE_STOP, 0.5f);
    }

    // The play from the pitch's contact: the trace, with the batter and the runner left as they end.
    std::vector<TraceRow> Play(TBAEPlayer*& batterOut, TBAEPlayer*& runnerOut) {
        NewPlay(false);
        R27_GLOBAL::SetFixedTime(kStart);
        recorder.ClearData();
        static_cast<TestMatchPlayer*>(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_PLAYER())->recorder = &recorder;

        TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0));
        GiveKey(batter, kBatterKey);
        batter.PSTATUS(PLAYER_STATUS::ePS_BATTER_WAIT);
        TBAEPlayer& runner = OnBase(RT::eRT_2ST_BASE);
        GiveKey(runner, kRunnerKey);
        batterOut = &batter;
        runnerOut = &runner;

        // The fielding side: a ground ball through to right, fielded at (28, 0, 62) in 2 s; the third
        // baseman on his base.
        const Vector3 fielded(28, 0, 62);
        FieldBall(SR::eSR_RFMAN, fielded, 2.0f, BALL_RESULT::eBR_GROUND_RESULT);
        Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);

        // The attack action: the run decisions, then every brain's first statuses. The batter's side
        // of the contact is the batter actions' part and stands in here: he is bound for first and
        // ends a half-second swing.
        Runners().BuildAction(BALL_RESULT::eBR_GROUND_RESULT);
        EXPECT_EQ(runner.PSTATUS(), PLAYER_STATUS::ePS_RUNNER_BASE_RUN_START);
        EXPECT_EQ(runner.PR_ROLE(), PROCESS_ROLE::ePR_BASE2);
        Runners().BuildActionStatus();
        SwingToFirst(batter, Vector3(0.8f, 0, 0));

        // The fixed steps: the batting side's update; the right fielder holds the ball once he has it.
        for (int step = 0; step < 400; ++step) {
            Tick(kStep);
            if (Clock() >= Defense().BallCatchTime()) F(SR::eSR_RFMAN).IsBallAttached(true);
            Runners().UpdateAttackAction();
            const bool settled = batter.RUN_STATE() == RS::eRRE_1B && runner.RUN_STATE() == RS::eRRE_3B &&
                                 Brain(batter).CURR_STATUS() == S::eTBA_NONE && Brain(runner).CURR_STATUS() == S::eTBA_NONE;
            if (settled) break;
        }
        return Trace(recorder, {{batter.PLAYER_KEY(), "batter"}, {runner.PLAYER_KEY(), "runner"}});
    }

    TBARecoder recorder;
};

TEST_F(RunnerPlayTest, RunnerOnSecondSingleToRight) {
    TBAEPlayer* batter = nullptr;
    TBAEPlayer* runner = nullptr;
    const std::vector<TraceRow> trace = Play(batter, runner);

    // The runner went to third and stopped there, the right fielder holding the ball 68 m out; the
    // batter rounded first on the outfield ball and stopped on it.
    EXPECT_EQ(runner->RUN_STATE(), RS::eRRE_3B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_3ST_BASE), runner);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
    EXPECT_EQ(runner->GetPosition(), BasePos(BR::eBR_3BASE));
    EXPECT_EQ(runner->NCommand(), NOTIFY_COMMAND::eNC_NONE);
    EXPECT_EQ(batter->RUN_STATE(), RS::eRRE_1B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_1ST_BASE), batter);
    EXPECT_EQ(batter->GetPosition(), BasePos(BR::eBR_1BASE));
    EXPECT_EQ(runner->LAST_MOTION(), PMT::ePMT_R_BASE_STOP);

    // The trace by player, in the order the statuses ended.
    std::vector<S> batterTrace, runnerTrace;
    for (const TraceRow& row : trace) {
        EXPECT_NE(row.who, "other");
        (row.who == "batter" ? batterTrace : runnerTrace).push_back(row.status);
    }
    EXPECT_EQ(runnerTrace, (std::vector<S>{S::eTBA_BASE_RUN_CAST, S::eTBA_BUILD_MOVE_SPLINE, S::eTBA_BASE_RUN_ROUND,
                                           S::eTBA_BASE_SLIDING}));
    EXPECT_EQ(batterTrace, (std::vector<S>{S::eTBA_HIT_SWING, S::eTBA_BATTER_ROUND_BASERUN, S::eTBA_BASE_SLIDING}));
    // Each status of a player starts no earlier than the one before it of his.
    for (const std::string who : {"batter", "runner"}) {
        float lastStart = kStart;
        for (const TraceRow& row : trace) {
            if (row.who != who) continue;
            EXPECT_GE(row.start, lastStart) << who;
            EXPECT_GE(row.end, row.start) << who;
            lastStart = row.start;
        }
    }
    const auto cast = std::find_if(trace.begin(), trace.end(), [](const TraceRow& row) { return row.who == "runner"; });
    ASSERT_NE(cast, trace.end());
    EXPECT_FLOAT_EQ(cast->start, kStart);
    EXPECT_FLOAT_EQ(cast->end, kStart + 0.5f);

    // The same play again gives the same trace, to the bit.
    TBAEPlayer* batter2 = nullptr;
    TBAEPlayer* runner2 = nullptr;
    EXPECT_EQ(Play(batter2, runner2), trace);
}

}  // namespace
}  // namespace ballpark::test
