// The batting side's runner slots and queries, the runners' remaining times, the judgement of a
// caught fly, and the fielding side's out tests of a throw against the runner bound for a base.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/log/Console.h"

#include "match/team/TBAERunnerManager.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using SR = SIPLAYER_ROLE;

class RunnerManagerTest : public FieldPlayFixture {};

TEST_F(RunnerManagerTest, SlotsTakeOneRunnerEach) {
    TBAERunnerManager m;
    TBAEPlayer a, b;
    EXPECT_TRUE(m.RegistBaseRunner(&a, RT::eRT_1ST_BASE));
    EXPECT_TRUE(m.RegistBaseRunner(&a, RT::eRT_1ST_BASE));   // the same runner again
    EXPECT_FALSE(m.RegistBaseRunner(&b, RT::eRT_1ST_BASE));  // another one: refused, nothing changes
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_1ST_BASE), &a);
    EXPECT_FALSE(m.RegistBaseRunner(&b, static_cast<RT>(4)));
    m.ForceRegistBaseRunner(&b, RT::eRT_1ST_BASE);
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_1ST_BASE), &b);
    m.ForceRegistBaseRunner(&a, RT::eRT_3ST_BASE);
    m.ClearBaseRunner(&a);  // the first entry holding him
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_3ST_BASE), nullptr);
    m.ClearBaseRunner(&a, RT::eRT_1ST_BASE);  // by entry, whoever holds it
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_1ST_BASE), nullptr);
}

TEST_F(RunnerManagerTest, AddRunnerSeatsRegistersAndGivesTheBrainOfTheMode) {
    for (bool engineMode : {true, false}) {
        SCOPED_TRACE(engineMode ? "engine" : "action");
        TBAERunnerManager m;
        TBAEPlayer batter, second;
        second.PLAYER_ROLE(SR::eSR_OUTER);
        m.AddRunner(RT::eRT_BATTER, &batter, engineMode);
        m.AddRunner(RT::eRT_2ST_BASE, &second, engineMode);
        m.AddRunner(static_cast<RT>(4), &second, engineMode);  // no such slot: nothing
        EXPECT_EQ(m.RUNNER_LIST()[0], &batter);
        EXPECT_EQ(m.GetRunner(RT::eRT_2ST_BASE), &second);
        EXPECT_EQ(m.GetBaseRunner(RT::eRT_BATTER), nullptr);  // the batter holds no base
        EXPECT_EQ(m.GetBaseRunner(RT::eRT_2ST_BASE), &second);
        EXPECT_EQ(second.RUN_STATE(), RS::eRRE_2B);
        if (engineMode) {
            EXPECT_EQ(second.PLAYER_ROLE(), SR::eSR_2ST_RUNNER);
            ASSERT_NE(second.TBE_PLAYER(), nullptr);
            EXPECT_EQ(second.TBE_PLAYER()->ROLE_INDEX(), static_cast<int>(SR::eSR_2ST_RUNNER));
            EXPECT_EQ(second.TBE_PLAYER()->PLAYER(), &second);
        } else {
            EXPECT_EQ(second.PLAYER_ROLE(), SR::eSR_OUTER);  // the role is left as it is
            ASSERT_NE(second.TBA_PLAYER(), nullptr);
            EXPECT_EQ(TBAE_BBPlayer::Of(&second)->TBAE_PLAYERT(), &second);
        }
        m.ClearRunner(RT::eRT_2ST_BASE);
        EXPECT_EQ(m.GetRunner(RT::eRT_2ST_BASE), nullptr);
        EXPECT_EQ(m.GetBaseRunner(RT::eRT_2ST_BASE), nullptr);
        batter.ClearData();
        second.ClearData();
    }
}

