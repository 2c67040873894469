// The trial scripts of the ball flight model: the wind test's two paths, the batted-ball trials'
// random launches, and the twin launch of a batted and a thrown ball.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/physics/devtools/BBallTest.h"
#include "match/physics/devtools/BallSampling.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark {
namespace {

// SetUp overrides the base fixture's, so it has to call that one itself before resetting the
// clock.
class BallSamplingTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
    }
    // Compares axis by axis to a thousandth, so a failure names the axis. The failure is reported
    // at these lines, not at the caller's.
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    engine::ConsoleCapture console;
};

// Only the first ball object exists. The script must log the second as absent and still fly the
// first.
TEST_F(BallSamplingTest, TheWindTestFliesOnePlainPathAndOneWithWind) {
    GameObject* ball1 = GameObject::Create("HTBall1");
    auto* test = GameObject::Create("Test")->AddComponent<BBallTest2>();
    engine::PlayerLoop::RunFrames(10);
    EXPECT_TRUE(console.Contains("hitball2 == null"));
    EXPECT_FALSE(console.Contains("hitball1 == null"));
    // Force over mass: 5 / 0.149 = 33.557.
    EXPECT_NEAR(test->fVelocity, 33.557f, 1e-3f);
    // Force 5, mass 0.149, angle 10°, wind 1 at 10°, one second in.
    ExpectNear(test->Position1(1.0f), Vector3(0.0f, 1.9221f, 33.0472f));
    // After one second the plain path is at z = 33.557 × cos 10° = 33.047 and y = 1 + 5.827 -
    // 4.905 = 1.922. The wind adds 1 to x and cos 10° = 0.985 to z, and takes sin 10° = 0.174 off
    // y.
    ExpectNear(test->Position2(1.0f), Vector3(1.0f, 1.7485f, 34.0320f));
    EXPECT_GT(test->fTime, 0.0f);
    // The object must stand where the plain path is at the script's own time, so the check holds
    // for any frame length.
    ExpectNear(ball1->transform()->position(), test->Position1(test->fTime));
}

// Both launches must fail while their ball objects are absent. HTBall3 is created only after the
// script's first frame and is still found, so a launch does not depend on what existed at the
// start.
TEST_F(BallSamplingTest, TheBattedBallTrialsLaunchAtRandomWithinTheirRanges) {
    auto* trials = GameObject::Create("Trials")->AddComponent<BBBallTest>();
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(console.Contains("FData = -11.4"));
    EXPECT_TRUE(console.Contains("m_Camera3D == null"));
    EXPECT_FALSE(trials->OnPhysicHit()) << "no HTBall3";
    EXPECT_FALSE(trials->OnHit3()) << "no HTBall";

    GameObject* object = GameObject::Create("HTBall3");
    // A place away from the launch point, so that arriving at (0, 1, 0) proves the launch moved
    // the object.
    object->transform()->position(Vector3(9, 9, 9));
    auto* ball = object->AddComponent<BBHitBallObject>();
    Vector3 first;
    for (int run = 0; run < 2; ++run) {
        // Reseeding inside the loop gives both runs the same random numbers. Equal impacts then
        // also show that nothing left over from the first launch changes the second.
        engine::Random::InitState(7);
        ASSERT_TRUE(trials->OnPhysicHit());
        EXPECT_TRUE(ball->BACTIVE());
        EXPECT_TRUE(object->transform()->position().Equals(Vector3(0, 1, 0)));
        EXPECT_TRUE(ball->BHitPos().Equals(Vector3(0.18f, 0.84f, 0.85f)));
        EXPECT_GE(ball->BLHDegree(), 0.0f);
        EXPECT_LE(ball->BLHDegree(), 40.0f);
        EXPECT_GE(ball->BLRDegree(), -80.0f);
        EXPECT_LE(ball->BLRDegree(), 80.0f);
        if (run == 0) first = ball->GetFirstImpactPosition();
        else EXPECT_TRUE(ball->GetFirstImpactPosition().Equals(first)) << "the same seed, the same launch";
    }
}

TEST_F(BallSamplingTest, TheTwinLaunchSendsBothBallsTheSameWay) {
    auto* sample = GameObject::Create("Sample")->AddComponent<NewBallSampling>();
    // With neither ball assigned the launch reports failure.
    EXPECT_FALSE(sample->OnHit());
    sample->HitBall = GameObject::Create("Hit")->AddComponent<BBHitBallObject>();
    sample->ThrowBall = GameObject::Create("Throw")->AddComponent<BBThrowBallObject>();
    sample->v3HitPos = Vector3(0, 1, 0);
    sample->LHValue = 30.0f;
    sample->LRValue = -20.0f;
    sample->HitForce = 320.0f;
    ASSERT_TRUE(sample->OnHit());
    EXPECT_TRUE(sample->HitBall->BACTIVE());
    EXPECT_TRUE(sample->ThrowBall->BACTIVE());
    const Vector3 hit = sample->HitBall->GetFirstImpactPosition();
    // Rules out agreement by default: two balls that never flew would also have equal impact
    // points.
    EXPECT_GT(hit.magnitude(), 1.0f);
    ExpectNear(sample->ThrowBall->GetFirstImpactPosition(), hit);
    // The landing time is compared as well, since two different arcs can end at the same place.
    EXPECT_NEAR(sample->ThrowBall->GetFirstImpactTime(), sample->HitBall->GetFirstImpactTime(), 1e-4f);
}

}  // namespace
}  // namespace ballpark
