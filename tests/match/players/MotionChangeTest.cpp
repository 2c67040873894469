// The animation components of the player templates: the pitcher's return puts the figure down on
// the ground or the mound when its state is left, and the batting-form and arm-angle overriders
// replace the clips of their states.
#include "match/players/MotionChange.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"

namespace ballpark {
namespace {

// Builds a figure whose animator has one plain state and two states carrying MotionChange, so the
// tests can tell the effect of the state from the effect of the behaviour.
class MotionChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        // A virtual clock keeps the frames independent of real time.
        Time::UseVirtualClock(0.1);
        figure = GameObject::Create("Pitcher");
        animator = figure->AddComponent<Animator>();
        controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("P_RO_wait_1", {"P_RO_wait_1", 1.0f, true, {}}));
        auto& back = controller->AddState(engine::AnimatorState("P_Return_1", {"P_Return_1", 1.0f, true, {}}));
        back.behaviours.push_back(std::make_shared<MotionChange>());
        // This state carries the same behaviour as the return, which shows that the behaviour
        // itself looks at which state is being left.
        auto& other = controller->AddState(engine::AnimatorState("P_RO_throw_1", {"P_RO_throw_1", 1.0f, true, {}}));
        other.behaviours.push_back(std::make_shared<MotionChange>());
        animator->runtimeAnimatorController(controller);
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    // Enters one state, lifts the figure, then changes to the other. A frame must run after each
    // Play so that the animator processes the change before the next step.
    void Switch(const char* from, const char* to) {
        animator->Play(from);
        PlayerLoop::RunFrames(1);
        // The height is set after the first state has been entered, so a different height
        // afterwards can come only from leaving it.
        figure->transform()->position(Vector3(1, 0.8f, 18));
        animator->Play(to);
        PlayerLoop::RunFrames(1);
    }

    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<engine::AnimatorController> controller;
};

TEST_F(MotionChangeTest, LeavingTheReturnPutsTheFigureDown) {
    Switch("P_RO_throw_1", "P_RO_wait_1");  // another state: the figure stays up
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 0.8f);
    Switch("P_Return_1", "P_RO_wait_1");  // no mound: on the ground
    EXPECT_EQ(figure->transform()->position(), Vector3(1, 0, 18));

    GameObject* mound = GameObject::Create("Mound");
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    // The box is 0.3 high around a centre at 0.15, so its top is at 0.3, the height expected
    // below. The figure at (1, 18) is within its 6 by 6 area.
    box->center(Vector3(0, 0.15f, 18.44f));
    box->size(Vector3(6, 0.3f, 6));
    // The mound did not exist during the earlier switches; the same change of state now ends on
    // top of the box, not at 0.
    Switch("P_Return_1", "P_RO_wait_1");
    EXPECT_NEAR(figure->transform()->position().y, 0.3f, 1e-5f);
}

TEST(AnimOverriderTest, FormAndArmAngleClipsReplaceTheirStates) {
    auto base = std::make_shared<engine::AnimatorController>();
    base->AddLayer("Base Layer");
    BatterAnimOverrider batter;
    batter.m_B_Ready = {"BT1_ready", 0.733f, true, {}};
    batter.m_B_Wait = {"BT1_wait", 1.0f, true, {}};
    engine::AnimatorOverrideController batting(base);
    // The flag selects the left-side state names: B_L_ready gets the clip, and B_R_ready has none.
    batter.Override(batting, true);
    ASSERT_NE(batting.GetClip("B_L_ready"), nullptr);
    EXPECT_EQ(batting.GetClip("B_L_ready")->name, "BT1_ready");
    EXPECT_EQ(batting.GetClip("B_L_wait")->name, "BT1_wait");
    EXPECT_EQ(batting.GetClip("B_R_ready"), nullptr);
    EXPECT_EQ(BatterAnimOverrider::TemplatePath(2, false), "Player/Override/BT2_R");
    // Form 0 has no template, which is reported as an empty path; the pitcher's variant reports
    // the same case with a null pointer.
    EXPECT_EQ(BatterAnimOverrider::TemplatePath(0, false), "");

    PitcherAnimOverrider pitcher;
    pitcher.m_P_throw_1 = {"PU_throw_1", 1.2f, false, {}};
    pitcher.m_P_throw_end_wait = {"PU_throw_end_wait", 0.5f, true, {}};
    engine::AnimatorOverrideController pitching(base);
    pitcher.Override(pitching);
    // Only two clips were given names above, yet all 11 overrides are counted, so the count does
    // not depend on which clips are filled in.
    EXPECT_EQ(pitching.overridesCount(), 11);
    EXPECT_EQ(pitching.GetClip("P_RO_throw_1")->name, "PU_throw_1");
    EXPECT_EQ(pitching.GetClip("P_RO_throw_end_wait")->name, "PU_throw_end_wait");
    // The path depends on the arm angle alone and carries no hand, unlike the batter's path with
    // its side suffix.
    EXPECT_STREQ(PitcherAnimOverrider::TemplatePath(PITCHER_HAND::ePH_LP_UNDER), "Player/Override/PU");
    EXPECT_STREQ(PitcherAnimOverrider::TemplatePath(PITCHER_HAND::ePH_RP_SIDE), "Player/Override/PS");
    EXPECT_EQ(PitcherAnimOverrider::TemplatePath(PITCHER_HAND::ePH_RP_OVER), nullptr);
}

}  // namespace
}  // namespace ballpark
