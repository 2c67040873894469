// The pitch outcomes that move the runners by rule (walks, ground-rule doubles, home runs, fouls,
// the third out on a strikeout) with the turn-end bookkeeping that follows them, the judgement of
// the runners at a base where a fielder holds the ball, with the double-play bookkeeping, and the
// runs of a play that makes the third out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/log/Console.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAERunnerManager.h"
#include "support/match/RunnerActionFixture.h"

namespace ballpark::test {
namespace {

using namespace runner_names;

using DP = DBPLAY_TYPE;

class RunnerWalksTest : public RunnerActionFixture {
protected:
    // The players of slots 0 to 3 (none where a slot is left empty), each on his base.
    std::array<TBAEPlayer*, 4> Occupy(bool batter, bool first, bool second, bool third) {
        std::array<TBAEPlayer*, 4> p{};
        const bool occupied[] = {batter, first, second, third};
        for (int slot = 0; slot < 4; ++slot)
            if (occupied[slot]) p[static_cast<std::size_t>(slot)] = &OnBase(static_cast<RT>(slot));
        return p;
    }
    // The slot of the next turn each player is in (-1: he left play), and the runs counted.
    std::array<int, 4> AfterTurn(const std::array<TBAEPlayer*, 4>& p, int& runs) {
        Runners().UpdateRunners(runs);
        std::array<int, 4> slots{-1, -1, -1, -1};
        for (int i = 0; i < 4; ++i)
            if (p[static_cast<std::size_t>(i)]) slots[static_cast<std::size_t>(i)] = static_cast<int>(Runners().GetPlayerRunerType(p[static_cast<std::size_t>(i)]));
        return slots;
    }
};

// ---------------------------------------------------------------- walks

TEST_F(RunnerWalksTest, AWalkForcesOnlyTheRunnersBehindTheBatter) {
    // -1 marks an empty base; the states after the walk, then each player's slot at the turn end.
    constexpr RS N = RS::eRRE_NONE;
    const struct {
        const char* bases;
        bool first, second, third;
        std::array<RS, 4> after;
        std::array<int, 4> slots;
        int runs;
    } cases[] = {
        {"empty", false, false, false, {RS::eRRE_1B, N, N, N}, {1, -1, -1, -1}, 0},
        {"first", true, false, false, {RS::eRRE_1B, RS::eRRE_2B, N, N}, {1, 2, -1, -1}, 0},
        {"second", false, true, false, {RS::eRRE_1B, N, RS::eRRE_2B, N}, {1, -1, 2, -1}, 0},
        {"third", false, false, true, {RS::eRRE_1B, N, N, RS::eRRE_3B}, {1, -1, -1, 3}, 0},
        {"first and second", true, true, false, {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B, N}, {1, 2, 3, -1}, 0},
        {"first and third", true, false, true, {RS::eRRE_1B, RS::eRRE_2B, N, RS::eRRE_3B}, {1, 2, -1, 3}, 0},
        {"second and third", false, true, true, {RS::eRRE_1B, N, RS::eRRE_2B, RS::eRRE_3B}, {1, -1, 2, 3}, 0},
        {"loaded", true, true, true, {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_HOME}, {1, 2, 3, -1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bases);
        ClearPlayers();
        const auto p = Occupy(true, c.first, c.second, c.third);
        for (TBAEPlayer* r : p)
            if (r && r != p[0]) {
                r->NCommand(NC::eNC_ACTIVE_STEALBASE);  // a steal ordered on the pitch is called off
                r->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_RUN_START);
            }
        Runners().UpdateRunnersFrom4Ball();
        for (int i = 0; i < 4; ++i) {
            TBAEPlayer* r = p[static_cast<std::size_t>(i)];
            if (!r) continue;
            EXPECT_EQ(r->RUN_STATE(), c.after[static_cast<std::size_t>(i)]) << i;
            if (i > 0) {
                EXPECT_EQ(r->NCommand(), NC::eNC_NONE);
                EXPECT_EQ(r->PSTATUS(), PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
            }
        }
        for (int b = 1; b < 4; ++b) EXPECT_EQ(Runners().GetBaseRunner(static_cast<RT>(b)), nullptr);  // rebuilt later
        int runs = -1;
        EXPECT_EQ(AfterTurn(p, runs), c.slots);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(Runners().DEAD_PLAYER_LIST().size(), static_cast<std::size_t>(c.runs));
    }
}

TEST_F(RunnerWalksTest, AWalkWithNoBatterInHisSlotPutsNobodyOnFirst) {
    // A runner placed alone on first (a scripted scene): he is forced on, and no one takes first.
    TBAEPlayer& first = OnBase(RT::eRT_1ST_BASE);
    Runners().UpdateRunnersFrom4Ball();
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), nullptr);
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_2B);
    int runs = -1;
    Runners().UpdateRunners(runs);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_1ST_BASE), nullptr);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_2ST_BASE), &first);
    EXPECT_EQ(runs, 0);
}

