// One bounce arc and one roll on open ground (no colliders): the closed-form contact, the next
// elevation from the descent chord over the last tenth of the arc, the two clocks, the height and
// reach helpers with their NaN contracts, and the roll's stop and reach. Expected values are worked
// out by hand from the formulas (in double precision).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBallBound.h"
#include "match/physics/BBThrowBallRoll.h"
#include "match/physics/BBThrowCalcBall.h"

namespace ballpark {
namespace {

class BallArcTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        BBMath::ResetClassValues();
    }
    void TearDown() override { engine::Scene::Reset(); }

    // 30 m/s at 30 degrees from (0, 1, 0) along +z, physical force 30 x 0.149.
    static BBThrowBallBound Arc(float rate, float& nextLH, float& nextLR, int& result) {
        BBThrowBallBound arc;
        arc.BForce(30.0f * 0.149f);
        arc.BLHDegree(30.0f);
        arc.BLRDegree(0.0f);
        arc.BStartPos({0, 1, 0});
        arc.BStartTime(2.0f);
        result = arc.BuildBall(true, rate, nextLH, nextLR, true);
        return arc;
    }
};

TEST_F(BallArcTest, GroundContactAndTheChordElevation) {
    float lh = 0.0f;
    float lr = 0.0f;
    int result = -1;
    const BBThrowBallBound arc = Arc(1.0f, lh, lr, result);
    EXPECT_EQ(result, static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND));
    EXPECT_TRUE(arc.BActive());
    EXPECT_FALSE(arc.BOverFence());
    // T = (15 + sqrt(225 + 19.62)) / 9.81 = 3.123377; d = 30 cos 30 T = 81.14773.
    EXPECT_NEAR(arc.BRealImpactTime(), 3.123377f, 2e-5f);
    EXPECT_NEAR(arc.BImpactPosition().z, 81.14773f, 5e-4f);
    EXPECT_NEAR(arc.BImpactPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(arc.CalcImpactDistance(), 81.14773f, 5e-4f);
    EXPECT_NEAR(arc.BImpactTime(), 2.0f + 3.123377f, 2e-5f);
    // The next elevation comes from the chord from 0.9 T to T: 28.5033 degrees, not the tangent's
    // 31.0478 at the contact.
    EXPECT_NEAR(lh, 28.50326f, 2e-3f);
    EXPECT_GT(std::fabs(lh - 31.04780f), 2.0f);
    EXPECT_NEAR(lr, 0.0f, 1e-5f);
}

TEST_F(BallArcTest, ClocksHeightsAndReach) {
    float lh = 0.0f;
    float lr = 0.0f;
    int result = -1;
    const BBThrowBallBound arc = Arc(1.3f, lh, lr, result);
    const float T = arc.BRealImpactTime();
    // A thrown ball's arc lasts 1.3 times its physical time on the flight clock.
    EXPECT_NEAR(arc.BRateImpactTime(), 1.3f * T, 1e-5f);
    EXPECT_TRUE(arc.CheckRange(2.0f));
    EXPECT_TRUE(arc.CheckRange(arc.LiveTime()));
    EXPECT_FALSE(arc.CheckRange(std::nextafter(arc.LiveTime(), 10.0f)));
    EXPECT_FALSE(arc.CheckRange(std::nextafter(2.0f, 0.0f)));
    EXPECT_TRUE(arc.CheckOverRange(arc.LiveTime()));
    EXPECT_FALSE(arc.CheckOverRange(2.0f));
    // Flight time 2 + 1.3 s is physical time 1 s: 15 - 4.905 = 10.095 up, 25.98076 along.
    const Vector3 p = arc.CalcGlobalPosition(2.0f + 1.3f);
    EXPECT_NEAR(p.y, 1.0f + 10.095f, 1e-4f);
    EXPECT_NEAR(p.z, 25.980762f, 1e-4f);
    EXPECT_NEAR(arc.RateCalcBallReachTIme(50.0f), 1.3f * 1.9245009f, 1e-5f);
    EXPECT_NEAR(arc.InCalcBallReachTIme(50.0f), 1.9245009f, 1e-5f);
    // Top of the arc: t = 15 / 9.81 = 1.529052, height 12.46789.
    EXPECT_NEAR(arc.CalcMaxBoudPositionY(), 12.46789f, 1e-4f);
}

