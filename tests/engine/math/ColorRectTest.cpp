/*
 * Pins down the colour and rectangle types by worked values: byte conversion and its rounding,
 * blending, channel access, edge rules and resizing. The conversion and point tests run tables of
 * cases, while the edge setter test changes one rectangle step by step, so its later expectations
 * depend on the calls before them. Checks with tolerance 0 rely on inputs whose results are exact
 * in float.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "MathExpect.h"
#include "engine/math/Math.h"

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Color, ToAndFromBytes) {
    struct Case {
        Color in;
        Color32 out;
    };
    const Case cases[] = {
        // 0.5 * 255 = 127.5 rounds to the even 128; 127 / 255 comes back as 127.
        {{1.0f, 0.5f, 0.0f, 0.2f}, {255, 128, 0, 51}},
        {{127.0f / 255.0f, 0.998f, 0.001f, 1.0f}, {127, 254, 0, 255}},
        // Out of range channels are clamped; NaN counts as 0.
        {{-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f}, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        const Color32 bytes = c.in;
        EXPECT_TRUE(bytes.Equals(c.out)) << int(bytes.r) << " " << int(bytes.g) << " " << int(bytes.b) << " "
                                         << int(bytes.a);
    }
    // A tie below an even byte stays there: 2.5 -> 2, 4.5 -> 4.
    const float twoAndAHalf = 5.0f / 510.0f;
    const float fourAndAHalf = 9.0f / 510.0f;
    // Guards the next check: unless both products are exact ties in float, it would not exercise
    // ties at all, so the test stops here.
    ASSERT_EQ(twoAndAHalf * 255.0f, 2.5f);
    ASSERT_EQ(fourAndAHalf * 255.0f, 4.5f);
    EXPECT_TRUE(Color32(Color(twoAndAHalf, fourAndAHalf, 0.0f, 0.0f)).Equals({2, 4, 0, 0}));

    // Bytes go back by dividing by 255, so 51 gives 0.2.
    const Color back = Color32(255, 0, 51, 128);
    EXPECT_TRUE(back == Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f));
    EXPECT_EQ(back.g, 0.0f);
}

TEST(Color, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.25f).Equals({0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 2.0f).Equals(Color::white()));
    // Alpha stays 1 because both ends have alpha 1; the other channels run on to 2.
    EXPECT_TRUE(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f).Equals({2.0f, 2.0f, 2.0f, 1.0f}));
    // Bytes truncate, and an extrapolation stays within a byte.
    EXPECT_TRUE(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f).Equals({127, 127, 127, 127}));
    // Red reaches 0 + 2 * 255 = 510 and is held at 255; blue reaches 200 - 2 * 200 = -200 and is
    // held at 0.
    EXPECT_TRUE(Color32::LerpUnclamped({0, 100, 200, 255}, {255, 100, 0, 255}, 2.0f).Equals({255, 100, 0, 255}));
    EXPECT_TRUE(Color32::Lerp({0, 100, 200, 255}, {255, 100, 0, 255}, 2.0f).Equals({255, 100, 0, 255}));
}

TEST(Color, NamedColoursAndChannels) {
    // Yellow is not the pure (1, 1, 0).
    EXPECT_TRUE(Color::yellow() == Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_TRUE(Color::grey().Equals(Color::gray()));
    EXPECT_EQ(Color::clear().a, 0.0f);
    // Three channels imply an opaque colour, but a default one has alpha 0.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color(0.1f, 0.7f, 0.3f).maxColorComponent(), 0.7f);
    // Alpha takes part in the arithmetic and is not clamped: 1 * 0.5 + 1 * 1 = 1.5.
    EXPECT_TRUE((Color::red() * 0.5f + Color::blue() * Color(1.0f, 1.0f, 0.5f, 1.0f)).Equals({0.5f, 0.0f, 0.5f, 1.5f}));
    Color c = Color::red();
    c[3] = 0.5f;
    EXPECT_EQ(c.a, 0.5f);
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Rect, ContainsTakesMinEdgesInAndMaxEdgesOut) {
    const Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{9.99f, 4.99f}, true}, {{10.0f, 0.0f}, false},
        {{5.0f, 5.0f}, false},  {{-0.01f, 1.0f}, false}, {{5.0f, -0.01f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
        // z plays no part in the containment test.
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 100.0f)), c.inside);
    }
    // A rectangle given with a negative size contains nothing unless inverse sizes are allowed.
    const Rect inverted(10.0f, 5.0f, -10.0f, -5.0f);
    EXPECT_FALSE(inverted.Contains(Vector2(5.0f, 2.0f)));
    EXPECT_TRUE(inverted.Contains(Vector3(5.0f, 2.0f, 0.0f), true));
    // The edge rule follows the sign of the size: the given corner (10, 5) is inside, and the
    // opposite corner (0, 0) is outside.
    EXPECT_TRUE(inverted.Contains(Vector3(10.0f, 5.0f, 0.0f), true));
    EXPECT_FALSE(inverted.Contains(Vector3(0.0f, 0.0f, 0.0f), true));
}

TEST(Rect, Overlaps) {
    const Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(r.Overlaps(Rect(9.0f, 4.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f))); // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(0.0f, 6.0f, 5.0f, 5.0f)));
    const Rect inverted(12.0f, 3.0f, -4.0f, -2.0f); // covers 8..12 x 1..3
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    // The steps build on each other. xMin(2) leaves xMax at 10, so the width becomes 8; center()
    // moves the rectangle and keeps its 8 x 4 size; min() keeps the max corner (4, 2), so the size
    // grows to 9 x 5.
    Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(mathtest::Near(r.center(), {5.0f, 2.5f}, 0.0f));
    r.xMin(2.0f);
    EXPECT_EQ(r.x, 2.0f);
    EXPECT_EQ(r.width, 8.0f);
    EXPECT_EQ(r.xMax(), 10.0f);
    r.yMax(4.0f);
    EXPECT_EQ(r.height, 4.0f);
    r.center(Vector2(0.0f, 0.0f));
    EXPECT_TRUE(r == Rect(-4.0f, -2.0f, 8.0f, 4.0f));
    r.min(Vector2(-5.0f, -3.0f));
    EXPECT_TRUE(r == Rect(-5.0f, -3.0f, 9.0f, 5.0f));
    EXPECT_TRUE(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f) == Rect(1.0f, 2.0f, 3.0f, 6.0f));
    // Both conversions clamp to the rectangle: y = 2 counts as 1, giving 2 + 8 = 10, and below, (0
    // - 2) / 8 becomes 0.
    EXPECT_TRUE(mathtest::Near(Rect::NormalizedToPoint(Rect(1.0f, 2.0f, 4.0f, 8.0f), {0.5f, 2.0f}), {3.0f, 10.0f}, 0.0f));
    EXPECT_TRUE(mathtest::Near(Rect::PointToNormalized(Rect(1.0f, 2.0f, 4.0f, 8.0f), {2.0f, 0.0f}), {0.25f, 0.0f}, 0.0f));
}