// ---------------------------------------------------------------- automatic advances

TEST_F(RunnerWalksTest, AGroundRuleDoubleSendsEverybodyTwoBases) {
    const struct {
        const char* bases;
        bool first, second, third;
        std::array<RS, 4> after;
        int runs;
    } cases[] = {
        {"second and third", false, true, true, {RS::eRRE_2B, RS::eRRE_NONE, RS::eRRE_HOME, RS::eRRE_HOME}, 2},
        {"first", true, false, false, {RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_NONE, RS::eRRE_NONE}, 0},
        {"loaded", true, true, true, {RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_HOME, RS::eRRE_HOME}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bases);
        ClearPlayers();
        const auto p = Occupy(true, c.first, c.second, c.third);
        p[0]->SetPosition(Vector3(1, 0, 0));
        Runners().UpdateRunnersFrom2Base();
        for (int i = 0; i < 4; ++i) {
            if (TBAEPlayer* r = p[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(r->RUN_STATE(), c.after[static_cast<std::size_t>(i)]) << i;
            }
        }
        // Set on his new base at once, in the wait pose, with nothing queued.
        EXPECT_EQ(p[0]->GetPosition(), BasePos(BR::eBR_2BASE));
        EXPECT_EQ(p[0]->LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_R_WAIT);
        EXPECT_TRUE(Queued(*p[0]).empty());
        for (int b = 1; b < 4; ++b) EXPECT_EQ(Runners().GetBaseRunner(static_cast<RT>(b)), nullptr);
        int runs = -1;
        AfterTurn(p, runs);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(Runners().GetRunner(RT::eRT_2ST_BASE), p[0]);
    }
    // With no batter in his slot only the registry is emptied.
    ClearPlayers();
    TBAEPlayer& second = OnBase(RT::eRT_2ST_BASE);
    Runners().UpdateRunnersFrom2Base();
    EXPECT_EQ(second.RUN_STATE(), RS::eRRE_2B);
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
}

TEST_F(RunnerWalksTest, AHomeRunBringsEverybodyHome) {
    const auto p = Occupy(true, true, false, true);
    Runners().UpdateRunnersFromHomeRun();
    int runs = -1;
    EXPECT_EQ(AfterTurn(p, runs), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(runs, 3);
}

TEST_F(RunnerWalksTest, AFoulPutsEverybodyBack) {
    for (bool batterOut : {false, true}) {
        SCOPED_TRACE(batterOut ? "a bunted third-strike foul" : "a foul");
        NewPlay(false);
        TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(5, 0, 5));
        TBAEPlayer& first = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(10, 0, 28));
        TBAEPlayer& third = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_BACK_TO_3B, Vector3(-15, 0, 15));
        Runners().RunnerFoulReset(batterOut);
        EXPECT_EQ(first.RUN_STATE(), RS::eRRE_1B);
        EXPECT_EQ(third.RUN_STATE(), RS::eRRE_3B);
        if (batterOut) {
            EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
            EXPECT_EQ(batter.RUN_STATE(), RS::eRRE_OUT_T_1B);
            EXPECT_EQ(Play().OUT_COUNT(), 1);
        } else {
            EXPECT_EQ(batter.RUN_STATE(), RS::eRRE_BATTER);
            EXPECT_EQ(Play().OUT_COUNT(), 0);
        }
    }
}

