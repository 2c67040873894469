// The field tests on built flights (home run and ground-rule double by rays, foul at its 45 and 50
// degree thresholds), the ball-path queries, the pitch rate and the pitch path construction.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/PlayerCard.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBSpline.h"
#include "match/physics/BBThrowBall.h"
#include "presentation/TestStadium.h"
#include "support/match/StandardSplineTable.h"
#include "tables/SIBallDataTBL.h"

namespace ballpark {
namespace {

class BBMathFieldTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        BBMath::ResetClassValues();
    }
    void TearDown() override { engine::Scene::Reset(); }

    static void Hit(BBHitBall& ball, float lh, float lr, float v) {
        ball.Initialize();
        ball.BLHDegree(lh);
        ball.BLRDegree(lr);
        ball.BHitPos({0, 1, 0});
        ball.BForce(v * BBMath::cfBallMass);
        ball.BuildBall(true);
    }
    static BBThrowBallBound& FirstArc(BBHitBall& ball) { return *dynamic_cast<BBThrowBallBound*>(ball.GetFirstBoudItem()); }
};

TEST_F(BBMathFieldTest, HomeRunAndGroundRuleDoubleByRays) {
    TestStadium::Build();
    BBHitBall ball;
    Hit(ball, 30.0f, 0.0f, 40.0f);  // over the centre-field wall
    EXPECT_TRUE(BBMath::CheckHomeRun(ball));
    Hit(ball, 20.0f, 20.0f, 45.0f);  // into the right-field stands
    EXPECT_TRUE(BBMath::CheckHomeRun(ball));
    Hit(ball, 30.0f, 0.0f, 30.0f);  // short of the fence
    EXPECT_FALSE(BBMath::CheckHomeRun(ball));
    EXPECT_FALSE(BBMath::Check2BaseRun(ball));
    Hit(ball, 25.0f, 0.0f, 40.0f);  // against the fence, high, and back into the field
    EXPECT_GT(ball.GetFirstImpactPosition().y, 1.0f);
    EXPECT_FALSE(BBMath::CheckHomeRun(ball));
    Hit(ball, 60.0f, 0.0f, 36.5f);  // lands in the field and bounces over
    EXPECT_FALSE(BBMath::CheckHomeRun(ball));
    EXPECT_TRUE(BBMath::Check2BaseRun(ball));
}

TEST_F(BBMathFieldTest, HomeRunWithoutAFenceUsesALineOf1Point1Metres) {
    BBHitBall ball;  // an empty world: the ray meets nothing, the line is |S| + 1 = 1.1 m
    ball.Initialize();
    FirstArc(ball).BImpactPosition({0, 0, 0.1f + 1.0f});
    EXPECT_FALSE(BBMath::CheckHomeRun(ball));  // exactly on the line
    FirstArc(ball).BImpactPosition({0, 0, std::nextafter(1.1f, 2.0f)});
    EXPECT_TRUE(BBMath::CheckHomeRun(ball));
    FirstArc(ball).BImpactPosition({0.8f, 0.5f, 0.8f});  // 1.131 m away
    EXPECT_TRUE(BBMath::CheckHomeRun(ball));
}

