// The velocity-vector arc and roll types: closed-form contact on open ground, the wall contact and the
// next velocity by result, the solver-based reach times and their error answers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Console.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBHitBallBound.h"
#include "match/physics/BBHitBallRoll.h"
#include "match/physics/BBMath.h"
#include "presentation/TestStadium.h"

namespace ballpark {
namespace {

class VelocityArcTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        BBMath::ResetClassValues();
    }
    void TearDown() override { engine::Scene::Reset(); }
};

TEST_F(VelocityArcTest, OpenGroundArc) {
    BBHitBallBound arc;
    // From (0, 1, 0) at (0, 10, 20): -4.905 t^2 + 10 t + 1 = 0, t = 2.13426; z = 42.6852.
    EXPECT_EQ(arc.BuildBall(0.5f, {0, 1, 0}, {0, 10, 20}, Vector3::zero(), false, true),
              static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND));
    EXPECT_TRUE(arc.BActive());
    EXPECT_NEAR(arc.BRealImpactTime(), 2.134260f, 1e-4f);
    EXPECT_NEAR(arc.BImpactPosition().z, 42.68520f, 2e-3f);
    EXPECT_EQ(arc.BImpactPosition().y, 0.05f);  // heights never go below 0.05
    EXPECT_TRUE(arc.BImpactNormal().Equals(Vector3::up()));
    EXPECT_NEAR(arc.BImpactTime(), 0.5f + 2.134260f, 1e-4f);
    EXPECT_NEAR(arc.GetMaxHeight(), 1.0f + 100.0f / 19.62f, 1e-4f);
    // Off the ground: horizontal velocity kept x 0.6, the vertical part reflected x 0.3.
    const Vector3 next = arc.GetNextVelocity(static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND), 30.0f);
    EXPECT_NEAR(next.z, 12.0f, 1e-4f);
    EXPECT_NEAR(next.y, 0.3f * (9.81f * 2.134260f - 10.0f), 1e-3f);
    engine::ConsoleCapture capture;
    EXPECT_TRUE(arc.GetNextVelocity(static_cast<int>(IMPACT_RESULT::eIR_IMPACT_NONE), 30.0f).Equals(Vector3::up()));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "충돌결과에서 속도를 얻지 못했습니다.!!"));
    EXPECT_NEAR(arc.GetTimeForReachingDistanceZ(20.0f), 1.0f, 1e-5f);
    EXPECT_EQ(arc.GetTimeForReachingDistanceX(5.0f), -1.0f);  // no motion along x: no root
    float t = 0.0f;
    const Vector3 at3 = arc.CalcRateReachYPosition(3.0f, t);
    EXPECT_NEAR(at3.y, 3.0f, 1e-3f);
    EXPECT_GT(t, 1.0f);  // the later root, on the way down
    arc.CalcRateReachYPosition(50.0f, t);
    EXPECT_TRUE(capture.Contains("CalcRateReachYPosition, GetQECalc Error!!"));

    // Straight down from the ground has no two roots: result 0 and inactive.
    BBHitBallBound none;
    EXPECT_EQ(none.BuildBall(0.0f, {0, 0, 0}, {0, 0, 0}, Vector3::zero(), false, true), 0);
    EXPECT_FALSE(none.BActive());
}