TEST_F(BallArcTest, HeightToTimeHelpersAndTheirNaNContracts) {
    float lh = 0.0f;
    float lr = 0.0f;
    int result = -1;
    const BBThrowBallBound arc = Arc(1.0f, lh, lr, result);
    float t = 0.0f;
    // The later root of 1 + 15 t - 4.905 t^2 = 2: 2.989917 s, on the way down.
    const Vector3 at2 = arc.CalcRateReachYPosition(2.0f, t);
    EXPECT_NEAR(t, 2.989917f, 2e-5f);
    EXPECT_NEAR(at2.y, 2.0f, 1e-3f);
    // At rate 1.3 the point is the same place on the arc; the time runs on the flight clock, and
    // the flight's own position at that time is that point.
    const BBThrowBallBound slow = Arc(1.3f, lh, lr, result);
    float ts = 0.0f;
    const Vector3 slowAt2 = slow.CalcRateReachYPosition(2.0f, ts);
    EXPECT_NEAR(ts, 1.3f * 2.989917f, 5e-5f);
    EXPECT_NEAR(slowAt2.y, 2.0f, 1e-3f);
    EXPECT_NEAR(slowAt2.z, at2.z, 1e-3f);
    EXPECT_NEAR(slow.CalcGlobalPosition(2.0f + ts).y, 2.0f, 1e-3f);
    // Above the top (12.47 m) the time and the position are NaN.
    const Vector3 above = arc.CalcRateReachYPosition(13.0f, t);
    EXPECT_TRUE(std::isnan(t));
    EXPECT_TRUE(std::isnan(above.y));

    // A start below the ground with too little upward speed never comes down to it.
    BBThrowBallBound low;
    low.BForce(1.0f * 0.149f);
    low.BLHDegree(0.0f);
    low.BStartPos({0, -1, 0});
    float nlh = 0.0f;
    float nlr = 0.0f;
    low.BuildBall(true, 1.0f, nlh, nlr, true);
    EXPECT_TRUE(std::isnan(low.BImpactTime()));
    EXPECT_FALSE(low.CheckRange(0.0f));
    EXPECT_FALSE(low.CheckOverRange(100.0f));

    // A launch from the ground at elevation 0 has T = 0 and a zero-length chord: the next elevation is NaN.
    BBThrowBallBound flat;
    flat.BForce(10.0f * 0.149f);
    flat.BLHDegree(0.0f);
    flat.BStartPos({0, 0, 0});
    EXPECT_EQ(flat.BuildBall(true, 1.0f, nlh, nlr, true), static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND));
    EXPECT_EQ(flat.BRealImpactTime(), 0.0f);
    EXPECT_TRUE(std::isnan(nlh));
    EXPECT_TRUE(flat.CalcGlobalPosition(0.0f).Equals({0, 0, 0}));  // its one instant sits at its start
}

TEST_F(BallArcTest, AGameForceIsConvertedOnceOnly) {
    BBThrowBallBound arc;
    arc.BForce(160.0f);  // a game force: 2.71 physical
    arc.BLHDegree(45.0f);
    float lh = 0.0f;
    float lr = 0.0f;
    arc.BuildBall(false, 1.0f, lh, lr, true);
    EXPECT_FLOAT_EQ(arc.BForce(), 2.71f);
    EXPECT_FLOAT_EQ(arc.BVelocity(), 2.71f / 0.149f);
    arc.BuildBall(false, 1.0f, lh, lr, true);  // building again keeps the physical force
    EXPECT_FLOAT_EQ(arc.BForce(), 2.71f);
    arc.BForce(160.0f);
    arc.BuildBall(false, 1.0f, lh, lr, true);
    EXPECT_FLOAT_EQ(arc.BForce(), 2.71f);
}