TEST_F(RunnerWalksTest, TheThirdOutOnAStrikeoutEndsEveryRunnersPlay) {
    RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_RUN_SLOW, 1.0f);
    TBAEPlayer& batter = OnBase(RT::eRT_BATTER);
    TBAEPlayer& stealing = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(10, 0, 28));
    TBAEPlayer& third = OnBase(RT::eRT_3ST_BASE);
    Play().AddOutCount();
    Play().AddOutCount();
    Runners().ProcessBatterOut(SI_RESULT::eSI_LOOKING_OUT);
    EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(Play().OUT_COUNT(), 3);
    Runners().MarkAllDeadAction();
    EXPECT_EQ(Play().OUT_COUNT(), 3);  // no out counted here
    EXPECT_EQ(stealing.RUN_STATE(), RS::eRRE_OUT_T_2B);
    EXPECT_EQ(stealing.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_EQ(third.RUN_STATE(), RS::eRRE_3B);
    EXPECT_EQ(third.PLAYER_ROLE(), SR::eSR_OUTER);
    // Each jogs off toward a base: the one he was stealing, or home.
    ASSERT_EQ(Queued(stealing), std::vector<S>{S::eTBA_SLOW_RUN});
    EXPECT_EQ(Last(stealing).D.MoveEnd(), BasePos(BR::eBR_2BASE));
    ASSERT_EQ(Queued(third), std::vector<S>{S::eTBA_SLOW_RUN});
    EXPECT_EQ(Last(third).D.MoveEnd(), BasePos(BR::eBR_HOME_BASE));
    EXPECT_TRUE(Queued(batter).empty());
    // The engine-mode form changes the states and roles only.
    ClearPlayers();
    TBAEPlayer& toHome = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-5, 0, 5));
    Runners().MarkAllDead();
    EXPECT_EQ(toHome.RUN_STATE(), RS::eRRE_OUT_HOME);
    EXPECT_EQ(toHome.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_TRUE(Queued(toHome).empty());
}

// ---------------------------------------------------------------- base judgements

TEST_F(RunnerWalksTest, TheDoublePlayBookkeeping) {
    const struct {
        RS state;
        DP fromNone, fromFirstOut;
    } rows[] = {
        {RS::eRRE_TO_1B, DP::eDPT_1B, DP::eDPT_DOUBLE_PLAY},      {RS::eRRE_BACK_TO_1B, DP::eDPT_1B, DP::eDPT_DOUBLE_PLAY},
        {RS::eRRE_TO_2B, DP::eDPT_2B, DP::eDPT_DOUBLE_PLAY},      {RS::eRRE_BACK_TO_2B, DP::eDPT_2B, DP::eDPT_DOUBLE_PLAY},
        {RS::eRRE_TO_3B, DP::eDPT_3B, DP::eDPT_DOUBLE_PLAY},      {RS::eRRE_BACK_TO_3B, DP::eDPT_3B, DP::eDPT_DOUBLE_PLAY},
        {RS::eRRE_TO_HOME, DP::eDPT_HOME, DP::eDPT_DOUBLE_PLAY},  {RS::eRRE_1B, DP::eDPT_NONE, DP::eDPT_2B},
        {RS::eRRE_HOME, DP::eDPT_NONE, DP::eDPT_2B},              {RS::eRRE_OUT_T_2B, DP::eDPT_NONE, DP::eDPT_2B},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Enum<RS>::ToString(row.state));
        TBAEPlayer r;
        r.RUN_STATE(row.state);
        TBAERunnerManager m;
        m.CalcDoublePlay(&r);
        EXPECT_EQ(m.DOUBLE_PLAY(), row.fromNone == DP::eDPT_DOUBLE_PLAY);
        TBAERunnerManager after2B;
        TBAEPlayer lead;
        lead.RUN_STATE(RS::eRRE_TO_2B);
        after2B.CalcDoublePlay(&lead);
        after2B.CalcDoublePlay(&r);
        EXPECT_EQ(after2B.DOUBLE_PLAY(), row.fromFirstOut == DP::eDPT_DOUBLE_PLAY);
        after2B.ClearDoublePlayStatus();
        EXPECT_FALSE(after2B.DOUBLE_PLAY());
    }
}

