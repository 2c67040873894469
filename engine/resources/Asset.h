#pragma once
// Assets: what the built-in resources and the asset bundles hand out. An asset is made from the
// bytes of a file (or a bundle blob) by the factory registered for its type, which is the file's
// extension (".txt", ".png", ...). Assets are shared (std::shared_ptr); Clone gives a new copy that
// its caller owns.
//
// Types known from the start:
//   TextAsset  ".txt" ".bytes" ".json" ".csv" ".xml" ".yaml"   the bytes, and the text they hold
//   Texture2D  ".png"                                          size from the PNG header, bytes kept
//   AudioClip  ".wav"                                          rate, channels, length (engine/audio)
//   TemplateAsset ".template"                                  an object tree, JSON (TemplateAsset.h)
//   SpriteAtlas ".sprites"                                     named sprites of an atlas (SpriteAtlas.h)
// Other facilities may register more with AssetTypes::Register.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

// Bytes that do not make the asset they claim to be (a cut PNG header, a broken template).
class AssetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Asset {
public:
    explicit Asset(std::string name) : m_name(std::move(name)) {}
    virtual ~Asset() = default;

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    // A new, independent copy (live, also when this one was destroyed).
    virtual std::shared_ptr<Asset> Clone() const = 0;

    // Destroying an asset (a texture or clip that its owner throws away) marks it gone for every
    // holder: alive() reads false from then on, and code that keeps assets treats it as none.
    void Destroy() { m_destroyed = true; }
    bool alive() const { return !m_destroyed; }

    // Kept out of saved scenes (a window's editor reads it; nothing is saved headless). A copy starts
    // without the mark.
    bool dontSave() const { return m_dontSave; }
    void dontSave(bool value) { m_dontSave = value; }

protected:
    Asset(const Asset& other) : m_name(other.m_name) {}
    Asset& operator=(const Asset& other) {
        m_name = other.m_name;
        return *this;
    }

private:
    std::string m_name;
    bool m_destroyed = false;
    bool m_dontSave = false;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(std::move(name)), m_bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
    TextAsset(std::string name, std::string_view text)
        : Asset(std::move(name)), m_bytes(std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end())) {}

    const std::vector<std::uint8_t>& bytes() const { return *m_bytes; }
    // The bytes themselves, for a reader that keeps them without copying them.
    const std::shared_ptr<const std::vector<std::uint8_t>>& sharedBytes() const { return m_bytes; }
    // The bytes as UTF-8 text; a UTF-8 byte-order mark is dropped.
    std::string text() const;
    // The bytes never change, so copies share them.
    std::shared_ptr<Asset> Clone() const override { return std::make_shared<TextAsset>(*this); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
};

// How a texture is sampled between and beyond its pixels.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Asset {
public:
    Texture(std::string name, int width, int height) : Asset(std::move(name)), m_width(width), m_height(height) {}
    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void wrapMode(TextureWrapMode value) { m_wrapMode = value; }
    // How the texture is sampled between texels and between its sizes when drawn.
    FilterMode filterMode() const { return m_filterMode; }
    void filterMode(FilterMode value) { m_filterMode = value; }

protected:
    void size(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    int m_width;
    int m_height;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    FilterMode m_filterMode = FilterMode::Bilinear;
};

// The layouts of a texture's pixels: 8 bits a channel in the byte order of the name, or DXT5 (BC3),
// 16 bytes for every block of 4 x 4 pixels, the alpha block before the colour block.
enum class TextureFormat { ARGB32, RGBA32, DXT5 };

