/*
 * Holds the operations too long for the header: roots, rotations, the zero test, sphere points and
 * text.
 */
#include "match/physics/MathExt.h"

#include <cmath>

#include "engine/text/Format.h"

namespace ballpark::MathExt {

float FloatExt::SignedRoot(float val, int root) {
    const float e = 1.0f / static_cast<float>(root);
    // A fractional power of a negative number is NaN, so an odd root works on the magnitude: -8
    // with root 3 gives -2.
    if (root % 2 != 0) {
        const float sign = val >= 0.0f ? 1.0f : -1.0f;
        return sign * std::pow(std::fabs(val), e);
    }
    return std::pow(val, e);
}

Vector2 Vector2Ext::Rotate(const Vector2& v, float degrees) { return RotateRadians(v, degrees * 0.017453292f); }

Vector2 Vector2Ext::RotateRadians(const Vector2& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Vector3Ext::IsZero(const Vector3& v) {
    return FloatExt::AreEqual(v.x, 0.0f, 1e-5f) && FloatExt::AreEqual(v.y, 0.0f, 1e-5f) &&
           FloatExt::AreEqual(v.z, 0.0f, 1e-5f);
}

Vector3 Vector3Ext::PointOnSphere(float u, float v) {
    // Height on the sphere is 2v - 1, which spreads points evenly by area; a uniform theta would
    // crowd the poles.
    const float theta = std::acos(2.0f * v - 1.0f);
    const float phi = 6.283185f * u;
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

std::string Vector3Ext::ToString(const Vector3& o) { return Format("({0}, {1}, {2})", o.x, o.y, o.z); }

}  // namespace ballpark::MathExt
