/*
 * Packs RGBA pictures into DXT5 blocks and unpacks them again. EncodeDXT5 cuts the picture into 4
 * x 4 blocks, and EncodeBlock chooses end values and indices for each; DecodeDXT5 rebuilds the
 * palettes from the stored ends and looks the indices up. Both directions use the same
 * ColourPalette and AlphaPalette, so the error the encoder measures is the error the decoder
 * produces. A change to either palette changes both sides and the meaning of blocks already
 * stored.
 */
#include "engine/render/TextureCompression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

void CheckSize(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("TextureCompression: size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not a picture");
}

// Adding 127 before the division rounds to the nearest step. Red 200 gives (6200 + 127) / 255 =
// 24. Green has 6 bits, hence 63.
std::uint16_t To565(const Rgb& c) {
    const int r = (c[0] * 31 + 127) / 255;
    const int g = (c[1] * 63 + 127) / 255;
    const int b = (c[2] * 31 + 127) / 255;
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// The top bits are repeated in the freed low bits so that the range reaches both ends: 31 becomes
// 248 | 7 = 255, 0 stays 0, and 24 becomes 192 | 6 = 198.
Rgb From565(std::uint16_t v) {
    const int r = (v >> 11) & 31;
    const int g = (v >> 5) & 63;
    const int b = v & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// The four colours a block's end colours span.
std::array<Rgb, 4> ColourPalette(std::uint16_t c0, std::uint16_t c1) {
    const Rgb a = From565(c0);
    const Rgb b = From565(c1);
    std::array<Rgb, 4> p{a, b, {}, {}};
    for (int k = 0; k < 3; ++k) {
        // Ends of 255 and 0 give 170 and 85 between them. Equal ends give the same colour four
        // times.
        p[2][k] = (2 * a[k] + b[k]) / 3;
        p[3][k] = (a[k] + 2 * b[k]) / 3;
    }
    return p;
}

// The eight alphas a block's end values span (the first greater; equal ends give their value).
std::array<int, 8> AlphaPalette(int a0, int a1) {
    std::array<int, 8> p{a0, a1, 0, 0, 0, 0, 0, 0};
    // The order of the ends selects the mode. With 255 and 0 the six steps between run from 218
    // down to 36.
    if (a0 > a1) {
        for (int k = 1; k <= 6; ++k) p[static_cast<size_t>(k + 1)] = ((7 - k) * a0 + k * a1) / 7;
    } else {
        // Here four steps lie between the ends, and 0 and 255 are added: ends 0 and 100 give 20,
        // 40, 60 and 80. The encoder puts the greater alpha first, so it comes here only with
        // equal ends; a decoded block may hold either order.
        for (int k = 1; k <= 4; ++k) p[static_cast<size_t>(k + 1)] = ((5 - k) * a0 + k * a1) / 5;
        p[6] = 0;
        p[7] = 255;
    }
    return p;
}

int Distance(const Rgb& a, const Rgb& b) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

struct ColourBlock {
    std::uint16_t c0 = 0;
    std::uint16_t c1 = 0;
    std::uint32_t indices = 0;
    long long error = 0;
};

// The block for two end colours: the greater one first, each pixel at its nearest colour.
ColourBlock FitColours(const std::array<Rgb, 16>& pixels, const Rgb& end0, const Rgb& end1) {
    ColourBlock block;
    block.c0 = To565(end0);
    block.c1 = To565(end1);
    // The swap comes before the palette is built, because the indices refer to the stored order.
    if (block.c0 < block.c1) std::swap(block.c0, block.c1);
    const std::array<Rgb, 4> palette = ColourPalette(block.c0, block.c1);
    for (int i = 0; i < 16; ++i) {
        int best = 0;
        int bestDistance = Distance(pixels[static_cast<size_t>(i)], palette[0]);
        for (int p = 1; p < 4; ++p) {
            const int d = Distance(pixels[static_cast<size_t>(i)], palette[static_cast<size_t>(p)]);
            // On a tie the lower index stays, so a block with equal ends gets index 0 throughout.
            if (d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        // Pixel i takes bits 2i and 2i + 1, the first pixel lowest; pixel 5 sits in bits 10 and
        // 11.
        block.indices |= static_cast<std::uint32_t>(best) << (2 * i);
        block.error += bestDistance;
    }
    return block;
}

int ClampChannel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

// The ends of the pixels' spread along their main colour axis (found by power iteration on the
// covariance); false when the pixels do not spread.
bool MainAxisEnds(const std::array<Rgb, 16>& pixels, Rgb& end0, Rgb& end1) {
    double mean[3] = {0, 0, 0};
    for (const Rgb& p : pixels)
        for (int k = 0; k < 3; ++k) mean[k] += p[k] / 16.0;
    // The sums are not divided by 16, as only the axis direction matters.
    double cov[3][3] = {};
    for (const Rgb& p : pixels)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) cov[a][b] += (p[a] - mean[a]) * (p[b] - mean[b]);
    // Start from the covariance's column of the greatest variance: it lies in the spread's plane.
    int start = 0;
    for (int a = 1; a < 3; ++a)
        if (cov[a][a] > cov[start][start]) start = a;
    double axis[3] = {cov[0][start], cov[1][start], cov[2][start]};
    // Each multiplication by the covariance turns the vector further towards the direction of
    // greatest spread. Scaling it back to length 1 keeps the values from growing.
    for (int iteration = 0; iteration < 8; ++iteration) {
        double next[3] = {0, 0, 0};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) next[a] += cov[a][b] * axis[b];
        const double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        // Sixteen equal pixels give a zero covariance; this stops the division by zero that would
        // follow.
        if (!(length > 1e-9)) return false;
        for (int a = 0; a < 3; ++a) axis[a] = next[a] / length;
    }
    double low = 0;
    double high = 0;
    for (const Rgb& p : pixels) {
        // The position along the axis, measured from the mean. Positions around a mean sum to
        // zero, so starting low and high at 0 cannot widen the range.
        const double t = (p[0] - mean[0]) * axis[0] + (p[1] - mean[1]) * axis[1] + (p[2] - mean[2]) * axis[2];
        low = std::min(low, t);
        high = std::max(high, t);
    }
    for (int k = 0; k < 3; ++k) {
        // The line through the mean can leave the colour cube, so the ends are clamped to 0..255.
        end0[k] = ClampChannel(mean[k] + axis[k] * high);
        end1[k] = ClampChannel(mean[k] + axis[k] * low);
    }
    return true;
}

void EncodeBlock(const std::array<std::array<int, 4>, 16>& rgba, bool highQuality, std::uint8_t* out) {
    // Alpha: the block's greatest and least alpha as the ends.
    int aMax = 0;
    int aMin = 255;
    for (const auto& p : rgba) {
        aMax = std::max(aMax, p[3]);
        aMin = std::min(aMin, p[3]);
    }
    // The greater alpha goes first to get the mode with six steps between the ends.
    const std::array<int, 8> alphas = AlphaPalette(aMax, aMin);
    std::uint64_t alphaBits = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0;
        for (int p = 1; p < 8; ++p)
            if (std::abs(rgba[static_cast<size_t>(i)][3] - alphas[static_cast<size_t>(p)]) <
                std::abs(rgba[static_cast<size_t>(i)][3] - alphas[static_cast<size_t>(best)]))
                best = p;
        // Sixteen 3-bit indices fill 48 bits and cross byte borders: pixel 5 takes bits 15 to 17,
        // shared by out[3] and out[4]. They are gathered in one 64-bit value and then written low
        // byte first.
        alphaBits |= static_cast<std::uint64_t>(best) << (3 * i);
    }
    out[0] = static_cast<std::uint8_t>(aMax);
    out[1] = static_cast<std::uint8_t>(aMin);
    for (int b = 0; b < 6; ++b) out[2 + b] = static_cast<std::uint8_t>(alphaBits >> (8 * b));

    std::array<Rgb, 16> colours;
    Rgb boxLow{255, 255, 255};
    Rgb boxHigh{0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 3; ++k) {
            colours[static_cast<size_t>(i)][k] = rgba[static_cast<size_t>(i)][k];
            boxLow[k] = std::min(boxLow[k], rgba[static_cast<size_t>(i)][k]);
            boxHigh[k] = std::max(boxHigh[k], rgba[static_cast<size_t>(i)][k]);
        }
    }
    // These corners pair the greatest of every channel with the least of every channel, which fits
    // colours whose channels rise together.
    ColourBlock block = FitColours(colours, boxHigh, boxLow);
    Rgb end0;
    Rgb end1;
    // Helps where one channel rises as another falls. For eight red and eight blue pixels the box
    // corners are magenta and black, with an error of 578000, while the axis ends are red and
    // blue, with an error of 0. An exact block is not tried again.
    if (highQuality && block.error > 0 && MainAxisEnds(colours, end0, end1)) {
        const ColourBlock alongAxis = FitColours(colours, end0, end1);
        if (alongAxis.error < block.error) block = alongAxis;
    }
    out[8] = static_cast<std::uint8_t>(block.c0);
    out[9] = static_cast<std::uint8_t>(block.c0 >> 8);
    out[10] = static_cast<std::uint8_t>(block.c1);
    out[11] = static_cast<std::uint8_t>(block.c1 >> 8);
    for (int b = 0; b < 4; ++b) out[12 + b] = static_cast<std::uint8_t>(block.indices >> (8 * b));
}

}  // namespace

