/*
 * Converts between tightly packed 8-bit RGBA pixels and PNG bytes held in memory, through libpng's
 * simplified png_image interface. Each function sets up its own png_image, so calls share no
 * state.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <cstring>

namespace engine {

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(int width, int height, const std::vector<std::uint8_t>& pixels) {
    // The cast comes first so the product is worked out in size_t, not int. A 2 by 2 image must
    // bring exactly 16 bytes.
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * height * 4) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the needed length in size; the
    // second call then fills a vector of that length.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool ImageConversion::DecodePNG(const std::vector<std::uint8_t>& bytes, Image& out) {
    out = Image{};
    if (bytes.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on image.format, so the format must be chosen before this line.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace engine
