/*
 * Checks curve values between keys, outside the key range, and for curves of no key or one key.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndEndValuesOutside) {
    AnimationCurve flat({{1.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});  // sorted on construction
    EXPECT_EQ(flat.keys().front().time, 0.0f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 1.0f, 1e-6f);    // smooth step: half way
    // 3 t^2 - 2 t^3 = 0.15625 at t = 0.25, times the rise of 2.
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.3125f, 1e-6f);
    EXPECT_EQ(flat.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(flat.Evaluate(9.0f), 2.0f);
    // Slope 1 out of the first key and into the second makes a straight line.
    AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one({{0.5f, 4.0f, 0, 0}});
    EXPECT_EQ(one.Evaluate(0.0f), 4.0f);
    one.AddKey({1.5f, 6.0f, 0, 0});
    EXPECT_NEAR(one.Evaluate(1.0f), 5.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
