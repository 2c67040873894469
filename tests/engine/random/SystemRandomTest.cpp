/*
 * Checks SystemRandom, whose instances carry their own sequence: a pinned first value,
 * repeatability per seed, the half-open ranges and the refusal of reversed or negative bounds.
 */
#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

using engine::SystemRandom;

namespace {

TEST(SystemRandomTest, SubtractiveGeneratorReferenceValue) {
    SystemRandom rng(0);
    EXPECT_EQ(rng.Next(), 1559595546);
}

TEST(SystemRandomTest, SameSeedSameSequence) {
    SystemRandom a(42), b(42), c(43);
    std::vector<int> va, vb, vc;
    // a and b are drawn in turn, so their equal sequences also show that neither instance disturbs
    // the other.
    for (int i = 0; i < 100; ++i) {
        va.push_back(a.Next(1000));
        vb.push_back(b.Next(1000));
        vc.push_back(c.Next(1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
}

TEST(SystemRandomTest, BoundsAreRespected) {
    SystemRandom rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Next(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        seen.insert(v);
        int n = rng.Next(3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        int any = rng.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // Any int satisfies the lower bound INT_MIN, so only the excluded upper one is worth
        // asserting.
        long long wide = rng.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    // A range with no room in it is accepted and gives its lower bound; only reversed or negative
    // bounds throw.
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(5, 5), 5);
}

TEST(SystemRandomTest, BadBoundsThrow) {
    SystemRandom rng(1);
    EXPECT_THROW(rng.Next(-1), std::invalid_argument);
    EXPECT_THROW(rng.Next(3, 2), std::invalid_argument);
}

TEST(SystemRandomTest, ExtremeSeedsWork) {
    // INT_MIN has no positive counterpart in int, so seeding must cope with a seed that cannot
    // simply be negated.
    for (int seed : {INT_MIN, INT_MAX, -1}) {
        SystemRandom rng(seed);
        for (int i = 0; i < 100; ++i) {
            int v = rng.Next(10);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 10);
        }
    }
}

}  // namespace
