/*
 * Checks the static Random generator from its raw 32-bit outputs up to the int and float ranges.
 * Random holds one state shared by its callers, so the fixture seeds it before a test, and tests
 * that need exact draws set the state or seed themselves. Int ranges leave out the second bound,
 * while float ranges can return both ends.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(12345); }
};

TEST_F(RandomTest, XorShift128ReferenceSequence) {
    // The classic xorshift128 start state and its first outputs.
    Random::state({123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(Random::NextUInt(), 3701687786u);
    EXPECT_EQ(Random::NextUInt(), 458299110u);
    EXPECT_EQ(Random::NextUInt(), 2500872618u);
}

TEST_F(RandomTest, EqualBoundsGiveLo) {
    struct Case { int lo, hi; };
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{-7, -7}, Case{INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(Random::Range(c.lo, c.hi), c.lo) << c.lo;
        // INT32_MAX rounds to 2147483648 as a float, so the expected value goes through the same
        // cast as the bounds.
        EXPECT_EQ(Random::Range(float(c.lo), float(c.lo)), float(c.lo)) << c.lo;
    }
}

TEST_F(RandomTest, IntRangeExcludesHiAndReachesEveryValue) {
    struct Case { int lo, hi; std::set<int> expected; };
    std::vector<Case> cases = {
        {0, 2, {0, 1}},
        {-2, 1, {-2, -1, 0}},
        {5, 2, {5, 4, 3}},      // hi below lo: counts down from lo, hi still excluded
        {0, 1, {0}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.lo, c.hi));
        EXPECT_EQ(seen, c.expected) << "Range(" << c.lo << ", " << c.hi << ")";
    }
}

TEST_F(RandomTest, IntRangeHandlesTheWholeInt32Span) {
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, too large for an int, so a plain hi - lo would overflow. The
        // second call covers the same span counting down, with INT32_MIN left out.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        int w = Random::Range(INT32_MAX, INT32_MIN);
        EXPECT_GT(w, INT32_MIN);
    }
}

TEST_F(RandomTest, FloatMappingHitsBothEndsExactly) {
    const std::uint32_t lowest = 0, highest = 0x7FFFFFu;
    EXPECT_EQ(Random::ToValue(lowest), 0.0f);
    EXPECT_EQ(Random::ToValue(highest), 1.0f);
    EXPECT_EQ(Random::ToValue(0xFF800000u), 0.0f);  // only the low 23 bits count
    EXPECT_EQ(Random::ToValue(0xFFFFFFFFu), 1.0f);

    struct Case { float a, b; };
    for (Case c : {Case{0.1f, 0.3f}, Case{-1.0f, 1.0f}, Case{2.0f, -3.0f}, Case{1e-3f, 7e5f}}) {
        EXPECT_EQ(Random::ToRange(lowest, c.a, c.b), c.a);
        EXPECT_EQ(Random::ToRange(highest, c.a, c.b), c.b);
        float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Rounding could push a result past an end near the top of the raw range, so the last 2001
        // raw values are tried. lo and hi are sorted because {2, -3} runs downwards.
        for (std::uint32_t raw = highest - 2000; raw <= highest; ++raw) {
            float v = Random::ToRange(raw, c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST_F(RandomTest, StatesThatDrawTheEnds) {
    // x = 0 makes the next output w ^ (w >> 19).
    Random::state({0u, 1u, 1u, 0u});
    EXPECT_EQ(Random::value(), 0.0f);
    // 0x7FFFF0 >> 19 is 0xF, and 0x7FFFF0 ^ 0xF is 0x7FFFFF: the low 23 bits are all set, which
    // maps to 1.
    Random::state({0u, 1u, 1u, 0x7FFFF0u});
    EXPECT_EQ(Random::value(), 1.0f);
    Random::state({0u, 1u, 1u, 0u});
    EXPECT_EQ(Random::Range(0.25f, 0.75f), 0.25f);
    Random::state({0u, 1u, 1u, 0x7FFFF0u});
    EXPECT_EQ(Random::Range(0.25f, 0.75f), 0.75f);
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateReplays) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) {
            v.push_back(static_cast<float>(Random::Range(0, 100)));
            v.push_back(Random::Range(-1.0f, 1.0f));
            v.push_back(Random::value());
        }
        return v;
    };
    Random::InitState(99);
    auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(draw(), first);
    Random::InitState(100);
    EXPECT_NE(draw(), first);

    Random::InitState(7);
    draw();
    // A copy taken in mid-sequence, so the 150 values drawn next do not change it and setting it
    // back replays them.
    Random::State saved = Random::state();
    auto afterSave = draw();
    Random::state(saved);
    EXPECT_EQ(draw(), afterSave);
}

TEST_F(RandomTest, EveryDrawAdvancesOneStep) {
    Random::InitState(5);
    // Equal bounds leave nothing to choose, yet the state still moves by one step, just as
    // NextUInt moves it.
    Random::Range(4, 4);
    Random::State afterEqual = Random::state();
    Random::InitState(5);
    Random::NextUInt();
    EXPECT_EQ(Random::state(), afterEqual);
}

TEST_F(RandomTest, AllZeroStateIsRejected) {
    // From four zero words xorshift yields zeros for ever, so such a state is refused.
    EXPECT_THROW(Random::state(Random::State{}), std::invalid_argument);
    Random::InitState(0);  // seed 0 is fine: the seeding spreads it
    EXPECT_NE(Random::state(), Random::State{});
}

}  // namespace
