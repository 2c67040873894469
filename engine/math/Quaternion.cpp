/*
 * Creates, converts and blends rotations held as quaternions, where q and -q stand for the same
 * rotation. Directions become rotations through LookRotation, which builds an orthonormal basis
 * for FromBasis, or through FromToRotation when the up vector gives no usable side. Euler and
 * eulerAngles share one order, z first, then x, then y, and must change together. The blending
 * functions flip one operand when the dot product is negative, so they take the shorter way round,
 * and normalise what they compute. Rotating a vector expects a unit quaternion.
 */
#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace engine {

namespace {

// Rotation whose matrix has the columns xAxis, yAxis, zAxis (an orthonormal, right-ordered basis).
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    const float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    const float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    const float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    // For a unit quaternion the trace is 4w² - 1, so a positive trace means |w| is above 0.5.
    // Otherwise the largest diagonal entry marks the largest of x, y and z. In each branch s is
    // four times the chosen component and at least 2 for an orthonormal basis, so the divisions
    // stay well conditioned.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates for accuracy.
    if (trace > 0.0f) {
        // Example: the identity basis has trace 3, so s = 4 and w = 0.25 * 4 = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s);
    } else if (m00 > m11 && m00 > m22) {
        // Example: a half turn about x has diagonal 1, -1, -1, so s = 4 and the result is (1, 0,
        // 0, 0).
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
    }
    return Quaternion::Normalize(q);
}

// Radians to degrees in [0, 360).
float WrapDegrees(float radians) {
    float d = radians * Mathf::Rad2Deg;
    // One correction is enough because the inputs come from atan2 and lie within -180..180; -90
    // becomes 270.
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 after the addition, and this brings
    // it back to 0.
    if (d >= 360.0f) d -= 360.0f;
    if (d == 0.0f) d = 0.0f; // no negative zero
    return d;
}

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

} // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

