// Whole ball flights over the test stadium: a hand-computed ground flight with its boundary instants
// and reach times, every contact result of the arcs (ground; over the fence line and down beyond;
// against the fence; through the home-run wall into the stands; through it and down beyond), a drive
// that comes down at the top of the fence and leaves the park, rolls into the fence, the thrown
// ball's differences, the home-run and ground-rule-double marks at their thresholds, and bit-for-bit
// determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "presentation/TestStadium.h"

namespace ballpark {
namespace {

using R = IMPACT_RESULT;

class BallFlightTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        BBMath::ResetClassValues();
        TestStadium::Build();
    }
    void TearDown() override { engine::Scene::Reset(); }

    // A batted ball from (0, 1, 0) at speed v (m/s), elevation lh and heading lr.
    static void Hit(BBHitBall& ball, float lh, float lr, float v, Vector3 start = {0, 1, 0}) {
        ball.Initialize();
        ball.BLHDegree(lh);
        ball.BLRDegree(lr);
        ball.BHitPos(start);
        ball.BForce(v * BBMath::cfBallMass);
        ball.BuildBall(true);
    }
    // One arc from (0, 1, 0) with the fence search; returns its result.
    static int Arc(BBThrowBallBound& arc, float lh, float lr, float v, bool fenceSearch = true) {
        arc.Initialize();
        arc.BForce(v * BBMath::cfBallMass);
        arc.BLHDegree(lh);
        arc.BLRDegree(lr);
        arc.BStartPos({0, 1, 0});
        float nlh = 0.0f;
        float nlr = 0.0f;
        return arc.BuildBall(true, 1.0f, nlh, nlr, fenceSearch);
    }
    static BBThrowBallBound& MutableArc(BBBallFlight& ball, int i) {
        return *dynamic_cast<BBThrowBallBound*>(ball.GetBoundItem(i));
    }
};

