#pragma once
// GlyphAtlas: the window's lettering. Glyphs are rasterised with FreeType from Debian's fonts, DejaVu
// Sans for Latin and NanumGothic for Hangul and everything DejaVu lacks (a character neither font has
// is skipped), and packed in rows into one 8-bit coverage picture that the scene drawer uploads as a
// texture. A full atlas starts over (the glyphs of the text being laid out are packed again).
//
//     engine::GlyphAtlas atlas;                       // throws FontMissing when a font file is absent
//     engine::GlyphAtlas other({"/path/a.ttf"});      // other font files, tried in order per character
//     auto quads = atlas.Layout(U"홈런 Home run", 24);  // pen from (0, 0), baseline at y = 0, y up
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    class FontMissing : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int kSize = 1024;
    static const char* const kLatinFont;
    static const char* const kHangulFont;

    // One glyph placed: its box in pixels relative to the pen origin (y up) and in the atlas (0..1),
    // and the place in the line of the character it shows.
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        std::size_t index;
    };

    // Debian's fonts: kLatinFont, then kHangulFont.
    static std::vector<std::string> DefaultFonts() { return {kLatinFont, kHangulFont}; }

    // The fonts, each tried in turn for a character; the first gives the line metrics. Throws
    // FontMissing naming the file when one is absent or unreadable, or when none is given.
    explicit GlyphAtlas(const std::vector<std::string>& fonts = DefaultFonts());
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyphs of one line at the pixel size, and the line's advance width in `width`.
    std::vector<Quad> Layout(const std::u32string& line, int pixelSize, float* width = nullptr);
    // The distance from the baseline to the top of the tallest letters, and the line height.
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);

    // The coverage picture, kSize x kSize bytes, rows from the top; `version` changes with it.
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    int version() const { return m_version; }

private:
    struct Glyph {
        int left, top, width, height;  // bitmap placement against the pen (top: above the baseline)
        float advance;
        int atlasX, atlasY;
    };
    const Glyph* Find(char32_t c, int pixelSize);
    void* FaceFor(char32_t c, unsigned& index);
    void SetSize(void* face, int pixelSize);
    void Clear();

    void* m_library = nullptr;
    std::vector<void*> m_faces;
    std::map<std::pair<char32_t, int>, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_pixels;
    int m_penX = 0, m_penY = 0, m_rowHeight = 0;
    int m_version = 0;
};

}  // namespace engine
