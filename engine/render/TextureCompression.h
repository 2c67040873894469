#pragma once
// TextureCompression: the DXT5 (BC3) block format. Each block of 4 x 4 pixels is 16 bytes: the alpha
// block (two 8-bit end values, then sixteen 3-bit indices into the eight alphas they span) and the
// colour block (two RGB 5:6:5 end colours, the first the greater, then sixteen 2-bit indices into
// the four colours they span). Blocks run left to right, rows of blocks from the top; a block that
// reaches past the picture's right or bottom edge repeats the edge pixels.
//
//     std::vector<std::uint8_t> blocks = engine::TextureCompression::EncodeDXT5(w, h, rgba, true);
//     std::vector<std::uint8_t> back = engine::TextureCompression::DecodeDXT5(w, h, blocks);
//
// Pixels are 8-bit RGBA, rows from the top. The encoder picks each block's end colours from the
// corners of the block's colour box, or (highQuality) also along the block's main colour axis,
// keeping the pair that matches the pixels better; every pixel takes the nearest of the colours.
// A size below 1, or pixels or blocks that do not match the size, throw std::invalid_argument.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class TextureCompression {
public:
    static constexpr int kBlockBytes = 16;

    // The bytes of the DXT5 blocks of a picture of that size.
    static std::size_t DXT5Size(int width, int height);
    static std::vector<std::uint8_t> EncodeDXT5(int width, int height, const std::vector<std::uint8_t>& rgba,
                                                bool highQuality);
    static std::vector<std::uint8_t> DecodeDXT5(int width, int height, const std::vector<std::uint8_t>& blocks);
};

}  // namespace engine