TEST_F(RunnerWalksTest, AFieldHoldingTheBallAtSecondThenFirstTurnsTheDoublePlay) {
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(10, 0, 10));
    TBAEPlayer& first = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, Vector3(5, 0, 33));
    TBAEPlayer& atSecond = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
    EXPECT_TRUE(Runners().OnBaseJudge(&atSecond));
    EXPECT_EQ(first.RUN_STATE(), RS::eRRE_OUT_T_2B);
    EXPECT_EQ(first.PLAYER_ROLE(), SR::eSR_OUTER);
    EXPECT_FALSE(Runners().DOUBLE_PLAY());
    TBAEPlayer& atFirst = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true);
    EXPECT_TRUE(Runners().OnBaseJudge(&atFirst));
    EXPECT_EQ(batter.RUN_STATE(), RS::eRRE_OUT_T_1B);
    EXPECT_TRUE(Runners().DOUBLE_PLAY());
    EXPECT_EQ(Play().OUT_COUNT(), 2);
    // The next turn's preparation forgets it.
    Runners().UpdateRegistBaseRunner();
    EXPECT_FALSE(Runners().DOUBLE_PLAY());
}

TEST_F(RunnerWalksTest, TheJudgementAtABaseByWhoIsComingGoingOrStanding) {
    {
        // A runner turned back toward second is out too, with the warning line.
        engine::ConsoleCapture log;
        TBAEPlayer& back = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_BACK_TO_2B, Vector3(-5, 0, 33));
        EXPECT_TRUE(Runners().OnBaseJudge(&Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true)));
        EXPECT_EQ(back.PLAYER_ROLE(), SR::eSR_OUTER);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " ProcessBaseResult 아웃되었다!!2 "));
    }
    NewPlay(false);
    Runners().UpdateRegistBaseRunner();  // the turn is prepared: the play's bookkeeping starts afresh
    // The receiver at home after the runner scored: safe, no out, no bookkeeping.
    TBAEPlayer& scored = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_HOME, Vector3::zero());
    EXPECT_FALSE(Runners().OnBaseJudge(&Cover(BR::eBR_HOME_BASE, SR::eSR_CATCHER, true)));
    EXPECT_EQ(scored.PLAYER_ROLE(), SR::eSR_3ST_RUNNER);
    EXPECT_EQ(Play().OUT_COUNT(), 0);
    ASSERT_FALSE(events->events.empty());
    EXPECT_EQ(events->events.back().ePlayEvent, static_cast<int32_t>(PLAY_EVENT::ePE_TBA_BASE_SAFE));
    // A runner coming home is out, without the double-play bookkeeping.
    TBAEPlayer& coming = ActionRunner(RT::eRT_2ST_BASE, RS::eRRE_TO_HOME, Vector3(-3, 0, 3));
    EXPECT_TRUE(Runners().OnBaseJudge(&F(SR::eSR_CATCHER)));
    EXPECT_EQ(coming.RUN_STATE(), RS::eRRE_OUT_HOME);
    TBAEPlayer& coming2 = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_1B, Vector3(15, 0, 15));
    EXPECT_TRUE(Runners().OnBaseJudge(&Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true)));
    EXPECT_EQ(coming2.RUN_STATE(), RS::eRRE_OUT_T_1B);
    EXPECT_FALSE(Runners().DOUBLE_PLAY());  // the out at home did not count for it
    // Standing on the base: safe. A fielder at no base judges nobody.
    TBAEPlayer& on3 = OnBase(RT::eRT_3ST_BASE);
    EXPECT_FALSE(Runners().OnBaseJudge(&Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true)));
    EXPECT_EQ(on3.PLAYER_ROLE(), SR::eSR_3ST_RUNNER);
    EXPECT_FALSE(Runners().OnBaseJudge(&F(SR::eSR_CFMAN)));
    EXPECT_FALSE(Runners().OnBaseJudge(nullptr));
}

// ---------------------------------------------------------------- runs on the third out

// One thing that happens in a play, in the order the play makes them.
struct PlayStep {
    enum Kind { kCrosses, kBaseTaken, kStrikeOut, kCaughtFly, kReaches, kShownOut } kind;
    // The runner's slot that crosses the plate, reaches the next base or is shown out; the base
    // where a fielder takes the ball.
    int what = 0;
};
PlayStep Crosses(RT slot) { return {PlayStep::kCrosses, static_cast<int>(slot)}; }
// The playback of a simulated play: a player reaches the next base, and an out the simulation made
// is shown on him (the playback may show the arrival at a base before the out made there).
PlayStep Reaches(RT slot) { return {PlayStep::kReaches, static_cast<int>(slot)}; }
PlayStep ShownOut(RT slot) { return {PlayStep::kShownOut, static_cast<int>(slot)}; }
PlayStep BallAt(BR base) { return {PlayStep::kBaseTaken, static_cast<int>(base)}; }
PlayStep StrikeOut() { return {PlayStep::kStrikeOut}; }
PlayStep CaughtFly() { return {PlayStep::kCaughtFly}; }

