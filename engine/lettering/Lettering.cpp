/*
 * Draws one line of text into an RGBA picture with straight alpha, over a stretched background if
 * one is given. Draw opens the style's fonts through a process-wide store, has HarfBuzz shape the
 * text into glyphs placed along a pen line, and gathers their outlines into one cairo path,
 * straight or bent along an arc. That path is stroked and filled, and cairo's premultiplied pixels
 * are converted back. The store does no locking itself, so IsFont and Draw hold its mutex around
 * every use of it and of the shared faces, whose size changes while drawing.
 */
#include "engine/lettering/Lettering.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cairo face uses the FreeType face without owning it, so it has to be destroyed first.
struct OpenFont {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

// The fonts stay open for the process: cairo keeps using a face after the draw that made it.
class FontStore {
public:
    static FontStore& Get() {
        static FontStore store;
        return store;
    }
    // FreeType faces and the maps are shared by every client of the process: one drawing at a time.
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    // Call with Lock() held. Returns null when the file cannot be opened as a font; such a failure
    // is not remembered, so the next call tries the file again.
    const OpenFont* Open(const std::string& path) {
        auto it = m_fonts.find(path);
        if (it != m_fonts.end()) return &it->second;
        if (!m_library && FT_Init_FreeType(&m_library) != 0) throw Lettering::FontMissing("FreeType cannot start");
        OpenFont font;
        if (FT_New_Face(m_library, path.c_str(), 0, &font.face) != 0) return nullptr;
        font.cairoFace = cairo_ft_font_face_create_for_ft_face(font.face, 0);
        // Map nodes do not move, so pointers handed out earlier stay valid as more fonts are
        // added.
        return &m_fonts.emplace(path, font).first->second;
    }

private:
    FontStore() = default;
    ~FontStore() {
        // Order matters: each cairo face before the FreeType face under it, and the library after
        // all faces.
        for (auto& [path, font] : m_fonts) {
            cairo_font_face_destroy(font.cairoFace);
            FT_Done_Face(font.face);
        }
        if (m_library) FT_Done_FreeType(m_library);
    }
    FT_Library m_library = nullptr;
    std::map<std::string, OpenFont> m_fonts;
};

// The font is a position in the list given to Shape, and the index is a glyph number within that
// font, not a character code.
struct PlacedGlyph {
    std::size_t font;
    unsigned index;
    double x;        // pen position from the start of the line
    double yOffset;  // up
    double advance;
};

double Clamp01(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }

void SetPixelSize(FT_Face face, float size) {
    // FreeType takes the size in 64ths of a point, and at 72 dpi a point is a pixel: size 24
    // becomes 1536 and gives 24 pixels.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0f)), 72, 72);
}

// Shapes the text run by run, each run being the characters that take the same font.
std::vector<PlacedGlyph> Shape(const std::u32string& text, const std::vector<const OpenFont*>& fonts,
                               const LetteringStyle& style, double& width) {
    std::vector<PlacedGlyph> glyphs;
    double pen = 0.0;
    std::size_t at = 0;
    // The first font in the style's order that has the character wins. The list's size as a result
    // means that none has it; such a run is skipped below and takes no room on the line.
    auto fontOf = [&](char32_t c) -> std::size_t {
        for (std::size_t f = 0; f < fonts.size(); ++f) {
            if (FT_Get_Char_Index(fonts[f]->face, c) != 0) return f;
        }
        return fonts.size();
    };
    while (at < text.size()) {
        const std::size_t font = fontOf(text[at]);
        std::size_t end = at + 1;
        while (end < text.size() && fontOf(text[end]) == font) ++end;
        if (font < fonts.size()) {
            FT_Face face = fonts[font]->face;
            SetPixelSize(face, style.size);
            hb_font_t* hbFont = hb_ft_font_create_referenced(face);
            hb_buffer_t* buffer = hb_buffer_create();
            // The whole text is passed with the run marked inside it, so HarfBuzz sees the
            // neighbouring characters, which matters for joining scripts.
            hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                                static_cast<unsigned>(at), static_cast<int>(end - at));
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(hbFont, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            for (unsigned i = 0; i < count; ++i) {
                // HarfBuzz positions are in 64ths of a pixel here: 640 is an advance of 10. After
                // shaping, the codepoint field holds the glyph number.
                const double advance = pos[i].x_advance / 64.0;
                glyphs.push_back({font, info[i].codepoint, pen + pos[i].x_offset / 64.0, pos[i].y_offset / 64.0, advance});
                pen += advance;
                // Glyphs of one cluster, such as a letter and its mark, belong together, so
                // spacing is added only after the cluster's last glyph.
                const bool clusterEnds = i + 1 == count || info[i + 1].cluster != info[i].cluster;
                if (clusterEnds) pen += style.letterSpacing;
            }
            hb_buffer_destroy(buffer);
            hb_font_destroy(hbFont);
        }
        at = end;
    }
    // Takes back the spacing after the last cluster. Three glyphs of advance 10 with spacing 2
    // leave the pen at 36, and the width is 34.
    if (!glyphs.empty()) pen -= style.letterSpacing;
    width = std::max(0.0, pen);
    return glyphs;
}

std::vector<std::uint8_t> ToPremultipliedArgb(const std::vector<std::uint8_t>& rgba, int width, int height, int stride) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* s = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const std::uint32_t a = s[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100. The pixel is copied as a
            // native 32-bit word because that is how cairo defines ARGB32, whatever the byte
            // order.
            const std::uint32_t r = (s[0] * a + 127) / 255, g = (s[1] * a + 127) / 255, b = (s[2] * a + 127) / 255;
            const std::uint32_t pixel = (a << 24) | (r << 16) | (g << 8) | b;
            std::copy_n(reinterpret_cast<const std::uint8_t*>(&pixel), 4, &out[static_cast<std::size_t>(y) * stride + x * 4]);
        }
    }
    return out;
}

}  // namespace