// Hand-computed flight: 30 m/s at 30 degrees, heading 0, from (0, 1, 0). It lands short of the fence
// four times and rolls once. Arc contacts (z) and durations:
//   81.14773 m after 3.123377 s; 92.55333 after 1.123703; 94.35329 after 0.423491; 94.69373 after 0.174726
// (speeds 30, 11.55, 4.730724, 2.128596: each the last times CalcReductionValue(launch elevation, 0.77);
// elevations 30, 28.50326, 26.04598, 23.74247 from the descent chords), then a roll at 1.038308 m/s for
// 0.692206 s over 0.359361 m. Live time 5.537502 s.
TEST_F(BallFlightTest, GroundFlightByHand) {
    BBHitBall ball;
    Hit(ball, 30.0f, 0.0f, 30.0f);
    const float ends[4] = {3.123377f, 4.247080f, 4.670571f, 4.845297f};
    const float zs[4] = {81.14773f, 92.55333f, 94.35329f, 94.69373f};
    const float lhs[4] = {30.0f, 28.50326f, 26.04598f, 23.74247f};
    for (int i = 0; i < 4; ++i) {
        const BBThrowBallBound& arc = ball.Bound(i);
        EXPECT_TRUE(arc.BActive()) << i;
        EXPECT_NEAR(arc.BImpactTime(), ends[i], 2e-4f) << i;
        EXPECT_NEAR(arc.BImpactPosition().z, zs[i], 2e-3f) << i;
        EXPECT_NEAR(arc.BLHDegree(), lhs[i], 3e-3f) << i;
        EXPECT_FALSE(arc.BOverFence());
    }
    EXPECT_NEAR(ball.Bound(1).BVelocity(), 11.55f, 1e-4f);
    EXPECT_NEAR(ball.Bound(2).BVelocity(), 4.730724f, 2e-4f);
    const BBThrowBallRoll& roll = ball.Roll(0);
    EXPECT_TRUE(roll.BActive());
    EXPECT_NEAR(roll.BVelocity(), 1.038308f, 1e-4f);
    EXPECT_NEAR(roll.BImpactPos().z, 95.05309f, 2e-3f);
    EXPECT_NEAR(roll.BImpactPos().y, 0.02f, 1e-4f);
    EXPECT_FALSE(ball.Roll(1).BActive());  // the roll stopped freely: no second roll
    EXPECT_NEAR(ball.BLiveTime(), 5.537502f, 3e-4f);

    // Reach times along the ground: 50 m in arc 0, 85 m in arc 1, 94.8 m in the roll; beyond the flight 0.
    EXPECT_NEAR(ball.GetReachTime(50.0f), 1.924501f, 2e-5f);
    EXPECT_NEAR(ball.GetReachTime(85.0f), 3.502911f, 3e-4f);
    EXPECT_NEAR(ball.GetReachTime(94.8f), 4.956590f, 2e-3f);
    EXPECT_EQ(ball.GetReachTime(200.0f), 0.0f);
    EXPECT_TRUE(ball.GetPositionFromDistance(200.0f).Equals({0, 1, 0}));  // the launch point
    EXPECT_NEAR(ball.GetFirstReachTime(50.0f), 1.924501f, 2e-5f);

    int index = -2;
    EXPECT_FALSE(ball.CalcRollIndex(ball.BLiveTime() + 1.0f, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(ball.CalcRollIndex(ball.BLiveTime(), index));
    EXPECT_EQ(index, 0);  // never the unused second slot
    EXPECT_TRUE(ball.CalcBoundIndex(3.5f, index));
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(ball.GetLastImpactPosition().z, zs[3], 2e-3f);
    EXPECT_EQ(ball.GetLastImpactTime(), ball.Bound(3).BImpactTime());
    Vector3 fence;
    EXPECT_FALSE(ball.CalcFenseImpactPosition(fence));
    EXPECT_FALSE(ball.CheckHomeRun());
    EXPECT_FALSE(ball.Check2BaseRun());
}

TEST_F(BallFlightTest, PositionsAtTheBoundaryInstants) {
    BBHitBall ball;
    Hit(ball, 30.0f, 0.0f, 30.0f);
    for (int i = 0; i < 3; ++i) {
        // Where arc i ends and arc i + 1 starts, arc i answers.
        const float t = ball.GetImpactTime(i);
        EXPECT_EQ(ball.GetCurrentBallItem(t), ball.GetBoundItem(i)) << i;
        EXPECT_TRUE(ball.GetPosition(t).Equals(ball.Bound(i).CalcGlobalPosition(t)));
        EXPECT_EQ(ball.GetCurrentBallItem(std::nextafter(t, 100.0f)), ball.GetBoundItem(i + 1));
    }
    const float lastArc = ball.GetImpactTime(3);
    EXPECT_EQ(ball.GetCurrentBallItem(lastArc), ball.GetBoundItem(3));
    EXPECT_TRUE(ball.IsBouncing(lastArc));
    EXPECT_EQ(ball.GetCurrentBallItem(std::nextafter(lastArc, 100.0f)), ball.GetRollItem(0));
    EXPECT_TRUE(ball.IsRolling(std::nextafter(lastArc, 100.0f)));
    EXPECT_FALSE(ball.IsBouncing(std::nextafter(lastArc, 100.0f)));

    EXPECT_TRUE(ball.GetPosition(0.0f).Equals({0, 1, 0}));
    EXPECT_TRUE(ball.GetPosition(-0.001f).Equals(Vector3::zero()));
    EXPECT_TRUE(ball.GetPosition(ball.BLiveTime() + 0.001f).Equals(Vector3::zero()));
    EXPECT_EQ(ball.GetCurrentBallItem(ball.BLiveTime() + 0.001f), nullptr);
    EXPECT_TRUE(ball.GetLastPosition().Equals(ball.Roll(0).BImpactPos()));
    // Timeline milliseconds: created at 1000 ms, 3000 ms is 2 s into the flight.
    ball.CREATE_TIME_4SIMUL(1000);
    EXPECT_FLOAT_EQ(ball.CalcActionTime(3000), 2.0f);
    EXPECT_TRUE(ball.GetPosition(3000).Equals(ball.GetPosition(2.0f)));
}

TEST_F(BallFlightTest, EveryContactResult) {
    BBThrowBallBound arc;
    // Over the fence line above the home-run wall (30 m) in centre field, down beyond: result 2,
    // not over the fence.
    EXPECT_EQ(Arc(arc, 45.0f, 0.0f, 45.0f), static_cast<int>(R::eIR_IMPACT_NONE));
    EXPECT_FALSE(arc.BOverFence());
    EXPECT_FALSE(arc.BImpactFense());
    EXPECT_GT(arc.BImpactPosition().z, 200.0f);
    EXPECT_NEAR(arc.BImpactPosition().y, 0.0f, 1e-3f);

    // Into the fence in centre field: result 4, the contact on the fence face below its top.
    EXPECT_EQ(Arc(arc, 25.0f, 0.0f, 40.0f), static_cast<int>(R::eIR_IMPACT_FENSE));
    EXPECT_TRUE(arc.BImpactFense());
    EXPECT_FALSE(arc.BOverFence());
    EXPECT_NEAR(arc.BImpactPosition().z, TestStadium::kCenterFieldDistance - 0.15f, 0.05f);
    EXPECT_GT(arc.BImpactPosition().y, 0.05f);
    EXPECT_LT(arc.BImpactPosition().y, TestStadium::kFenceHeight);

    // Through the home-run wall into the right-field stands: result 5.
    EXPECT_EQ(Arc(arc, 20.0f, 20.0f, 45.0f), static_cast<int>(R::eIR_IMPACT_STAND));
    EXPECT_TRUE(arc.BOverFence());
    EXPECT_GT(arc.BImpactPosition().y, TestStadium::kStandLow);
    EXPECT_GT(arc.BHomeRunImpactTime(), arc.BStartTime());
    EXPECT_LT(arc.BHomeRunImpactTime(), arc.BImpactTime());

    // Through the home-run wall in centre field, where there are no stands: down beyond, result 1,
    // still marked over the fence.
    EXPECT_EQ(Arc(arc, 30.0f, 0.0f, 40.0f), static_cast<int>(R::eIR_IMPACT_GROUND));
    EXPECT_TRUE(arc.BOverFence());
    EXPECT_GT(arc.BImpactPosition().z, TestStadium::kCenterFieldDistance);
    const float wallTime = arc.BHomeRunImpactTime();
    EXPECT_NEAR(arc.CalcGlobalPosition(wallTime).z,
                TestStadium::kCenterFieldDistance - TestStadium::kHomeRunWallThickness / 2.0f, 0.1f);

    // The plain search (an arc after a wall bounce) gives result 2 at a home-run wall and no mark.
    EXPECT_EQ(Arc(arc, 30.0f, 0.0f, 40.0f, false), static_cast<int>(R::eIR_IMPACT_NONE));
    EXPECT_FALSE(arc.BOverFence());

    // Short of every fence: the ground, without any sampling.
    EXPECT_EQ(Arc(arc, 30.0f, 0.0f, 30.0f), static_cast<int>(R::eIR_IMPACT_GROUND));
}

TEST_F(BallFlightTest, OlderSinglePassSearch) {
    BBThrowBallBound arc;
    float lh = 0.0f;
    float lr = 0.0f;
    // The older search starts from the arc's ground contact, as a build leaves it before its search.
    auto older = [&](float elevation, float v) {
        Arc(arc, elevation, 0.0f, v);
        Vector3 ground;
        float t = 0.0f;
        arc.CalcBallImpactPos(ground, t);
        arc.SetRealImpactTime(t);
        arc.BImpactPosition(ground);
        return arc.CalcIntersection(lh, lr);
    };
    EXPECT_EQ(older(30.0f, 30.0f), static_cast<int>(R::eIR_NONE));  // short of the fence
    EXPECT_EQ(older(25.0f, 40.0f), static_cast<int>(R::eIR_IMPACT_FENSE));
    EXPECT_TRUE(arc.BImpactFense());
    EXPECT_GT(std::fabs(lr), 150.0f);
    EXPECT_LE(arc.RSTime(), arc.RETime());
    // Straight up beside the wall: the window of the fence-line time is tiny next to that time, and
    // the three-step sampling still ends.
    arc.Initialize();
    arc.BForce(20.0f * BBMath::cfBallMass);
    arc.BLHDegree(89.99f);
    arc.BStartPos({0, 1, TestStadium::kCenterFieldDistance - 0.151f});
    arc.BuildBall(true, 1.0f, lh, lr, true);
    const int result = arc.CalcIntersection(lh, lr);
    EXPECT_GE(result, 0);
    EXPECT_LE(result, 5);
}

TEST_F(BallFlightTest, FlightsAfterEachResult) {
    BBHitBall ball;
    // A batted ball that leaves the park untouched goes on bouncing beyond the fence and rolls there.
    Hit(ball, 45.0f, 0.0f, 45.0f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ball.Bound(i).BActive()) << i;
    EXPECT_TRUE(ball.Roll(0).BActive());
    EXPECT_GT(ball.GetLastPosition().z, 200.0f);
    EXPECT_FALSE(ball.CheckHomeRun());  // no mark: it passed above the wall

    // After a wall bounce the next arc comes back toward home plate.
    Hit(ball, 25.0f, 0.0f, 40.0f);
    EXPECT_TRUE(ball.Bound(0).BImpactFense());
    EXPECT_GT(std::fabs(ball.Bound(1).BLRDegree()), 150.0f);
    EXPECT_LT(ball.Bound(1).BVelocity(), ball.Bound(0).BVelocity() * BBMath::CLASS_VALUES().cfBoundFence);
    EXPECT_LT(ball.GetLastPosition().z, TestStadium::kCenterFieldDistance);
    Vector3 fence;
    ASSERT_TRUE(ball.CalcFenseImpactPosition(fence));
    EXPECT_TRUE(fence.Equals(ball.GetFirstImpactPosition()));

    // A home run into the stands.
    Hit(ball, 20.0f, 20.0f, 45.0f);
    EXPECT_TRUE(ball.CheckHomeRun());
    int over = -1;
    EXPECT_TRUE(ball.CheckOverFence(over));
    EXPECT_EQ(over, 0);

    // A thrown ball ends where an arc meets nothing that bounces it: one arc, no rolls.
    BBThrowBall thrown;
    thrown.Initialize();
    thrown.BLHDegree(45.0f);
    thrown.BLRDegree(0.0f);
    thrown.BHitPos({0, 1, 0});
    thrown.BForce(45.0f * BBMath::cfBallMass);
    thrown.BuildBall(true, BBMath::BALL_RATE());
    EXPECT_TRUE(thrown.Bound(0).BActive());
    EXPECT_FALSE(thrown.Bound(1).BActive());
    EXPECT_FALSE(thrown.Roll(0).BActive());
    EXPECT_EQ(thrown.BLiveTime(), thrown.Bound(0).BImpactTime());
    EXPECT_NEAR(thrown.Bound(0).BRateImpactTime(), 1.3f * thrown.Bound(0).BRealImpactTime(), 1e-5f);
}

TEST_F(BallFlightTest, ThrownBallRunsArcsSlowerAndRollsAtFullSpeed) {
    // The hand flight as a thrown ball of rate 1.3: arc 0 ends at 1.3 x 3.123377, the roll starts at
    // 1.3 x 4.845297 = 6.298886 and lasts its physical 0.692206 s.
    BBThrowBall ball;
    ball.Initialize();
    ball.BLHDegree(30.0f);
    ball.BHitPos({0, 1, 0});
    ball.BForce(30.0f * BBMath::cfBallMass);
    ball.BuildBall(true, 1.3f);
    EXPECT_NEAR(ball.GetFirstImpactTime(), 4.060391f, 3e-4f);
    EXPECT_NEAR(ball.Roll(0).BStartTime(), 6.298886f, 3e-4f);
    EXPECT_NEAR(ball.BLiveTime(), 6.991091f, 5e-4f);
    EXPECT_NEAR(ball.GetFirstImpactPosition().z, 81.14773f, 2e-3f);  // the same path
    EXPECT_NEAR(ball.GetReachTime(50.0f), 1.3f * 1.924501f, 3e-5f);
}

TEST_F(BallFlightTest, RollsIntoTheFence) {
    BBHitBall ball;
    Hit(ball, 5.0f, 0.0f, 45.0f);  // a line drive that bounces four times and rolls to the wall
    const BBThrowBallRoll& first = ball.Roll(0);
    const BBThrowBallRoll& second = ball.Roll(1);
    ASSERT_TRUE(first.BActive());
    EXPECT_TRUE(first.BImpactFense());
    EXPECT_NEAR(first.BImpactPos().z, TestStadium::kCenterFieldDistance - 0.15f, 0.05f);
    ASSERT_TRUE(second.BActive());
    EXPECT_TRUE(second.BStartPos().Equals(first.BImpactPos()));
    EXPECT_NEAR(second.BImpactPos().y, first.BImpactPos().y + 0.02f, 1e-5f);  // 0.02 m higher again
    EXPECT_LT(second.BImpactPos().z, first.BImpactPos().z);                   // back toward the field
    EXPECT_EQ(ball.BLiveTime(), second.BImpactTime());
    // The second roll starts with the first roll's force times the rolling-fence factor.
    EXPECT_NEAR(second.BVelocity(), first.BVelocity() * BBMath::CLASS_VALUES().cfRollingFense, 1e-4f);
    Vector3 fence;
    ASSERT_TRUE(ball.CalcFenseImpactPosition(fence));
    EXPECT_TRUE(fence.Equals(first.BImpactPos()));
}

TEST_F(BallFlightTest, HomeRunAndGroundRuleDoubleMarksAtTheirThresholds) {
    BBHitBall ball;
    Hit(ball, 60.0f, 0.0f, 36.5f);  // lands in centre field, bounces over the wall
    EXPECT_FALSE(ball.Bound(0).BOverFence());
    EXPECT_TRUE(ball.Bound(1).BOverFence());
    EXPECT_TRUE(ball.Check2BaseRun());
    EXPECT_FALSE(ball.CheckHomeRun());

    BBThrowBallBound& first = MutableArc(ball, 0);
    const Vector3 p = first.BImpactPosition();
    first.BImpactPosition({p.x, 0.2f, p.z});
    EXPECT_TRUE(ball.Check2BaseRun());  // 0.2 m or lower
    first.BImpactPosition({p.x, std::nextafter(0.2f, 1.0f), p.z});
    EXPECT_FALSE(ball.Check2BaseRun());
    EXPECT_FALSE(ball.CheckHomeRun());
    first.BImpactPosition({p.x, 0.5f, p.z});
    EXPECT_FALSE(ball.CheckHomeRun());  // higher than 0.5 m needed
    first.BImpactPosition({p.x, std::nextafter(0.5f, 1.0f), p.z});
    EXPECT_TRUE(ball.CheckHomeRun());
}

// A low drive to left-centre that drops onto the top of the fence: the home-run wall above covers the
// fence's whole top, so the arc meets the wall, is marked over the fence and leaves the park, as the
// field's home-run test says.
TEST_F(BallFlightTest, DriveOntoTheFenceTopIsMarkedOverTheFence) {
    BBHitBall ball;
    ball.Initialize();
    ball.BLHDegree(20.44f);
    ball.BLRDegree(-8.19f);
    ball.BHitPos({-0.0746f, 0.6416f, 0.4f});
    ball.BForce(382.5f);
    ball.BuildBall(false);
    EXPECT_TRUE(ball.CheckHomeRun());
    EXPECT_TRUE(ball.Bound(0).BOverFence());
    EXPECT_FALSE(ball.Bound(0).BImpactFense());
    int over = -1;
    EXPECT_TRUE(ball.CheckOverFence(over));
    EXPECT_EQ(over, 0);
    const Vector3 p = ball.Bound(0).CalcGlobalPosition(ball.Bound(0).BHomeRunImpactTime());
    EXPECT_GT(p.y, TestStadium::kFenceHeight - 0.01f);
    EXPECT_LT(p.y, TestStadium::kFenceHeight + 0.5f);
}

TEST_F(BallFlightTest, GameForceIsConvertedOnce) {
    BBHitBall a;
    BBHitBall b;
    Hit(a, 30.0f, 0.0f, 30.0f);
    b.Initialize();
    b.BLHDegree(30.0f);
    b.BHitPos({0, 1, 0});
    b.BForce(BBMath::RevertedForce(30.0f * BBMath::cfBallMass));
    b.BuildBall(false);
    b.BuildBall(false);  // a second build must not convert again
    EXPECT_NEAR(b.BForce(), 30.0f * BBMath::cfBallMass, 1e-5f);
    EXPECT_NEAR(b.BLiveTime(), a.BLiveTime(), 1e-4f);
}

// Every float of a flight, as bits.
std::vector<std::uint32_t> Bits(const BBHitBall& ball) {
    std::vector<std::uint32_t> bits;
    auto put = [&](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        bits.push_back(u);
    };
    auto putV = [&](const Vector3& v) {
        put(v.x);
        put(v.y);
        put(v.z);
    };
    for (int i = 0; i < ball.BoundCount(); ++i) {
        const BBThrowBallBound& a = ball.Bound(i);
        put(a.BForce());
        put(a.BLHDegree());
        put(a.BLRDegree());
        put(a.BImpactTime());
        put(a.BHomeRunImpactTime());
        putV(a.BImpactPosition());
        bits.push_back(a.BActive() | a.BOverFence() << 1 | a.BImpactFense() << 2);
    }
    for (int j = 0; j < ball.RollCount(); ++j) {
        put(ball.Roll(j).BImpactTime());
        putV(ball.Roll(j).BImpactPos());
        bits.push_back(ball.Roll(j).BActive() | ball.Roll(j).BImpactFense() << 1);
    }
    put(ball.BLiveTime());
    for (float t = 0.0f; t < ball.BLiveTime(); t += 0.25f) putV(ball.GetPosition(t));
    return bits;
}

TEST_F(BallFlightTest, ThousandSeededFlightsAreBitForBitRepeatable) {
    auto run = [](std::uint32_t seed) {
        engine::Random::InitState(seed);
        std::vector<std::vector<std::uint32_t>> all;
        BBHitBall ball;
        for (int i = 0; i < 1000; ++i) {
            const float lh = engine::Random::Range(-10.0f, 70.0f);
            const float lr = engine::Random::Range(-60.0f, 60.0f);
            const float v = engine::Random::Range(5.0f, 60.0f);
            const float y = engine::Random::Range(0.5f, 1.5f);
            Hit(ball, lh, lr, v, {0, y, 0});
            all.push_back(Bits(ball));
        }
        return all;
    };
    const auto first = run(20240611);
    const auto second = run(20240611);
    ASSERT_EQ(first.size(), 1000u);
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "flight " << i;
}

}  // namespace
}  // namespace ballpark