// The runs of a play that makes the third out, as baseball counts them: none when the third out is
// the batter's before he reaches first base or a force out, and otherwise those that crossed the
// plate before it. Each play runs through the players' own outs and arrivals, the base judgement,
// the strikeout's end of every runner's play, the turn-end bookkeeping, the turn result and the
// turn record, in both modes; the score, the turn result and the record agree.
TEST_F(RunnerWalksTest, ARunOnThePlayOfTheThirdOutCountsOnlyWhenItCrossedBeforeATimePlay) {
    using O = std::optional<RS>;
    using TOT = THIRD_OUT_TYPE;
    const struct {
        const char* play;
        std::array<O, 4> slots;  // the batter and the runners as the play finds them
        int outs;                // before the play
        std::vector<PlayStep> steps;
        int runs;
        TOT third;
    } cases[] = {
        {"strikeout, the runner stealing home crosses before the third strike",
         {RS::eRRE_BATTER, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), StrikeOut()}, 0, TOT::eTOT_BATTER},
        {"strikeout, the runner stealing home still on his way",
         {RS::eRRE_BATTER, O(), O(), RS::eRRE_TO_HOME}, 2, {StrikeOut()}, 0, TOT::eTOT_BATTER},
        {"ground out at first, the runner from third across first",
         {RS::eRRE_TO_1B, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_1BASE)}, 0,
         TOT::eTOT_BATTER},
        {"force at second, the runner from third across first",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, O(), RS::eRRE_TO_HOME}, 2,
         {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_2BASE)}, 0, TOT::eTOT_FORCE},
        {"a fielder's choice at third with the bases loaded ends the inning",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, RS::eRRE_TO_3B, RS::eRRE_TO_HOME}, 2,
         {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_3BASE)}, 0, TOT::eTOT_FORCE},
        {"force at home with the bases loaded",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, RS::eRRE_TO_3B, RS::eRRE_TO_HOME}, 2, {BallAt(BR::eBR_HOME_BASE)}, 0,
         TOT::eTOT_FORCE},
        {"the batter stretching a single tagged at second after the run crossed",
         {RS::eRRE_TO_2B, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_2BASE)}, 1,
         TOT::eTOT_TIME_PLAY},
        {"the same tag before the runner crosses",
         {RS::eRRE_TO_2B, O(), O(), RS::eRRE_TO_HOME}, 2, {BallAt(BR::eBR_2BASE), Crosses(RT::eRT_3ST_BASE)}, 0,
         TOT::eTOT_TIME_PLAY},
        {"the runner from second out at third with first empty, after the run",
         {RS::eRRE_1B, O(), RS::eRRE_TO_3B, RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_3BASE)},
         1, TOT::eTOT_TIME_PLAY},
        {"the runner from first thrown out at home after the runner from second scored",
         {RS::eRRE_1B, RS::eRRE_TO_HOME, RS::eRRE_TO_HOME, O()}, 2,
         {Crosses(RT::eRT_2ST_BASE), BallAt(BR::eBR_HOME_BASE)}, 1, TOT::eTOT_TIME_PLAY},
        {"double play, second then first: the run crossed between the outs",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, O(), RS::eRRE_TO_HOME}, 1,
         {BallAt(BR::eBR_2BASE), Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_1BASE)}, 0, TOT::eTOT_BATTER},
        {"double play, first then second: the batter's out lifts the force",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, O(), RS::eRRE_TO_HOME}, 1,
         {BallAt(BR::eBR_1BASE), Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_2BASE)}, 1, TOT::eTOT_TIME_PLAY},
        {"a fly caught for the third out after the runner from third left early and crossed",
         {RS::eRRE_TO_1B, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), CaughtFly()}, 0,
         TOT::eTOT_BATTER},
        {"a fly caught for the third out while the batter ran on to second, after the runner from third crossed",
         {RS::eRRE_TO_2B, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), CaughtFly()}, 0,
         TOT::eTOT_BATTER},
        {"a fly caught with one out, the runner from third tags and scores, the runner from first doubled off",
         {RS::eRRE_TO_1B, RS::eRRE_BACK_TO_1B, O(), RS::eRRE_TO_HOME}, 1,
         {CaughtFly(), Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_1BASE)}, 1, TOT::eTOT_TIME_PLAY},
        {"the playback shows the batter on first before his out there, after the runner from third crossed",
         {RS::eRRE_TO_1B, O(), O(), RS::eRRE_TO_HOME}, 2,
         {Crosses(RT::eRT_3ST_BASE), Reaches(RT::eRT_BATTER), ShownOut(RT::eRT_BATTER)}, 0, TOT::eTOT_BATTER},
        {"the playback shows the forced runner on second before his force out there",
         {RS::eRRE_TO_1B, RS::eRRE_TO_2B, O(), RS::eRRE_TO_HOME}, 2,
         {Crosses(RT::eRT_3ST_BASE), Reaches(RT::eRT_1ST_BASE), ShownOut(RT::eRT_1ST_BASE)}, 0, TOT::eTOT_FORCE},
        {"the playback shows the batter out at second after the runner from third crossed",
         {RS::eRRE_TO_2B, O(), O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), ShownOut(RT::eRT_BATTER)}, 1,
         TOT::eTOT_TIME_PLAY},
        {"a double steal: the runner from first caught stealing second after the runner from third crossed",
         {RS::eRRE_BATTER, RS::eRRE_TO_2B, O(), RS::eRRE_TO_HOME}, 2, {Crosses(RT::eRT_3ST_BASE), BallAt(BR::eBR_2BASE)},
         1, TOT::eTOT_TIME_PLAY},
    };
    RunnerMotion(PLAYER_MOTION_TYPE::ePMT_R_RUN_SLOW, 1.0f);
    const BR bases[] = {BR::eBR_HOME_BASE, BR::eBR_1BASE, BR::eBR_2BASE, BR::eBR_3BASE};
    for (bool engineMode : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(engineMode ? "engine mode: " : "action mode: ") + c.play);
            NewPlay(engineMode);
            Runners().UpdateRegistBaseRunner();
            std::array<TBAEPlayer*, 4> p{};
            for (int slot = 0; slot < 4; ++slot)
                if (const O& state = c.slots[static_cast<std::size_t>(slot)])
                    p[static_cast<std::size_t>(slot)] =
                        &ActionRunner(static_cast<RT>(slot), *state, BasePos(bases[slot]) + Vector3(0, 0, 1));
            Play().SetOutCount(c.outs);
            for (const PlayStep& step : c.steps) {
                switch (step.kind) {
                    case PlayStep::kCrosses: {
                        TBAEPlayer& r = *p[static_cast<std::size_t>(step.what)];
                        r.RUN_STATE(RS::eRRE_TO_HOME);
                        r.SetPosition(BasePos(BR::eBR_HOME_BASE));
                        EXPECT_TRUE(r.ProcessReach(&Play()));
                        break;
                    }
                    case PlayStep::kBaseTaken: {
                        const auto base = static_cast<BR>(step.what);
                        const SR cover[] = {SR::eSR_FBMAN, SR::eSR_SSMAN, SR::eSR_TBMAN, SR::eSR_CATCHER};
                        EXPECT_TRUE(Runners().OnBaseJudge(&Cover(base, cover[step.what], true)));
                        break;
                    }
                    case PlayStep::kStrikeOut:
                        Runners().ProcessBatterOut(SI_RESULT::eSI_HUTSWING_OUT);
                        if (engineMode)
                            Runners().MarkAllDead();
                        else
                            Runners().MarkAllDeadAction();
                        break;
                    case PlayStep::kCaughtFly:
                        Defense().BallResult(BALL_RESULT::eBR_FLY_RESULT);
                        Runners().OnFlyBallJudge(&F(SR::eSR_CFMAN));
                        break;
                    case PlayStep::kReaches: {
                        TBAEPlayer& r = *p[static_cast<std::size_t>(step.what)];
                        r.SetPosition(BasePos(bases[(step.what + 1) % 4]));
                        EXPECT_TRUE(r.ProcessReach(&Play()));
                        break;
                    }
                    case PlayStep::kShownOut:
                        // The playback's out: the player's state and role, the out counted by the match.
                        p[static_cast<std::size_t>(step.what)]->ProcessOut_TBO();
                        Play().AddOutCount();
                        break;
                }
            }
            ASSERT_EQ(Play().OUT_COUNT(), 3);
            EXPECT_EQ(Runners().THIRD_OUT().m_eType, c.third);
            const TURN_RECORD_SUMMARY record = MatchRecordBuilder::CalcTurnRecord(Play(), static_cast<uint8_t>(c.outs));
            // A batter caught on a fly is out on the catch wherever he ran, and has no hit.
            const bool caught = std::any_of(c.steps.begin(), c.steps.end(),
                                            [](const PlayStep& step) { return step.kind == PlayStep::kCaughtFly; });
            if (caught) {
                EXPECT_EQ(p[0]->RUN_STATE(), RS::eRRE_OUT_T_1B);
                EXPECT_FALSE(record.IsHit());
            }
            int32_t runs = -1;
            const TURN_RESULT result = PLAYER_AI::ProcessTurnResult(Play(), runs);
            EXPECT_EQ(runs, c.runs);
            EXPECT_EQ(record.runs, c.runs);
            EXPECT_EQ(Attack().TOTAL_SCORE(), c.runs);
            EXPECT_EQ(result, c.runs > 0 ? TURN_RESULT::eTR_GET_POINT : TURN_RESULT::eTR_CHANGE_INNING);
            // The turn is closed: the next play starts with no third out.
            EXPECT_EQ(Runners().THIRD_OUT().m_eType, TOT::eTOT_NONE);
        }
    }
}