// A runner keeps his slot of the turn when he leaves his base, is put out or another runner takes
// the base: the queries still see him, while the base registry follows who stands where.
TEST_F(RunnerManagerTest, RunnersKeepTheirSlotsWhileTheRegistryFollowsTheBases) {
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, {5, 0, 5});
    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    TBAERunnerManager& m = Runners();
    ASSERT_TRUE(first.ProcessAdvance());
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_1ST_BASE), nullptr);
    EXPECT_EQ(m.GetRunner(RT::eRT_1ST_BASE), &first);
    EXPECT_EQ(m.GetExistRunner(BR::eBR_2BASE), &first);
    EXPECT_TRUE(m.CalcforceOutBase(BR::eBR_2BASE));
    EXPECT_EQ(m.CalcRuunerCount(), 2);
    EXPECT_EQ(Attack().CalcRunnerCountExceptBatter(), 1);

    ASSERT_TRUE(batter.ProcessReach(&Play()));
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_1ST_BASE), &batter);
    EXPECT_EQ(m.GetRunner(RT::eRT_BATTER), &batter);
    EXPECT_EQ(m.GetRunner(RT::eRT_1ST_BASE), &first);
    EXPECT_EQ(m.GetExistReachRunner(BR::eBR_1BASE), &batter);

    first.ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, SI_RESULT::eSI_HIT);
    EXPECT_EQ(m.GetRunner(RT::eRT_1ST_BASE), &first);  // out, but in his slot until the turn ends
    EXPECT_EQ(m.GetExistRunner(RS::eRRE_OUT_T_2B), &first);
    EXPECT_EQ(m.CalcRuunerCountByRole(), 1);
}

TEST_F(RunnerManagerTest, QueriesByStateAndBase) {
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, {5, 0, 5});
    TBAEPlayer& first = Runner(RT::eRT_1ST_BASE, RS::eRRE_BACK_TO_1B, {15, 0, 25});
    TBAEPlayer& second = Runner(RT::eRT_2ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE));
    Runner(RT::eRT_3ST_BASE, RS::eRRE_OUT_HOME, {});
    TBAERunnerManager& m = Runners();
    EXPECT_EQ(m.GetExistRunner(BR::eBR_1BASE), &batter);  // the first slot bound for first
    EXPECT_EQ(m.GetExistRunner(RS::eRRE_BACK_TO_1B), &first);
    EXPECT_EQ(m.GetExistRunner(BR::eBR_3BASE), nullptr);  // standing on third is not bound for it
    EXPECT_EQ(m.GetExistReachRunner(BR::eBR_3BASE), &second);
    EXPECT_TRUE(m.IsExistRunner(RS::eRRE_OUT_HOME));
    EXPECT_EQ(m.CalcRuunerCount(), 2);       // on the move
    EXPECT_EQ(m.CalcRuunerCountByRole(), 4);  // nobody is put out (role eSR_OUTER): state alone counts not
    Runners().GetRunner(RT::eRT_3ST_BASE)->PLAYER_ROLE(SR::eSR_OUTER);
    EXPECT_EQ(m.CalcRuunerCountByRole(), 3);
    EXPECT_EQ(m.FindBack2BasePlayer(), BR::eBR_1BASE);
    EXPECT_TRUE(m.CalcforceOutBase(BR::eBR_1BASE));
    EXPECT_FALSE(m.CalcforceOutBase(BR::eBR_2BASE));
}

TEST_F(RunnerManagerTest, RemainingTimeAndRate) {
    const Vector3 first = BasePos(BR::eBR_1BASE);
    TBAEPlayer& near = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, first + Vector3(0, 0, -0.3f));
    TBAEPlayer& far = Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, first);
    TBAERunnerManager& m = Runners();
    EXPECT_EQ(m.CalacReachRemainTime(&near), 0.0f);  // within 0.3 m: there
    near.SetPosition(first + Vector3(0, 0, -10));
    EXPECT_NEAR(m.CalacReachRemainTime(&near), 10 * 0.01f * kRunnerPace, 1e-5f);
    float t = 0.0f;
    EXPECT_TRUE(m.CalacReachRemainTime(BR::eBR_2BASE, t));
    const float side = Vector3::Distance(first, BasePos(BR::eBR_2BASE));
    EXPECT_NEAR(t, side * 0.01f * kRunnerPace, 1e-4f);
    EXPECT_FALSE(m.CalacReachRemainTime(BR::eBR_HOME_BASE, t));
    EXPECT_EQ(t, 0.0f);
    float rate = 0.0f;
    EXPECT_TRUE(m.CalcRunnerTargetReachRate(RS::eRRE_TO_2B, rate));
    EXPECT_NEAR(rate, side / 27.0f, 1e-5f);
    EXPECT_FALSE(m.CalcRunnerTargetReachRate(RS::eRRE_TO_3B, rate));
    EXPECT_EQ(rate, 0.0f);
    (void)far;
}

