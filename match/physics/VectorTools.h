#pragma once
// VectorTools: a general library of 2D and 3D geometry (distances, plane conversions, angle
// arithmetic, turning vectors, and line, ray, segment, triangle, rectangle, circle and plane
// intersections). Angles in degrees unless a name says radians; 2D angles count counter-clockwise.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class VectorTools final {
public:
    VectorTools() = delete;

    static float DistanceBetween(const Vector3& p, const Vector3& q);
    static float DistanceBetween_XZ(const Vector3& p, const Vector3& q);
    static float DistanceBetween_XY(const Vector3& p, const Vector3& q);

    static Vector2 Vector3ToXZVector2(const Vector3& v) { return {v.x, v.z}; }
    static Vector2 Vector3ToXYVector2(const Vector3& v) { return {v.x, v.y}; }
    static Vector2 Vector3ToYZVector2(const Vector3& v) { return {v.y, v.z}; }
    static Vector3 XZVector2ToVector3(const Vector2& v) { return {v.x, 0.0f, v.y}; }
    static Vector3 XYVector2ToVector3(const Vector2& v) { return {v.x, v.y, 0.0f}; }

    // a mod 360 in [0, 360): the truncated remainder, plus 360 when negative.
    static float ClampAngle_0_360(float a);
    static void ClampAngle_0_360(float* a) { *a = ClampAngle_0_360(*a); }
    // The unsigned angular difference in [0, 180].
    static float GetAngleBetween(float a1, float a2);
    // Per component, the start moved toward the end the shorter way by at most
    // GetAngleBetween(start, end) * af_Percent, without passing it; normalised to [0, 360).
    static Vector3 LerpEulerAngles(const Vector3& start, const Vector3& end, float af_Percent);
    // Position lerp and normalised rotation lerp, the percent clamped to [0, 1].
    static void LerpTransform(Transform& target, const Transform& a, const Transform& b, float af_Percent);
    // Copies position, rotation and local scale.
    static void ApplyTransform(Transform& target, const Transform& source);

    static Vector2 Rotate(const Vector2& v, float af_Angle);
    static Vector3 TurnBy(const Vector3& v, const Vector3& axis, float af_Degrees);
    static Vector3 TurnToward(const Vector3& v, const Vector3& direction, const Vector3& axis, float af_Degrees);
    static Vector3 TurnToward_XZ(const Vector3& v, const Vector3& direction, float af_Degrees);
    static Vector3 TurnToward_XZ(const Vector3& v, const Vector3& direction, float af_Degrees, bool ab_Clockwise);
    static Vector3 TurnToward_XZ(const Vector3& v, const Vector2& direction, float af_Degrees, bool ab_Clockwise);
    // The XY-plane twins of the above: the direction's z dropped, turns about +z or -z.
    static Vector3 TurnToward_XY(const Vector3& v, const Vector3& direction, float af_Degrees);
    static Vector3 TurnToward_XY(const Vector3& v, const Vector3& direction, float af_Degrees, bool ab_Clockwise);
    static Vector3 TurnToward_XY(const Vector3& v, const Vector2& direction, float af_Degrees, bool ab_Clockwise);

    static Vector2 ProjectPointOnPlane(const Vector3& p, const Vector3& right, const Vector3& up);
    static Vector2 GetXYVector2(float af_Rads, float af_Magnitude);
    static Vector2 GetXYVector3(float af_Rads, float af_Magnitude);
    // (cos, 0, sin) of the angle times the magnitude.
    static Vector3 GetXZVector3(float af_Rads, float af_Magnitude);
    static Vector2 ReflectXYVector(const Vector2& v, const Vector2& normal);
    // 0 for a zero vector; else the counter-clockwise angle from +x in [0, 360).
    static float GetAbsoluteAngle(const Vector2& v);
    static float GetAbsoluteAngle_XY(const Vector3& v) { return GetAbsoluteAngle({v.x, v.y}); }
    static float GetAbsoluteAngle_XZ(const Vector3& v) { return GetAbsoluteAngle({v.x, v.z}); }
    static float GetAbsoluteAngle_YZ(const Vector3& v) { return GetAbsoluteAngle({v.y, v.z}); }
    static float Cross(const Vector2& u, const Vector2& v) { return u.x * v.y - u.y * v.x; }

    // A zero-length segment is outside the contract (its squared length divides).
    static Vector3 ClosestPointOnLineSegmentToPoint(const Vector3& start, const Vector3& end, const Vector3& p);
    static float ClosestVector3OnLineSegmentToVector3(const Vector3& P, const Vector3& start, const Vector3& end,
                                                      Vector3& nearest);
    static bool LineIntersectionPoint(const Vector2& ps1, const Vector2& pe1, const Vector2& ps2, const Vector2& pe2,
                                      Vector2& point);
    static bool LinesIntersect(const Vector2& p1, const Vector2& d1, const Vector2& p2, const Vector2& d2,
                               Vector2& point, float& r1, float& r2);
    static bool RaysIntersect(const Vector2& p1, const Vector2& d1, const Vector2& p2, const Vector2& d2,
                              Vector2& point, float& r1, float& r2);
    static bool LineSegmentsIntersect(const Vector2& s1, const Vector2& e1, const Vector2& s2, const Vector2& e2,
                                      Vector2& point);
    static bool RectangleLineSegmentIntersect(const Vector2& p0, const Vector2& p1, const Vector2& r0,
                                              const Vector2& r1, const Vector2& r2, const Vector2& r3,
                                              Vector2& intersection);
    static bool PointsSameSide(const Vector2& p0, const Vector2& p1, const Vector2& start, const Vector2& end);
    static bool PointInTriangle(const Vector2& point, const Vector2& t0, const Vector2& t1, const Vector2& t2);
    static bool TriangleLineSegmentIntersect(const Vector2& p0, const Vector2& p1, const Vector2& t0,
                                             const Vector2& t1, const Vector2& t2);
    static unsigned CircleLineSegmentIntersect(const Vector2& centre, float radius, const Vector2& start,
                                               const Vector2& end, Vector2& point1, Vector2& point2);
    static bool RayPlaneIntersect(const Vector3& start, const Vector3& direction, const Vector3& planePoint,
                                  const Vector3& planeNormal, Vector3& intersection);
};

}  // namespace ballpark
