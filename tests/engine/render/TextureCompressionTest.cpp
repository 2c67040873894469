// DXT5 blocks: the byte layout of a block, the end colours the two qualities choose, partial blocks
// at the picture's edges, and sizes that do not match.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/TextureCompression.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Fill(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    return pixels;
}

long long SquaredError(const Bytes& a, const Bytes& b) {
    long long e = 0;
    for (size_t i = 0; i < a.size(); ++i) e += (a[i] - b[i]) * (a[i] - b[i]);
    return e;
}

TEST(TextureCompressionTest, ABlockIsItsAlphaEndsAndIndicesThenItsColourEndsAndIndices) {
    // Opaque white: both ends the same, every index 0.
    EXPECT_EQ(TextureCompression::EncodeDXT5(4, 4, Fill(4, 4, 255, 255, 255, 255), false),
              (Bytes{255, 255, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    // Top half white and opaque, bottom half black and clear: each pixel at an end.
    Bytes halves = Fill(4, 2, 255, 255, 255, 255);
    const Bytes bottom = Fill(4, 2, 0, 0, 0, 0);
    halves.insert(halves.end(), bottom.begin(), bottom.end());
    const Bytes block = TextureCompression::EncodeDXT5(4, 4, halves, false);
    // Alpha ends 255 and 0; pixels 8..15 take index 1 (3 bits each from bit 24).
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 8), (Bytes{255, 0, 0, 0, 0, 0x49, 0x92, 0x24}));
    // Colour ends white then black; pixels 8..15 take index 1 (2 bits each from bit 16).
    EXPECT_EQ(Bytes(block.begin() + 8, block.end()), (Bytes{0xFF, 0xFF, 0, 0, 0, 0, 0x55, 0x55}));
    EXPECT_EQ(TextureCompression::DecodeDXT5(4, 4, block), halves);
}

TEST(TextureCompressionTest, HighQualityFollowsTheBlocksColourAxis) {
    // A red to green ramp: its box corners are yellow and black, far from every pixel, while its
    // main axis runs from red to green.
    Bytes ramp;
    for (int i = 0; i < 16; ++i) {
        const auto t = static_cast<std::uint8_t>(i * 17);
        ramp.insert(ramp.end(), {static_cast<std::uint8_t>(255 - t), t, 0, 255});
    }
    const Bytes low = TextureCompression::DecodeDXT5(4, 4, TextureCompression::EncodeDXT5(4, 4, ramp, false));
    const Bytes high = TextureCompression::DecodeDXT5(4, 4, TextureCompression::EncodeDXT5(4, 4, ramp, true));
    EXPECT_LT(SquaredError(ramp, high) * 10, SquaredError(ramp, low));
    EXPECT_EQ(Bytes(high.begin(), high.begin() + 4), (Bytes{255, 0, 0, 255}));  // the red end is exact
}

TEST(TextureCompressionTest, EdgeBlocksRepeatTheEdgeAndDecodeOnlyThePicture) {
    // Colours ramp along x and alpha along y: each block's colours lie on a line, which the blocks
    // hold closely, also where a block reaches past the right or bottom edge.
    Bytes pixels;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const auto ramp = static_cast<std::uint8_t>(x * 40);
            pixels.insert(pixels.end(), {ramp, static_cast<std::uint8_t>(255 - ramp), 128, static_cast<std::uint8_t>(y * 60)});
        }
    EXPECT_EQ(TextureCompression::DXT5Size(6, 5), 2u * 2u * 16u);
    const Bytes blocks = TextureCompression::EncodeDXT5(6, 5, pixels, true);
    EXPECT_EQ(blocks.size(), 2u * 2u * 16u);
    const Bytes back = TextureCompression::DecodeDXT5(6, 5, blocks);
    ASSERT_EQ(back.size(), pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_NEAR(back[i], pixels[i], 12) << i;
}

TEST(TextureCompressionTest, SizesThatDoNotMatchThrow) {
    EXPECT_THROW(TextureCompression::EncodeDXT5(0, 4, {}, false), std::invalid_argument);
    EXPECT_THROW(TextureCompression::EncodeDXT5(4, 4, Bytes(63), false), std::invalid_argument);
    EXPECT_THROW(TextureCompression::DecodeDXT5(5, 4, Bytes(16)), std::invalid_argument);
    EXPECT_THROW(TextureCompression::DecodeDXT5(4, -1, Bytes(16)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
