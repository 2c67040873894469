// A whole batted-ball play of both sides in action mode, headless and step by step: a runner on
// first and a ground ball to the shortstop. The fielding side searches its catch player and sets up
// its formation, the batting side its run decisions; from there the fixed steps run the fielders'
// and the runners' brains until the play has settled: the shortstop fields the ball and throws to
// second for the force, the second baseman turns it to first, and both runners are out. The
// statuses the brains ended are the play's trace, the same in two runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "match/timeline/TBARecoder.h"
#include "presentation/TestStadium.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

constexpr uint32_t kBatterKey = 1;
constexpr uint32_t kRunnerKey = 2;
constexpr float kStep = 0.04f;  // 25 fixed steps a second
constexpr uint32_t kSeed = 23;

class DoublePlayTest : public RunnerActionFixture {
protected:
    void SetUp() override {
        RunnerActionFixture::SetUp();
        TestStadium::Build();
        R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
        RunnerMotion(PMT::ePMT_R_RUN_CAST_R, 0.3f);
        RunnerMotion(PMT::ePMT_R_BASE_STOP, 0.5f);
    }

    // The fielders' reaction waits, where their brains were not given one: the wait ends at once and
    // each fielder starts the duty of his formation.
    void ReactionWaits() {
        for (int i = 0; i < 9; ++i) {
            TBAEPlayer& f = F(static_cast<SR>(i));
            TBAE_BBPlayer& brain = Brain(f);
            const PLAYER_STATUS status = f.PSTATUS();
            if (!brain.STATUS_LIST().empty()) continue;
            if (status != PS::ePS_CALC_DEF_MOVE_WAIT && status != PS::ePS_PITCHER_DODGE_CALC) continue;
            if (status == PS::ePS_PITCHER_DODGE_CALC) f.SetNextProcessRole();  // the ball does not come at him
            std::unique_ptr<TBAStatus> wait = PopStatusFromCache();
            wait->m_eStatus = S::eTBA_DEF_MOVE_WAIT;
            wait->m_fStartTime = Clock();
            wait->SetDuration(0.0f);
            wait->m_PlayerKey = f.PLAYER_KEY();
            wait->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE;
            wait->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
            brain.PushStatus(std::move(wait));
        }
    }

    // The play from the contact: the trace, with the batter and the runner left as they end.
    std::vector<TraceRow> RunPlay(TBAEPlayer*& batterOut, TBAEPlayer*& runnerOut) {
        NewPlay(false);
        R27_GLOBAL::SetFixedTime(kStart);
        engine::Random::InitState(kSeed);  // the throws' arrival heights are drawn
        recorder.ClearData();
        static_cast<TestMatchPlayer*>(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_PLAYER())->recorder = &recorder;

        TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3(0.8f, 0, 0));
        GiveKey(batter, kBatterKey);
        batter.PSTATUS(PLAYER_STATUS::ePS_BATTER_WAIT);
        TBAEPlayer& runner = OnBase(RT::eRT_1ST_BASE);
        GiveKey(runner, kRunnerKey);
        batterOut = &batter;
        runnerOut = &runner;

        // A hard grounder toward the hole at short.
        BBHitBallObject* ball = R27_GLOBAL::PS_BALLMAMANAGER()->CreateHitBall();
        ball->BBall()->Initialize();
        ball->BLHDegree(-4.0f);
        ball->BLRDegree(-14.0f);
        ball->BHitPos(Vector3(0, 1, 0));
        ball->BForce(30.0f * BBMath::cfBallMass);
        ball->BuildBall(true, BALL_UPDATE_TYPE::e_BUT_NORMAL);
        const BBHitBall& flight = *ball->BBall();