TEST_F(BBMathFieldTest, FoulAtItsExactThresholds) {
    const Vector3 firstBase(19.2f, 0, 19.2f);
    BBHitBall ball;  // unbuilt: its end position is the first arc's start
    ball.Initialize();
    BBThrowBallBound& arc = FirstArc(ball);

    // The heading alone: exactly 50 degrees is fair, just above is foul.
    arc.BImpactPosition({0, 0, 10});
    arc.BStartPos({0, 0, 10});
    ball.BLRDegree(50.0f);
    EXPECT_FALSE(BBMath::CalcFoulBall(ball, firstBase));
    ball.BLRDegree(std::nextafter(50.0f, 90.0f));
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));
    ball.BLRDegree(-std::nextafter(50.0f, 90.0f));
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));
    ball.BLRDegree(0.0f);

    // A first impact farther out than the base decides by its own angle: (1, 0, 1) is exactly 45.
    const Vector3 nearBase(0, 0, 1);
    arc.BImpactPosition({1, 0, 1});
    EXPECT_FALSE(BBMath::CalcFoulBall(ball, nearBase));
    arc.BImpactPosition({std::nextafter(1.0f, 2.0f), 0, 1});
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, nearBase));
    arc.BImpactPosition({-1.1f, 0, 1});
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, nearBase));

    // Otherwise the end position decides.
    arc.BImpactPosition({0, 0, 0.5f});
    arc.BStartPos({1, 0, 1});
    EXPECT_FALSE(BBMath::CalcFoulBall(ball, firstBase));
    arc.BStartPos({-std::nextafter(1.0f, 2.0f), 0, 1});
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));

    // Ending behind home plate is foul whatever the first impact.
    arc.BImpactPosition({0, 0, 30});
    arc.BStartPos({0, 0, -0.01f});
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));
}

TEST_F(BBMathFieldTest, FoulOnRealFlights) {
    TestStadium::Build();
    const Vector3 firstBase(19.2f, 0, 19.2f);
    BBHitBall ball;
    Hit(ball, 30.0f, 20.0f, 30.0f);
    EXPECT_FALSE(BBMath::CalcFoulBall(ball, firstBase));
    Hit(ball, 30.0f, 48.0f, 30.0f);  // heading fair, lands beyond 45 degrees
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));
    Hit(ball, 70.0f, 175.0f, 20.0f);  // a pop-up behind home plate
    EXPECT_TRUE(BBMath::CalcFoulBall(ball, firstBase));
}

TEST_F(BBMathFieldTest, BallPathQueries) {
    // The hand flight of BallFlightTest (30 m/s, 30 degrees, heading 0): its last impact lies on +z,
    // so a player at (3, 0, 40) projects to D = 40, reached at 40 / 25.98076 = 1.539601 s.
    BBThrowBall thrown;
    thrown.Initialize();
    thrown.BLHDegree(30.0f);
    thrown.BHitPos({0, 1, 0});
    thrown.BForce(30.0f * BBMath::cfBallMass);
    thrown.BuildBall(true, 1.0f);
    Vector3 near;
    float time = 0.0f;
    ASSERT_TRUE(BBMath::GetNearestPosition(thrown, {3, 0, 40}, near, time));
    EXPECT_NEAR(time, 1.539601f, 1e-4f);
    EXPECT_NEAR(near.z, 40.0f, 1e-4f);
    EXPECT_NEAR(near.x, 0.0f, 1e-4f);
    EXPECT_FALSE(BBMath::GetNearestPosition(thrown, {0, 0, 500}, near, time));  // beyond the flight
    EXPECT_EQ(time, 0.0f);
    const Vector3 first = BBMath::GetFirstNearestPosition(thrown, {-3, 0, 40}, time);
    EXPECT_NEAR(time, 1.539601f, 1e-4f);
    EXPECT_NEAR(first.z, 40.0f, 1e-4f);

    BBHitBall hit;
    Hit(hit, 30.0f, 0.0f, 30.0f);
    ASSERT_TRUE(BBMath::GetNearestPosition(hit, {3, 0, 40}, near, time));
    EXPECT_NEAR(time, 1.539601f, 1e-4f);
    EXPECT_EQ(near.y, 0.0f);
    EXPECT_NEAR(near.z, 40.0f, 1e-3f);
    EXPECT_FALSE(BBMath::GetNearestPosition(hit, {0, 0, 500}, near, time));
    EXPECT_TRUE(near.Equals({0, 0, 500}));
    const Vector3 p = BBMath::GetFirstNearestPosition(hit, {5, 0, 40}, time);
    EXPECT_NEAR(p.z, 40.0f, 1e-3f);
    EXPECT_GT(p.y, 1.0f);  // still in the air there

    const Vector3 onPath = BBMath::GetPositionFromZero({3, 0, 4}, {0, 0, 10});
    EXPECT_NEAR(onPath.z, 4.0f, 1e-5f);
    EXPECT_NEAR(onPath.x, 0.0f, 1e-5f);
}

