/*
 * Holds the working parts of text and texture assets, the table that maps a file extension to the
 * factory making its asset, and the checks on asset names. A texture is in one of two states:
 * loaded from a file, it keeps encoded bytes and no pixels; made with a size and format, it owns
 * pixels that ReadPixels and Compress change in place. GetPixels32 hides the difference by giving
 * RGBA for both. The table is shared by all threads behind one mutex, and Make runs the factory
 * after letting that mutex go.
 */
#include "engine/resources/Asset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCompression.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateAsset.h"

namespace engine {

std::string TextAsset::text() const {
    std::size_t skip = 0;
    const std::vector<std::uint8_t>& b = *m_bytes;
    // The size test comes first, so bytes shorter than the mark are not indexed past their end. A
    // file holding just the mark gives an empty string.
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) skip = 3;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end());
}

// Looks at the first 24 bytes only: 8 of signature, 4 of length, 4 of chunk name and 4 for each
// side. Damage further on shows up when GetPixels32 decodes the picture.
std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::vector<std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature, then the IHDR chunk: length (4), "IHDR" (4), width (4, big-endian), height (4).
    if (bytes.size() < 24 || !std::equal(signature, signature + 8, bytes.begin()) || bytes[12] != 'I' ||
        bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        throw AssetFormatError("Texture '" + name + "' is not a PNG image");
    // Bytes 00 00 05 00 give 5 * 256 = 1280. The cast to 32 unsigned bits comes before the shift,
    // because a byte would otherwise be promoted to int and a high one shifted into the sign bit.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    std::uint32_t w = be32(16);
    std::uint32_t h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535)
        throw AssetFormatError("Texture '" + name + "' has a bad size " + std::to_string(w) + "x" + std::to_string(h));
    if (w > static_cast<std::uint32_t>(kMaxDecodedSide) || h > static_cast<std::uint32_t>(kMaxDecodedSide))
        throw AssetFormatError("Texture '" + name + "' is " + std::to_string(w) + "x" + std::to_string(h) +
                               ", larger than a picture is decoded");
    // The name and bytes are moved from here on, after the last check that quotes or reads them.
    auto texture = std::make_shared<Texture2D>(std::move(name), static_cast<int>(w), static_cast<int>(h));
    texture->m_encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    texture->m_fromFile = true;
    return texture;
}