TEST_F(VelocityArcTest, WallContactAndTheFencedRoll) {
    TestStadium::Build();
    BBHitBallBound arc;
    // A low liner at centre field meets the fence below its top.
    const int result = arc.BuildBall(0.0f, {0, 1, 0}, {0, 10, 60}, Vector3::zero(), false, true);
    EXPECT_EQ(result, static_cast<int>(IMPACT_RESULT::eIR_IMPACT_FENSE));
    EXPECT_TRUE(arc.BImpactFense());
    EXPECT_NEAR(arc.BImpactPosition().z, TestStadium::kCenterFieldDistance - 0.15f, 0.05f);
    EXPECT_LT(arc.BImpactNormal().z, -0.9f);
    const Vector3 back = arc.GetNextVelocity(result, 5.0f);
    EXPECT_LT(back.z, 0.0f);  // bounced back toward home plate, slower
    EXPECT_LT(back.magnitude(), 60.0f * 0.3f);

    BBHitBallRoll roll;
    EXPECT_EQ(roll.Build(1.0f, {0, 0, 100}, {0, 0, 20}), static_cast<int>(IMPACT_RESULT::eIR_IMPACT_FENSE));
    EXPECT_TRUE(roll.BImpactFense());
    EXPECT_NEAR(roll.BImpactPosition().z, TestStadium::kCenterFieldDistance - 0.15f, 0.05f);
    EXPECT_LT(roll.GetNextVelocity().z, 0.0f);
    EXPECT_NEAR(roll.GetReflectImpactPos().z, roll.BImpactPosition().z - 0.01f, 1e-3f);
}

TEST_F(VelocityArcTest, RollOnOpenGround) {
    BBHitBallRoll roll;
    // 10 m/s along +x: stops after 2 s and 10 m.
    EXPECT_EQ(roll.Build(0.0f, {0, 0, 0}, {10, 0, 0}), static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND));
    EXPECT_NEAR(roll.BLiveTime(), 2.0f, 1e-6f);
    EXPECT_NEAR(roll.BImpactPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(roll.CalcReachTime(7.5f), 1.0f, 1e-5f);  // 10 t - 2.5 t^2 = 7.5
    engine::ConsoleCapture capture;
    EXPECT_EQ(roll.CalcReachTime(11.0f), 0.0f);  // beyond the stopping distance
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "BallRoll Calc Error!!"));
    EXPECT_EQ(roll.GetTimeAtSpeed(10.0f), 0.0f);
    EXPECT_NEAR(roll.GetTimeAtSpeed(5.0f), 1.0f, 1e-6f);
    EXPECT_TRUE(std::isinf(roll.GetTimeAtSpeed(12.0f)));
    EXPECT_EQ(roll.GetSpeed(5.0f), 0.0f);
    float h = 0.0f;
    EXPECT_TRUE(roll.GetPositiontHeightAtXZ({1, 1}, h));
    EXPECT_EQ(h, 0.05f);
    // A standing ball: zero duration.
    EXPECT_EQ(roll.Build(0.0f, {1, 0, 1}, Vector3::zero()), static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND));
    EXPECT_EQ(roll.BLiveTime(), 0.0f);
}

TEST_F(VelocityArcTest, LaunchVelocityHelpers) {
    // 20 m at 10 m/s: 2 s; vertical (0 - 1 + 4.905 x 4) / 2 = 9.31.
    const Vector3 v = BBHitBallBound::GetLaunchVelocity({0, 1, 0}, {0, 0, 20}, Vector2(0, 10));
    EXPECT_NEAR(v.y, 9.31f, 1e-4f);
    const Vector3 capped = BBHitBallBound::GetLaunchVelocity({0, 1, 0}, {0, 0, 20}, 0.5f, 10.0f);  // 40 m/s too fast
    EXPECT_NEAR(capped.z, 10.0f, 1e-5f);
    const Vector3 timed = BBHitBallBound::GetLaunchVelocity({0, 1, 0}, {0, 0, 20}, 4.0f, 10.0f);
    EXPECT_NEAR(timed.z, 5.0f, 1e-5f);
    const Vector3 limited = BBHitBallBound::LimitToMaximumHeight({0, 0, 0}, {0, 20, 5}, 5.0f);
    EXPECT_NEAR(limited.y, std::sqrt(2.0f * 9.81f * 5.0f), 1e-4f);
    EXPECT_EQ(BBHitBallBound::LimitToMaximumHeight({0, 0, 0}, {0, 5, 5}, 50.0f).y, 5.0f);
}

}  // namespace
}  // namespace ballpark