TEST_F(RunnerManagerTest, CaughtFlyPutsTheBatterOutAndRunnersTagUpOnAnOutfieldCatch) {
    for (bool outfield : {true, false}) {
        SCOPED_TRACE(outfield ? "outfielder" : "infielder");
        NewPlay(true);
        TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, {10, 0, 10});
        TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE));
        TBAEPlayer& catcher = F(outfield ? SR::eSR_CFMAN : SR::eSR_SSMAN);
        Runners().OnFlyBallJudge(&catcher);
        EXPECT_EQ(batter.RUN_STATE(), RS::eRRE_OUT_T_1B);
        EXPECT_EQ(batter.PLAYER_ROLE(), SR::eSR_OUTER);
        EXPECT_EQ(Play().OUT_COUNT(), 1);
        EXPECT_EQ(Play().GetLastPlayer(), nullptr);  // no catch player registered
        EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_FLY_CATCH_RESULT);
        EXPECT_EQ(third.R_ADVANCE() == RUNNER_ADVANCE_TYPE::eRAT_RETOUCH, outfield);
    }
}

// The side's stops: the infield stop reaches the catcher, the pitcher and the four infielders only;
// the outfield stop the outfielders but the one spared.
TEST_F(RunnerManagerTest, SideStopsReachTheirFielders) {
    Defense().DEFInfielerStop();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Calls(F(static_cast<SR>(i))).size(), i <= 5 ? 1u : 0u) << "fielder " << i;
    NewPlay(true);
    Defense().DEFOutFielderStop(&F(SR::eSR_CFMAN));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Calls(F(static_cast<SR>(i))).size(), i == 6 || i == 8 ? 1u : 0u) << "fielder " << i;
}

// ---------------------------------------------------------------- the end of a play

// One end-of-play situation: each slot's run state (and whether he was put out), the outs and the
// ball result, and what the bookkeeping leaves: the runs that count, which slot's player stands in
// each slot afterwards, and which go off the field.
struct EndOfPlay {
    const char* name;
    std::array<std::optional<RS>, 4> slots;
    std::array<bool, 4> out{};
    int outs = 0;
    BALL_RESULT ball = BALL_RESULT::eBR_NONE;
    int runs;
    std::array<int, 4> after;  // the slot each new slot's player came from, -1 for empty
    std::vector<int> dead;     // the slots whose players left play, in order
    bool logged = false;       // a player left play because his base was taken
};

class UpdateRunnersTest : public FieldPlayFixture {};

