// The geometry helpers: tolerant comparisons and plane conversions, angle arithmetic, turning vectors,
// the intersection library and the quadratic solver.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "match/physics/LineCircle.h"
#include "match/physics/MathExt.h"
#include "match/physics/QuadraticEquation.h"
#include "match/physics/VectorTools.h"

namespace ballpark {
namespace {

using namespace MathExt;

TEST(GeometryTest, FloatAndVectorExtensions) {
    // In float, 1.05 - 1.0 comes out just under 0.05, so this pair sits right at the edge of the
    // tolerance.
    EXPECT_TRUE(FloatExt::AreEqual(1.0f, 1.05f, 0.05f));
    EXPECT_TRUE(FloatExt::AreGreaterThanOrEqual(0.99f, 1.0f, 0.02f));
    EXPECT_FALSE(FloatExt::AreLessThanOrEqual(1.1f, 1.0f, 0.05f));
    // An odd root keeps the sign of its input, so the cube root of -8 is -2. An even root of a
    // negative number has no real value and gives NaN, which callers must check for.
    EXPECT_FLOAT_EQ(FloatExt::SignedRoot(-8.0f, 3), -2.0f);
    EXPECT_FLOAT_EQ(FloatExt::SignedRoot(0.0f, 3), 0.0f);
    EXPECT_FLOAT_EQ(FloatExt::SignedRoot(16.0f, 4), 2.0f);
    EXPECT_TRUE(std::isnan(FloatExt::SignedRoot(-16.0f, 2)));
    EXPECT_TRUE(Vector3Ext::IsZero({1e-5f, 0, 0}));
    EXPECT_FALSE(Vector3Ext::IsZero({2e-5f, 0, 0}));
    EXPECT_TRUE(Vector3Ext::WithY({1, 2, 3}, 9).Equals({1, 9, 3}));
    EXPECT_EQ(Vector3Ext::ToString({1.5f, -2, 0.1f}), "(1.5, -2, 0.1)");
    const Vector3 top = Vector3Ext::PointOnSphere(0.0f, 1.0f);
    EXPECT_NEAR(top.y, 1.0f, 1e-6f);
    // Any pair of parameters must land on the unit sphere; the pair (0, 1) is its top.
    EXPECT_NEAR(Vector3Ext::PointOnSphere(0.3f, 0.7f).magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(Vector2Ext::Cross({1, 0}, {0, 1}), 1.0f);
    // Right is a quarter turn clockwise, while Rotate takes degrees and turns counterclockwise.
    EXPECT_TRUE(Vector2Ext::Right({1, 2}).Equals({2, -1}));
    // The length of the axis must cancel out: 6 / 4 * (2, 0) = (3, 0).
    EXPECT_TRUE(Vector2Ext::Project({3, 4}, {2, 0}).Equals({3, 0}));
    const Vector2 r = Vector2Ext::Rotate({1, 0}, 90.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
}

TEST(GeometryTest, AngleArithmetic) {
    EXPECT_EQ(VectorTools::ClampAngle_0_360(370.0f), 10.0f);
    EXPECT_EQ(VectorTools::ClampAngle_0_360(-10.0f), 350.0f);
    // The range includes 0 but not 360, so whole turns come back as 0.
    EXPECT_EQ(VectorTools::ClampAngle_0_360(720.0f), 0.0f);
    float a = -370.0f;
    // The pointer overload changes the angle in place instead of returning it.
    VectorTools::ClampAngle_0_360(&a);
    EXPECT_EQ(a, 350.0f);
    // The difference is taken the short way across zero, 20 and not 340, so it is at most 180.
    EXPECT_EQ(VectorTools::GetAngleBetween(10.0f, 350.0f), 20.0f);
    EXPECT_EQ(VectorTools::GetAngleBetween(90.0f, 270.0f), 180.0f);
    EXPECT_NEAR(VectorTools::GetAbsoluteAngle({0, -1}), 270.0f, 1e-4f);
    // A zero vector has no direction; the result is defined as 0 so that callers need no check of
    // their own.
    EXPECT_EQ(VectorTools::GetAbsoluteAngle({0, 0}), 0.0f);
    EXPECT_NEAR(VectorTools::GetAbsoluteAngle_XZ({-1, 5, 1}), 135.0f, 1e-4f);
    // The shorter way round, by at most the step.
    const Vector3 e = VectorTools::LerpEulerAngles({350, 10, 0}, {10, 350, 90}, 0.5f);
    // Half of the 20 degrees from 350 to 10 ends on 360, which must come back as 0. A plain
    // interpolation would pass through 180.
    EXPECT_NEAR(e.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.y, 0.0f, 1e-4f);
    EXPECT_NEAR(e.z, 45.0f, 1e-4f);
    EXPECT_NEAR(VectorTools::LerpEulerAngles({350, 0, 0}, {10, 0, 0}, 1.0f).x, 10.0f, 1e-4f);
}

TEST(GeometryTest, TurningVectors) {
    const Vector3 fwd = Vector3::forward();
    // Toward +x, 30 degrees at most: a positive turn about +y.
    const Vector3 t = VectorTools::TurnToward_XZ(fwd, {5, 3, 0}, 30.0f);
    // The target's height of 3 is ignored. The result is a unit vector turned by the full 30
    // degrees: (sin 30, cos 30).
    EXPECT_NEAR(t.x, 0.5f, 1e-5f);
    EXPECT_NEAR(t.z, 0.8660254f, 1e-5f);
    // Toward -x it turns the other way; never past the target.
    const Vector3 u = VectorTools::TurnToward_XZ(fwd, {-1, 0, 1}, 90.0f);
    // The target is only 45 degrees away, so the 90 degree limit is not used up and the turn stops
    // at the target.
    EXPECT_NEAR(u.x, -0.7071068f, 1e-5f);
    EXPECT_TRUE(VectorTools::TurnToward_XZ(fwd, {0, 2, 3}, 10.0f).Equals(fwd));  // already there
    // The short way to -x is counterclockwise. The flag forces the long way round, so the first 30
    // degrees lead toward +x, away from the target.
    const Vector3 c = VectorTools::TurnToward_XZ(fwd, Vector2{-1, 0}, 30.0f, true);  // forced clockwise
    EXPECT_NEAR(c.x, 0.5f, 1e-5f);
    EXPECT_TRUE(VectorTools::TurnBy(fwd, Vector3::up(), 90.0f) == Vector3::right());
    // The limit is in degrees and the target's length of 5 plays no part: the result is the unit
    // vector at 45 degrees.
    const Vector3 v = VectorTools::TurnToward({1, 0, 0}, {0, 5, 0}, Vector3::forward(), 45.0f);
    EXPECT_NEAR(v.y, 0.7071068f, 1e-5f);
    const Vector3 xy = VectorTools::TurnToward_XY({1, 0, 0}, {0, 1, 7}, 30.0f);
    EXPECT_NEAR(xy.y, 0.5f, 1e-5f);
    EXPECT_NEAR(xy.z, 0.0f, 1e-6f);

    // The scene is shared by all tests, so it is emptied before the objects are made and again at
    // the end. The pointers below are dead after the second reset.
    engine::Scene::Reset();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* target = GameObject::Create("t");
    a->transform()->position({0, 0, 0});
    b->transform()->position({10, 0, 0});
    b->transform()->rotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    VectorTools::LerpTransform(*target->transform(), *a->transform(), *b->transform(), 2.0f);  // clamped
    EXPECT_TRUE(target->transform()->position().Equals({10, 0, 0}));
    b->transform()->localScale({2, 2, 2});
    // The scale of b was changed after the interpolation, so the target can only have got it from
    // this call.
    VectorTools::ApplyTransform(*target->transform(), *b->transform());
    EXPECT_TRUE(target->transform()->localScale().Equals({2, 2, 2}));
    engine::Scene::Reset();
}

TEST(GeometryTest, LinesSegmentsAndShapes) {
    Vector2 p;
    float r1 = 0.0f;
    float r2 = 0.0f;
    ASSERT_TRUE(VectorTools::LineIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}, p));
    EXPECT_TRUE(p.Equals({1, 1}));
    EXPECT_FALSE(VectorTools::LineIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {1, 2}, p));
    // Parallel lines have no crossing, and the output is set to zero instead of keeping the (1, 1)
    // from the call before.
    EXPECT_TRUE(p.Equals({0, 0}));
    // Here each line is a point and a direction, not two points. The ratios count direction
    // lengths from each start: 3 along the first line and 1 along the second reach (3, 0).
    ASSERT_TRUE(VectorTools::LinesIntersect({0, 0}, {1, 0}, {3, -1}, {0, 1}, p, r1, r2));
    EXPECT_EQ(r1, 3.0f);
    EXPECT_EQ(r2, 1.0f);
    // The same crossing now lies behind the first ray, at a ratio of -3, so the rays do not meet
    // although the lines do.
    EXPECT_FALSE(VectorTools::RaysIntersect({0, 0}, {-1, 0}, {3, -1}, {0, 1}, p, r1, r2));
    // Crossing lines outside a segment: false, but the crossing is kept.
    EXPECT_FALSE(VectorTools::LineSegmentsIntersect({0, 0}, {1, 0}, {3, -1}, {3, 1}, p));
    EXPECT_TRUE(p.Equals({3, 0}));
    EXPECT_TRUE(VectorTools::RectangleLineSegmentIntersect({-1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, p));
    EXPECT_TRUE(p.Equals({0, 0.5f}));  // the side r3-r0, the only one it crosses
    EXPECT_TRUE(VectorTools::PointsSameSide({0, 1}, {5, 0}, {-1, 0}, {1, 0}));  // on the line counts
    EXPECT_FALSE(VectorTools::PointsSameSide({0, 1}, {0, -1}, {-1, 0}, {1, 0}));
    EXPECT_TRUE(VectorTools::PointInTriangle({0.2f, 0.2f}, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(VectorTools::PointInTriangle({0.8f, 0.8f}, {0, 0}, {1, 0}, {0, 1}));
    // Both ends lie outside the triangle, so only a test against its sides can find this crossing.
    EXPECT_TRUE(VectorTools::TriangleLineSegmentIntersect({-1, 0.1f}, {2, 0.1f}, {0, 0}, {1, 0}, {0, 1}));

    Vector2 q1, q2;
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1.0f, {-2, 0}, {2, 0}, q1, q2), 2u);
    EXPECT_TRUE(q1.Equals({-1, 0}));  // the one nearer the start first
    EXPECT_TRUE(q2.Equals({1, 0}));
    // The start is inside the circle, so the line's other crossing at (-1, 0) is behind it and is
    // not counted.
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1.0f, {0, 0}, {2, 0}, q1, q2), 1u);
    EXPECT_TRUE(q1.Equals({1, 0}));  // from inside: the exit point
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1.0f, {-2, 5}, {2, 5}, q1, q2), 0u);

    Vector3 hit;
    ASSERT_TRUE(VectorTools::RayPlaneIntersect({0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}, hit));
    EXPECT_TRUE(hit.Equals({0, 1, 0}));
    // The ray points away from the plane, so the crossing would be behind its origin; the next ray
    // is parallel to the plane and has none.
    EXPECT_FALSE(VectorTools::RayPlaneIntersect({0, 5, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, hit));
    EXPECT_FALSE(VectorTools::RayPlaneIntersect({0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, hit));
    Vector3 nearest;
    // The foot of the perpendicular at x = 5 is beyond the segment, so the nearest point is
    // clamped to the end (4, 0, 0). The distance is then sqrt(1 + 9).
    EXPECT_FLOAT_EQ(VectorTools::ClosestVector3OnLineSegmentToVector3({5, 3, 0}, {0, 0, 0}, {4, 0, 0}, nearest), 3.1622777f);
    EXPECT_TRUE(nearest.Equals({4, 0, 0}));
    // The point comes last here but first in the call above; all the arguments are vectors, so the
    // compiler will not catch a mix-up.
    EXPECT_TRUE(VectorTools::ClosestPointOnLineSegmentToPoint({0, 0, 0}, {4, 0, 0}, {1, 7, 0}).Equals({1, 0, 0}));
    // The normal has length 2, so it must be normalised or divided out for the reflection to keep
    // its length.
    EXPECT_TRUE(VectorTools::ReflectXYVector({1, -1}, {0, 2}).Equals({1, 1}));
    EXPECT_NEAR(VectorTools::DistanceBetween_XZ({0, 9, 0}, {3, -9, 4}), 5.0f, 1e-6f);
    EXPECT_TRUE(VectorTools::GetXZVector3(0.0f, 2.0f).Equals({2, 0, 0}));
    EXPECT_TRUE(VectorTools::ProjectPointOnPlane({1, 2, 3}, {1, 0, 0}, {0, 0, 1}).Equals({1, 3}));
}

TEST(GeometryTest, QuadraticEquation) {
    QuadraticEquation qe(1.0f, -3.0f, 2.0f);  // (x - 1)(x - 2)
    float a = -1.0f;
    float b = -1.0f;
    // Calc solves A x^2 + B x + C = y for the given y, returns the number of roots and puts the
    // smaller one first.
    EXPECT_EQ(qe.Calc(0.0f, a, b), 2u);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    qe.SetEquation(-1.0f, 3.0f, -2.0f);  // a negative leading term still orders the roots
    EXPECT_EQ(qe.Calc(0.0f, a, b), 2u);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    qe.SetEquation(1.0f, -2.0f, 1.0f);
    EXPECT_EQ(qe.Calc(0.0f, a, b), 1u);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // With a double root only the first output is used, and the second is cleared so that no
    // earlier root is left in it.
    EXPECT_EQ(b, 0.0f);
    // (x - 1)^2 = -1 has no real root, so the count is 0 and the old value in a is cleared.
    EXPECT_EQ(qe.Calc(-1.0f, a, b), 0u);
    EXPECT_EQ(a, 0.0f);
    qe.SetEquation(0.0f, 2.0f, 1.0f);  // linear: (y - c) / b
    // With A = 0 the quadratic formula would divide by zero, so the equation is solved as a line:
    // (5 - 1) / 2 = 2.
    EXPECT_EQ(qe.Calc(5.0f, a, b), 1u);
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_EQ(qe.ToString(), "QE A = 0 B = 2 C = 1");
}

TEST(GeometryTest, CirclesDrawAClosedEllipseWhenTheyStart) {
    engine::Scene::Reset();
    GameObject* go = GameObject::Create("circle");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* circle = go->AddComponent<LineCircle>();
    circle->segments = 4;
    circle->xradius = 2.0f;
    circle->yradius = 1.0f;
    circle->fWidth = 0.3f;
    // The shape is drawn from the fields when the component starts, so they must be set before
    // this call.
    engine::Scene::RunStarts();
    // Four segments need five points, because the last one repeats the first to close the line.
    ASSERT_EQ(line->positionCount(), 5);
    // The points begin at 20 degrees and advance by 360 / 4 = 90, so the second is at 110. x uses
    // the sine with xradius and y the cosine with yradius.
    EXPECT_NEAR(line->GetPosition(0).x, 2.0f * std::sin(20.0f * 0.017453292f), 1e-5f);
    EXPECT_NEAR(line->GetPosition(0).y, std::cos(20.0f * 0.017453292f), 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).x, 2.0f * std::sin(110.0f * 0.017453292f), 1e-5f);
    EXPECT_NEAR(line->GetPosition(4).x, line->GetPosition(0).x, 1e-4f);  // closed
    EXPECT_NEAR(line->GetPosition(4).y, line->GetPosition(0).y, 1e-4f);
    EXPECT_EQ(line->startWidth(), 0.3f);
    // The points are in local space, so the ellipse moves with its object.
    EXPECT_FALSE(line->useWorldSpace());
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
