#pragma once
// ImageConversion: PNG encoding and decoding of 8-bit RGBA pixels (rows from the top) through libpng.
//
//     std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(w, h, pixels);
//     engine::ImageConversion::Image image;
//     bool ok = engine::ImageConversion::DecodePNG(png, image);
//
// EncodeToPNG gives no bytes for a size below 1 or pixels that do not match the size; DecodePNG
// returns false (and leaves the image empty) for bytes that are not a whole PNG. Any PNG colour type
// and depth decodes to 8-bit RGBA.
#include <cstdint>
#include <vector>

namespace engine {

class ImageConversion {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    static std::vector<std::uint8_t> EncodeToPNG(int width, int height, const std::vector<std::uint8_t>& pixels);
    static bool DecodePNG(const std::vector<std::uint8_t>& bytes, Image& image);
};

}  // namespace engine
