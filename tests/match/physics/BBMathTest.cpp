// The stateless ball mathematics: ballistics and forces, reflection and attenuation bands, the
// relative-position classifiers, the strike zone, and the random and interpolation helpers. Expected
// values are worked out from the formulas by hand (in double precision) and compared with a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBMath.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(BBMathTest, ForcesAndLaunchFormulas) {
    EXPECT_FLOAT_EQ(BBMath::ConvertForce(160.0f), 2.71f);
    EXPECT_FLOAT_EQ(BBMath::RevertedForce(2.71f), 160.0f);
    EXPECT_EQ(BBMath::BALL_RATE(), 1.3f);
    EXPECT_EQ(BBMath::MakeLayer(SCENE_LAYER::eSL_FENCE), 1024);
    EXPECT_EQ(BBMath::MakeLayer(SCENE_LAYER::eSL_3D, SCENE_LAYER::eSL_FENCE), 1280);
    EXPECT_EQ(BBMath::MakeLayer(SCENE_LAYER::eSL_3D, SCENE_LAYER::eSL_HOMERUN_WALL, SCENE_LAYER::eSL_FENCE), 1792);
    EXPECT_EQ(BBMath::MakeLayer(SCENE_LAYER::eSL_HOMERUN_WALL, SCENE_LAYER::eSL_FENCE, SCENE_LAYER::eSL_MOUND), 3584);

    // y0 = 1, y1 = 0, v = 20, 30 degrees: w = 10, t = (10 + sqrt(100 + 19.62)) / 9.81 = 2.13426.
    EXPECT_NEAR(BBMath::CalcImpactTime(1.0f, 0.0f, 20.0f, 30.0f * BBMath::cfRadian), 2.134260f, 1e-5f);
    EXPECT_EQ(BBMath::CalcImpactTime(1.0f, 0.0f, 20.0f, 30.0f * BBMath::cfRadian),
              BBMath::CalcBallImpactTime(1.0f, 0.0f, 20.0f, 30.0f * BBMath::cfRadian));
    // A height the ball never reaches: NaN (the top of this arc is 1 + 100 / 19.62 = 6.1 m).
    EXPECT_TRUE(std::isnan(BBMath::CalcImpactTime(1.0f, 7.0f, 20.0f, 30.0f * BBMath::cfRadian)));
    EXPECT_FALSE(std::isnan(BBMath::CalcImpactTime(1.0f, 6.0f, 20.0f, 30.0f * BBMath::cfRadian)));
    // Below the ground with too little upward speed.
    EXPECT_TRUE(std::isnan(BBMath::CalcImpactTime(-1.0f, 0.0f, 1.0f, 0.0f)));

    const Vector3 p = BBMath::CalcPositionNoWind(2.0f, 20.0f, 30.0f * BBMath::cfRadian);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.y, 20.0f - 19.62f, 1e-4f);  // 10 * 2 - 4.905 * 4
    EXPECT_NEAR(p.z, 34.641016f, 1e-4f);
    const Vector3 q = BBMath::CalcBallPositionWithoutWind(2.0f, 20.0f, 30.0f * BBMath::cfRadian);
    EXPECT_NEAR(q.y, 0.38f, 1e-5f);

    // 30 m with force 3 (v = 20.134): asin(0.5 * 9.81 * 30 / v^2) = 21.2837 degrees.
    EXPECT_NEAR(BBMath::CalcThrowAngle({0, 0, 0}, {0, 0, 30}, 3.0f, 45.0f), 21.28371f, 1e-3f);
    EXPECT_EQ(BBMath::CalcThrowAngle({0, 0, 0}, {0, 0, 30}, 3.0f, 14.0f), 14.0f);   // above the limit
    EXPECT_EQ(BBMath::CalcThrowAngle({0, 0, 0}, {0, 0, 300}, 1.0f, 10.0f), 10.0f);  // too weak: undefined

    // From (0, 1, 0) to (10, 0, 10) at 20 degrees: s = 12.63248, turned 45 degrees toward +x.
    const Vector3 v = BBMath::GetStartVelocity({0, 1, 0}, {10, 0, 10}, 20.0f);
    EXPECT_NEAR(v.x, 8.932576f, 1e-4f);
    EXPECT_NEAR(v.y, 4.597880f, 1e-4f);
    EXPECT_NEAR(v.z, 8.932576f, 1e-4f);
    EXPECT_LT(BBMath::GetStartVelocity({0, 1, 0}, {-10, 0, 10}, 20.0f).x, 0.0f);
}