        // The fielding side first: the catch player and the defence around him.
        Defense().BuildCatchPlayer(0, flight);
        EXPECT_EQ(Defense().CatchPlayer(), &F(SR::eSR_SSMAN));
        Defense().BuildDefenceAction(flight);
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &F(SR::eSR_SBMAN));
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), &F(SR::eSR_FBMAN));
        ReactionWaits();

        // Then the batting side; the batter's side of the contact stands in for the batter actions.
        Attack().BuildAttackAction(Defense().BallResult());
        SwingToFirst(batter, Vector3(0.8f, 0, 0));

        // The fixed steps: the fielding side's update, then the batting side's.
        for (int step = 0; step < 500; ++step) {
            Tick(kStep);
            Defense().UpdateDefenceAction();
            Attack().UpdateAttackAction();
            if (Play().OUT_COUNT() >= 2 && Idle()) break;
        }
        std::map<uint64_t, std::string> names{{batter.PLAYER_KEY(), "batter"}, {runner.PLAYER_KEY(), "runner"}};
        const char* const labels[] = {"C", "P", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        for (int i = 0; i < 9; ++i) names.emplace(F(static_cast<SR>(i)).PLAYER_KEY(), labels[i]);
        return Trace(recorder, names);
    }
    // Every fielder's brain has run out of statuses.
    bool Idle() {
        for (int i = 0; i < 9; ++i) {
            TBAE_BBPlayer& brain = Brain(F(static_cast<SR>(i)));
            if (brain.CURR_STATUS() != S::eTBA_NONE || !brain.STATUS_LIST().empty()) return false;
        }
        return true;
    }
    static std::vector<S> Of(const std::vector<TraceRow>& trace, const std::string& who) {
        std::vector<S> ids;
        for (const TraceRow& row : trace)
            if (row.who == who) ids.push_back(row.status);
        return ids;
    }

    TBARecoder recorder;
};

TEST_F(DoublePlayTest, AGrounderToShortTurnsTheDoublePlay) {
    TBAEPlayer* batter = nullptr;
    TBAEPlayer* runner = nullptr;
    const std::vector<TraceRow> trace = RunPlay(batter, runner);

    // Both are out: the runner forced at second, the batter at first.
    EXPECT_EQ(Play().OUT_COUNT(), 2);
    EXPECT_TRUE(TBAERunnerManager::IsOutState(runner->RUN_STATE())) << Enum<RS>::ToString(runner->RUN_STATE());
    EXPECT_TRUE(TBAERunnerManager::IsOutState(batter->RUN_STATE())) << Enum<RS>::ToString(batter->RUN_STATE());
    // The runner manager still holds each in the slot he began the turn in; no base is held.
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), batter);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_1ST_BASE), runner);
    for (RT slot : {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE}) EXPECT_EQ(Runners().GetBaseRunner(slot), nullptr);
    EXPECT_TRUE(Runners().DOUBLE_PLAY());

    // The ball went short, second, first: the shortstop fields it on the line-drive wait and
    // throws; the second baseman, on his base, takes it with his receive timed to the ball, turns
    // and throws on; the first baseman takes it on his base.
    EXPECT_EQ(Of(trace, "SS"), (std::vector<S>{S::eTBA_DEF_MOVE_WAIT, S::eTBA_DEF_LINEDRIVE_CATCH_WAIT,
                                               S::eTBA_DEF_CATCH_START_MOTION, S::eTBA_DEF_CATCH_END_MOTION,
                                               S::eTBA_DEF_THROW_START, S::eTBA_CREATE_THROWBALL, S::eTBA_DEF_THROW_FIN}));
    const std::vector<S> sb = Of(trace, "2B"), fb = Of(trace, "1B");
    const auto after = [](const std::vector<S>& ids, S first, S then) {
        const auto a = std::find(ids.begin(), ids.end(), first);
        return a != ids.end() && std::find(a, ids.end(), then) != ids.end();
    };
    EXPECT_TRUE(after(sb, S::eTBA_DEF_RECV, S::eTBA_DEF_THROW_START));
    EXPECT_TRUE(after(sb, S::eTBA_DEF_THROW_START, S::eTBA_CREATE_THROWBALL));
    EXPECT_TRUE(after(fb, S::eTBA_DEF_RECV_MOTION, S::eTBA_DEF_RECV));
    // The force at second came before the out at first.
    const auto outAt = [&trace](const std::string& who) {
        for (const TraceRow& row : trace)
            if (row.who == who && row.status == S::eTBA_RUNNER_OUT_BASE_SLIDING) return row.start;
        return -1.0f;
    };
    EXPECT_GT(outAt("runner"), kStart);
    EXPECT_GT(outAt("batter"), outAt("runner"));
    for (const TraceRow& row : trace) EXPECT_NE(row.who, "other");

    // The same play again gives the same trace, to the bit.
    TBAEPlayer* batter2 = nullptr;
    TBAEPlayer* runner2 = nullptr;
    EXPECT_EQ(RunPlay(batter2, runner2), trace);
}

}  // namespace
}  // namespace ballpark::test
