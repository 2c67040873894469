#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/PlayerLoop.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/BBMath.h"
#include "match/players/SmoothRotator.h"

namespace ballpark {
namespace {

using RT = SmoothRotator::ROT_TYPE;

Vector3 Heading(float deg) {
    const float r = deg * Mathf::Deg2Rad;
    return Vector3(std::sin(r), 0.0f, std::cos(r));
}

void ExpectFacing(const Quaternion& q, const Vector3& dir) {
    const Vector3 f = q * Vector3::forward();
    EXPECT_NEAR(f.x, dir.x, 1e-4f);
    EXPECT_NEAR(f.y, dir.y, 1e-4f);
    EXPECT_NEAR(f.z, dir.z, 1e-4f);
}

class SmoothRotatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(0.0625);  // exact in float: 4 frames make a quarter second
        Time::fixedDeltaTime(0.0625f);  // one fixed step a frame: the turn advances by it
        rotator = GameObject::Create("Player")->AddComponent<SmoothRotator>();
        PlayerLoop::RunFrames(1);  // settles Start and the first frame's time
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    Transform* tr() { return rotator->transform(); }

    SmoothRotator* rotator = nullptr;
};

TEST_F(SmoothRotatorTest, KindOfTurnByAngle) {
    // Headings from +z: only a turn strictly between 120 and 240 degrees goes through a key facing.
    const struct {
        float heading;
        RT type;
    } cases[] = {{0, RT::eRT_NORMAL},   {90, RT::eRT_NORMAL},  {119, RT::eRT_NORMAL}, {121, RT::eRT_KEY},
                 {180, RT::eRT_KEY},    {239, RT::eRT_KEY},    {241, RT::eRT_NORMAL}, {270, RT::eRT_NORMAL}};
    for (auto c : cases) {
        rotator->BuildRotMode(Vector3::forward(), Heading(c.heading), false);
        EXPECT_EQ(rotator->ROTTYPE(), c.type) << c.heading;
        ExpectFacing(rotator->QUAT_TARGET(), Heading(c.heading));
    }
    // Exactly on the bounds, whatever the float rounding of the angle gives, agree with ContAngle.
    for (float bound : {120.0f, 240.0f}) {
        const Vector3 d = Heading(bound);
        const float a = BBMath::ContAngle(Vector3::forward(), d);
        rotator->BuildRotMode(Vector3::forward(), d, true);
        EXPECT_EQ(rotator->ROTTYPE(), (a > 120.0f && a < 240.0f) ? RT::eRT_KEY : RT::eRT_NORMAL);
    }
    // A zero direction gives no angle: one stage.
    rotator->BuildRotMode(Vector3::forward(), Vector3::zero(), false);
    EXPECT_EQ(rotator->ROTTYPE(), RT::eRT_NORMAL);
}

TEST_F(SmoothRotatorTest, KeyFacingFollowsTheThrowingSide) {
    // 180 degrees: left through +90 (facing +x), right through -90 (facing -x).
    rotator->BuildRotMode(Vector3::forward(), Vector3::back(), true);
    ExpectFacing(rotator->QUAT_KEY(), Vector3::right());
    rotator->BuildRotMode(Vector3::forward(), Vector3::back(), false);
    ExpectFacing(rotator->QUAT_KEY(), Vector3::left());
    // 150 degrees: left a/2 = 75, right -(360-150)/2 = -105, both from the start facing.
    rotator->BuildRotMode(Vector3::forward(), Heading(150), true);
    ExpectFacing(rotator->QUAT_KEY(), Heading(75));
    rotator->BuildRotMode(Vector3::forward(), Heading(150), false);
    ExpectFacing(rotator->QUAT_KEY(), Heading(-105));
}

TEST_F(SmoothRotatorTest, TwoStageTurnOverTime) {
    tr()->position(Vector3(5, 0, 5));
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(5, 0, 0), false);  // straight behind
    EXPECT_TRUE(rotator->GetActive());
    EXPECT_EQ(rotator->ROTTYPE(), RT::eRT_KEY);
    PlayerLoop::RunFrames(1);  // r = 0.25: a quarter of the way, half of the first stage
    ExpectFacing(tr()->rotation(), Heading(-45));
    PlayerLoop::RunFrames(1);  // r = 0.5: the key facing
    ExpectFacing(tr()->rotation(), Vector3::left());
    PlayerLoop::RunFrames(1);  // r = 0.75: half of the second stage
    ExpectFacing(tr()->rotation(), Heading(-135));
    EXPECT_TRUE(rotator->GetActive());
    PlayerLoop::RunFrames(1);  // r = 1: the end
    EXPECT_FALSE(rotator->GetActive());
    EXPECT_EQ(tr()->rotation(), rotator->QUAT_TARGET());
    EXPECT_FLOAT_EQ(rotator->DURATION(), SmoothRotator::cfDefDuration);
}

