// The batting lesson and its countdown badge on the shipped tutorial template: one panel shown at a
// time, the finger under the shown step's anchor (and left where it was by a step without one), the
// stick panel and the step-16 anchor at step 16, the badge by step, and the badge's countdown on the
// game clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "match/players/PLAY_EVENT.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "ui/ingame/TPU_IGTUTBatter.h"
#include "ui/ingame/TPU_IGTUT_Count.h"

namespace ballpark {
namespace {

using T = TUT_BATTER_STEP;

// Drives the lesson directly through SetActiveTutStep and OnPlayEvent, without a match. Only the
// countdown test runs frames; the others read the panels, the finger and the badge straight after
// the call.
class TPU_IGTUTBatterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each frame advances the game clock by exactly 1/60 second, so the countdown depends on
        // the number of frames run and not on the speed of the machine.
        engine::Time::UseVirtualClock(1.0 / 60.0);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/UIGroupQRB9TUTInGame");
        ASSERT_NE(m_root, nullptr);
        m_lesson.SetUIObject(m_root->transform());
    }
    void TearDown() override {
        // Both the resource root and the virtual clock are process-wide, so each is put back for
        // the tests that follow.
        engine::Resources::Reset();
        engine::Time::Reset();
    }
    // Reads the object's own flag, not that of its parents. The path must exist in the template,
    // as the result of Find is used without a null check.
    bool Shown(const std::string& path) const { return m_root->transform()->Find(path)->gameObject()->activeSelf(); }
    Transform* FingerParent() const { return m_lesson.FINGER_ANI()->gameObject()->transform()->parent(); }
    bool FingerShown() const { return m_lesson.FINGER_ANI()->gameObject()->activeSelf(); }
    GameObject* Badge() const { return m_lesson.TIMER_MESSAGE()->gameObject(); }

    GameObject* m_root = nullptr;
    TPU_IGTUTBatter m_lesson;
};

TEST_F(TPU_IGTUTBatterTest, BindingHidesTheFingerTheBadgeAndTheStep16AnchorAndKeepsThePanelsAsTheTemplateHasThem) {
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(Badge()->activeSelf());
    EXPECT_FALSE(Shown(TPU_IGTUTBatter::kStep16Anchor));
    // Panel names count from 1 while the step values count from 0, so step 0 belongs to TBStep1
    // and step 15 to TBStep16.
    for (int n = 1; n <= TPU_IGTUTBatter::kSteps; ++n) EXPECT_FALSE(Shown("TBStep" + std::to_string(n))) << n;
    EXPECT_NE(m_lesson.STEP(0).uiObject, nullptr) << "panel 1 holds the intro banner";
}

TEST_F(TPU_IGTUTBatterTest, EachStepShowsItsOwnPanelOnly) {
    for (int step = 0; step < TPU_IGTUTBatter::kSteps; ++step) {
        m_lesson.SetActiveTutStep(static_cast<T>(step));
        EXPECT_EQ(m_lesson.CURR_STEP(), static_cast<T>(step));
        // All the panels are checked after each step, so one left open by the step before is
        // caught, not only a missing new one.
        for (int n = 1; n <= TPU_IGTUTBatter::kSteps; ++n)
            EXPECT_EQ(Shown("TBStep" + std::to_string(n)), n == step + 1) << "step " << step << ", panel " << n;
    }
}

TEST_F(TPU_IGTUTBatterTest, Step16ShowsTheStickPanelAndPutsTheFingerOnItsAnchorWhichAStepWithoutOneLeavesAlone) {
    m_lesson.SetActiveTutStep(T::eTUT_STEP16);
    Transform* anchor = m_root->transform()->Find(TPU_IGTUTBatter::kStep16Anchor);
    EXPECT_TRUE(Shown("TutHit"));
    // The whole parent chain has to be active here: the finger is a child of the anchor and would
    // stay invisible under a hidden parent even with its own flag set.
    EXPECT_TRUE(anchor->gameObject()->activeInHierarchy()) << "the finger shows with its anchor";
    EXPECT_EQ(FingerParent(), anchor);
    EXPECT_TRUE(FingerShown());

    m_lesson.SetActiveTutStep(T::eTUT_STEP17);
    EXPECT_EQ(FingerParent(), anchor) << "step 17 has no anchor";
    // Step 4 has an anchor of its own, so the finger must move away from the one it kept through
    // step 17.
    m_lesson.SetActiveTutStep(T::eTUT_STEP4);
    EXPECT_EQ(FingerParent(), m_root->transform()->Find("TBStep4/STB_Contact/Finger"));

    m_lesson.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE));
    EXPECT_FALSE(FingerShown());
    // Step 16 is entered again so that its anchor is showing before SetTut16B is asked to hide it.
    m_lesson.SetActiveTutStep(T::eTUT_STEP16);
    m_lesson.SetTut16B();
    EXPECT_FALSE(anchor->gameObject()->activeSelf());
}

TEST_F(TPU_IGTUTBatterTest, TheBadgeIsHiddenByEveryStepButTheLastTwoAndStep15OnlyForgetsTheMode) {
    TPU_IGTUT_Count* badge = m_lesson.TIMER_MESSAGE();
    for (int step = 0; step < TPU_IGTUTBatter::kSteps; ++step) {
        // The badge is started anew in each pass. Without this it would stay hidden after the
        // first step, and the later steps would pass without hiding anything.
        badge->StartCount();
        badge->m_Batter = reinterpret_cast<TMatchPlayQRB9TUTPlay*>(this);  // only compared, never called
        m_lesson.SetActiveTutStep(static_cast<T>(step));
        const bool last15 = step == static_cast<int>(T::eTUT_STEP15);
        const bool last16 = step == static_cast<int>(T::eTUT_STEP16);
        EXPECT_EQ(Badge()->activeSelf(), last15 || last16) << step;
        // Compares two conditions, so it checks both directions: step 15 must clear the pointer,
        // and every other step must leave it alone.
        EXPECT_EQ(badge->m_Batter == nullptr, last15) << step;
        // The pointer does not refer to a real match object, so it is removed before the next pass
        // and never outlives the loop.
        badge->m_Batter = nullptr;
    }
}

TEST_F(TPU_IGTUTBatterTest, TheCountdownShowsFiveToZeroASecondApartThenDisablesAndHides) {
    TPU_IGTUT_Count* badge = m_lesson.TIMER_MESSAGE();
    badge->StartCount();
    EXPECT_TRUE(Badge()->activeSelf());
    EXPECT_EQ(badge->COUNT(), 5);
    for (int expected = 4; expected >= 0; --expected) {
        // 61 frames are 61/60 of a second, just over one tick. The surplus adds up to only 6/60
        // second over the six runs of this test, far too little for an extra tick.
        engine::PlayerLoop::RunFrames(61);
        EXPECT_EQ(badge->COUNT(), expected);
        // The badge is still enabled while it shows 0; that last number gets its full second too,
        // and only the next tick disables and hides it.
        EXPECT_TRUE(badge->ENABLE());
    }
    engine::PlayerLoop::RunFrames(61);
    EXPECT_EQ(badge->COUNT(), 0) << "it never shows below 0";
    EXPECT_FALSE(badge->ENABLE());
    EXPECT_FALSE(Badge()->activeSelf());
}

}  // namespace
}  // namespace ballpark
