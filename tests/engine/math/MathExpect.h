/*
 * Compares vectors, Euler angles and quaternions within a tolerance and returns a gtest result
 * that carries both values on failure, for use inside EXPECT_TRUE. The functions are inline
 * because several test programs' sources include them.
 */
#pragma once

// Tolerant comparisons of vectors and rotations for the math tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

namespace mathtest {

// The tolerance applies to each axis by itself, not to the distance, and includes its bound, so 0
// asks for equal values. A NaN fails, as every comparison with it is false.
inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected, float tol) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tol << " of (" << expected.x << ", " << expected.y
                                         << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector2& actual, const engine::Vector2& expected, float tol) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within " << tol
                                         << " of (" << expected.x << ", " << expected.y << ")";
}

// Angles compared on the circle: 359.9999 is near 0.
inline float AngleGap(float a, float b) {
    // Whole turns drop out first, then a gap over 180 is measured the other way round: 350 and 10
    // differ by 340, which gives 20.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// Compares axis by axis, so two different Euler triples for the same rotation do not match.
inline ::testing::AssertionResult EulerNear(const engine::Vector3& actual, const engine::Vector3& expected, float tol) {
    if (AngleGap(actual.x, expected.x) <= tol && AngleGap(actual.y, expected.y) <= tol &&
        AngleGap(actual.z, expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "euler (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tol << " deg of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

// Same rotation, whatever the sign of the quaternion.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b, float tol) {
    // q and -q turn alike and have dot -1, hence the absolute value. Both must be unit
    // quaternions. The dot is the cosine of half the angle between them, so a tolerance of 1e-6
    // admits about 0.16 degrees.
    const float dot = std::fabs(engine::Quaternion::Dot(a, b));
    if (dot >= 1.0f - tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") and ("
                                         << b.x << ", " << b.y << ", " << b.z << ", " << b.w
                                         << ") differ: |dot| = " << dot;
}

} // namespace mathtest