// A 2D image. A texture loaded from a file keeps its encoded bytes (PNG) and no pixels: they are
// decoded when something asks for them (GetPixels32: a window's renderer uploading the picture, a
// check), so a picture nothing draws costs its file's bytes only. A texture made with a size and format holds its
// pixels, which are what a window's renderer draws (headless there is no device copy: Apply has nothing to bring
// up to date). Pixels are kept rows from the top, as in RenderTexture; ReadPixels takes its rectangle
// and destination in pixels from the bottom left, as screen positions are given.
//
//     auto picture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::ARGB32, false);
//     engine::RenderTexture::active(&target);
//     picture->ReadPixels(engine::Rect(0, 0, w, h), 0, 0);
//     picture->Apply();
//     picture->Compress(true);          // now DXT5: GetRawTextureData() holds the blocks
class Texture2D : public Texture {
public:
    Texture2D(std::string name, int width, int height) : Texture(std::move(name), width, height) {}
    // A texture of that size in ARGB32 or RGBA32, every pixel transparent black. A size below 1 or a
    // compressed format throws std::invalid_argument; a mip chain throws std::logic_error (mip levels
    // are not built: only single-level textures are made).
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    // From PNG bytes, its size read from the header: AssetFormatError when they do not start as a
    // PNG, or when the picture is larger than kMaxDecodedSide on a side (a header may claim any
    // size). The image data is decoded by GetPixels32, which gives the AssetFormatError of bytes
    // that do not decode.
    static constexpr int kMaxDecodedSide = 8192;
    static std::shared_ptr<Texture2D> FromPng(std::string name, std::vector<std::uint8_t> bytes);

    // The file's bytes (none for a texture made with a size); copies share them.
    const std::vector<std::uint8_t>& encoded() const { return *m_encoded; }
    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Texture2D>(*this); }

    TextureFormat format() const { return m_format; }
    int mipmapCount() const { return 1; }

    // Copies the pixels of `source` (in pixels from the bottom left) out of the active render texture
    // (RenderTexture::active) to the texture, its bottom left corner at (destX, destY); what falls
    // outside either texture is left out. std::logic_error when no render texture is active (headless
    // the screen holds no picture), when the texture was loaded from a file, or when it is compressed.
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply() {}
    // Compresses the pixels into DXT5 blocks, the format becoming DXT5; highQuality fits each block's
    // two colours along the block's main colour axis and keeps them when they match the pixels
    // better than the block's colour box corners. A compressed texture stays as it is; one loaded from
    // a file throws std::logic_error.
    void Compress(bool highQuality);

    // The pixels as 8-bit RGBA, rows from the top (compressed blocks decoded; a texture loaded from
    // a file decodes its bytes on each call, AssetFormatError naming the texture when they do not
    // decode to a picture of its size).
    std::vector<std::uint8_t> GetPixels32() const;
    // The pixels as a device takes them: in the byte order of the format, or the DXT5 blocks (rows of
    // blocks from the top). A texture loaded from a file holds none (GetPixels32 decodes them).
    const std::vector<std::uint8_t>& GetRawTextureData() const { return m_data; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> m_encoded = NoBytes();
    static const std::shared_ptr<const std::vector<std::uint8_t>>& NoBytes();
    bool m_fromFile = false;
    TextureFormat m_format = TextureFormat::RGBA32;
    std::vector<std::uint8_t> m_data;
};

class AssetTypes {
public:
    // Makes the asset of one type from its name (without extension) and bytes; may throw
    // AssetFormatError.
    using Factory = std::function<std::shared_ptr<Asset>(const std::string& name, std::vector<std::uint8_t> bytes)>;

    // Registers (or replaces) the factory of an extension such as ".template". Lower case, with the dot.
    static void Register(const std::string& extension, Factory factory);
    static bool IsKnown(std::string_view extension);
    // Extensions in the order a name is looked for (built-in first, then registered ones by name):
    // the list as it stands, which a later Register does not change (it makes a new one).
    static std::shared_ptr<const std::vector<std::string>> Extensions();
    // The asset of that extension; AssetFormatError for an unknown extension or bad bytes.
    static std::shared_ptr<Asset> Make(std::string_view extension, const std::string& name,
                                       std::vector<std::uint8_t> bytes);
};

// Names of assets are relative paths with "/" between folders ("TBL/SIRuleDefineTBL"). A name is
// safe when it cannot leave the folder it is looked up in: not empty, not absolute, no "\\", no
// ':', no control character, and no empty, "." or ".." piece.
bool IsSafeRelativePath(std::string_view name);
// A safe relative path of one piece: a file name that stays in the folder it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