TEST(BBMathTest, ReductionBandsAndTheirEdges) {
    BBMath::ResetClassValues();
    struct Case {
        float lh;
        float factor;
    } cases[] = {{0, 1.04f}, {10, 0.893333f}, {-10, 0.893333f}, {15, 0.82f}, {20, 0.713333f},
                 {30, 0.5f}, {60, 0.325f},    {89.9f, 0.150583f}, {-45, 0.4125f}};
    for (const Case& c : cases) EXPECT_NEAR(BBMath::CalcReductionValue(c.lh, 2.0f), 2.0f * c.factor, 1e-5f) << c.lh;
    EXPECT_EQ(BBMath::CalcReductionValue(90.0f, 0.77f), 0.77f);
    EXPECT_EQ(BBMath::CalcReductionValue(-120.0f, 0.77f), 0.77f);
    EXPECT_EQ(BBMath::CalcReductionValue(kNaN, 0.3f), 0.3f);
    EXPECT_EQ(BBMath::CalcReductionValue(-10.0f, 0.77f), BBMath::CalcReductionValue(10.0f, 0.77f));
}

TEST(BBMathTest, ApplyPhysicParameterCopiesRuleSlots112To123InOrder) {
    SIRuleDefineTBL rules;
    for (int i = 0; i < SIRuleDefineTBL::kCount; ++i) rules.m_RuleDefineValue[static_cast<std::size_t>(i)] = static_cast<float>(i) + 0.5f;
    BBMath::ApplyPhysicParameter(rules);
    const BBMath::ClassValues& v = BBMath::CLASS_VALUES();
    const float got[] = {v.cfBoundAtten1, v.cfBoundAtten2, v.cfBoundAtten3, v.cfBoundAtten4, v.cfBoundNormal, v.cfBoundMound,
                         v.cfBoundWire,   v.cfBoundStand,  v.cfBoundFence,  v.cfBoundWeb,    v.cfRollingNormal, v.cfRollingFense};
    const int impacts = v.ciBallImpactCount;
    BBMath::ResetClassValues();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], static_cast<float>(112 + i) + 0.5f) << i;
    EXPECT_EQ(impacts, 4);  // the counts are not rule slots
    EXPECT_EQ(BBMath::CLASS_VALUES().cfBoundAtten1, 1.04f);  // the built-in defaults again
    EXPECT_EQ(BBMath::CLASS_VALUES().cfRollingFense, 0.2f);
}

TEST(BBMathTest, ReflectionGivesElevationHeadingAndPoint) {
    float lh = 0.0f;
    float lr = 0.0f;
    Vector3 out;
    // Down at 45 degrees along +z onto the ground: up at 45, heading 0.
    BBMath::CalcReflectAngle({0, -1, 1}, {0, 0, 50}, Vector3::up(), lh, lr, out);
    EXPECT_NEAR(lh, 45.0f, 1e-4f);
    EXPECT_NEAR(lr, 0.0f, 1e-5f);
    EXPECT_NEAR(out.y, 0.7071068f, 1e-6f);
    EXPECT_NEAR(out.z, 50.7071068f, 1e-5f);
    // Flat into a wall facing -z: back toward home, heading 180 (or -180), elevation 0 counts as downward.
    BBMath::CalcReflectAngle({0, 0, 1}, {0, 1, 100}, {0, 0, -1}, lh, lr, out);
    EXPECT_NEAR(std::fabs(lr), 180.0f, 1e-4f);
    EXPECT_EQ(lh, -0.0f);
    // A wall facing -x hit while heading along (1, 0, 1): heading mirrored to -45.
    BBMath::CalcReflectAngle({1, -1, 1}, {0, 0, 0}, {-1, 0, 0}, lh, lr, out);
    EXPECT_NEAR(lr, -45.0f, 1e-4f);
    EXPECT_NEAR(lh, -35.26439f, 1e-4f);
    // A zero direction has no angle.
    BBMath::CalcReflectAngle({0, 0, 0}, {0, 0, 0}, Vector3::up(), lh, lr, out);
    EXPECT_TRUE(std::isnan(lh));
}