// One empty vector shared by the textures without a file, so encoded() can dereference its pointer
// without testing for null.
const std::shared_ptr<const std::vector<std::uint8_t>>& Texture2D::NoBytes() {
    static const std::shared_ptr<const std::vector<std::uint8_t>> none = std::make_shared<const std::vector<std::uint8_t>>();
    return none;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : Texture(std::string(), width, height) {
    // These checks stand before the allocation below: a negative side cast to std::size_t would
    // ask for an enormous buffer.
    if (width < 1 || height < 1)
        throw std::invalid_argument("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is not a picture");
    if (format != TextureFormat::ARGB32 && format != TextureFormat::RGBA32)
        throw std::invalid_argument("Texture2D: a compressed texture is made by compressing one of 8-bit channels");
    if (mipChain) throw std::logic_error("Texture2D: mip chains are not built; make the texture without one");
    m_format = format;
    // Each side is widened before multiplying, since 40000 x 40000 x 4 does not fit an int. Zero
    // bytes mean transparent black in either channel order.
    m_data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

namespace {

// The offsets of red, green, blue and alpha in a pixel of an 8-bit format.
std::array<int, 4> ChannelOffsets(TextureFormat format) {
    // Indexed by channel in RGBA order: for ARGB32, red (0) sits at byte 1 and alpha (3) at byte
    // 0.
    return format == TextureFormat::ARGB32 ? std::array<int, 4>{1, 2, 3, 0} : std::array<int, 4>{0, 1, 2, 3};
}

}  // namespace

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    if (target == nullptr)
        throw std::logic_error("Texture2D::ReadPixels: no render texture is active (headless the screen holds no picture)");
    if (m_data.empty() || m_fromFile)
        throw std::logic_error("Texture2D::ReadPixels: '" + name() + "' holds no pixels of its own");
    if (m_format == TextureFormat::DXT5) throw std::logic_error("Texture2D::ReadPixels: the texture is compressed");
    const std::vector<std::uint8_t>& from = target->pixels();
    // Floor, not a plain cast, so -0.5 becomes -1 instead of 0. A width of 2.9 copies 2 columns,
    // and a negative one copies none.
    const int sx = static_cast<int>(std::floor(source.x));
    const int sy = static_cast<int>(std::floor(source.y));
    const int columns = static_cast<int>(std::floor(source.width));
    const int rows = static_cast<int>(std::floor(source.height));
    const std::array<int, 4> to = ChannelOffsets(m_format);
    for (int j = 0; j < rows; ++j) {
        // Rows counted from the bottom in both textures.
        const int fromRow = sy + j;
        const int toRow = destY + j;
        // Clipping skips pixels without shifting the others: with destX -2, the first two source
        // columns are dropped and the third lands in column 0.
        if (fromRow < 0 || fromRow >= target->height() || toRow < 0 || toRow >= height()) continue;
        for (int i = 0; i < columns; ++i) {
            const int fromColumn = sx + i;
            const int toColumn = destX + i;
            if (fromColumn < 0 || fromColumn >= target->width() || toColumn < 0 || toColumn >= width()) continue;
            // A render texture not yet created reads as transparent black.
            const std::size_t at = (static_cast<std::size_t>(target->height() - 1 - fromRow) * target->width() + fromColumn) * 4;
            // Storage starts at the top row, so rows counted from the bottom are flipped: in a
            // texture 4 high, row 0 is stored row 3.
            const std::size_t put = (static_cast<std::size_t>(height() - 1 - toRow) * width() + toColumn) * 4;
            for (int c = 0; c < 4; ++c) m_data[put + to[c]] = from.empty() ? 0 : from[at + c];
        }
    }
}

void Texture2D::Compress(bool highQuality) {
    // Tested first, so compressing twice does nothing. A texture from a file keeps the default
    // RGBA32 and goes on to the exception below.
    if (m_format == TextureFormat::DXT5) return;
    if (m_data.empty() || m_fromFile)
        throw std::logic_error("Texture2D::Compress: '" + name() + "' holds no pixels of its own");
    // GetPixels32 reads m_format to interpret m_data, so the format may change only after the
    // encoder has its input. If the encoder throws, both members are still as they were.
    m_data = TextureCompression::EncodeDXT5(width(), height(), GetPixels32(), highQuality);
    m_format = TextureFormat::DXT5;
}

std::vector<std::uint8_t> Texture2D::GetPixels32() const {
    if (m_fromFile) {
        ImageConversion::Image image;
        // The decoded size is compared with the one from the header, since callers size their
        // buffers by width() and height(). The result is not cached: another call decodes again.
        if (!ImageConversion::DecodePNG(*m_encoded, image) || image.width != width() || image.height != height())
            throw AssetFormatError("Texture '" + name() + "' is a PNG image that does not decode");
        return std::move(image.pixels);
    }
    // A texture made from a name and a size alone has neither file nor pixels and gives an empty
    // vector.
    if (m_data.empty()) return {};
    if (m_format == TextureFormat::DXT5) return TextureCompression::DecodeDXT5(width(), height(), m_data);
    if (m_format == TextureFormat::RGBA32) return m_data;
    std::vector<std::uint8_t> rgba(m_data.size());
    const std::array<int, 4> from = ChannelOffsets(m_format);
    // An ARGB32 pixel stored as 10, 20, 30, 40 comes out as 20, 30, 40, 10.
    for (std::size_t i = 0; i < m_data.size(); i += 4)
        for (int c = 0; c < 4; ++c) rgba[i + c] = m_data[i + from[c]];
    return rgba;
}

namespace {

// The factories by extension, plus the order in which the extensions were added. The mutex guards
// both, but Add does not take it: the constructor runs before another thread can reach the object,
// and Register already holds the lock.
struct TypeRegistry {
    std::mutex mutex;
    // Replaced, never changed, when an extension is added: a list handed out stays as it was.
    std::shared_ptr<const std::vector<std::string>> order = std::make_shared<const std::vector<std::string>>();
    // std::less<> lets find take a std::string_view without building a std::string.
    std::map<std::string, AssetTypes::Factory, std::less<>> factories;

    TypeRegistry() {
        auto text = [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return std::make_shared<TextAsset>(name, std::move(bytes));
        };
        for (const char* ext : {".txt", ".bytes", ".json", ".csv", ".xml", ".yaml"}) Add(ext, text);
        Add(".png", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return Texture2D::FromPng(name, std::move(bytes));
        });
        Add(".wav", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return AudioClip::FromWav(name, std::move(bytes));
        });
        Add(".template", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return TemplateAsset::Parse(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        });
        Add(".sprites", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return SpriteAtlas::Parse(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        });
    }

    void Add(const std::string& ext, AssetTypes::Factory factory) {
        // Replacing the factory of a known extension leaves its place in the order alone; a new
        // extension goes to the end.
        if (factories.find(ext) == factories.end()) {
            auto grown = std::make_shared<std::vector<std::string>>(*order);
            grown->push_back(ext);
            order = std::move(grown);
        }
        factories[ext] = std::move(factory);
    }

    // Built on first use, so a Register call made while other static objects are being constructed
    // finds it ready. C++ makes that first construction thread-safe.
    static TypeRegistry& Instance() {
        static TypeRegistry registry;
        return registry;
    }
};

}  // namespace

void AssetTypes::Register(const std::string& extension, Factory factory) {
    // Case is not changed here and lookups compare exactly, so ".PNG" and ".png" would be two
    // separate types.
    if (extension.size() < 2 || extension[0] != '.')
        throw std::invalid_argument("AssetTypes::Register: bad extension '" + extension + "'");
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.Add(extension, std::move(factory));
}

bool AssetTypes::IsKnown(std::string_view extension) {
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.factories.find(extension) != r.factories.end();
}

std::shared_ptr<const std::vector<std::string>> AssetTypes::Extensions() {
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.order;
}

std::shared_ptr<Asset> AssetTypes::Make(std::string_view extension, const std::string& name,
                                        std::vector<std::uint8_t> bytes) {
    Factory factory;
    {
        TypeRegistry& r = TypeRegistry::Instance();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.factories.find(extension);
        if (it == r.factories.end())
            throw AssetFormatError("Asset '" + name + "' has the unknown type '" + std::string(extension) + "'");
        // Copied out so that the factory runs without the lock. A factory that calls AssetTypes
        // itself would otherwise deadlock on the mutex, which is not recursive, and a slow one
        // would hold up other threads.
        factory = it->second;
    }
    return factory(name, std::move(bytes));
}

bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // Runs one step past the end, so the last piece is checked like those closed by a slash.
    // "a/../b" fails at the second slash on the piece "..", and "a/" fails on its empty last
    // piece.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and be
            // taken for control characters.
            unsigned char c = static_cast<unsigned char>(name[i]);
            if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
            if (c != '/') continue;
        }
        std::string_view piece = name.substr(start, i - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        start = i + 1;
    }
    return true;
}

bool IsPlainFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && IsSafeRelativePath(name);
}

}  // namespace engine
