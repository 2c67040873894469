/*
 * The longer Vector3 operations, in two groups: component-wise ones that work along straight
 * lines, and ones that turn a direction. Turning splits a vector into length and unit direction,
 * changes each separately, rotates the direction about an axis and multiplies the length back in.
 * Vectors with no usable direction, or directions that almost agree, fall back to the
 * straight-line forms. Exactly or nearly opposite directions have no unique axis, so a
 * perpendicular one is picked for them.
 */
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

namespace {

// v turned by angle (radians) about the unit axis k (Rodrigues): positive from v toward k x v.
Vector3 RotateAbout(const Vector3& v, const Vector3& k, float angle) {
    // The three terms are v * cos, (k x v) * sin and k * (k . v) * (1 - cos); the last restores
    // the part of v along k, which a turn must not change. The length of v is kept only while k
    // has unit length. With v = +z, k = +y and a quarter turn, c = 0 and s = 1, leaving k x v =
    // +x.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vector3 kxv = Vector3::Cross(k, v);
    const float kv = Vector3::Dot(k, v) * (1.0f - c);
    return {v.x * c + kxv.x * s + k.x * kv, v.y * c + kxv.y * s + k.y * kv, v.z * c + kxv.z * s + k.z * kv};
}

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(const Vector3& n) {
    // The threshold is 1 / sqrt(2). It picks the plane in which n has a length of at least about
    // 0.707, so neither division below comes near zero. For n = (0, 0, 1) the result is (0, -1,
    // 0); for n = (0, 1, 0) it is (-1, 0, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        // Mostly along z: take it in the y-z plane.
        const float len = std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z / len, n.y / len};
    }
    const float len = std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y / len, n.x / len, 0.0f};
}

} // namespace

float Vector3::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Lengths of kEpsilon or less give the zero vector instead of a direction made mostly of rounding
// error.
Vector3 Vector3::Normalize(const Vector3& value) {
    const float mag = value.magnitude();
    if (mag > kEpsilon) return value / mag;
    return zero();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Direction turns at a constant rate while the length blends linearly. From (2, 0, 0) to (0, 4, 0)
// at t = 0.5 the length is 3 and the turn 45 degrees about +z, giving about (2.12, 2.12, 0). A t
// outside 0..1 carries both the turn and the length change on past the ends.
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);

    const float dot = Dot(a, b) / (aMag * bMag);
    // Nearly parallel vectors have a cross product close to zero and so no dependable axis, while
    // a straight blend is almost the same as the arc. Together with the opposite case below, this
    // also keeps the argument of acos inside -1..1.
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);

    const float length = Mathf::LerpUnclamped(aMag, bMag, t);
    const Vector3 aUnit = a / aMag;
    Vector3 turned;
    if (dot < -1.0f + kEpsilon) {
        // Opposite: any plane through both will do.
        turned = RotateAbout(aUnit, AnyPerpendicular(aUnit), Mathf::PI * t);
    } else {
        const Vector3 axis = Normalize(Cross(a, b));
        turned = RotateAbout(aUnit, axis, std::acos(dot) * t);
    }
    return turned * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float dz = target.z - current.z;
    const float sqDist = dx * dx + dy * dy + dz * dz;
    // A zero distance must return here whatever the sign of the step, since the division below
    // would give NaN. A negative step goes on and moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
            current.z + dz / dist * maxDistanceDelta};
}

// The turn and the change of length have separate limits, so one can finish before the other. If
// either vector is too short to have a direction, only maxMagnitudeDelta applies and the move is a
// straight one.
Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float curMag = current.magnitude();
    const float tgtMag = target.magnitude();
    if (curMag <= kEpsilon || tgtMag <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 curUnit = current / curMag;
    const Vector3 tgtUnit = target / tgtMag;
    const float dot = Dot(curUnit, tgtUnit);
    if (dot > 1.0f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

    const float length = Mathf::MoveTowards(curMag, tgtMag, maxMagnitudeDelta);
    Vector3 turned;
    if (dot < -1.0f + kEpsilon) {
        // Opposite: any way round; turning away is already complete.
        const float step = Mathf::Clamp(maxRadiansDelta, 0.0f, Mathf::PI);
        turned = RotateAbout(curUnit, AnyPerpendicular(curUnit), step);
    } else {
        const float angle = std::acos(dot);
        // The upper bound stops the turn on target. The lower bound stops a negative step at the
        // direction opposite to target: with angle = PI / 2, a step of -3 is raised to -PI / 2.
        const float step = Mathf::Max(Mathf::Min(maxRadiansDelta, angle), angle - Mathf::PI);
        turned = RotateAbout(curUnit, Normalize(Cross(curUnit, tgtUnit)), step);
    }
    return turned * length;
}

// The same damped spring as Vector2::SmoothDamp, on three components. The speed limit applies to
// the length of the whole offset, not to each axis, so it does not bend the path.
Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        const float mag = std::sqrt(sqrMag);
        change = Vector3(change.x / mag * maxChange, change.y / mag * maxChange, change.z / mag * maxChange);
    }
    // From here target is the shifted goal that lies exactly change away from current; originalTo
    // still holds the real one.
    target = current - change;

    const Vector3 temp((currentVelocity.x + omega * change.x) * deltaTime,
                       (currentVelocity.y + omega * change.y) * deltaTime,
                       (currentVelocity.z + omega * change.z) * deltaTime);
    currentVelocity = Vector3((currentVelocity.x - omega * temp.x) * exp, (currentVelocity.y - omega * temp.y) * exp,
                              (currentVelocity.z - omega * temp.z) * exp);
    Vector3 output(target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp,
                   target.z + (change.z + temp.z) * exp);

    // Never overshoot: stop on the target at rest (a zero velocity, also for a zero step).
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // inNormal must be a unit vector: it enters both the dot product and the product below, so
    // doubling its length would make the correction four times as large. (1, -1, 0) with normal
    // (0, 1, 0) gives factor = 2 and the result (1, 1, 0).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) has dot = 6 and sqrMag = 4, giving (3, 0, 0).
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    const float dot = Dot(vector, onNormal);
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // With no usable normal nothing is removed. Project returns zero in that case, so the two
    // results still add up to vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    const float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    const Vector3 c = Cross(from, to);
    // The axis decides only the sign; the size is the full angle between the vectors, not the
    // angle seen along the axis. From +z to +x the cross product is +y, so axis +y gives +90 and
    // axis -y gives -90.
    const float sign = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
    return unsignedAngle * sign;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    // Comparing squares avoids the square root for vectors already within the limit, which are
    // returned unchanged.
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

} // namespace engine