bool Lettering::IsFont(const std::string& path) {
    // The mutex is not recursive, so the caller must not hold it already. A font that opens here
    // stays open for later draws.
    const std::lock_guard<std::mutex> guard(FontStore::Lock());
    try {
        return FontStore::Get().Open(path) != nullptr;
    } catch (const FontMissing&) {
        return false;
    }
}

std::vector<std::uint8_t> Lettering::Draw(std::string_view text, const LetteringStyle& style, int width, int height,
                                          const std::vector<std::uint8_t>& background, int backgroundWidth,
                                          int backgroundHeight) {
    if (width < 1 || height < 1) throw std::invalid_argument("lettering: picture size below 1");
    // The conversion below indexes by width and height alone, so a size mismatch would read out of
    // bounds. An empty background is allowed and leaves the picture transparent behind the text.
    if (!background.empty() &&
        (backgroundWidth < 1 || backgroundHeight < 1 ||
         background.size() != static_cast<std::size_t>(backgroundWidth) * backgroundHeight * 4)) {
        throw std::invalid_argument("lettering: background bytes do not match its size");
    }
    const std::lock_guard<std::mutex> guard(FontStore::Lock());
    std::vector<const OpenFont*> fonts;
    for (const std::string& path : style.fonts) {
        const OpenFont* font = FontStore::Get().Open(path);
        // One listed font that fails to open stops the drawing, even if the others cover the text.
        if (!font) throw FontMissing("font file '" + path + "' cannot be opened");
        fonts.push_back(font);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> crGuard(cr, cairo_destroy);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surfaceGuard(surface, cairo_surface_destroy);

    if (!background.empty()) {
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, backgroundWidth);
        std::vector<std::uint8_t> argb = ToPremultipliedArgb(background, backgroundWidth, backgroundHeight, stride);
        // The surface uses the bytes of argb without copying them, so argb must outlive it. The
        // restore below drops the context's hold on it as source, and the destroy gives up the
        // last reference.
        cairo_surface_t* bg = cairo_image_surface_create_for_data(argb.data(), CAIRO_FORMAT_ARGB32, backgroundWidth,
                                                                  backgroundHeight, stride);
        cairo_save(cr);
        cairo_scale(cr, static_cast<double>(width) / backgroundWidth, static_cast<double>(height) / backgroundHeight);
        cairo_set_source_surface(cr, bg, 0, 0);
        // Repeats the edge pixels outwards, so scaling does not blend the borders with
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(bg);
    }

    const std::u32string line = Utf8ToUtf32(text);
    double lineWidth = 0.0;
    std::vector<PlacedGlyph> glyphs = fonts.empty() ? std::vector<PlacedGlyph>{} : Shape(line, fonts, style, lineWidth);
    if (!glyphs.empty()) {
        // The first font's ascender and descender centre the line vertically.
        FT_Face primary = fonts[0]->face;
        // The face is shared and may still have the size of another draw, or none if no run used
        // this font, so it is set before the metrics are read.
        SetPixelSize(primary, style.size);
        const double ascender = primary->size->metrics.ascender / 64.0;
        // FreeType gives the descender as a negative number. With an ascender of 18 and a
        // descender of 6 the baseline lies 6 below the centre, so the line spans -12 to 12.
        const double descender = -primary->size->metrics.descender / 64.0;
        const double baseline = (ascender - descender) / 2.0;

        // The origin moves to the picture's centre. Cairo's y axis points down, so a positive yPos
        // raises the text and a positive rotation turns it counter-clockwise.
        cairo_translate(cr, width / 2.0, height / 2.0 - style.yPos);
        cairo_rotate(cr, -style.rotation * kPi / 180.0);
        cairo_set_font_size(cr, style.size);
        const double arc = style.curved ? style.curvature * kPi / 180.0 : 0.0;
        const double radius = (arc != 0.0 && lineWidth > 0.0) ? (lineWidth / 2.0) / arc : 0.0;
        for (const PlacedGlyph& g : glyphs) {
            cairo_set_font_face(cr, fonts[g.font]->cairoFace);
            cairo_set_font_size(cr, style.size);
            cairo_glyph_t glyph{g.index, 0.0, 0.0};
            if (radius != 0.0) {
                // Each glyph is placed by its middle, measured from the middle of the line, and
                // turned about that point to follow the arc.
                const double centre = g.x + g.advance / 2.0 - lineWidth / 2.0;
                const double theta = centre / radius;
                cairo_save(cr);
                cairo_translate(cr, radius * std::sin(theta), radius * (1.0 - std::cos(theta)));
                cairo_rotate(cr, theta);
                glyph.x = -g.advance / 2.0;
                glyph.y = baseline - g.yOffset;
                // Appends to the current path, which keeps its place when the transform is
                // restored. All glyphs thus form one path, and no glyph's outline is painted over
                // its neighbour's fill.
                cairo_glyph_path(cr, &glyph, 1);
                cairo_restore(cr);
            } else {
                glyph.x = g.x - lineWidth / 2.0;
                glyph.y = baseline - g.yOffset;
                cairo_glyph_path(cr, &glyph, 1);
            }
        }
        if (style.outline && style.outlineWidth > 0.0f) {
            cairo_set_source_rgba(cr, Clamp01(style.outlineColor.r), Clamp01(style.outlineColor.g),
                                  Clamp01(style.outlineColor.b), Clamp01(style.outlineColor.a));
            // A stroke lies half inside the shape, where the fill covers it, so the width is
            // doubled: 2 is drawn as 4 and 2 remain outside.
            cairo_set_line_width(cr, style.outlineWidth * 2.0);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_set_source_rgba(cr, Clamp01(style.color.r), Clamp01(style.color.g), Clamp01(style.color.b),
                              Clamp01(style.color.a));
        cairo_fill(cr);
    }
    // Cairo requires this before its pixel memory is read directly.
    cairo_surface_flush(surface);

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::copy_n(data + static_cast<std::size_t>(y) * stride + x * 4, 4, reinterpret_cast<std::uint8_t*>(&pixel));
            const std::uint32_t a = pixel >> 24;
            std::uint8_t* d = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            auto straight = [a](std::uint32_t c) -> std::uint8_t {
                // Undoes the premultiplication with rounding, so low bits can be lost: 200 at
                // alpha 128 was stored as 100 and comes back as 199. Alpha 0 would divide by zero
                // and gives 0.
                return a == 0 ? 0 : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            d[0] = straight((pixel >> 16) & 0xFF);
            d[1] = straight((pixel >> 8) & 0xFF);
            d[2] = straight(pixel & 0xFF);
            d[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

}  // namespace engine
