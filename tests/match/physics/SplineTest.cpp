// The pitch-path spline with the standard weights (it passes through its given points), its rate
// rules, the side-bent Bezier of a player's run, the Bezier chain and the Bezier formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "match/physics/B4Spline.h"
#include "match/physics/BBSpline.h"
#include "match/physics/BSpline.h"
#include "match/physics/Bezier.h"
#include "support/match/StandardSplineTable.h"

namespace ballpark {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

std::vector<Vector3> PitchPoints() {
    return {{0.3f, 1.8f, 18.4f}, {0.25f, 1.7f, 15.0f}, {0.15f, 1.5f, 12.0f}, {0.0f, 1.3f, 9.0f},
            {-0.1f, 1.1f, 6.0f}, {-0.2f, 0.9f, 3.0f},  {-0.25f, 0.7f, 0.0f}};
}

TEST(SplineTest, BBSplinePassesThroughItsPointsAtTheKnots) {
    const auto weights = test::StandardSplineTable();
    BBSpline spline;
    EXPECT_TRUE(spline.FindSplinePoint(0.5f).Equals(Vector3::zero()));  // before initialisation
    const std::vector<Vector3> points = PitchPoints();
    ASSERT_TRUE(spline.Initialize(7, points.data(), *weights));
    EXPECT_EQ(spline.m_numCtrlPoints, 9);
    EXPECT_EQ(spline.m_numOrigPoints, 7);
    // The end control points repeat the second one from each end.
    EXPECT_TRUE(spline.m_PointList[0].Equals(spline.m_PointList[2]));
    EXPECT_TRUE(spline.m_PointList[8].Equals(spline.m_PointList[6]));
    for (int k = 0; k < 7; ++k) ExpectNear(spline.FindSplinePoint(static_cast<float>(k) / 6.0f), points[k]);
    // Rate 1 and above give the end of the last segment.
    EXPECT_TRUE(spline.FindSplinePoint(1.0f).Equals(spline.FindSplinePoint(7.0f)));
    ExpectNear(spline.FindSplinePoint(1.0f), points[6]);
    EXPECT_TRUE(spline.FindSplinePoint(-0.5f).Equals(spline.FindSplinePoint(0.0f)));

    // Rate 0.5 is segment 3 at its sample 0: (Q3 + 4 Q4 + Q5) / 6 with the standard weights.
    const Vector3 expected = (spline.m_PointList[3] + spline.m_PointList[4] * 4.0f + spline.m_PointList[5]) / 6.0f;
    ExpectNear(spline.FindSplinePoint(0.5f), expected, 1e-5f);

    // Rotation and start point only with the switch on.
    spline.Rotate(Quaternion::AngleAxis(180.0f, Vector3::up()));
    spline.StartPos({0, 0, 18.44f});
    EXPECT_TRUE(spline.FindPosition(0.3f).Equals(spline.FindABSPosition(0.3f)));
    spline.SetApplyRotate(true);
    const Vector3 turned = spline.FindPosition(0.0f);
    ExpectNear(turned, {-0.3f, 1.8f, 18.44f - 18.4f});
    ExpectNear(spline.FindPosition(Quaternion::identity(), {1, 0, 0}, 0.0f), {1.3f, 1.8f, 18.4f});

    const auto& list = spline.BuildVertexList();
    EXPECT_EQ(list.size(), 101u);
    EXPECT_TRUE(list[0].Equals(spline.FindPosition(0.0f)));
    EXPECT_EQ(&spline.BuildVertexList(), &list);  // the same buffer each time
    ExpectNear(list[100], spline.FindPosition(0.99999934f), 1e-5f);

    spline.Destroy();
    EXPECT_TRUE(spline.FindSplinePoint(0.5f).Equals(Vector3::zero()));  // no crash after Destroy
}

TEST(SplineTest, BBSplineRefusesCountsWithoutAWeightTable) {
    const auto weights = test::StandardSplineTable();
    const std::vector<Vector3> points(11, Vector3::one());
    BBSpline spline;
    EXPECT_THROW(spline.Initialize(3, points.data(), *weights), std::invalid_argument);
    EXPECT_THROW(spline.Initialize(11, points.data(), *weights), std::invalid_argument);
    EXPECT_TRUE(spline.Initialize(4, points.data(), *weights));
    EXPECT_TRUE(spline.Initialize(10, points.data(), *weights));
    ExpectNear(spline.FindSplinePoint(0.37f), Vector3::one());  // a curve through equal points is that point
    EXPECT_THROW(spline.Initialize(7, points), std::runtime_error);  // no registry table in this process
}

TEST(SplineTest, B4SplineSideBentSegments) {
    B4Spline curve;
    EXPECT_FALSE(curve.Initialized());
    EXPECT_EQ(curve.CurveCount(), 1);
    // Straight when both side distances are 0: the inner points at the thirds.
    curve.Initialize({0, 0, 0}, {0, 0, 9}, 0.0f, 0.0f, true);
    EXPECT_TRUE(curve.Initialized());
    ExpectNear(curve.m_PointList[1], {0, 0, 3});
    ExpectNear(curve.m_PointList[2], {0, 0, 6});
    ExpectNear(curve.GetPoint(0.5f), {0, 0, 4.5f});
    ExpectNear(curve.GetDirection(0.2f), {0, 0, 1});
    // Bent to the right (+x) for a run along +z, to the left for bLeft.
    curve.Initialize({0, 0, 0}, {0, 0, 9}, 2.0f, 2.0f, false);
    EXPECT_NEAR(curve.m_PointList[1].x, 2.0f, 1e-5f);
    curve.Initialize({0, 0, 0}, {0, 0, 9}, 2.0f, 2.0f, true);
    EXPECT_NEAR(curve.m_PointList[2].x, -2.0f, 1e-5f);
    EXPECT_NEAR(curve.GetPoint(0.5f).x, -1.5f, 1e-5f);  // 3/8 + 3/8 of the side offset
    // Start equal to end: four points at the start.
    curve.Initialize({1, 0, 1}, {1, 0, 1}, 3.0f, 3.0f, false);
    for (const Vector3& p : curve.m_PointList) EXPECT_TRUE(p.Equals({1, 0, 1}));
    // The shifted end: theta = atan(fRate2 / (D / 3)) = atan(3 / 3) = 45 degrees off the way back
    // (turned by +45 about the vertical for bLeft), 2 m from the end.
    const Vector3 end = curve.Initialize({0, 0, 0}, {0, 0, 9}, 2.0f, 1.0f, 3.0f, true);
    ExpectNear(end, {-std::sqrt(2.0f), 0, 9.0f - std::sqrt(2.0f)});
    EXPECT_TRUE(curve.m_PointList[3].Equals(end));
    curve.Destroy();
    EXPECT_FALSE(curve.Initialized());
    EXPECT_TRUE(curve.m_PointList[3].Equals(end));  // the points stay
}

TEST(SplineTest, BezierChainAndFormulas) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 0);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), {2.0f, 1.5f, 0});
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 2.0f), p3);   // t clamped
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, -1.0f), p0);
    ExpectNear(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0.0f), {3, 6, 0});
    ExpectNear(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0.5f), {4.5f, 0, 0});

    const Vector3 chain[7] = {p0, p1, p2, p3, {5, -2, 0}, {7, -2, 0}, {8, 0, 0}};
    BSpline spline;
    EXPECT_THROW(spline.GetPoint(0.5f), std::logic_error);  // no curve yet
    ASSERT_TRUE(spline.Initialize(7, chain));
    EXPECT_EQ(spline.CurveCount(), 2);
    ExpectNear(spline.GetPoint(0.25f), {2.0f, 1.5f, 0});
    ExpectNear(spline.GetPoint(0.5f), p3);
    ExpectNear(spline.GetPoint(0.75f), {6.0f, -1.5f, 0});
    ExpectNear(spline.GetPoint(1.0f), {8, 0, 0});
    ExpectNear(spline.GetDirection(0.0f), Vector3(3, 6, 0).normalized());
    EXPECT_THROW(spline.Initialize(-1, chain), std::invalid_argument);
    EXPECT_TRUE(spline.Initialize(0, chain));
    EXPECT_THROW(spline.GetPoint(0.0f), std::logic_error);
}

}  // namespace
}  // namespace ballpark