TEST_F(SmoothRotatorTest, OneStageTurnThenDefaultDuration) {
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(10, 0, 0), true);  // 90 degrees to the right
    EXPECT_EQ(rotator->ROTTYPE(), RT::eRT_NORMAL);
    PlayerLoop::RunFrames(2);
    ExpectFacing(tr()->rotation(), Heading(45));
    PlayerLoop::RunFrames(2);
    EXPECT_FALSE(rotator->GetActive());
    ExpectFacing(tr()->rotation(), Vector3::right());
    // The next turn without SetDuration lasts 0.2 s: not over after 3 frames (0.1875), over after 4.
    rotator->LookAt(Vector3(0, 0, 10), true);
    PlayerLoop::RunFrames(3);
    EXPECT_TRUE(rotator->GetActive());
    PlayerLoop::RunFrames(1);
    EXPECT_FALSE(rotator->GetActive());
    ExpectFacing(tr()->rotation(), Vector3::forward());
}

// The turn goes by the fixed step when the play runs at the fixed step, else by the frame time.
TEST_F(SmoothRotatorTest, TheTurnGoesByTheFixedStepOrByTheFrameTime) {
    const struct {
        bool fixed;
        float share;  // of a turn over 0.25 s after two frames of 0.0625 s
    } cases[] = {{true, 0.4f}, {false, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed ? "fixed step" : "frame time");
        GAME_OPTION_MANAGER::USE_FIXED_UPDATE(c.fixed);
        Time::fixedDeltaTime(0.1f);  // the two frames hold one fixed step of 0.1 s
        tr()->rotation(Quaternion::identity());
        rotator->SetDuration(0.25f);
        rotator->LookAt(Vector3(10, 0, 0), true);
        PlayerLoop::RunFrames(2);
        ExpectFacing(tr()->rotation(),
                     Quaternion::Lerp(rotator->QUAT_START(), rotator->QUAT_TARGET(), c.share) * Vector3::forward());
    }
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);
}

TEST_F(SmoothRotatorTest, ZeroDurationEndsAtTheFirstUpdate) {
    // A fresh rotator's duration is 0.
    EXPECT_FLOAT_EQ(rotator->DURATION(), 0.0f);
    rotator->LookAt(Vector3(-10, 0, 0), false);
    PlayerLoop::RunFrames(1);
    EXPECT_FALSE(rotator->GetActive());
    ExpectFacing(tr()->rotation(), Vector3::left());
    EXPECT_FLOAT_EQ(rotator->DURATION(), SmoothRotator::cfDefDuration);
}

TEST_F(SmoothRotatorTest, NewTurnReplacesRunningOneFromCurrentFacing) {
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(10, 0, 0), true);
    PlayerLoop::RunFrames(2);  // facing 45 degrees
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(0, 0, 10), true);
    ExpectFacing(rotator->QUAT_START(), Heading(45));
    ExpectFacing(rotator->QUAT_TARGET(), Vector3::forward());
    PlayerLoop::RunFrames(4);
    ExpectFacing(tr()->rotation(), Vector3::forward());
    EXPECT_FALSE(rotator->GetActive());
}

TEST_F(SmoothRotatorTest, SetActiveStopsAndRestarts) {
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(10, 0, 0), true);
    PlayerLoop::RunFrames(2);
    rotator->SetActive(false);
    PlayerLoop::RunFrames(4);
    ExpectFacing(tr()->rotation(), Heading(45));  // left where it was
    rotator->SetActive(true);                     // the stored turn again from its start
    PlayerLoop::RunFrames(1);
    ExpectFacing(tr()->rotation(),
                 Quaternion::Lerp(rotator->QUAT_START(), rotator->QUAT_TARGET(), 0.25f) * Vector3::forward());
}

TEST_F(SmoothRotatorTest, TwoPointForm) {
    tr()->position(Vector3(1, 0, 1));
    rotator->SetDuration(0.25f);
    rotator->LookAt(Vector3(1, 0, 5), Vector3(5, 0, 1), false);
    EXPECT_TRUE(rotator->GetActive());
    ExpectFacing(rotator->QUAT_START(), Vector3::forward());
    ExpectFacing(rotator->QUAT_TARGET(), Vector3::right());
    PlayerLoop::RunFrames(4);
    ExpectFacing(tr()->rotation(), Vector3::right());
}

}  // namespace
}  // namespace ballpark