std::size_t TextureCompression::DXT5Size(int width, int height) {
    CheckSize(width, height);
    // A started block counts as a whole one: 5 x 3 pixels take 2 x 1 blocks, 32 bytes.
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * kBlockBytes;
}

std::vector<std::uint8_t> TextureCompression::EncodeDXT5(int width, int height, const std::vector<std::uint8_t>& rgba,
                                                         bool highQuality) {
    // DXT5Size rejects sizes below 1, so it runs before the casts to size_t, which would turn a
    // negative size into a huge one.
    const std::size_t size = DXT5Size(width, height);
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("TextureCompression: " + std::to_string(rgba.size()) + " bytes are not " +
                                    std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels");
    std::vector<std::uint8_t> blocks(size);
    std::uint8_t* out = blocks.data();
    for (int by = 0; by < height; by += 4) {
        for (int bx = 0; bx < width; bx += 4) {
            std::array<std::array<int, 4>, 16> block;
            for (int i = 0; i < 16; ++i) {
                // In a picture 5 wide, the second block reads column 4 four times. The repeats add
                // no new colours for the ends to cover.
                const int x = std::min(bx + i % 4, width - 1);
                const int y = std::min(by + i / 4, height - 1);
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
                for (int c = 0; c < 4; ++c) block[static_cast<size_t>(i)][static_cast<size_t>(c)] = rgba[at + c];
            }
            EncodeBlock(block, highQuality, out);
            out += kBlockBytes;
        }
    }
    return blocks;
}

std::vector<std::uint8_t> TextureCompression::DecodeDXT5(int width, int height, const std::vector<std::uint8_t>& blocks) {
    if (blocks.size() != DXT5Size(width, height))
        throw std::invalid_argument("TextureCompression: " + std::to_string(blocks.size()) + " bytes are not the DXT5 "
                                    "blocks of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::uint8_t* in = blocks.data();
    for (int by = 0; by < height; by += 4) {
        // The input moves on by a block for each step, matching the order in which the encoder
        // wrote them.
        for (int bx = 0; bx < width; bx += 4, in += kBlockBytes) {
            const std::array<int, 8> alphas = AlphaPalette(in[0], in[1]);
            std::uint64_t alphaBits = 0;
            for (int b = 0; b < 6; ++b) alphaBits |= static_cast<std::uint64_t>(in[2 + b]) << (8 * b);
            const auto c0 = static_cast<std::uint16_t>(in[8] | (in[9] << 8));
            const auto c1 = static_cast<std::uint16_t>(in[10] | (in[11] << 8));
            const std::array<Rgb, 4> colours = ColourPalette(c0, c1);
            const std::uint32_t indices = static_cast<std::uint32_t>(in[12]) | (static_cast<std::uint32_t>(in[13]) << 8) |
                                          (static_cast<std::uint32_t>(in[14]) << 16) |
                                          (static_cast<std::uint32_t>(in[15]) << 24);
            for (int i = 0; i < 16; ++i) {
                const int x = bx + i % 4;
                const int y = by + i / 4;
                // Pixels past the edge exist only in the block and have no place in the output.
                if (x >= width || y >= height) continue;
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
                const Rgb& c = colours[(indices >> (2 * i)) & 3u];
                for (int k = 0; k < 3; ++k) rgba[at + k] = static_cast<std::uint8_t>(c[k]);
                rgba[at + 3] = static_cast<std::uint8_t>(alphas[(alphaBits >> (3 * i)) & 7u]);
            }
        }
    }
    return rgba;
}

}  // namespace engine
