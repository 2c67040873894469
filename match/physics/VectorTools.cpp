/*
 * Computes geometry purely from its arguments and keeps no state between calls. The TurnToward
 * functions measure the unsigned angle to the target direction, cap the requested degrees with it
 * and rotate through TurnAbout. LinesIntersect solves two lines as start plus ratio times
 * direction; the ray and segment tests accept or reject its ratios, and the rectangle and triangle
 * tests build on the segment test. Intersection points come back through reference parameters that
 * are written on failure too, so check the return value before using them.
 */
#include "match/physics/VectorTools.h"

#include <cmath>

#include "match/physics/QuadraticEquation.h"

namespace ballpark {

namespace {
// Radians per degree, pi / 180.
constexpr float kRadian = 0.017453292f;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z).normalized(); }
Vector3 FlatXY(const Vector3& v) { return Vector3(v.x, v.y, 0.0f).normalized(); }

Vector3 TurnAbout(const Vector3& v, const Vector3& axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis) * v;
}
}  // namespace

float VectorTools::DistanceBetween(const Vector3& p, const Vector3& q) { return (q - p).magnitude(); }

float VectorTools::DistanceBetween_XZ(const Vector3& p, const Vector3& q) {
    const Vector2 d(q.x - p.x, q.z - p.z);
    return d.magnitude();
}

float VectorTools::DistanceBetween_XY(const Vector3& p, const Vector3& q) {
    const Vector2 d(q.x - p.x, q.y - p.y);
    return d.magnitude();
}

// Truncation keeps the sign of the input, hence the second step: 750 leaves 30, while -30 stays
// -30 and becomes 330.
float VectorTools::ClampAngle_0_360(float a) {
    float r = a - 360.0f * std::trunc(a / 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r;
}

// The wrapped difference may be the long way round, so above 180 the rest of the circle is taken:
// 350 and 10 give 340, then 20.
float VectorTools::GetAngleBetween(float a1, float a2) {
    const float d = ClampAngle_0_360(a1 - a2);
    return d > 180.0f ? 360.0f - d : d;
}

Vector3 VectorTools::LerpEulerAngles(const Vector3& start, const Vector3& end, float af_Percent) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        const float step = GetAngleBetween(start[i], end[i]) * af_Percent;
        const float s = ClampAngle_0_360(start[i]);
        float e = ClampAngle_0_360(end[i]);
        // Shifting the end by a full turn makes the plain comparison below follow the shorter arc.
        // From 350 to 10 at 0.5 the step is 10, the end becomes 370, and the result 360 wraps to
        // 0.
        if (e - s > 180.0f) e -= 360.0f;
        if (s - e > 180.0f) e += 360.0f;
        float r;
        if (e >= s)
            r = s + step > e ? e : s + step;
        else
            r = s - step < e ? e : s - step;
        out[i] = ClampAngle_0_360(r);
    }
    return out;
}

void VectorTools::LerpTransform(Transform& target, const Transform& a, const Transform& b, float af_Percent) {
    target.position(Vector3::Lerp(a.position(), b.position(), af_Percent));
    target.rotation(Quaternion::Lerp(a.rotation(), b.rotation(), af_Percent));
}

void VectorTools::ApplyTransform(Transform& target, const Transform& source) {
    target.position(source.position());
    target.rotation(source.rotation());
    target.localScale(source.localScale());
}

