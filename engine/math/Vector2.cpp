/*
 * The longer Vector2 operations: lengths, blending, stepping towards a target, angles and damped
 * following. They return new values, apart from Normalize, which changes the vector itself, and
 * SmoothDamp, which also updates the caller's velocity. Inputs too short to have a direction are
 * caught before the divisions that need one.
 */
#include "engine/math/Vector2.h"

#include <stdexcept>

namespace engine {

float Vector2::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

Vector2 Vector2::normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

void Vector2::Normalize() {
    const float mag = magnitude();
    if (mag > kEpsilon) {
        x /= mag;
        y /= mag;
    } else {
        x = 0.0f;
        y = 0.0f;
    }
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float sqDist = dx * dx + dy * dy;
    // The zero test comes first because a negative step fails the second one, and dx / dist would
    // then be 0 / 0. A negative step otherwise moves away from target. From (0, 0) to (3, 4) with
    // a step of 2, dist is 5 and the result (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite for a zero or negative smoothTime.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling std::exp: for x = 1 it gives 1 / 2.715 = 0.3683 against
    // 0.3679.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - target;
    const Vector2 originalTo = target;

    // Limits the distance the spring sees, which limits the speed. The target is then shifted to
    // match the shortened change, so originalTo must be kept for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        const float mag = std::sqrt(sqrMag);
        change = Vector2(change.x / mag * maxChange, change.y / mag * maxChange);
    }
    target = current - change;

    // temp needs the velocity from before this step, so it is computed ahead of the update. From
    // rest at 0 towards 10 with smoothTime 1, deltaTime 0.5 and no speed limit reached: omega = 2,
    // change = -10, temp = -10, the new velocity is 7.37 and the output 10 - 20 * 0.3683 = 2.63.
    // The caller passes the same velocity variable back on the next step.
    const Vector2 temp((currentVelocity.x + omega * change.x) * deltaTime,
                       (currentVelocity.y + omega * change.y) * deltaTime);
    currentVelocity = Vector2((currentVelocity.x - omega * temp.x) * exp, (currentVelocity.y - omega * temp.y) * exp);
    Vector2 output(target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp);

    // Never overshoot: stop on the target at rest (a zero velocity, also for a zero step).
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

} // namespace engine
