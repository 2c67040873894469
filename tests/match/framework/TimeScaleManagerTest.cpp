// Time scale by kind from the adjust-rule table, the fixed step by fixed-frame kind, the global
// update step they give, and the small timed state queue.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/TimeScaleManager.h"
#include "match/framework/TimeStateManager.h"
#include "support/match/MatchFrameworkFixture.h"

namespace ballpark::test {
namespace {

using TS = E_TIME_SCALE;
using FF = E_FIXED_FRAME;

// Works on a local manager by default; the one test that reads the global update step registers a
// manager of its own, since that step comes from the instance held by TINFO.
class TimeScaleManagerTest : public MatchFrameworkFixture {
protected:
    // The adjust-rule table with rows 6 to 9 set: stop 0, normal 1, slow 0.25, fast 2.
    void LoadScales(const std::string& stop = "0") {
        // All 19 rows start as "1", so a kind that read a wrong row would show as scale 1 instead
        // of its own value.
        std::vector<std::string> rows(19, "1");
        rows[6] = stop;
        rows[7] = "1";
        rows[8] = "0.25";
        rows[9] = "2";
        LoadTables({{"TBL/SIAdjustRuleTBL", rows}});
    }
    TimeScaleManager scale;
};

TEST_F(TimeScaleManagerTest, FixedFramesSetTheEngineStep) {
    struct Case {
        FF kind;
        float step;
    };
    // The 30-frame step is the rounded 0.033, not 1/30. No kind and an unknown value such as 9
    // both end at 0.02, the 50-frame step.
    for (const Case& c : {Case{FF::eFF_FRAME_25, 0.04f}, Case{FF::eFF_FRAME_30, 0.033f}, Case{FF::eFF_FRAME_40, 0.025f},
                          Case{FF::eFF_FRAME_50, 0.02f}, Case{FF::eFF_NONE, 0.02f}, Case{static_cast<FF>(9), 0.02f}}) {
        scale.SetFixedFrame(c.kind);
        EXPECT_EQ(scale.GetCurrentFixedFrameTime(), c.step) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.step);
    }
}

TEST_F(TimeScaleManagerTest, EachKindTakesItsRowAndAKindAbove4ChangesNothing) {
    LoadScales();
    scale.Initialize();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(scale.LAST_TIME_SCALE(), TS::eTS_NORMAL);
    struct Case {
        TS kind;
        float timeScale;
    };
    // The sync kind has no row of its own here: it yields 0.25, the value of the slow row.
    for (const Case& c : {Case{TS::eTS_STOP, 0.0f}, Case{TS::eTS_SLOW, 0.25f}, Case{TS::eTS_FAST, 2.0f},
                          Case{TS::eTS_SYNC, 0.25f}, Case{TS::eTS_NORMAL, 1.0f}}) {
        // Starting from 2 makes each following change visible; without it, a kind that did nothing
        // could pass on the scale left by the case before.
        scale.ApplyTimeScale(TS::eTS_FAST);
        scale.ApplyTimeScale(c.kind);
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale) << Enum<TS>::ToString(c.kind);
        EXPECT_EQ(scale.LAST_TIME_SCALE(), c.kind);
    }
    scale.ApplyTimeScale(TS::eTS_SLOW);
    // The kind is remembered even when it selects no scale, so LAST_TIME_SCALE can disagree with
    // the engine, which keeps slow's 0.25.
    scale.ApplyTimeScale(static_cast<TS>(5));
    EXPECT_EQ(scale.LAST_TIME_SCALE(), static_cast<TS>(5));
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    // The after-patch set-up applies the normal row.
    scale.After_Patch_Initialize();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeScaleManagerTest, ARowThatIsNoTimeScaleIsRefusedWithItsRow) {
    LoadScales("-1");
    // Sets 2 first, so the final check shows that a refused row leaves the engine's scale as it
    // was.
    scale.ApplyTimeScale(TS::eTS_FAST);
    try {
        scale.ApplyTimeScale(TS::eTS_STOP);
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("row 6 of SIAdjustRuleTBL"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TimeScaleManagerTest, BeforeTheTablesAKindIsOnlyRemembered) {
    scale.Initialize();
    scale.ApplyTimeScale(TS::eTS_STOP);
    EXPECT_EQ(scale.LAST_TIME_SCALE(), TS::eTS_STOP);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeScaleManagerTest, TheUpdateStepIsTheFixedFrameTimesTheScaleAndZeroWhenStopped) {
    LoadScales();
    auto owned = std::make_unique<TimeScaleManager>();
    // The raw pointer is taken before the move, because TINFO owns the manager afterwards.
    TimeScaleManager* registered = owned.get();
    TINFO::TIME_SCALE(std::move(owned));
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);
    registered->SetFixedFrame(FF::eFF_FRAME_30);
    registered->ApplyTimeScale(TS::eTS_FAST);
    // 0.033 s times the fast scale 2 gives 0.066 s, and the engine's fixed step is scaled along
    // with it.
    EXPECT_FLOAT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.066f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.066f);
    registered->ApplyTimeScale(TS::eTS_STOP);
    EXPECT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.0f);
    // So no state timer advances while stopped.
    TMatch& match = AddMatch();
    // The first update only enters the state, where the timer reads 0 in any case; the second is
    // the one that would add time if the step were not zero.
    match.Update();
    match.Update();
    EXPECT_EQ(match.MD_STATE_TIME(), 0.0f);
}

TEST(TimeStateManagerTest, StatesEnterInOrderAndTheTimerRestartsOnEach) {
    // There is no fixture here, so globals left by earlier tests are released by hand.
    R27_GLOBAL::Release();
    TINFO::Release();
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);  // 0.02 s a step without a time-scale manager
    TimeStateManager states;
    std::vector<std::string> seen;
    states.SetEventDelegate([&](int32_t s) { seen.push_back("enter " + std::to_string(s)); },
                            [&](int32_t s) { seen.push_back("update " + std::to_string(s)); });
    states.PushState(1);
    states.PushState(2);
    states.FixedUpdate();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 1", "enter 2", "update 2"}));
    EXPECT_EQ(states.STATE(), 2);
    // Waiting is strictly longer: the timer is 0 right after an entry, and 0 is not above 0.
    EXPECT_FALSE(states.WaitTime(0.0f));
    states.FixedUpdate();
    // The second step brought the timer to 0.02, above 0.01, so state 3 is queued; it is entered
    // only by the next FixedUpdate.
    states.PassedTime(0.01f, 3);
    states.FixedUpdate();
    EXPECT_EQ(states.STATE(), 3);
    // Callbacks that push on every entry stop at the bound; the rest waits for the next step.
    seen.clear();
    // Every entry queues a successor, so the queue never empties by itself and only the bound ends
    // the step.
    states.SetEventDelegate([&](int32_t s) { states.PushState(s + 1); }, {});
    states.PushState(10);
    states.FixedUpdate();
    // State 10 is itself the first entry, hence the minus one: a bound of 4 would enter 10, 11, 12
    // and 13.
    EXPECT_EQ(states.STATE(), 10 + TimeStateManager::kMaxStatesPerStep - 1);
}

}  // namespace
}  // namespace ballpark::test