// Takes degrees; a positive angle turns (1, 0) toward (0, 1).
Vector2 VectorTools::Rotate(const Vector2& v, float af_Angle) {
    const float a = af_Angle * kRadian;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector3 VectorTools::TurnBy(const Vector3& v, const Vector3& axis, float af_Degrees) {
    return TurnAbout(v, axis, af_Degrees);
}

// Drops the part of direction along the axis, then turns by at most the angle left. That angle has
// no sign, so the turn runs the positive way about the axis and the axis's sign picks the side.
Vector3 VectorTools::TurnToward(const Vector3& v, const Vector3& direction, const Vector3& axis, float af_Degrees) {
    const Vector3 d = (direction - Vector3::Project(direction, axis)).normalized();
    const float theta = Vector3::Angle(v, d);
    return TurnAbout(v, axis, Mathf::Min(af_Degrees, theta));
}

Vector3 VectorTools::TurnToward_XZ(const Vector3& v, const Vector3& direction, float af_Degrees) {
    const Vector3 d = Flat(direction);
    const float theta = Vector3::Angle(v, d);
    if (theta <= 0.0f) return v;
    // The y of the cross product does not depend on direction.y, so the unflattened direction
    // gives the same side. From +x toward +z it is negative, which selects a turn about down.
    const Vector3 axis = Vector3::Cross(v, direction).y > 0.0f ? Vector3::up() : Vector3::down();
    return TurnAbout(v, axis, Mathf::Min(af_Degrees, theta));
}

// The flag alone picks the side; clockwise turns +z toward +x.
Vector3 VectorTools::TurnToward_XZ(const Vector3& v, const Vector3& direction, float af_Degrees, bool ab_Clockwise) {
    const Vector3 d = Flat(direction);
    const float theta = Vector3::Angle(v, d);
    return TurnAbout(v, ab_Clockwise ? Vector3::up() : Vector3::down(), Mathf::Min(af_Degrees, theta));
}

// The 2D direction's y is used as z.
Vector3 VectorTools::TurnToward_XZ(const Vector3& v, const Vector2& direction, float af_Degrees, bool ab_Clockwise) {
    return TurnToward_XZ(v, Vector3(direction.x, 0.0f, direction.y), af_Degrees, ab_Clockwise);
}

Vector3 VectorTools::TurnToward_XY(const Vector3& v, const Vector3& direction, float af_Degrees) {
    const Vector3 d = FlatXY(direction);
    const float theta = Vector3::Angle(v, d);
    if (theta <= 0.0f) return v;
    const Vector3 axis = Vector3::Cross(v, d).z > 0.0f ? Vector3::forward() : Vector3::back();
    return TurnAbout(v, axis, Mathf::Min(af_Degrees, theta));
}

// Clockwise is about back here, turning +y toward +x, whereas the XZ version uses up.
Vector3 VectorTools::TurnToward_XY(const Vector3& v, const Vector3& direction, float af_Degrees, bool ab_Clockwise) {
    const Vector3 d = FlatXY(direction);
    const float theta = Vector3::Angle(v, d);
    return TurnAbout(v, ab_Clockwise ? Vector3::back() : Vector3::forward(), Mathf::Min(af_Degrees, theta));
}

Vector3 VectorTools::TurnToward_XY(const Vector3& v, const Vector2& direction, float af_Degrees, bool ab_Clockwise) {
    return TurnToward_XY(v, Vector3(direction.x, direction.y, 0.0f), af_Degrees, ab_Clockwise);
}

// Gives coordinates along right and up measured from the origin; they are true distances only if
// both axes have unit length.
Vector2 VectorTools::ProjectPointOnPlane(const Vector3& p, const Vector3& right, const Vector3& up) {
    return {Vector3::Dot(p, right), Vector3::Dot(p, up)};
}

Vector2 VectorTools::GetXYVector2(float af_Rads, float af_Magnitude) {
    return {std::cos(af_Rads) * af_Magnitude, std::sin(af_Rads) * af_Magnitude};
}

Vector2 VectorTools::GetXYVector3(float af_Rads, float af_Magnitude) { return GetXYVector2(af_Rads, af_Magnitude); }

Vector3 VectorTools::GetXZVector3(float af_Rads, float af_Magnitude) {
    return {std::cos(af_Rads) * af_Magnitude, 0.0f, std::sin(af_Rads) * af_Magnitude};
}

// The normal may have any nonzero length and either sign: (1, -1) against (0, 2) gives (1, 1).
Vector2 VectorTools::ReflectXYVector(const Vector2& v, const Vector2& normal) {
    const Vector2 n = normal.normalized();
    return v - n * (2.0f * Vector2::Dot(v, n));
}

float VectorTools::GetAbsoluteAngle(const Vector2& v) {
    if (v.x == 0.0f && v.y == 0.0f) return 0.0f;
    float a = Vector2::Angle(v, Vector2::right());
    // Vector2::Angle is unsigned, so the sign of y tells the lower half apart: (0, -1) measures
    // 90, becomes -90 and wraps to 270.
    if (v.y < 0.0f) a = -a;
    return ClampAngle_0_360(a);
}

Vector3 VectorTools::ClosestPointOnLineSegmentToPoint(const Vector3& start, const Vector3& end, const Vector3& p) {
    const Vector3 d = end - start;
    // The clamp keeps the point on the segment. From (0,0,0) to (10,0,0), the point (4,3,0) gives
    // 40 / 100 = 0.4, hence (4,0,0).
    const float t = Mathf::Clamp01(Vector3::Dot(p - start, d) / d.sqrMagnitude());
    return start + d * t;
}

float VectorTools::ClosestVector3OnLineSegmentToVector3(const Vector3& P, const Vector3& start, const Vector3& end,
                                                        Vector3& nearest) {
    const Vector3 v = end - start;
    const float c = Vector3::Dot(P - start, v);
    const float vv = Vector3::Dot(v, v);
    // Comparing before dividing lets a zero-length segment work: c is 0, so start is chosen and vv
    // never divides.
    if (c <= 0.0f)
        nearest = start;
    else if (c >= vv)
        nearest = end;
    else
        nearest = start + v * (c / vv);
    return (P - nearest).magnitude();
}

// Treats both pairs as infinite lines a*x + b*y = c and solves them by determinants. The lines
// (0,0)-(2,2) and (0,2)-(2,0) give det -8 and the point (1,1). Parallel and coincident lines both
// return false.
bool VectorTools::LineIntersectionPoint(const Vector2& ps1, const Vector2& pe1, const Vector2& ps2,
                                        const Vector2& pe2, Vector2& point) {
    const float a1 = pe1.y - ps1.y;
    const float b1 = ps1.x - pe1.x;
    const float c1 = a1 * ps1.x + b1 * ps1.y;
    const float a2 = pe2.y - ps2.y;
    const float b2 = ps2.x - pe2.x;
    const float c2 = a2 * ps2.x + b2 * ps2.y;
    const float det = a1 * b2 - a2 * b1;
    if (det == 0.0f) {
        point = Vector2::zero();
        return false;
    }
    point = {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
    return true;
}

bool VectorTools::LinesIntersect(const Vector2& p1, const Vector2& d1, const Vector2& p2, const Vector2& d2,
                                 Vector2& point, float& r1, float& r2) {
    const float c = d1.x * d2.y - d1.y * d2.x;
    if (c == 0.0f) {
        r1 = 0.0f;
        r2 = 0.0f;
        point = Vector2::zero();
        return false;
    }
    // The ratios count lengths of d1 and d2, not distance units. With p1 (0,0), d1 (2,0), p2
    // (1,-1) and d2 (0,4), c is 8, r1 is 0.5, r2 is 0.25 and the point is (1,0).
    const Vector2 w = p2 - p1;
    r1 = (d2.y * w.x - d2.x * w.y) / c;
    r2 = (d1.y * w.x - d1.x * w.y) / c;
    point = p1 + d1 * r1;
    return true;
}

bool VectorTools::RaysIntersect(const Vector2& p1, const Vector2& d1, const Vector2& p2, const Vector2& d2,
                                Vector2& point, float& r1, float& r2) {
    // Cleared before the inputs are read, so point must not alias one of them. If the lines cross
    // behind a ray's start, the result is false but point still holds that crossing.
    point = Vector2::zero();
    return LinesIntersect(p1, d1, p2, d2, point, r1, r2) && r1 >= 0.0f && r2 >= 0.0f;
}

bool VectorTools::LineSegmentsIntersect(const Vector2& s1, const Vector2& e1, const Vector2& s2, const Vector2& e2,
                                        Vector2& point) {
    point = Vector2::zero();
    float r1 = 0.0f;
    float r2 = 0.0f;
    // Ratios of 0 and 1 are accepted, so touching end points count. Parallel segments return false
    // even when they overlap.
    return LinesIntersect(s1, e1 - s1, s2, e2 - s2, point, r1, r2) && r1 >= 0.0f && r1 <= 1.0f && r2 >= 0.0f &&
           r2 <= 1.0f;
}

bool VectorTools::RectangleLineSegmentIntersect(const Vector2& p0, const Vector2& p1, const Vector2& r0,
                                                const Vector2& r1, const Vector2& r2, const Vector2& r3,
                                                Vector2& intersection) {
    // Corners must be given in order around the rectangle. The point belongs to the first edge hit
    // in this order, not the one nearest p0, and a segment wholly inside hits none.
    return LineSegmentsIntersect(p0, p1, r0, r1, intersection) || LineSegmentsIntersect(p0, p1, r1, r2, intersection) ||
           LineSegmentsIntersect(p0, p1, r2, r3, intersection) || LineSegmentsIntersect(p0, p1, r3, r0, intersection);
}

bool VectorTools::PointsSameSide(const Vector2& p0, const Vector2& p1, const Vector2& start, const Vector2& end) {
    // The product is taken in double so that two tiny floats of opposite sign do not underflow to
    // zero and pass as the same side. A point on the line counts as being on either side.
    const double c0 = Cross(end - start, p0 - start);
    const double c1 = Cross(end - start, p1 - start);
    return c0 * c1 >= 0.0;
}

// Works for either winding, and points on the border count as inside.
bool VectorTools::PointInTriangle(const Vector2& point, const Vector2& t0, const Vector2& t1, const Vector2& t2) {
    return PointsSameSide(point, t0, t1, t2) && PointsSameSide(point, t1, t0, t2) && PointsSameSide(point, t2, t0, t1);
}

bool VectorTools::TriangleLineSegmentIntersect(const Vector2& p0, const Vector2& p1, const Vector2& t0,
                                               const Vector2& t1, const Vector2& t2) {
    Vector2 point;
    // Two edges are enough: with both ends outside, a segment that crosses the triangle must also
    // meet an edge at t0. The end point tests cover segments that stop inside.
    return PointInTriangle(p0, t0, t1, t2) || PointInTriangle(p1, t0, t1, t2) ||
           LineSegmentsIntersect(p0, p1, t0, t1, point) || LineSegmentsIntersect(p0, p1, t0, t2, point);
}

unsigned VectorTools::CircleLineSegmentIntersect(const Vector2& centre, float radius, const Vector2& start,
                                                 const Vector2& end, Vector2& point1, Vector2& point2) {
    point1 = Vector2::zero();
    point2 = Vector2::zero();
    const Vector2 d = end - start;
    const Vector2 f = start - centre;
    // Substituting start + d * t into the circle equation gives this quadratic in t. With radius 5
    // about the origin and a segment from (-10,0) to (0,0), the roots are 0.5 and 1.5; only 0.5
    // lies on the segment, giving (-5,0).
    const QuadraticEquation qe(Vector2::Dot(d, d), 2.0f * Vector2::Dot(f, d), Vector2::Dot(f, f) - radius * radius);
    float t1 = 0.0f;
    float t2 = 0.0f;
    const unsigned roots = qe.Calc(0.0f, t1, t2);
    if (roots == 0) return 0;
    unsigned count = 0;
    if (t1 >= 0.0f && t1 <= 1.0f) {
        point1 = start + d * t1;
        count = 1;
    }
    if (roots == 2 && t2 >= 0.0f && t2 <= 1.0f) {
        // A lone hit goes into point1 whichever root it came from, so the count tells which
        // outputs are valid.
        if (count == 1)
            point2 = start + d * t2;
        else
            point1 = start + d * t2;
        ++count;
    }
    return count;
}

bool VectorTools::RayPlaneIntersect(const Vector3& start, const Vector3& direction, const Vector3& planePoint,
                                    const Vector3& planeNormal, Vector3& intersection) {
    intersection = Vector3::zero();
    const float den = Vector3::Dot(planeNormal, direction);
    if (den == 0.0f) return false;
    // The normal's length and sign cancel out, so either face can be hit. From (0,5,0) along
    // (0,-2,0) to the plane y = 0, t is -5 / -2 = 2.5. A start on the plane gives t = 0 and counts
    // as a hit unless the ray is parallel.
    const float t = Vector3::Dot(-planeNormal, start - planePoint) / den;
    if (t < 0.0f) return false;
    intersection = start + direction * t;
    return true;
}

}  // namespace ballpark
