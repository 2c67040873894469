#pragma once
// MathExt: small float and vector operations (tolerant comparisons, plane conversions, component
// replacement) used by the ball physics and the geometry library.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark::MathExt {

class FloatExt final {
public:
    FloatExt() = delete;
    static bool AreEqual(float p, float q, float epsilon) { return Mathf::Abs(p - q) <= epsilon; }
    static bool AreGreaterThanOrEqual(float p, float q, float epsilon) { return p > q || AreEqual(p, q, epsilon); }
    static bool AreLessThanOrEqual(float p, float q, float epsilon) { return p < q || AreEqual(p, q, epsilon); }
    // Odd root: sign(val) |val|^(1/root), sign(0) = 1; even root: val^(1/root).
    static float SignedRoot(float val, int root);
};

class Vector2Ext final {
public:
    Vector2Ext() = delete;
    static float DistanceTo(const Vector2& p, const Vector2& q) { return Vector2::Distance(p, q); }
    static float SqrDistanceTo(const Vector2& p, const Vector2& q) { return Vector2::SqrMagnitude(p - q); }
    static float Cross(const Vector2& p, const Vector2& q) { return p.x * q.y - p.y * q.x; }
    static Vector2 Project(const Vector2& p, const Vector2& q) { return q * (Vector2::Dot(p, q) / Vector2::SqrMagnitude(q)); }
    static Vector3 ToVector3XZ(const Vector2& v) { return {v.x, 0.0f, v.y}; }
    static Vector3 ToVector3XY(const Vector2& v) { return {v.x, v.y, 0.0f}; }
    static Vector2 Right(const Vector2& v) { return {v.y, -v.x}; }
    static Vector2 Left(const Vector2& v) { return {-v.y, v.x}; }
    // Counter-clockwise by the angle.
    static Vector2 Rotate(const Vector2& v, float degrees);
    static Vector2 RotateRadians(const Vector2& v, float radians);
};

class Vector3Ext final {
public:
    Vector3Ext() = delete;
    static float DistanceTo(const Vector3& p, const Vector3& q) { return Vector3::Distance(p, q); }
    static float SqrDistanceTo(const Vector3& p, const Vector3& q) { return (p - q).sqrMagnitude(); }
    static Vector2 ToVector2XZ(const Vector3& v) { return {v.x, v.z}; }
    static Vector2 ToVector2XY(const Vector3& v) { return {v.x, v.y}; }
    static Vector2 ToVector2YZ(const Vector3& v) { return {v.y, v.z}; }
    static Vector3 WithX(const Vector3& v, float x) { return {x, v.y, v.z}; }
    static Vector3 WithY(const Vector3& v, float y) { return {v.x, y, v.z}; }
    static Vector3 WithZ(const Vector3& v, float z) { return {v.x, v.y, z}; }
    // Every component within 1e-5 of 0.
    static bool IsZero(const Vector3& v);
    // A point of the unit sphere, uniform for u, v uniform in [0, 1].
    static Vector3 PointOnSphere(float u, float v);
    // "(x, y, z)" with each component in the default text form of a float.
    static std::string ToString(const Vector3& o);
};

}  // namespace ballpark::MathExt
