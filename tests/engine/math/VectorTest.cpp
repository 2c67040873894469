/*
 * Checks the arithmetic of Vector2, Vector3 and Vector4 against results worked out by hand. The
 * tests share no state and can run in any order; several push a table of cases through one
 * operation and its clamped, unclamped, member or static variants. Near with a tolerance is used
 * where rounding is expected, while Equals and EXPECT_EQ demand the exact value, so swapping one
 * for the other changes what a test promises. Although the suite is called Vector3, it also holds
 * the two- and four-component versions to the same rules.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathExpect.h"
#include "engine/math/Math.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector3, NormalizedOfAShortVectorIsZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The rows bracket the length cutoff: 2e-5 still becomes a unit vector, but exactly 1e-5
    // already gives zero, so the limit itself counts as too short. The row of three 5e-6
    // components has length 5e-6 * sqrt(3) = 8.66e-6 and falls below it too.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -1.0f}},
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{9e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{5e-6f, 5e-6f, 5e-6f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.in.normalized(), c.out, 1e-6f)) << c.in.x;
        // Normalize() works in place, so it gets a copy and c.in stays intact for the comparisons.
        // The in-place, static and const forms must agree to the last bit, not just within a
        // tolerance.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_TRUE(v.Equals(c.in.normalized()));
        EXPECT_TRUE(Vector3::Normalize(c.in).Equals(c.in.normalized()));
    }
    EXPECT_TRUE(Near(Vector2(0.0f, 9e-6f).normalized(), Vector2::zero(), 0.0f));
    EXPECT_TRUE(Near(Vector2(0.0f, 3e-5f).normalized(), Vector2::up(), 1e-6f));
    EXPECT_TRUE(Vector4(9e-6f, 0.0f, 0.0f, 0.0f).normalized().Equals(Vector4::zero()));
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 2.0f).normalized().Equals({0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(Vector3, AngleIsUnsignedAndClampsTheCosine) {
    // These parallel vectors round to a cosine just above 1: without the clamp acos gives NaN.
    const Vector3 a(0.7f, 0.7f, 0.0f);
    const Vector3 b = a * 5.0f;
    // Repeats the cosine without any clamp to prove that these inputs overshoot 1.
    const float rawCosine = Vector3::Dot(a, b) / std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // Guards the premise: if rounding left the cosine at or below 1, the checks that follow would
    // pass without exercising the clamp at all.
    ASSERT_GT(rawCosine, 1.0f);
    EXPECT_EQ(Vector3::Angle(a, b), 0.0f);
    EXPECT_EQ(Vector2::Angle(Vector2(0.7f, 0.7f), Vector2(3.5f, 3.5f)), 0.0f);

    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    // The result lies in 0 to 180 and carries no sign. The last row has a zero vector, which has
    // no direction; the answer must be 0 and not the NaN of a division by zero length.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), Vector3::left(), 180.0f},
        {Vector3::right(), {1.0f, 1.0f, 0.0f}, 45.0f},
        {Vector3::forward(), {-1.0f, 0.0f, 1.0f}, 45.0f},
        {{0.0f, 0.0f, 0.0f}, Vector3::up(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f);
    }
}

TEST(Vector3, SignedAngleFollowsTheAxis) {
    // A positive turn about +y takes +z toward +x.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    // The sign flips when either the turn or the axis is reversed: forward to left about up gives
    // -90, and so does forward to right about down.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
    // Counter-clockwise is positive in the plane.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

// The three products run through the cycle right, up, forward, and swapping the operands of any of
// them would negate the result. Unit axes give only zeros and ones, so exact comparison holds. The
// dot product is 4 - 10 + 18 = 12.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()).Equals(Vector3::right()));
    EXPECT_TRUE(Vector3::Cross(Vector3::forward(), Vector3::right()).Equals(Vector3::up()));
    EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedDoesNot) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    const Vector3 b(3.0f, 6.0f, -1.0f);
    struct Case {
        float t;
        Vector3 clamped;
        Vector3 unclamped;
    };
    // With b - a = (2, 4, -4), t = 1.5 gives (1 + 3, 2 + 6, 3 - 6) = (4, 8, -3) unclamped, while
    // the clamped form stops at b. At t = -0.5 the clamped form stays at a.
    const Case cases[] = {
        {0.5f, {2.0f, 4.0f, 1.0f}, {2.0f, 4.0f, 1.0f}},
        {1.5f, {3.0f, 6.0f, -1.0f}, {4.0f, 8.0f, -3.0f}},
        {-0.5f, {1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::Lerp(a, b, c.t), c.clamped, 1e-6f)) << c.t;
        EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, c.t), c.unclamped, 1e-6f)) << c.t;
        // The Vector3 endpoints convert implicitly to Vector2 by dropping z, so the same table
        // serves both types.
        EXPECT_TRUE(Near(Vector2::Lerp(a, b, c.t), Vector2(c.clamped), 1e-6f)) << c.t;
        EXPECT_TRUE(Near(Vector2::LerpUnclamped(a, b, c.t), Vector2(c.unclamped), 1e-6f)) << c.t;
    }
    EXPECT_TRUE(Vector4::Lerp(Vector4::zero(), Vector4(2.0f, 2.0f, 2.0f, 2.0f), 3.0f).Equals({2.0f, 2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(Vector4::LerpUnclamped(Vector4::zero(), Vector4::one(), 3.0f).Equals({3.0f, 3.0f, 3.0f, 3.0f}));
}

TEST(Vector3, ProjectionsAndReflection) {
    // The target need not be unit length: dot 2 over squared length 4 gives half of (2, 0, 0),
    // which is (1, 0, 0).
    EXPECT_TRUE(Near(Vector3::Project({1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}), {1.0f, 0.0f, 0.0f}, 1e-6f));
    EXPECT_TRUE(Vector3::Project({1.0f, 1.0f, 0.0f}, Vector3::zero()).Equals(Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1.0f, 1.0f, 0.0f}, {0.0f, 3.0f, 0.0f}), {1.0f, 0.0f, 0.0f}, 1e-6f));
    // A zero normal defines no plane, so the vector comes back unchanged; this matches Project,
    // which returns zero for a zero target, as the two parts must add up to the input.
    EXPECT_TRUE(Vector3::ProjectOnPlane({1.0f, 1.0f, 0.0f}, Vector3::zero()).Equals({1.0f, 1.0f, 0.0f}));
    // Reflection is v - 2 (v . n) n: here v . n = -1, so y goes from -1 to -1 + 2 = 1 and the
    // other components stay.
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.5f}, Vector3::up()), {1.0f, 1.0f, 0.5f}, 1e-6f));
    EXPECT_TRUE(Near(Vector2::Reflect({1.0f, -1.0f}, Vector2::up()), {1.0f, 1.0f}, 1e-6f));
    EXPECT_TRUE(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}).Equals({2.0f, 1.0f, -3.0f}));
    EXPECT_TRUE(Vector2::Perpendicular({1.0f, 0.0f}).Equals({0.0f, 1.0f}));
}

TEST(Vector3, LengthsAndDistances) {
    // Sums of squares such as 9 + 16 + 144 = 169 are perfect squares and exact in float, which is
    // why these checks need no tolerance.
    EXPECT_EQ(Vector3(3.0f, 4.0f, 12.0f).magnitude(), 13.0f);
    EXPECT_EQ(Vector3(3.0f, 4.0f, 12.0f).sqrMagnitude(), 169.0f);
    EXPECT_EQ(Vector3::Distance({1.0f, 2.0f, 3.0f}, {4.0f, 6.0f, 3.0f}), 5.0f);
    EXPECT_EQ(Vector2::Distance({1.0f, 2.0f}, {4.0f, 6.0f}), 5.0f);
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), {1.5f, 2.0f, 0.0f}, 1e-6f));
    // A vector already under the limit must come back bit for bit, without being rescaled.
    EXPECT_TRUE(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 6.0f).Equals({3.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3.0f, 4.0f}, 2.5f), {1.5f, 2.0f}, 1e-6f));
}

TEST(Vector3, MoveTowardsLandsExactlyOnTarget) {
    const Vector3 target(3.0f, 4.0f, 0.0f);
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), target, 1.0f), {0.6f, 0.8f, 0.0f}, 1e-6f));
    // The distance is 5, so a step of 5 just reaches the target and 50 would pass it. Both must
    // return the target itself, so that callers can test for arrival by equality.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), target, 5.0f).Equals(target));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), target, 50.0f).Equals(target));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero(), {3.0f, 4.0f}, 1.0f), {0.6f, 0.8f}, 1e-6f));
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    // right (length 1) to forward (length 3) half way: 45 degrees between them at length 2.
    const float h = 2.0f * 0.70710678f;
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f), {h, 0.0f, h}, 1e-5f));
    // t = 2 is clamped to 1, giving the end vector with its full length of 3.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 2.0f), {0.0f, 0.0f, 3.0f}, 1e-5f));
    // Opposite directions still turn (through some perpendicular) and keep unit length.
    const Vector3 halfway = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // The turning axis is arbitrary for opposite vectors, so only length and perpendicularity are
    // checked, not a particular direction. A plain lerp would pass through zero here.
    EXPECT_NEAR(halfway.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::right()), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowardsLimitsAngleAndLength) {
    const float s = 0.70710678f;
    // The angle limit is in radians: PI / 4 covers half of the quarter turn. The length limit of 0
    // keeps the length at 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), Mathf::PI / 4.0f, 0.0f),
                     {s, 0.0f, s}, 1e-5f));
    // Enough angle to arrive; the length moves from 1 toward 3 by at most 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3.0f, Mathf::PI, 1.0f),
                     {2.0f, 0.0f, 0.0f}, 1e-5f));
}

TEST(Vector3, SmoothDampOneStep) {
    const float decay = 1.0f / 1.22108f; // smoothTime 1, step 0.1, as the scalar case.
    Vector3 velocity;
    // velocity is both input and output and has to start at zero for these numbers. The divisor
    // 1.22108 is 1 + x + 0.48 x^2 + 0.235 x^3 at x = 2 * 0.1 / 1 = 0.2, so the position comes to
    // about 0.173 and the velocity to about 3.276.
    const Vector3 out = Vector3::SmoothDamp(Vector3::zero(), {10.0f, 0.0f, 0.0f}, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(out, {10.0f - 12.0f * decay, 0.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(Near(velocity, {4.0f * decay, 0.0f, 0.0f}, 1e-5f));

    // A zero time step while already on the target must leave both position and velocity finite,
    // although a velocity derived by dividing by the step would be 0 / 0.
    Vector3 resting;
    EXPECT_TRUE(Vector3::SmoothDamp(Vector3::one(), Vector3::one(), resting, 0.3f, Mathf::Infinity, 0.0f)
                    .Equals(Vector3::one()));
    EXPECT_TRUE(resting.Equals(Vector3::zero()));
}

TEST(Vector3, EqualityIsApproximate) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // A gap of about 1e-6 passes == but not Equals, and a gap of 1e-4 fails both. Use Equals
    // wherever exactness matters.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_FALSE(a.Equals(Vector3(1.0f, 2.0f, 3.000001f)));
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f, 3.0001f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.000001f, 2.0f));
    EXPECT_TRUE(Vector4(1.0f, 2.0f, 3.0f, 4.0f) != Vector4(1.0f, 2.0f, 3.0f, 4.001f));
}

TEST(Vector3, ConversionsAndIndexing) {
    const Vector3 fromV2 = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(fromV2.Equals({1.0f, 2.0f, 0.0f}));
    const Vector2 fromV3 = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromV3.Equals({1.0f, 2.0f}));
    const Vector3 fromV4 = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(fromV4.Equals({1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Vector4(Vector3(1.0f, 2.0f, 3.0f)).Equals({1.0f, 2.0f, 3.0f, 0.0f}));

    Vector3 v(1.0f, 2.0f, 3.0f);
    // Indexing yields a reference, so a component can be written through it.
    v[2] = 9.0f;
    EXPECT_EQ(v[2], 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
    EXPECT_TRUE((Vector2(1.0f, 2.0f) * Vector2(3.0f, 4.0f)).Equals({3.0f, 8.0f}));
    // The minus binds first, giving (-1, 2, -3), which is then halved.
    EXPECT_TRUE((-Vector3(1.0f, -2.0f, 3.0f) / 2.0f).Equals({-0.5f, 1.0f, -1.5f}));
}
