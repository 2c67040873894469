/*
 * Fixes the scalar math functions by hand-worked values, with most weight on the edges: ties,
 * saturation, NaN, signed zero, empty ranges, wrapped angles and zero time steps. EXPECT_EQ stands
 * where the result must be exact, EXPECT_FLOAT_EQ where a few units in the last place may differ.
 * The damping functions also update a velocity that the caller keeps between calls, so those tests
 * set it before a step and check it afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, ConstantsAreFloatValues) {
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
    // The smallest positive denormal, not the gap between 1 and the next float.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(Mathf, RoundTakesHalvesToEven) {
    struct Case {
        float in;
        float out;
        int outInt;
    };
    // Adding 0.5 and taking the floor would fail here: 0.49999997 + 0.5 rounds up to 1 in float,
    // and 8388609 + 0.5 rounds to 8388610. The expected -0.0 also matches 0.0, since the two
    // compare equal. 1e20 does not fit an int and saturates.
    const Case cases[] = {
        {0.5f, 0.0f, 0},          {1.5f, 2.0f, 2},           {2.5f, 2.0f, 2},
        {3.5f, 4.0f, 4},          {-0.5f, -0.0f, 0},         {-1.5f, -2.0f, -2},
        {-2.5f, -2.0f, -2},       {2.4f, 2.0f, 2},           {2.6f, 3.0f, 3},
        {-2.6f, -3.0f, -3},       {0.49999997f, 0.0f, 0},    {-0.49999997f, -0.0f, 0},
        {8388609.0f, 8388609.0f, 8388609}, {1e20f, 1e20f, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.outInt) << c.in;
    }
}

TEST(Mathf, IntegerFormsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // A plain cast of a float beyond the int range, or of NaN, is undefined behaviour in C++;
    // these forms give the nearest int limit, and 0 for NaN.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so its sign bit does not count.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f);
    // An empty range gives 0 rather than a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(Mathf, PeriodicValues) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // Unlike std::fmod, which would give -10, the result falls in the range from 0 up to the
    // length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    // The wave has a period of twice the length, here 4: 3 is on the way back at 4 - 3 = 1, 5 is 1
    // into the next period, and 6.5 matches 2.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f); // on the way back
    EXPECT_FLOAT_EQ(Mathf::PingPong(6.5f, 2.0f), 1.5f);
}

TEST(Mathf, AnglesGoTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // A half turn is reported as +180 whichever way it is given, so the range is above -180 up to
    // and including 180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // Not wrapped: 350 + 20 * 0.5.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // t is clamped to 1, which leaves the unwrapped end 350 + 20.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Lands on the target itself, not on 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, MoveTowardsStopsOnTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    // A negative step moves away from the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(Mathf, SmoothStepEases) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // t = 0.25: 3 t^2 - 2 t^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    // t is clamped to 1 first; the raw polynomial would turn back down beyond it.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SmoothDampOneStep) {
    // smoothTime 1, step 0.1: omega 2, x 0.2, decay 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 1 / 1.22108.
    const float decay = 1.0f / 1.22108f;
    float velocity = 0.0f;
    const float out = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    // change -10, temp = (0 + 2 * -10) * 0.1 = -2; out = 10 + (-12) * decay; velocity = (0 + 4) * decay.
    EXPECT_NEAR(out, 10.0f - 12.0f * decay, 1e-5f);
    EXPECT_NEAR(velocity, 4.0f * decay, 1e-5f);

    // maxSpeed 1 limits the change to 1: out = 1 + (-1 - 0.2) * decay.
    velocity = 0.0f;
    // The limit is maxSpeed * smoothTime = 1, so the step aims at 1 instead of 10. The velocity
    // had to go back to 0 first, because the call above left its own result in it.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 1.0f, 0.1f), 1.0f - 1.2f * decay, 1e-5f);
}

TEST(Mathf, SmoothDampNeverOvershootsAndSurvivesAZeroStep) {
    float velocity = 100.0f;
    // At speed 100 from 0.01 short of the target, the raw step would land near 15. The result is
    // held at the target and the velocity drops to 0, so the next step does not carry on past it.
    EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // At rest on the target with a paused clock: stays there with a finite velocity.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    // A velocity found by dividing by the zero step would be NaN, and NaN fails this check.
    EXPECT_EQ(velocity, 0.0f);
    // The target counts as 370, the short way round; with no time passed the angle stays at 350.
    EXPECT_FLOAT_EQ(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 350.0f);
}

TEST(Mathf, Approximately) {
    // The tolerance grows with the values: a gap of 0.0005 passes at 1000, while 0.00001 fails at
    // 1. Next to 0 just a few denormals remain, so 1e-30 already differs.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0005f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // Ties go up: 3 lies midway between 2 and 4, and 6 between 4 and 8, while 5 is nearer to 4.
    // Zero and negative values are not powers and give 0. 1 << 30 is the largest power of two an
    // int holds.
    const Case cases[] = {
        {0, false, 0, 0}, {1, true, 1, 1}, {2, true, 2, 2}, {3, false, 4, 4}, {5, false, 8, 4},
        {6, false, 8, 8}, {7, false, 8, 8}, {64, true, 64, 64}, {-4, false, 0, 0}, {1 << 30, true, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Mathf, MinMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list gives 0 instead of reading a first element.
    EXPECT_EQ(Mathf::Min(std::span<const float>()), 0.0f);
    EXPECT_EQ(Mathf::Max(2.0f, -1.0f), 2.0f);
}

TEST(Mathf, FloatFunctions) {
    // The second argument is the base: 2^3 = 8.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    // The arguments are y, then x, so (1, 0) points straight up.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 0.0f), Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Sqrt(2.25f), 1.5f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
}