TEST(BBMathTest, AnglesBetweenPoints) {
    EXPECT_NEAR(BBMath::CalcLHAngleFrom2Vector({0, 2, 0}, {3, 0, 4}), 23.578178f, 1e-4f);
    EXPECT_EQ(BBMath::CalcLHAngleFrom2Vector({0, 2, 0}, {0, 0, 0}), 0.0f);   // zero distance
    EXPECT_EQ(BBMath::CalcLHAngleFrom2Vector({0, 20, 0}, {1, 0, 0}), 0.0f);  // ratio beyond 1
    EXPECT_NEAR(BBMath::XZAngle({0, 0, 0}, {1, 5, 0}), 90.0f, 1e-5f);
    EXPECT_NEAR(BBMath::XZAngle({1, 0, 1}, {0, 0, 0}), -135.0f, 1e-4f);
    EXPECT_NEAR(BBMath::XZAngle360({1, 0, 1}, {0, 0, 0}), 225.0f, 1e-4f);
    EXPECT_NEAR(BBMath::Vector2Angle({0, 0}, {0, -1}), 270.0f, 1e-4f);
    EXPECT_NEAR(BBMath::CalcCrossPosition({1, 0, 0}, 30.0f).x, 2.3660254f, 1e-4f);
}

TEST(BBMathTest, RelativePositionSectorsAndTables) {
    const Vector3 f = Vector3::forward();
    auto dir = [](float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up()) * Vector3::forward(); };
    EXPECT_EQ(BBMath::AngleDir(f, dir(30), Vector3::up()), 1);
    EXPECT_EQ(BBMath::AngleDir(f, dir(-30), Vector3::up()), -1);
    EXPECT_EQ(BBMath::AngleDir(f, f, Vector3::up()), 0);
    EXPECT_EQ(BBMath::ContAngle(f, f), 0.0f);
    EXPECT_NEAR(BBMath::ContAngle(f, dir(90)), 90.0f, 1e-4f);
    EXPECT_NEAR(BBMath::ContAngle(f, dir(-90)), 270.0f, 1e-3f);
    EXPECT_EQ(BBMath::CalcRelativePosition(f, dir(90)), 6);
    EXPECT_EQ(BBMath::CalcRelativePosition(f, dir(-7)), 23);

    using T = TARGET_POS_TYPE;
    // Forward (sector 0): forward everywhere but in the left-right table.
    EXPECT_EQ(BBMath::CalcRelativePositionFBLR(f, f), T::eTPT_FORWARD);
    EXPECT_EQ(BBMath::CalcRelativePositionMinFBMaxLR(f, f), T::eTPT_FORWARD);
    EXPECT_EQ(BBMath::CalcRelativePositionMaxFBMinLR(f, f), T::eTPT_FORWARD);
    EXPECT_EQ(BBMath::CalcRelativePosition60FBMinLR(f, f), T::eTPT_FORWARD);
    EXPECT_EQ(BBMath::CalcRelativePositionLR(f, f), T::eTPT_RIGHT);
    // 90 degrees right (sector 6): right in every table.
    for (auto fn : {BBMath::CalcRelativePositionFBLR, BBMath::CalcRelativePositionMinFBMaxLR,
                    BBMath::CalcRelativePositionMaxFBMinLR, BBMath::CalcRelativePosition60FBMinLR,
                    BBMath::CalcRelativePositionLR})
        EXPECT_EQ(fn(f, dir(92)), T::eTPT_RIGHT);
    // Band edges: 46 degrees is right in FBLR, forward in MaxFBMinLR; 170 backward in MinFBMaxLR.
    EXPECT_EQ(BBMath::CalcRelativePositionFBLR(f, dir(46)), T::eTPT_RIGHT);
    EXPECT_EQ(BBMath::CalcRelativePositionMaxFBMinLR(f, dir(46)), T::eTPT_FORWARD);
    EXPECT_EQ(BBMath::CalcRelativePositionMinFBMaxLR(f, dir(170)), T::eTPT_BACKWARD);
    EXPECT_EQ(BBMath::CalcRelativePositionMinFBMaxLR(f, dir(-20)), T::eTPT_FORWARD);  // sector 22
    EXPECT_EQ(BBMath::CalcRelativePositionFBLR(f, dir(-90)), T::eTPT_LEFT);
    EXPECT_EQ(BBMath::CalcRelativePositionLR(f, dir(-10)), T::eTPT_RIGHT);  // sector 23
    EXPECT_EQ(BBMath::CalcRelativePositionLR(f, dir(-16)), T::eTPT_LEFT);   // sector 22
    // An undefined direction lands outside the sectors: left.
    EXPECT_EQ(BBMath::CalcRelativePositionFBLR(f, {kNaN, 0, 1}), T::eTPT_LEFT);
}