// Expands the quaternion to the same rotation matrix as Matrix4x4::TRS and applies it. A length
// other than 1 distorts the result, as nothing here divides by it.
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries (valid for any non-zero length), M = Ry * Rx * Rz.
    const float n = x * x + y * y + z * z + w * w;
    // Dividing by the squared length stands in for normalising. A zero quaternion gets s = 0,
    // which makes the matrix the identity and the angles 0.
    const float s = n > 0.0f ? 2.0f / n : 0.0f;
    const float xx = x * x * s, yy = y * y * s, zz = z * z * s;
    const float xy = x * y * s, xz = x * z * s, yz = y * z * s;
    const float wx = w * x * s, wy = w * y * s, wz = w * z * s;
    const float m00 = 1.0f - (yy + zz);
    const float m02 = xz + wy;
    const float m10 = xy + wz;
    const float m11 = 1.0f - (xx + zz);
    const float m12 = yz - wx;
    const float m20 = xz - wy;
    const float m22 = 1.0f - (xx + yy);

    // Row 1 of M is (cos x sin z, cos x cos z, -sin x).
    const float sinX = -m12;
    // Never negative, so x stays within -90..90 before wrapping; a pitch of -30 is returned as
    // 330.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float ax = std::atan2(sinX, cosX);
    float ay;
    float az;
    // Below this limit m02 and m22 are both close to zero, and their atan2 would be mostly
    // rounding noise.
    if (cosX < 1e-5f) {
        // Gimbal lock: y and z turn about the same axis; give it all to y.
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    } else {
        // Column 2 of M is (sin y cos x, -sin x, cos y cos x).
        ay = std::atan2(m02, m22);
        // z from what x and y leave over (Rx^T Ry^T M = Rz), which stays accurate near the lock.
        const float sx = std::sin(ax), cx = std::cos(ax);
        const float sy = std::sin(ay), cy = std::cos(ay);
        az = std::atan2(cx * m10 + sx * (sy * m00 + cy * m20), cy * m00 - sy * m20);
    }
    return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches a length of exactly 0, including
    // components so small that their squares underflow.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = *this;
    if (std::fabs(q.w) > 1.0f) q = Normalize(q);
    // The angle spans 0..360 and is not reduced to the shorter turn: w = 0.7071 gives 90, w =
    // -0.7071 gives 270.
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // s is the sine of the half angle. Near zero the axis is undefined, so +x is reported.
    if (s < 0.000001f) {
        axis = Vector3(1.0f, 0.0f, 0.0f);
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal; the cap keeps rounding from pushing acos
    // out of its domain.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz written out.
    return {cy * sx * cz + sy * cx * sz,
            sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// The axis may have any non-negligible length: 90 degrees about (0, 0, 5) gives (0, 0, 0.7071,
// 0.7071).
Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float mag = axis.magnitude();
    if (mag <= Vector3::kEpsilon) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {axis.x / mag * s, axis.y / mag * s, axis.z / mag * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const float fMag = forward.magnitude();
    if (fMag <= Vector3::kEpsilon) return identity();
    const Vector3 zAxis = forward / fMag;
    const Vector3 side = Vector3::Cross(upwards, zAxis);
    const float sMag = side.magnitude();
    // The side vanishes when upwards is zero or parallel to forward. No roll can then be derived,
    // so the shortest turn from +z is used.
    if (sMag <= Vector3::kEpsilon) return FromToRotation(Vector3::forward(), zAxis);
    const Vector3 xAxis = side / sMag;
    // Recomputed from two perpendicular unit vectors, so it has unit length and upwards need not
    // be perpendicular to forward.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from.Equals(Vector3::zero()) || to.Equals(Vector3::zero())) return identity();
    const float d = Vector3::Dot(from, to);
    if (d >= 1.0f - kEpsilon) return identity();
    // Near opposite directions both the cross product and 1 + d approach zero, leaving the
    // half-way form below without an axis. From +z to -z the axis is +y, giving (0, 1, 0, 0).
    if (d <= -1.0f + kEpsilon) {
        // Half turn about an axis across from: the vertical when it can, else +x.
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up(), from);
        if (axis.magnitude() <= Vector3::kEpsilon) axis = Vector3::ProjectOnPlane(Vector3::right(), from);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way construction: (from x to, 1 + from . to) normalised is the half-angle rotation.
    const Vector3 c = Vector3::Cross(from, to);
    // Example: +x to +y gives (0, 0, 1, 1), normalised to (0, 0, 0.7071, 0.7071), a 90 degree turn
    // about z.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // After a flip, t = 1 yields -b: the same rotation as b with opposite signs.
    const Quaternion target = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Normalize(Quaternion(a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t,
                                a.w + (target.w - a.w) * t));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosHalf = Dot(a, b);
    Quaternion target = b;
    if (cosHalf < 0.0f) {
        target = Negated(b);
        cosHalf = -cosHalf;
    }
    // This cosine is a half angle of about 1.8 degrees, a rotation of about 3.6. The branch also
    // keeps sinHalf away from zero in the divisions below.
    if (cosHalf > 0.9995f) {
        // Nearly the same rotation: the normalised lerp is more accurate than the sine ratios here.
        return LerpUnclamped(a, target, t);
    }
    const float half = std::acos(Mathf::Min(cosHalf, 1.0f));
    const float sinHalf = std::sin(half);
    // The weights move at constant angular speed: t = 0 gives 1 and 0, and t = 0.5 with a half
    // angle of 45 degrees gives 0.541 each.
    const float wa = std::sin((1.0f - t) * half) / sinHalf;
    const float wb = std::sin(t * half) / sinHalf;
    const Quaternion pa = Scaled(a, wa);
    const Quaternion pb = Scaled(target, wb);
    return Normalize(Quaternion(pa.x + pb.x, pa.y + pb.y, pa.z + pb.z, pa.w + pb.w));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning to itself makes the last step land exactly, and the zero test protects the
    // division below.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // With 90 degrees left and a step of 30, t is 1/3. A negative step gives a negative t, which
    // the unclamped form turns into a rotation away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

} // namespace engine
