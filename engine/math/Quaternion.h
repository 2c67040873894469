#pragma once

// Rotation quaternion (x, y, z, w), float32.
//
// Conventions (left-handed frame, y up, +z forward, +x right; degrees in the API):
// - A rotation by +a about +y takes (0, 0, 1) to (sin a, 0, cos a): positive yaw turns +z toward +x.
// - Euler(x, y, z) rotates about z first, then x, then y: Euler(x, y, z) = AngleAxis(y, up) *
//   AngleAxis(x, right) * AngleAxis(z, forward). eulerAngles() gives each angle in [0, 360); x comes back in
//   [0, 90] or [270, 360). At x = +-90 (gimbal lock) z is reported as 0 and the whole turn goes to y.
// - LookRotation(forward, up) turns +z onto forward with its y axis as close to up as possible.
// - q * p rotates the point p; a * b applies b first, then a.
// Equality (==, !=) is the runtime's: Dot(a, b) > 1 - kEpsilon (kEpsilon = 1e-6). It does not treat q and -q
// (the same rotation) as equal; compare rotations with Angle() when the sign may differ. Equals() is exact.
// A default-constructed quaternion is (0, 0, 0, 0), as the runtime's default; use identity().

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // Component by index 0..3 (x, y, z, w); other indices throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler angles in degrees, each in [0, 360) (z, then x, then y).
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& angles) { *this = Euler(angles); }

    // Unit length; identity when the length is (nearly exactly) zero.
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Quaternion Normalize(const Quaternion& q);

    // The rotation as an angle in degrees (0..360) about a unit axis; identity gives 0 about (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) { *this = LookRotation(view, up); }
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }
    bool Equals(const Quaternion& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees (0..180) between two rotations; 0 when they are equal within kEpsilon.
    static float Angle(const Quaternion& a, const Quaternion& b);

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation by angle degrees about axis (any length); identity for an axis shorter than 1e-5.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation that turns +z onto forward and keeps the y axis as near up as it can. A zero forward gives
    // identity; a forward parallel to up gives FromToRotation(+z, forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // The shortest rotation taking fromDirection onto toDirection. For opposite directions: a half turn about
    // the part of +y across fromDirection (so a horizontal direction turns about the vertical), or about +x
    // when fromDirection is vertical. Identity when either direction is zero.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    // The conjugate: the inverse of a unit quaternion.
    static Quaternion Inverse(const Quaternion& rotation) { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }

    // Normalised linear interpolation, the short way round (b is negated when Dot(a, b) < 0); t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Spherical interpolation, the short way round; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta; lands exactly on to. A negative step turns away.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Composition: lhs * rhs applies rhs first.
    friend Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Rotates the point (a unit quaternion is assumed).
    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point);
    // Approximate, as the runtime's: Dot(lhs, rhs) > 1 - kEpsilon.
    friend bool operator==(const Quaternion& lhs, const Quaternion& rhs) { return Dot(lhs, rhs) > 1.0f - kEpsilon; }
    friend bool operator!=(const Quaternion& lhs, const Quaternion& rhs) { return !(lhs == rhs); }
};

} // namespace engine