// Only the third out is kept, and a turn prepared afresh (a hit scene reset, the next pitch)
// forgets it; the judgement travels with the play's outcome to another manager.
TEST_F(RunnerWalksTest, TheThirdOutIsThePlaysOwn) {
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_TO_1B, BasePos(BR::eBR_1BASE));
    TBAEPlayer& first = ActionRunner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_2BASE));
    Play().SetOutCount(1);
    EXPECT_TRUE(Runners().OnBaseJudge(&Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true)));  // the second out
    EXPECT_EQ(Runners().THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_NONE);
    EXPECT_TRUE(Runners().OnBaseJudge(&Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true)));
    EXPECT_EQ(Runners().THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_BATTER);
    // An out after the third (the play runs on to its end) leaves it as it was.
    TBAEPlayer& third = ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3::zero());
    EXPECT_TRUE(Runners().OnBaseJudge(&Cover(BR::eBR_HOME_BASE, SR::eSR_CATCHER, true)));
    EXPECT_EQ(Runners().THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_BATTER);
    EXPECT_EQ(third.RUN_STATE(), RS::eRRE_OUT_HOME);

    TBAERunnerManager other;
    other.AddRunner(RT::eRT_BATTER, &batter, false);
    Runners().UpdateResult(other);
    EXPECT_EQ(other.THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_BATTER);
    other.ClearRunner(RT::eRT_BATTER);

    Runners().UpdateRegistBaseRunner();
    EXPECT_EQ(Runners().THIRD_OUT().m_eType, THIRD_OUT_TYPE::eTOT_NONE);
    EXPECT_EQ(first.PLAYER_ROLE(), SR::eSR_OUTER);
}

// A play state whose outs were not made on its players (a scene set up with its count) is judged
// from the slots: a strikeout for the third out voids the run of a runner standing on home plate.
TEST_F(RunnerWalksTest, WithoutARecordedThirdOutTheSlotsTellAStrikeout) {
    TBAEPlayer& batter = ActionRunner(RT::eRT_BATTER, RS::eRRE_OUT_BATTER, Vector3::zero());
    batter.PLAYER_ROLE(SR::eSR_OUTER);
    ActionRunner(RT::eRT_3ST_BASE, RS::eRRE_HOME, Vector3::zero());
    Play().SetOutCount(3);
    EXPECT_TRUE(Runners().CheckRunnerClearPoint(Play()));
    int32_t runs = -1;
    Runners().UpdateRunners(runs);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace ballpark::test