TEST_F(UpdateRunnersTest, EveryPlayerEndsOnHisBaseOrOffTheField) {
    using O = std::optional<RS>;
    const EndOfPlay cases[] = {
        {"a called strike", {RS::eRRE_BATTER, O(), O(), O()}, {}, 0, {}, 0, {0, -1, -1, -1}, {}},
        {"a single scores the runner from second", {RS::eRRE_1B, O(), RS::eRRE_HOME, O()}, {}, 0, {}, 1,
         {-1, 0, -1, -1}, {2}},
        {"runners still running take the base they run to", {RS::eRRE_TO_1B, RS::eRRE_BACK_TO_1B, O(), RS::eRRE_TO_HOME},
         {}, 0, {}, 0, {-1, 0, -1, -1}, {1, 3}},
        {"a forced third out at second voids the run", {RS::eRRE_2B, RS::eRRE_OUT_T_2B, O(), RS::eRRE_HOME},
         {false, true, false, false}, 3, {}, 0, {-1, -1, 0, -1}, {1, 3}},
        {"an unforced third out at third: the run counts", {RS::eRRE_1B, O(), RS::eRRE_OUT_T_3B, RS::eRRE_HOME},
         {false, false, true, false}, 3, {}, 1, {-1, 0, -1, -1}, {2, 3}},
        {"the third out on a fly voids the run", {RS::eRRE_OUT_BATTER, O(), O(), RS::eRRE_HOME},
         {true, false, false, false}, 3, BALL_RESULT::eBR_FLY_RESULT, 0, {-1, -1, -1, -1}, {0, 3}},
        {"the same fly with two outs: the run counts", {RS::eRRE_OUT_BATTER, O(), O(), RS::eRRE_HOME},
         {true, false, false, false}, 2, BALL_RESULT::eBR_FLY_RESULT, 1, {-1, -1, -1, -1}, {0, 3}},
        {"two standing on second: the later keeps it", {RS::eRRE_BATTER, RS::eRRE_2B, RS::eRRE_2B, O()}, {}, 0, {}, 0,
         {0, -1, 2, -1}, {1}, true},
        {"one running to second, one standing on it", {RS::eRRE_BATTER, RS::eRRE_TO_2B, RS::eRRE_2B, O()}, {}, 0, {},
         0, {0, -1, 2, -1}, {1}, true},
        {"a player at no base leaves play", {RS::eRRE_NONE, RS::eRRE_3B, O(), O()}, {}, 0, {}, 0, {-1, -1, -1, 1}, {0}},
    };
    for (const EndOfPlay& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(true);
        std::array<TBAEPlayer*, 4> players{};
        for (int slot = 0; slot < 4; ++slot) {
            if (!c.slots[static_cast<std::size_t>(slot)]) continue;
            const Vector3 at = slot == 0 ? Vector3::zero() : BasePos(static_cast<BR>(slot - 1));
            players[static_cast<std::size_t>(slot)] = &Runner(static_cast<RT>(slot), *c.slots[static_cast<std::size_t>(slot)], at);
            if (c.out[static_cast<std::size_t>(slot)]) players[static_cast<std::size_t>(slot)]->PLAYER_ROLE(SR::eSR_OUTER);
        }
        Play().SetOutCount(c.outs);
        Defense().BallResult(c.ball);
        engine::ConsoleCapture log;
        int32_t runs = -1;
        Attack().UpdateRunners(runs);
        EXPECT_EQ(runs, c.runs);
        for (int slot = 0; slot < 4; ++slot) {
            const int from = c.after[static_cast<std::size_t>(slot)];
            TBAEPlayer* expected = from < 0 ? nullptr : players[static_cast<std::size_t>(from)];
            EXPECT_EQ(Runners().GetRunner(static_cast<RT>(slot)), expected) << "slot " << slot;
            if (expected && slot > 0) {
                EXPECT_EQ(expected->PLAYER_ROLE(), static_cast<SR>(9 + slot)) << "slot " << slot;
            }
        }
        std::vector<TBAEPlayer*> dead;
        for (int from : c.dead) dead.push_back(players[static_cast<std::size_t>(from)]);
        EXPECT_EQ(Runners().DEAD_PLAYER_LIST(), dead);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "leaves the field"), c.logged);
        // Nobody vanishes: each player is in a slot or on the dead list.
        for (TBAEPlayer* p : players) {
            if (!p) continue;
            EXPECT_TRUE(Runners().GetPlayerRunerType(p) != RT::eRT_NONE || std::count(dead.begin(), dead.end(), p) == 1);
        }
    }
}

