#pragma once

// 3-component float32 vector.
//
// Frame: left-handed, y up, +z forward, +x right.
// Equality (==, !=) is approximate, as the runtime's: two vectors are equal when the squared length of
// their difference is below kEpsilon * kEpsilon (about 1e-10). Equals() compares exactly.
// A default-constructed vector is zero. A Vector2 converts implicitly to a Vector3 with z = 0, and a
// Vector3 to a Vector2 by dropping z; operators are found only through an operand of their own type.

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT: implicit, as the runtime's
    constexpr operator Vector2() const { return {x, y}; }            // NOLINT: implicit, as the runtime's

    // Component by index 0..2; other indices throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector; the zero vector when the length is kEpsilon (1e-5) or less.
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Multiplies component by component.
    void Scale(const Vector3& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }
    // Exact component comparison.
    bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    static float Dot(const Vector3& lhs, const Vector3& rhs) { return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z; }
    static Vector3 Cross(const Vector3& lhs, const Vector3& rhs) {
        return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static float Distance(const Vector3& a, const Vector3& b);
    // Unit vector; the zero vector when the length is kEpsilon (1e-5) or less.
    static Vector3 Normalize(const Vector3& value);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    // a + (b - a) * t with t clamped to 0..1.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Spherical interpolation: the direction turns from a toward b by the fraction t of the angle between
    // them while the length goes linearly from |a| to |b|. t clamped to 0..1. Falls back to Lerp when either
    // vector is shorter than kEpsilon or both point the same way.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Moves current toward target by at most maxDistanceDelta, landing exactly on it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current toward target by at most maxRadiansDelta (radians) and moves its length toward the
    // target's by at most maxMagnitudeDelta. A negative angle turns away, stopping at the opposite direction.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Vector form of Mathf::SmoothDamp; the frame step is passed explicitly.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Mirror of inDirection about the plane of normal inNormal (a unit vector): d - 2 (n . d) n.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // The part of vector along onNormal (any length); zero when onNormal is (nearly exactly) zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // The part of vector in the plane of planeNormal (any length); vector itself for a zero normal.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Unsigned angle in degrees, 0..180. The cosine is clamped to -1..1, so parallel vectors give 0, never
    // NaN; a zero vector gives 0.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle(from, to) negated when (from x to) . axis is negative (Mathf::Sign: a zero product keeps it
    // positive). A positive angle about +y takes +z toward +x: SignedAngle(forward, right, up) = +90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);

    Vector3& operator+=(const Vector3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Approximate: squared distance below kEpsilon^2.
    friend bool operator==(const Vector3& lhs, const Vector3& rhs) {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        const float dz = lhs.z - rhs.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend bool operator!=(const Vector3& lhs, const Vector3& rhs) { return !(lhs == rhs); }
};

} // namespace engine
