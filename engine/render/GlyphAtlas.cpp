/*
 * Rasterises glyphs on demand, caches them by character and pixel size, and packs them in rows
 * into one picture. Layout asks Find for each character; Find picks a face, renders the glyph and
 * copies it in at the packing pen. When the picture is full, Clear drops everything, so texture
 * coordinates from earlier Layout calls no longer hold. The version rises with every change to the
 * picture, which tells a holder of a copy to refresh it.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

const char* const GlyphAtlas::kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const GlyphAtlas::kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

namespace {
// Empty pixels left to the right of each glyph and between rows, so that neighbours never touch.
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(const std::vector<std::string>& fonts) : m_pixels(static_cast<std::size_t>(kSize) * kSize, 0) {
    if (fonts.empty()) throw FontMissing("no font is given for the lettering");
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FontMissing("the font library cannot start");
    m_library = library;
    for (const std::string& path : fonts) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            // The destructor does not run when a constructor throws, so the faces opened so far
            // are closed here, before the library that owns them.
            for (void* open : m_faces) FT_Done_Face(static_cast<FT_Face>(open));
            m_faces.clear();
            FT_Done_FreeType(library);
            m_library = nullptr;
            throw FontMissing("the font " + path + " is missing or unreadable");
        }
        m_faces.push_back(face);
    }
}

GlyphAtlas::~GlyphAtlas() {
    for (void* face : m_faces) FT_Done_Face(static_cast<FT_Face>(face));
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

void GlyphAtlas::SetSize(void* face, int pixelSize) {
    // Width 0 means the same as the height. The size stays set on the face, which all pixel sizes
    // share, so it must be set again before each glyph load or metrics read.
    FT_Set_Pixel_Sizes(static_cast<FT_Face>(face), 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
}

void* GlyphAtlas::FaceFor(char32_t c, unsigned& index) {
    for (void* face : m_faces) {
        // Index 0 is the font's missing glyph, so the search moves on to the next font.
        index = FT_Get_Char_Index(static_cast<FT_Face>(face), c);
        if (index != 0) return face;
    }
    return nullptr;
}

void GlyphAtlas::Clear() {
    std::fill(m_pixels.begin(), m_pixels.end(), 0);
    m_glyphs.clear();
    m_penX = m_penY = m_rowHeight = 0;
    ++m_version;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t c, int pixelSize) {
    const auto key = std::make_pair(c, pixelSize);
    // Map entries do not move on insertion, so the returned pointer holds until the next Clear.
    if (auto found = m_glyphs.find(key); found != m_glyphs.end()) return &found->second;
    unsigned index = 0;
    void* handle = FaceFor(c, index);
    if (!handle) return nullptr;
    auto face = static_cast<FT_Face>(handle);
    SetSize(face, pixelSize);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A glyph that would not fit even an empty picture is refused before it can cause a pointless
    // Clear; the largest side is 1023.
    if (w + kPadding > kSize || h + kPadding > kSize) return nullptr;
    // With the pen at 1000, a glyph 30 wide needs 1031 of 1024 pixels, so a new row starts below
    // the tallest glyph of this one.
    if (m_penX + w + kPadding > kSize) {
        m_penX = 0;
        m_penY += m_rowHeight + kPadding;
        m_rowHeight = 0;
    }
    // Clear puts the pen back at the top left. The rendered bitmap belongs to the face, not the
    // atlas, so it survives and is packed first.
    if (m_penY + h + kPadding > kSize) Clear();
    // FreeType gives the advance in 64ths of a pixel: 640 is 10 pixels.
    Glyph g{face->glyph->bitmap_left, face->glyph->bitmap_top, w, h,
            static_cast<float>(face->glyph->advance.x) / 64.0f, m_penX, m_penY};
    // Copied row by row because a bitmap row may be longer in memory (`pitch`) than the glyph is
    // wide.
    for (int row = 0; row < h; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, w,
                    m_pixels.begin() + static_cast<std::ptrdiff_t>((m_penY + row) * kSize + m_penX));
    m_penX += w + kPadding;
    m_rowHeight = std::max(m_rowHeight, h);
    ++m_version;
    return &m_glyphs.emplace(key, g).first->second;
}

std::vector<GlyphAtlas::Quad> GlyphAtlas::Layout(const std::u32string& line, int pixelSize, float* width) {
    // Glyphs found before a restart of the atlas would point at cleared pixels: lay out again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<Quad> quads;
        float pen = 0.0f;
        bool restarted = false;
        for (std::size_t at = 0; at < line.size(); ++at) {
            const char32_t c = line[at];
            const int before = static_cast<int>(m_glyphs.size());
            const Glyph* g = Find(c, pixelSize);
            // Find adds at most one glyph, so a count that has dropped, say from 300 to 1, means
            // it cleared the atlas.
            if (static_cast<int>(m_glyphs.size()) < before) restarted = true;
            if (!g) continue;
            // A blank such as a space gets no quad but still advances the pen.
            if (g->width > 0 && g->height > 0) {
                const float s = 1.0f / static_cast<float>(kSize);
                // The atlas counts rows downwards while y goes up, so the lower edge y0 takes the
                // larger v. With top 18 and height 20, the box runs from y -2 to 18.
                quads.push_back({pen + static_cast<float>(g->left), static_cast<float>(g->top - g->height),
                                 pen + static_cast<float>(g->left + g->width), static_cast<float>(g->top),
                                 static_cast<float>(g->atlasX) * s, static_cast<float>(g->atlasY + g->height) * s,
                                 static_cast<float>(g->atlasX + g->width) * s, static_cast<float>(g->atlasY) * s, at});
            }
            pen += g->advance;
        }
        // The second attempt is returned whether or not it restarted, which bounds the loop.
        if (!restarted || attempt == 1) {
            if (width) *width = pen;
            return quads;
        }
    }
    return {};
}

float GlyphAtlas::Ascender(int pixelSize) {
    // The constructor refuses an empty font list, so there is a first face.
    auto face = static_cast<FT_Face>(m_faces.front());
    SetSize(face, pixelSize);
    return static_cast<float>(face->size->metrics.ascender) / 64.0f;
}

float GlyphAtlas::LineHeight(int pixelSize) {
    auto face = static_cast<FT_Face>(m_faces.front());
    SetSize(face, pixelSize);
    return static_cast<float>(face->size->metrics.height) / 64.0f;
}

}  // namespace engine