TEST_F(UpdateRunnersTest, ForcedRunnersAndForcePlaysFromTheSlots) {
    Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3::zero());
    TBAERunnerManager& m = Runners();
    EXPECT_TRUE(m.IsForceOutRunner(RT::eRT_BATTER));
    EXPECT_TRUE(m.IsForceOutRunner(RT::eRT_1ST_BASE));  // always, occupied or not
    EXPECT_FALSE(m.IsForceOutRunner(RT::eRT_2ST_BASE));
    Runner(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, BasePos(BR::eBR_2BASE));
    EXPECT_FALSE(m.IsForceOutRunner(RT::eRT_2ST_BASE));
    EXPECT_FALSE(m.CalcforceOutBase(BR::eBR_3BASE));  // nobody bound for second
    Runner(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, BasePos(BR::eBR_1BASE));
    EXPECT_TRUE(m.IsForceOutRunner(RT::eRT_2ST_BASE));
    EXPECT_TRUE(m.IsForceOutRunner(RT::eRT_3ST_BASE));  // first and second are occupied
    EXPECT_TRUE(m.CalcforceOutBase(BR::eBR_3BASE));
    EXPECT_FALSE(m.CalcforceOutBase(BR::eBR_HOME_BASE));
    EXPECT_TRUE(m.CalcforceOutBase(BR::eBR_NONE));  // any other base
    EXPECT_EQ(m.CalcRunnerExistType(), RUNNER_EXIST_TYPE::eRET_RUNNER_1B_2B);
    EXPECT_EQ(m.GetPlayer(SR::eSR_SSMAN), nullptr);
    EXPECT_EQ(m.GetRunner(SR::eSR_CATCHER), nullptr);
    EXPECT_EQ(m.GetPlayer(SR::eSR_1ST_RUNNER), m.GetRunner(RT::eRT_1ST_BASE));
    EXPECT_EQ(m.FindNextBaseRunner(m.GetRunner(RT::eRT_1ST_BASE)), m.GetRunner(RT::eRT_2ST_BASE));
    EXPECT_FALSE(m.FindNextBaseRunnerBool(m.GetRunner(RT::eRT_2ST_BASE)));  // nobody bound for home
}

TEST_F(UpdateRunnersTest, ClearingEmptiesSlotsDeadListAndRegistry) {
    TBAERunnerManager& m = Runners();
    m.UpdateAttackAction();  // nobody: nothing
    TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_HOME, Vector3::zero());
    TBAEPlayer& third = Runner(RT::eRT_3ST_BASE, RS::eRRE_3B, BasePos(BR::eBR_3BASE));
    int32_t runs = 0;
    m.UpdateRunners(runs);
    ASSERT_EQ(m.DEAD_PLAYER_LIST().size(), 1u);
    EXPECT_EQ(m.GetDeadPlayerList(), (std::vector<uint32_t>{batter.PLAYER_CARD() ? batter.PLAYER_CARD()->UNIQUE_ID() : 0u}));
    m.UpdateAttackAction();  // the scorer still walks off
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_3ST_BASE), &third);  // the registry is not touched
    m.ClearRunnerList();
    EXPECT_EQ(m.GetRunner(RT::eRT_3ST_BASE), nullptr);
    EXPECT_TRUE(m.DEAD_PLAYER_LIST().empty());
    EXPECT_EQ(m.GetBaseRunner(RT::eRT_3ST_BASE), nullptr);
    EXPECT_EQ(third.PLAYER_ROLE(), SR::eSR_NONE);
    EXPECT_TRUE(m.AddCalcRunner(RT::eRT_1ST_BASE, &third));
    EXPECT_FALSE(m.AddCalcRunner(RT::eRT_1ST_BASE, &batter));
    m.ClearCalcRunner();
}

// The out test of a throw from the shortstop to first base, by the runner's remaining time r
// against the throw time t and the cover man's run time c.
class OutTestTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        thrower = &F(SR::eSR_SSMAN);
        DefenseMath::CalcThrowTime2Base(*thrower, BR::eBR_1BASE, motion, t);
        MotionLength(motion, kMotion);
        ASSERT_TRUE(DefenseMath::CalcThrowTime2Base(*thrower, BR::eBR_1BASE, motion, t));
        ASSERT_GT(t, 0.5f);
        motionTime = kMotion * thrower->CalcDEFMotionRatio();  // at his defence motion speed
    }
    // The batter bound for first, needing r seconds.
    void RunnerNeeds(float r) {
        Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, BasePos(BR::eBR_1BASE) + Vector3(0, 0, -10), r / (10 * 0.01f));
    }
    // The first baseman covering first, on it or c seconds away.
    void CoverNeeds(bool onBase, float c = 0.0f) {
        TBAEPlayer& cover = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, onBase);
        if (!onBase) cover.SetPosition(BasePos(BR::eBR_1BASE) + Vector3(c / (0.01f * kFielderPace), 0, 0));
    }
    static constexpr float kMotion = 0.3f;
    TBAEPlayer* thrower = nullptr;
    PLAYER_MOTION_TYPE motion = PLAYER_MOTION_TYPE::ePMT_NONE;
    float t = 0.0f;
    float motionTime = 0.0f;
};