TEST(BBMathTest, ReleasePointsMoundAndRectangles) {
    EXPECT_TRUE(BBMath::GetThrowPos(PITCHER_HAND::ePH_LP_SIDE).Equals({-0.931f, 0.937f, 1.578f}));
    EXPECT_THROW(BBMath::GetThrowPos(PITCHER_HAND::ePH_MAX), std::out_of_range);
    EXPECT_TRUE(BBMath::CheckMoundPosition({3, 0, 15}));
    EXPECT_TRUE(BBMath::CheckMoundPosition({-3, 5, 21}));
    EXPECT_FALSE(BBMath::CheckMoundPosition({3.01f, 0, 18}));
    EXPECT_FALSE(BBMath::CheckMoundPosition({0, 0, 14.99f}));
    // The rectangle has its top edge at y and a negative height; every edge is outside.
    const Rect r(0, 10, 4, -5);
    EXPECT_TRUE(BBMath::CaclInsideRect(r, {2, 7}));
    EXPECT_FALSE(BBMath::CaclInsideRect(r, {0, 7}));
    EXPECT_FALSE(BBMath::CaclInsideRect(r, {2, 10}));
    EXPECT_FALSE(BBMath::CaclInsideRect(r, {2, 5}));
    const Vector2 rate = BBMath::CalcSZoneRate({0.13f, 2.0f});
    EXPECT_NEAR(rate.x, 0.5f, 1e-6f);
    EXPECT_NEAR(rate.y, 0.8f, 1e-6f);  // clamped to 1, then 0.2 taken off
    EXPECT_EQ(BBMath::pointInEllipse({0, 0}, 2, 1, {1, 0.5f}), 0.5f);
    EXPECT_TRUE(BBMath::CalcPointInEllipse({0, 0}, 2, 1, {2, 0}));
    EXPECT_FALSE(BBMath::CalcPointInEllipse({0, 0}, 2, 1, {2, 0.01f}));
    EXPECT_TRUE(BBMath::CalcCircleInside({0, 0}, 5, {3, 4}));
    EXPECT_EQ(BBMath::Lerp(1, 3, 2), 5.0f);  // not clamped
    EXPECT_EQ(BBMath::CalcRateFloat(1, 3, -1), -1.0f);
    EXPECT_TRUE(BBMath::CalcRatePosition({0, 0, 0}, {1, 2, 3}, 2).Equals({2, 4, 6}));
    EXPECT_TRUE(BBMath::CalcTVectorAdjustDistance({1, 0, 0}, {1, 0, 10}, 3).Equals({1, 0, 3}));
    const Vector3 side = BBMath::CalcInversePosition({0, 0, 0}, {0, 0, 10}, 90.0f, 2.0f);
    EXPECT_NEAR(side.x, 2.0f, 1e-6f);
    EXPECT_NEAR(side.z, 0.0f, 1e-6f);
    EXPECT_EQ(BBMath::CalcBIORythm("19900101", "20240101"), 1);
}

