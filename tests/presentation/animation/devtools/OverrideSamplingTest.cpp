// The pitcher's replacement clips and the runner's slide, cast and scrubbing in the override trial
// scene.
#include "presentation/animation/devtools/OverrideSampling.h"

#include <gtest/gtest.h>


#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"
#include "match/players/PitcherAnimOverrider.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark {
namespace {

using S = OverrideSampling::E_STATE;

// Builds a one-layer controller whose states each play a clip of the same name, one second long,
// so normalized time equals seconds played. The runner's and the pitcher's animators both get
// theirs here. The tests press the sample's buttons, let frames or animator updates pass, and read
// the result from the sample's state and the animator's current state.
std::shared_ptr<engine::AnimatorController> Controller(std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    for (const char* state : states) controller->AddState(engine::AnimatorState(state, {state, 1.0f, false, {}}));
    return controller;
}

class OverrideSamplingTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        // A fixed step of 1/60 s makes frame counts exact times: 45 frames are 0.75 s.
        engine::Time::UseVirtualClock(1.0 / 60.0);
        runner = GameObject::Create("Runner")->AddComponent<engine::Animator>();
        runner->runtimeAnimatorController(
            Controller({"R_lead_wait", "R_leadsliding", "R_leadsliding_end", "R_run_cast_L"}));
        sample = GameObject::Create("Sample")->AddComponent<OverrideSampling>();
        sample->m_RunnerAnimator = runner;
    }
    void TearDown() override {
        // The clock is shared by the whole process, so it is put back for the tests that follow.
        engine::Time::UseRealClock();
        GameUtilFixture::TearDown();
    }
    bool InState(const char* name) const { return runner->GetCurrentAnimatorStateInfo(0).IsName(name); }

    engine::Animator* runner = nullptr;
    OverrideSampling* sample = nullptr;
    engine::ConsoleCapture console;
};

TEST_F(OverrideSamplingTest, TheSlideStartsAtTheAdjustedTimeAtItsEndAndEndsItselfAfterASecond) {
    // A normalized time, so the slide begins a quarter into its clip.
    sample->m_fAdjust = 0.25f;
    sample->OnMotion(OverrideSampling::BUTTON_TYPE::eLEAD_SLIDING);
    engine::PlayerLoop::RunFrames(2);  // the first fixed step
    EXPECT_EQ(sample->m_StateManager.STATE(), static_cast<int32_t>(S::eST_RUN_SLIDING));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "온 엔터 = eST_RUN_SLIDING"));
    EXPECT_TRUE(InState("R_leadsliding"));
    // At least 0.25 and not exactly, as the clip may already have moved on during these frames.
    EXPECT_GE(runner->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(runner->transform()->position().Equals(Vector3(19.15f, 0.0f, 19.44f)));

    // The checks lie on both sides of the one-second limit: 2 + 45 frames are about 0.78 s, still
    // sliding, and 45 more make about 1.53 s, ended.
    engine::PlayerLoop::RunFrames(45);  // three quarters of a second
    EXPECT_EQ(sample->m_StateManager.STATE(), static_cast<int32_t>(S::eST_RUN_SLIDING));
    engine::PlayerLoop::RunFrames(45);
    EXPECT_EQ(sample->m_StateManager.STATE(), static_cast<int32_t>(S::eST_RUN_SLIDING_END));

    // The cast is asked for while the ended slide is still the current state, so this also covers
    // leaving that state.
    sample->OnMotion(OverrideSampling::BUTTON_TYPE::eRUN_CAST);
    engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(sample->m_StateManager.STATE(), static_cast<int32_t>(S::eST_RUN_CAST_2));
    EXPECT_TRUE(InState("R_run_cast_L"));
}

TEST_F(OverrideSamplingTest, ScrubbingHoldsTheClipAtTheValue) {
    sample->m_Clip = "R_leadsliding";
    sample->OnValueChange(0.4f);
    EXPECT_TRUE(InState("R_leadsliding"));
    EXPECT_NEAR(runner->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    // Ten frames would carry a playing one-second clip on by about 0.17, far beyond the tolerance.
    engine::PlayerLoop::RunFrames(10);
    EXPECT_NEAR(runner->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f) << "held";
    EXPECT_TRUE(runner->transform()->position().Equals(Vector3(19.15f, 0.0f, 19.44f)));
}

TEST_F(OverrideSamplingTest, ThePitchersWaitAndThrowClipsAreReplaced) {
    auto* pitcher = GameObject::Create("Pitcher")->AddComponent<engine::Animator>();
    pitcher->runtimeAnimatorController(Controller({"P_RO_wait_1", "P_RO_wait_2", "P_RO_throw_1", "P_RO_throw_2"}));
    // Facing +x is a turn of 90 degrees from the default +z, the angle expected in the log below.
    pitcher->transform()->LookAt(Vector3(1, 0, 0));
    auto* clips = GameObject::Create("Override")->AddComponent<PitcherAnimOverrider>();
    // Only two of the four clips are given. Their lengths differ from the one second of the
    // originals, so the playing speed tells which clip a state uses.
    clips->m_P_wait_1 = {"PS_wait_1", 4.0f, false, {}};
    clips->m_P_throw_2 = {"PS_throw_2", 2.0f, false, {}};
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    sample->m_PitcherAnimator = pitcher;
    sample->m_OverrideObject = clips;
    sample->m_Camera = camera;
    // Uses the animator, clips and camera set above, so it comes after them.
    sample->ReplaceAnimator();
    EXPECT_TRUE(console.Contains("디렉션 앵글 = 90"));

    // Each pose plays its replaced clip: one second into the 4 s wait and the 2 s throw.
    const auto expectPosed = [pitcher](const char* state, float afterOneSecond) {
        // A zero-length update lets the requested state take effect without moving its clip.
        pitcher->Update(0.0f);
        EXPECT_TRUE(pitcher->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
        // One second is 1/4 of the wait and 1/2 of the throw. The original one-second clips would
        // have reached 1.0.
        pitcher->Update(1.0f);
        EXPECT_NEAR(pitcher->GetCurrentAnimatorStateInfo(0).normalizedTime, afterOneSecond, 1e-4f) << state;
    };
    sample->OnP_wait_1();
    expectPosed("P_RO_wait_1", 0.25f);
    sample->OnP_throw_2();
    expectPosed("P_RO_throw_2", 0.5f);
}

}  // namespace
}  // namespace ballpark
