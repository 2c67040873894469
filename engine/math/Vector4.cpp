/*
 * Component access, normalising, interpolation and projection for the four-component vector, with
 * w treated like x, y and z throughout. The functions that would divide by a length test it first,
 * so a zero-length input gives a defined result instead of NaN.
 */
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

float Vector4::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Normalize(const Vector4& value) {
    const float mag = value.magnitude();
    if (mag > kEpsilon) return value / mag;
    return zero();
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Unclamped t extrapolates: from 2 to 6, t = 1.5 gives 8.
Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// The sign of maxDistanceDelta is tested before squaring, because a negative step moves away from
// target and squaring would hide that. Equal points return early, which keeps dist from being a
// zero divisor. From the origin toward (3, 4, 0, 0) with step 2, 25 > 4, so the result is (1.2,
// 1.6, 0, 0).
Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float sqDist = d.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta,
            current.z + d.z / dist * maxDistanceDelta, current.w + d.w / dist * maxDistanceDelta};
}

// Dividing by b's squared length makes normalising b unnecessary: a = (3, 4, 0, 0) on b = (2, 0,
// 0, 0) gives b * (6 / 4) = (3, 0, 0, 0).
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqrMag);
}

} // namespace engine