TEST_F(BallArcTest, InitializeResetsAllButTheRate) {
    float lh = 0.0f;
    float lr = 0.0f;
    int result = -1;
    BBThrowBallBound arc = Arc(1.3f, lh, lr, result);
    arc.Initialize();
    EXPECT_FALSE(arc.BActive());
    EXPECT_EQ(arc.BForce(), 0.0f);
    EXPECT_EQ(arc.BImpactTime(), 0.0f);
    EXPECT_TRUE(arc.BImpactPosition().Equals({0, 0, 0}));
    EXPECT_EQ(arc.BBallRate(), 1.3f);
    EXPECT_TRUE(arc.CheckRange(0.0f));  // a reset arc covers only the instant 0
    EXPECT_FALSE(arc.CheckRange(0.001f));
    // No search steps: nothing is sampled and the direction stays straight up.
    Vector3 dir;
    Vector3 point;
    Vector3 normal;
    EXPECT_EQ(arc.FindMeshTypeWithLoop(-1, 0.0f, 1.0f, 0, dir, point, normal), nullptr);
    EXPECT_TRUE(dir.Equals(Vector3::up()));
}

TEST_F(BallArcTest, RollStopsFreelyAndReachBeyondItsLengthIsTheStopTime) {
    BBThrowBallRoll roll;
    float lh = -1.0f;
    float lr = -1.0f;
    // v = 6 m/s heading 90 (along +x) from (1, 0.5, 2): 4 s, 12 m.
    EXPECT_EQ(roll.BuildBall(6.0f * 0.149f, 3.0f, 90.0f, {1, 0.5f, 2}, lh, lr),
              static_cast<int>(IMPACT_RESULT::eIR_NONE));
    EXPECT_EQ(lh, 0.0f);
    EXPECT_EQ(lr, 0.0f);
    EXPECT_TRUE(roll.BActive());
    EXPECT_FALSE(roll.BImpactFense());
    EXPECT_NEAR(roll.BImpactTime(), 3.0f + 4.0f, 1e-5f);
    EXPECT_NEAR(roll.BImpactPos().x, 13.0f, 1e-4f);
    EXPECT_NEAR(roll.BImpactPos().y, 0.52f, 1e-6f);  // 0.02 above its start height
    EXPECT_NEAR(roll.BImpactPos().z, 2.0f, 1e-5f);
    // d = 5: (6 - sqrt(36 - 15)) / 1.5 = 0.944949 s.
    EXPECT_NEAR(roll.CalcReachTime(5.0f), 0.944949f, 1e-5f);
    EXPECT_NEAR(roll.CalcReachTime(12.0f), 4.0f, 5e-3f);  // the stopping distance itself
    EXPECT_EQ(roll.CalcReachTime(50.0f), 4.0f);  // beyond the stop: the stop time, not NaN
    EXPECT_TRUE(roll.CheckRange(3.0f));
    EXPECT_TRUE(roll.CheckRange(7.0f));
    EXPECT_FALSE(roll.CheckRange(7.001f));
    const Vector3 mid = roll.CalcGlobalPosition(5.0f);  // 2 s in: 12 - 3 = 9 m
    EXPECT_NEAR(mid.x, 10.0f, 1e-4f);

    // A zero force: zero duration at the start point, nothing met.
    EXPECT_EQ(roll.BuildBall(0.0f, 1.0f, 0.0f, {4, 0, 4}, lh, lr), static_cast<int>(IMPACT_RESULT::eIR_NONE));
    EXPECT_EQ(roll.BImpactTime(), 1.0f);
}

TEST_F(BallArcTest, SingleArcCalculator) {
    BBThrowCalcBall calc;
    calc.Initialize();
    calc.AddForce(20.0f * 0.149f);
    calc.BLHDegree(30.0f);
    calc.BStartPos({0, 1, 0});
    float t = 0.0f;
    const Vector3 ground = calc.CalcGroundImpactPos(t);
    // Down to 0.02 m: (10 + sqrt(100 + 19.62 x 0.98)) / 9.81.
    EXPECT_NEAR(t, 2.132430f, 1e-5f);
    EXPECT_NEAR(ground.y, 0.02f, 1e-3f);
    EXPECT_NEAR(calc.GetZPosTime(17.320508f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace ballpark