TEST(BBMathTest, RandomHelpersAtTheirEnds) {
    Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(BBMath::CalcRandomPer100(0.0f));
        EXPECT_TRUE(BBMath::CalcRandomPer100(100.0f));
        EXPECT_TRUE(BBMath::CalcRandomPer100(250.0f));
        const Vector2 p = BBMath::CalcRandomPosition({5, 5}, 3.0f);
        EXPECT_NEAR(Vector2::Distance(p, {5, 5}), 3.0f, 1e-5f);
    }
}

TEST(BBMathTest, StrikeZoneEdgesAreOutside) {
    TBLMemorySource files;
    std::vector<std::string> lines(124, "0");
    lines[31] = "0.5";   // width
    lines[32] = "0.6";   // height
    lines[33] = "0.45";  // bottom
    files.Text("TBL/R", lines);
    ScopedTBLSource use(files);
    SIRuleDefineTBL rules;
    rules.Initialize("TBL/R");

    EXPECT_TRUE(BBMath::CalcInSideStrikeZone(rules, {0, 0.75f, 99}));  // z is ignored
    EXPECT_FALSE(BBMath::CalcInSideStrikeZone(rules, {0.25f, 0.75f, 0}));
    EXPECT_FALSE(BBMath::CalcInSideStrikeZone(rules, {0, 0.45f, 0}));
    EXPECT_FALSE(BBMath::CalcInSideStrikeZone(rules, {0, 0.45f + 0.6f, 0}));
    EXPECT_TRUE(BBMath::CalcInSideStrikeZone(rules, {-0.2499f, 0.4501f, 0}));
    // Scale 1 accepts exactly the same points, edges included.
    for (Vector2 p : {Vector2{0.25f, 0.75f}, Vector2{0, 0.45f}, Vector2{0, 1.05f}, Vector2{-0.2499f, 0.4501f},
                      Vector2{0.2499f, 1.0499f}, Vector2{0, 0.75f}})
        EXPECT_EQ(BBMath::CalcInSideStrikeZoneByScale(rules, 1.0f, p),
                  BBMath::CalcInSideStrikeZone(rules, {p.x, p.y, 0}))
            << p.x << "," << p.y;
    EXPECT_TRUE(BBMath::CalcInSideStrikeZoneByScale(rules, 2.0f, {0.45f, 0.2f}));  // 1.0 x 1.2 about (0, 0.75)
    EXPECT_FALSE(BBMath::CalcInSideStrikeZoneByScale(rules, 0.5f, {0.2f, 0.75f}));

    const Vector2 c1 = BBMath::CropStrikeZone(rules, {1, 2});
    EXPECT_FLOAT_EQ(c1.x, 0.25f);
    EXPECT_FLOAT_EQ(c1.y, 1.05f);
    const Vector2 c2 = BBMath::CropStrikeZone(rules, {-1, 0});
    EXPECT_FLOAT_EQ(c2.x, -0.25f);
    EXPECT_FLOAT_EQ(c2.y, 0.45f);
    EXPECT_EQ(BBMath::ZONE_INDEX()[5].x, 2.0f);
    EXPECT_EQ(BBMath::ZONE_INDEX()[5].y, 1.0f);
    EXPECT_EQ(BBMath::ZONE_INDEX()[6].y, 0.0f);

    // Without loaded tables the registry forms refuse clearly.
    EXPECT_THROW(BBMath::CalcInSideStrikeZone({0, 0.75f, 0}), std::runtime_error);
}

}  // namespace
}  // namespace ballpark
