// The flight samples: the ballistic arc's force conversion, flight time and range, an arc that never
// moves without a rate, and the aimed launch, which refuses a destination no speed reaches.
#include "match/physics/devtools/BallBound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace ballpark {
namespace {

// Scene and clock are global, so both are reset before a test; the scene is cleared again
// afterwards to leave no objects behind. The console capture lets the refusal test look for its
// warning.
class BallBoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    void TearDown() override { engine::Scene::Reset(); }
    engine::ConsoleCapture quiet;
};

// The numbers follow from each other: 2.71 / 0.149 gives the speed 18.188, whose upward and
// forward parts at 45 degrees are both 12.861. From height 1 with g = 9.81 the fall to 0 takes
// (12.861 + 13.602) / 9.81 = 2.698 s, and 12.861 × 2.698 = 34.69.
TEST_F(BallBoundTest, AForceOf160FromHeightOneAt45DegreesFlies2698MillisecondsAnd3469Metres) {
    BallBoundCalc arc;
    arc.Initialize();
    arc.BForce(160.0f);
    arc.BLHDegree(45.0f);
    arc.BLRDegree(90.0f);
    arc.BStartPos(Vector3(0, 1, 0));
    arc.BStartTime(2.0f);
    // BuildBall returns false here, where a full flight is computed, and also for the empty one
    // below, so its result does not tell the two apart.
    EXPECT_FALSE(arc.BuildBall(false));
    EXPECT_NEAR(arc.BForce(), 2.71f, 1e-6f);
    EXPECT_NEAR(arc.m_fVelocity, 18.188f, 1e-3f);
    EXPECT_NEAR(arc.m_fImpactTime, 2.698f, 1e-3f);
    EXPECT_NEAR(arc.CalcImpactDistance(), 34.69f, 1e-2f);
    // The flight time is relative, the impact time absolute: start time 2 plus 2.698.
    EXPECT_NEAR(arc.BImpactTime(), 4.698f, 1e-3f);
    // Turned by 90 degrees about y, the range lies along +x.
    EXPECT_NEAR(arc.BImpactPosition().x, 34.69f, 1e-2f);
    EXPECT_NEAR(arc.BImpactPosition().y, 0.0f, 1e-3f);

    // Neither Initialize nor an angle or start position is set here; the flight time must come out
    // as 0 and the impact stay on the start.
    BallBoundCalc flat;
    flat.BForce(1.0f);
    EXPECT_FALSE(flat.BuildBall(true));
    EXPECT_EQ(flat.m_fImpactTime, 0.0f);
    EXPECT_TRUE(flat.BImpactPosition().Equals(flat.BStartPos()));
}

TEST_F(BallBoundTest, AnArcFliesItsObjectOverItsRateTimeAndWithoutARateNeverMoves) {
    for (const float rate : {0.0f, 1.0f}) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->position(Vector3(5, 5, 5));
        // The second pass adds another ball while the first is still in the scene, so each pass
        // checks through its own pointers.
        auto* bound = ball->AddComponent<TBallBound>();
        bound->BForce(160.0f);
        bound->BLHDegree(45.0f);
        bound->BStartPos(Vector3(0, 1, 0));
        bound->BRate(rate);
        bound->BuildBall(false);
        engine::PlayerLoop::RunFrames(30);
        const Vector3 at = ball->transform()->position();
        // At rate 0 the object stays at (5, 5, 5): it is not even moved to the arc's start
        // position.
        if (rate == 0.0f) {
            EXPECT_EQ(bound->m_fRateTime, 0.0f);
            EXPECT_TRUE(at.Equals(Vector3(5, 5, 5)));
        } else {
            // The expected place is computed from the component's own action time, so the check
            // does not depend on how long the 30 frames took. The object rides 0.02 above the
            // computed arc.
            const Vector3 expected = bound->CalcBallPosition(bound->m_fActionTime) + Vector3(0, 0.02f, 0);
            EXPECT_NEAR(at.z, expected.z, 1e-4f);
            EXPECT_NEAR(at.y, expected.y, 1e-4f);
            EXPECT_GT(at.z, 0.0f);
        }
    }
}

TEST_F(BallBoundTest, AnAimedLaunchPassesItsDestinationOrIsRefused) {
    GameObject* ball = GameObject::Create("Ball");
    auto* sam = ball->AddComponent<BallSam>();
    ASSERT_TRUE(sam->Launch(Vector3(0, 1, 0), Vector3(-10, 0, 20), 30.0f));
    EXPECT_LT(sam->v3Velocity.x, 0.0f);
    // At the time the ground distance is covered, the flight is at the destination.
    const Vector3 ground(sam->v3Velocity.x, 0, sam->v3Velocity.z);
    // The ground distance is sqrt(10² + 20²) = 22.36, and the horizontal speed is constant, so
    // their quotient is the arrival time.
    const float t = std::sqrt(500.0f) / ground.magnitude();
    const Vector3 at = Vector3(0, 1, 0) + sam->v3Velocity * t + Vector3(0, -4.9f * t * t, 0);
    EXPECT_NEAR(at.x, -10.0f, 1e-3f);
    EXPECT_NEAR(at.z, 20.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);  // the launch uses g = 9.81, the flight 2 × 4.9

    // No frame runs between the two launches, so the zero velocity must come from the refusal
    // clearing what the first launch stored. A launch at 10 degrees rises at most about 1.76 over
    // a ground distance of 10, far below the height of 30.
    EXPECT_FALSE(sam->Launch(Vector3(0, 0, 0), Vector3(0, 30, 10), 10.0f));
    EXPECT_TRUE(sam->v3Velocity.Equals(Vector3::zero()));
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Warning, "no launch speed"));
    engine::PlayerLoop::RunFrames(3);
    EXPECT_TRUE(ball->transform()->position().Equals(Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace ballpark