TEST_F(OutTestTest, ThrowAgainstRunnerAndCoverMan) {
    struct Case {
        const char* name;
        bool cover, onBase;
        float c, r;  // as offsets from t where marked
        bool expected;
        THROW_TYPE type;
        bool waits;  // the throw waits t + wait seconds
        float wait;
    };
    const Case cases[] = {
        {"no cover man", false, false, 0, 1.0f, false, THROW_TYPE::eTT_NONE, false, 0},
        {"on base, runner later", true, true, 0, 0.05f, true, THROW_TYPE::eTT_BASE, false, 0},
        {"on base, runner first", true, true, 0, -0.05f, false, THROW_TYPE::eTT_NONE, false, 0},
        {"cover well ahead of the ball", true, false, -0.2f, 0.5f, true, THROW_TYPE::eTT_BASE, false, 0},
        {"cover just ahead: the throw waits", true, false, -0.05f, 0.5f, true, THROW_TYPE::eTT_WAIT, true,
         -0.05f - motionTime},
        {"cover after the ball: the throw waits", true, false, 0.3f, 0.5f, true, THROW_TYPE::eTT_WAIT, true,
         0.3f - motionTime},
        {"runner before the cover man", true, false, 0.3f, 0.2f, false, THROW_TYPE::eTT_NONE, false, 0},
        {"runner before the ball", true, false, -0.2f, -0.05f, false, THROW_TYPE::eTT_NONE, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlay(true);
        thrower = &F(SR::eSR_SSMAN);  // the new match's shortstop
        RunnerNeeds(t + c.r);
        if (c.cover) CoverNeeds(c.onBase, t + c.c);
        THROW_TYPE type = THROW_TYPE::eTT_PLAYER;
        float wait = -1.0f;
        PLAYER_MOTION_TYPE m = PLAYER_MOTION_TYPE::ePMT_NONE;
        EXPECT_EQ(Defense().CalcPossible2Out(thrower, BR::eBR_1BASE, type, wait, m), c.expected);
        EXPECT_EQ(type, c.type);
        EXPECT_NEAR(wait, c.waits ? t + c.wait : 0.0f, 1e-3f);
        EXPECT_EQ(m, motion);
    }
}

TEST_F(OutTestTest, WaitingOutAndOutWithAMotion) {
    RunnerNeeds(t + 2.0f);
    CoverNeeds(false, 0.5f);
    EXPECT_TRUE(Defense().CalcPossibleWaitOut(BR::eBR_1BASE, RS::eRRE_TO_1B));  // 1.5 s apart
    EXPECT_FALSE(Defense().CalcPossibleWaitOut(BR::eBR_2BASE, RS::eRRE_TO_1B));  // no cover man
    // The ball arrives after the flight, the motion and the cover man's run.
    float arrival = 0.0f;
    ASSERT_TRUE(DefenseMath::CalcBallReach2Player(*thrower, BR::eBR_1BASE, motion, arrival));
    arrival += DefenseMath::CalcRunTime2MyBase(*Bases().GetBasePlayer(BR::eBR_1BASE));
    const float r = t + 2.0f;
    EXPECT_TRUE(Defense().CalcPossible2OutwithMotion(thrower, BR::eBR_1BASE, RS::eRRE_TO_1B, motion, r - arrival - 0.01f));
    EXPECT_FALSE(Defense().CalcPossible2OutwithMotion(thrower, BR::eBR_1BASE, RS::eRRE_TO_1B, motion, r - arrival + 0.01f));
}

}  // namespace
}  // namespace ballpark::test
