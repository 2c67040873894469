#pragma once

// 2-component float32 vector.
//
// Equality (==, !=) is approximate, as the runtime's: two vectors are equal when the squared length of
// their difference is below kEpsilon * kEpsilon (about 1e-10). Equals() compares exactly.
// A default-constructed vector is zero. Operators are found only through a Vector2 operand, so a Vector3
// (which converts to and from Vector2 implicitly, dropping or zeroing z) never picks them up by accident.

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Component by index 0..1; other indices throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit vector; the zero vector when the length is kEpsilon (1e-5) or less.
    Vector2 normalized() const;
    void Normalize();
    // Multiplies component by component.
    void Scale(const Vector2& scale) {
        x *= scale.x;
        y *= scale.y;
    }
    // Exact component comparison.
    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    static float Dot(const Vector2& lhs, const Vector2& rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    static float SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // t clamped to 0..1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Moves current toward target by at most maxDistanceDelta, landing exactly on it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Mirror of inDirection about the line of normal inNormal (a unit vector).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // The vector turned 90 degrees counter-clockwise: (-y, x).
    static Vector2 Perpendicular(const Vector2& inDirection) { return {-inDirection.y, inDirection.x}; }
    // Unsigned angle in degrees, 0..180; the cosine is clamped, and a zero vector gives 0.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle with the sign of the turn: positive counter-clockwise (from.x * to.y - from.y * to.x >= 0).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // The vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Vector form of Mathf::SmoothDamp; the frame step is passed explicitly.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    Vector2& operator+=(const Vector2& b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& b) {
        x -= b.x;
        y -= b.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    // Component-wise product and quotient.
    friend Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // Approximate: squared distance below kEpsilon^2.
    friend bool operator==(const Vector2& lhs, const Vector2& rhs) {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend bool operator!=(const Vector2& lhs, const Vector2& rhs) { return !(lhs == rhs); }
};

} // namespace engine
