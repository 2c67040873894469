/*
 * Drives the static Time clock frame by frame and checks the scaled, unscaled, fixed, real and
 * wall-clock readings against hand-computed values. BeginFrame advances the frame, then
 * BeginFixedStep and EndFixedStep bracket each fixed step the frame owes. Accessors share one
 * name: without an argument they read, with one they set. Most virtual steps are binary fractions
 * such as 0.25, which add up without rounding and so allow exact comparison.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::Time;

namespace {

// Time is static state shared by every test in the process, so it is reset on both sides of a
// test; a clock, scale or step set in one must not reach the next.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // One frame as the loop drives it; returns the number of fixed steps run.
    static int Frame() {
        Time::BeginFrame();
        int steps = 0;
        // BeginFixedStep returns true while a step is still owed, and each one opened is closed
        // before asking again.
        while (Time::BeginFixedStep()) {
            ++steps;
            Time::EndFixedStep();
        }
        return steps;
    }
};

TEST_F(TimeTest, DefaultsAfterReset) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
    Time::BeginFrame();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, VirtualClockStepsEveryValue) {
    Time::UseVirtualClock(0.25);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(Time::smoothDeltaTime(), 0.25f);  // a constant step is its own average
    EXPECT_EQ(Time::realtimeSinceStartup(), 1.0f);
}

TEST_F(TimeTest, TimeScaleScalesOnlyScaledValues) {
    struct Case { float scale; float delta; };
    for (Case c : {Case{0.5f, 0.125f}, Case{0.0f, 0.0f}, Case{2.0f, 0.5f}}) {
        // The expected totals cover exactly two frames, so each case has to start from time zero.
        Time::Reset();
        Time::UseVirtualClock(0.25);
        Time::timeScale(c.scale);
        Frame();
        Frame();
        EXPECT_EQ(Time::deltaTime(), c.delta) << c.scale;
        EXPECT_EQ(Time::time(), 2 * c.delta) << c.scale;
        EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f) << c.scale;
        EXPECT_EQ(Time::unscaledTime(), 0.5f) << c.scale;
    }
}

TEST_F(TimeTest, TimeScaleZeroOwesNoFixedStep) {
    Time::UseVirtualClock(0.25);
    Time::timeScale(0.0f);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Time::fixedTime(), 0.0f);
}

TEST_F(TimeTest, LongFramesAreClampedToMaximumDeltaTime) {
    // Kept by reference so that Advance acts on the clock Time is reading.
    auto& clock = Time::UseVirtualClock(0.25);
    clock.Advance(4.75);  // a stall: 5 s pass before the next frame
    Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    // Only the scaled delta is capped; the unscaled one reports the whole stall, 4.75 plus the
    // frame's own 0.25.
    EXPECT_EQ(Time::unscaledDeltaTime(), 5.0f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 5.0f);
}

TEST_F(TimeTest, FixedStepsOwedByAccumulatedTime) {
    Time::UseVirtualClock(0.25);
    Time::fixedDeltaTime(0.125f);
    // 0.25 holds two steps of 0.125, which leaves fixed time at 0.25 for the longer steps that
    // follow.
    EXPECT_EQ(Frame(), 2);
    Time::fixedDeltaTime(0.1875f);  // 3/16: owed steps no longer divide the frames evenly
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) steps.push_back(Frame());
    // time 0.5, 0.75, 1.0, 1.25; fixed steps end at 0.4375, 0.625, 0.8125, 1.0, 1.1875
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 2, 1}));
    // A step ending exactly on the frame's time belongs to that frame, which is why the third
    // frame runs two, ending at 0.8125 and 1.0. The last 0.0625 s stays owed.
    EXPECT_EQ(Time::fixedTime(), 1.1875f);
}

// Restarted fixed steps follow the same pattern from the frame after the call, whatever phase the
// earlier frames left: a match begun after 3 or after 4 frames of the road plays alike.
TEST_F(TimeTest, RestartedFixedStepsFallOnTheSameFramesWhateverCameBefore) {
    auto pattern = [](int framesBefore) {
        Time::Reset();
        Time::UseVirtualClock(0.25);
        Time::fixedDeltaTime(0.375f);  // a step every frame and a half
        for (int i = 0; i < framesBefore; ++i) Frame();
        Time::RestartFixedSteps();
        std::vector<int> steps;
        for (int i = 0; i < 6; ++i) steps.push_back(Frame());
        return steps;
    };
    // The first frame after the restart runs a step although 0.25 is shorter than 0.375. With that
    // step placed at 0.25, the next fall at 0.625, 1.0 and 1.375, in the third, fourth and sixth
    // frames.
    EXPECT_EQ(pattern(3), (std::vector<int>{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(pattern(4), pattern(3));
    EXPECT_EQ(pattern(0), pattern(3));
}

TEST_F(TimeTest, InsideAFixedStepDeltaAndTimeAreTheFixedOnes) {
    Time::UseVirtualClock(0.25);
    Time::fixedDeltaTime(0.125f);
    Time::BeginFrame();
    // An ASSERT, because the readings below mean nothing unless a step is open.
    ASSERT_TRUE(Time::BeginFixedStep());
    EXPECT_TRUE(Time::inFixedTimeStep());
    EXPECT_EQ(Time::deltaTime(), 0.125f);
    // The first of the two owed steps ends at 0.125, so time() lags the frame's 0.25 until the
    // step is closed.
    EXPECT_EQ(Time::time(), 0.125f);
    Time::EndFixedStep();
    EXPECT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_EQ(Time::time(), 0.25f);
}

TEST_F(TimeTest, FixedStepChangeTakesEffectNextFrame) {
    Time::UseVirtualClock(0.25);
    Time::fixedDeltaTime(0.125f);
    Time::BeginFrame();
    Time::fixedDeltaTime(0.0625f);  // set during the frame
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0625f);  // reads back at once ...
    int steps = 0;
    while (Time::BeginFixedStep()) {
        EXPECT_EQ(Time::deltaTime(), 0.125f);  // ... but this frame keeps its step
        ++steps;
        Time::EndFixedStep();
    }
    EXPECT_EQ(steps, 2);
    // The new step now applies: 0.25 / 0.0625 = 4.
    EXPECT_EQ(Frame(), 4);
}

TEST_F(TimeTest, SmoothDeltaTimeFollowsAChange) {
    auto& clock = Time::UseVirtualClock(0.25);
    Frame();
    // Changes the length of later frames without replacing the clock, so the average built from
    // 0.25 is kept and has to move gradually.
    clock.step(0.3125);
    Frame();
    float s1 = Time::smoothDeltaTime();
    EXPECT_GT(s1, 0.25f);
    EXPECT_LT(s1, 0.3125f);
    // Enough frames for the old 0.25 to fade out of the average to within float precision.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.3125f);
}

TEST_F(TimeTest, BadValuesThrowAndTinyFixedStepIsRaised) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(Time::fixedDeltaTime(0.0f), std::invalid_argument);
    EXPECT_THROW(Time::fixedDeltaTime(-0.02f), std::invalid_argument);
    EXPECT_THROW(Time::fixedDeltaTime(nan), std::invalid_argument);
    EXPECT_THROW(Time::timeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(Time::timeScale(inf), std::invalid_argument);
    EXPECT_THROW(Time::maximumDeltaTime(0.0f), std::invalid_argument);
    EXPECT_THROW(Time::UseVirtualClock(0.0), std::invalid_argument);
    EXPECT_THROW(Time::SetClock(nullptr), std::invalid_argument);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);  // unchanged by the failures
    // A positive step that is too small is raised to the floor of 0.0001 instead of being rejected
    // like zero or a negative.
    Time::fixedDeltaTime(1e-7f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0001f);
}

TEST_F(TimeTest, SwitchingClocksKeepsRealtimeContinuous) {
    Time::UseVirtualClock(0.5);
    Frame();
    Frame();
    EXPECT_EQ(Time::realtimeSinceStartup(), 1.0f);
    Time::UseVirtualClock(0.25);
    EXPECT_EQ(Time::realtimeSinceStartup(), 1.0f);
    Frame();
    EXPECT_EQ(Time::realtimeSinceStartup(), 1.25f);
    // The delta is the new clock's own step; the change of clock itself adds no jump.
    EXPECT_EQ(Time::deltaTime(), 0.25f);
}

TEST_F(TimeTest, RealClockMovesForward) {
    Time::UseRealClock();
    float a = Time::realtimeSinceStartup();
    Frame();
    // Not strictly greater, since two close readings of a real clock may be equal.
    EXPECT_GE(Time::realtimeSinceStartup(), a);
    EXPECT_GE(Time::deltaTime(), 0.0f);
}

TEST_F(TimeTest, TheWallClockKeepsRealTimeWhileVirtualFramesRace) {
    // Ten virtual seconds of frames pass in a moment of real time; the wall clock sees the moment.
    const double before = Time::wallTime();
    // 600 frames at the default 1/60 s make the ten virtual seconds.
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 10.0f);
    EXPECT_LT(Time::wallTime() - before, 5.0);
    const double slept = Time::wallTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(Time::wallTime() - slept, 0.03);
    // Reset brings a real wall clock back.
    Time::UseVirtualWallClock();
    // If the virtual wall clock outlived the reset, the sleep below would not move it and the last
    // check would fail.
    Time::Reset();
    const double real = Time::wallTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(Time::wallTime(), real);
}

TEST_F(TimeTest, AVirtualWallClockStepsWithTheFramesAndStaysContinuous) {
    Time::UseVirtualWallClock(0.5);
    // Later checks use differences from this reading, so they do not depend on where the wall
    // clock starts.
    const double start = Time::wallTime();
    Frame();
    Frame();
    EXPECT_DOUBLE_EQ(Time::wallTime() - start, 1.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_DOUBLE_EQ(Time::wallTime() - start, 1.0) << "nothing but a frame moves it";
    Time::UseVirtualWallClock(0.25);
    // The replacement carries on from the current reading, so only the next frame adds its 0.25.
    EXPECT_DOUBLE_EQ(Time::wallTime() - start, 1.0);
    Frame();
    EXPECT_DOUBLE_EQ(Time::wallTime() - start, 1.25);
    EXPECT_THROW(Time::SetWallClock(nullptr), std::invalid_argument);
}

}  // namespace