TEST_F(BBMathFieldTest, PitchRateNeedsACard) {
    PlayerCard card;  // no pitching style: every pitch rate clamps to 0, so the rate is unchanged
    EXPECT_EQ(BBMath::CalcPitcherRate(&card, 1010001, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(BBMath::CalcPitcherRate(&card, 1010001, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(BBMath::CalcPitcherRate(&card, 1010001, 1.25f), 1.25f);
    EXPECT_EQ(card.GetPitcherPitchRate(0), 0.0f);
    EXPECT_THROW(BBMath::CalcPitcherRate(nullptr, 1010001, 0.8f), std::invalid_argument);
}

TEST_F(BBMathFieldTest, PitchPathBendsTowardTheReleasePoint) {
    const Vector3 release(0.356f, 1.659f, 1.22f);
    std::vector<Vector3> source;
    for (int i = 0; i < 7; ++i) source.push_back({0.1f * i, 1.8f - 0.1f * i, 18.44f - 3.0f * i});
    std::vector<Vector3> bent;
    BBMath::AdjustSplineThrowPos(release, bent, source);
    ASSERT_EQ(bent.size(), 7u);
    EXPECT_TRUE(bent[0].Equals({-0.356f, 1.659f, 18.44f}));  // the release point, x mirrored, z kept
    EXPECT_NEAR(bent[3].x, 0.0965714f, 1e-6f);
    EXPECT_NEAR(bent[3].y, 1.4194286f, 1e-6f);
    EXPECT_NEAR(bent[6].x, 0.5491429f, 1e-6f);  // the last point keeps 1/7 of the shift
    EXPECT_NEAR(bent[6].y, 1.1798571f, 1e-6f);
    EXPECT_EQ(bent[6].z, source[6].z);
    std::vector<Vector3> one;
    BBMath::AdjustSplineThrowPos(release, one, {{5, 5, 5}});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].Equals({-0.356f, 1.659f, 5}));
    EXPECT_THROW(BBMath::AdjustSplineThrowPos(release, one, {}), std::invalid_argument);

    SIBallData data;
    for (int i = 0; i < 7; ++i) {
        data.m_PointList1[i] = {0.2f * i, 1.8f - 0.15f * i, 18.44f - 3.0f * i};
        data.m_PointList2[i] = {-0.1f * i, 1.8f - 0.05f * i, 18.44f - 3.0f * i};
    }
    const auto weights = test::StandardSplineTable();
    const auto q1 = BBMath::BuildRealSpline(release, data, 1.0f, weights.get());
    const auto q2 = BBMath::BuildRealSpline(release, data, 2.5f, weights.get());  // clamped to 1
    const auto q0 = BBMath::BuildRealSpline(release, data, 0.0f, weights.get());
    std::vector<Vector3> list1(data.m_PointList1.begin(), data.m_PointList1.end());
    std::vector<Vector3> bent1;
    BBMath::AdjustSplineThrowPos(release, bent1, list1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(q1->m_OrigPointList[i] == bent1[i]) << i;  // quality 1: the bent first list
        EXPECT_TRUE(q2->m_OrigPointList[i].Equals(q1->m_OrigPointList[i])) << i;
    }
    // The spline passes through its points: it starts at the release point.
    const Vector3 start = q0->FindSplinePoint(0.0f);
    EXPECT_NEAR(start.x, -0.356f, 1e-4f);
    EXPECT_NEAR(start.y, 1.659f, 1e-4f);
    const auto pre = BBMath::BuildPreSpline(data, 0.5f, weights.get());
    EXPECT_NEAR(pre->m_OrigPointList[6].x, 0.3f, 1e-6f);  // halfway between 1.2 and -0.6
}

}  // namespace
}  // namespace ballpark
