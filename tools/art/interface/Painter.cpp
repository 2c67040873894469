/*
 * Builds vector shapes and text on a cairo image surface and hands the finished pixels out as
 * straight-alpha RGBA or as PNG. The path helpers only add to the context's current path. Fill,
 * Line and, unless told to keep the path, StrokeWith use it up, while FillShaded leaves it in
 * place so that a rim can follow. All methods share one cairo context, so even the const ones
 * change its path, source, line width and font size. A Region moves and clips that same context
 * until it is destroyed.
 */
#include "tools/art/interface/Painter.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <memory>
#include <cmath>
#include <stdexcept>

#include "engine/render/ImageConversion.h"

namespace ballpark::art {

namespace {

// The FreeType library and face behind a cairo font face, freed when cairo lets go of the face (its
// glyph caches may outlive the Font that made it).
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// The face goes before the library, because a face belongs to the library that opened it. This
// runs as cairo's callback, and directly when the hand-over to cairo fails.
void ReleaseFreeTypeFace(void* data) {
    auto* ft = static_cast<FreeTypeFace*>(data);
    FT_Done_Face(ft->face);
    FT_Done_FreeType(ft->library);
    delete ft;
}

// cairo tells user data apart by the address of the key, so the contents do not matter but there
// must be just this one object.
const cairo_user_data_key_t kFreeTypeFaceKey{};

}  // namespace

Font::Font(const std::string& path) {
    // The unique_ptr frees only the struct, not the FreeType handles in it, so the failure paths
    // below close those themselves.
    auto ft = std::make_unique<FreeTypeFace>();
    if (FT_Init_FreeType(&ft->library) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(ft->library, path.c_str(), 0, &ft->face) != 0) {
        FT_Done_FreeType(ft->library);
        throw std::runtime_error("the font '" + path + "' cannot be read");
    }
    m_face = cairo_ft_font_face_create_for_ft_face(ft->face, 0);
    // From here the FreeType face lives as long as cairo's font face. If the call fails the
    // callback is not registered, so the cairo face is dropped first and the FreeType part is
    // released by hand.
    if (cairo_font_face_set_user_data(m_face, &kFreeTypeFaceKey, ft.get(), ReleaseFreeTypeFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(m_face);
        ReleaseFreeTypeFace(ft.release());
        throw std::runtime_error("cairo does not take the font '" + path + "'");
    }
    // cairo's callback deletes the struct from now on; keeping it in the unique_ptr would free it
    // twice.
    ft.release();
}

// This drops one reference only; ReleaseFreeTypeFace runs when the last holder, such as a
// Painter's context, lets go.
Font::~Font() { cairo_font_face_destroy(m_face); }

Painter::Painter(int width, int height, const Font& font) : m_width(width), m_height(height) {
    // Checked before anything is created, since the destructor does not run when a constructor
    // throws.
    if (width < 1 || height < 1) throw std::invalid_argument("a picture needs a size");
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_cr = cairo_create(m_surface);
    cairo_set_font_face(m_cr, font.face());
    // The same glyph outlines on every machine: no hinting, grey antialiasing.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Unrounded metrics also let a text's width grow in step with its size, which FitLabel counts
    // on when it scales by a plain ratio.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

// The clip is set in the outer coordinates and the origin moves afterwards: a Region at (100, 40)
// makes (0, 0) mean pixel (100, 40). The current path must be empty here, as leftovers would join
// the rectangle and widen the clip. Regions may nest, each clip cutting the one outside it, and
// must end in reverse order.
Painter::Region::Region(const Painter& p, int x, int y, int w, int h) : m_painter(p) {
    cairo_save(p.m_cr);
    cairo_rectangle(p.m_cr, x, y, w, h);
    cairo_clip(p.m_cr);
    cairo_translate(p.m_cr, x, y);
    cairo_new_path(p.m_cr);
}

Painter::Region::~Region() { cairo_restore(m_painter.m_cr); }

void Painter::RoundedRect(double x, double y, double w, double h, double radius) const {
    // The radius is capped at half the shorter side so the corner arcs cannot overlap: a 20 by 10
    // box asked for radius 8 gets 5, which gives it round ends.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Painter::Circle(double cx, double cy, double r) const {
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(m_cr);
}

void Painter::Polygon(const std::vector<double>& xy) const {
    // Values are read as x, y pairs; a last value without a partner is ignored, and an empty list
    // adds no points.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(m_cr, xy[i], xy[i + 1]);
        else
            cairo_line_to(m_cr, xy[i], xy[i + 1]);
    }
    cairo_close_path(m_cr);
}

void Painter::SetColour(Rgb c, double alpha) const { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, alpha); }

// y0 and y1 are in current coordinates; beyond them the end colours simply continue. The path
// stays, so the caller has to stroke, fill or clear it before starting another shape.
void Painter::FillShaded(Rgb c, double y0, double y1, double alpha) const {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = c.Shade(0.25), bottom = c.Shade(-0.2);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(m_cr, gradient);
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::StrokeWith(Rgb c, double width, bool keepPath) const {
    SetColour(c);
    cairo_set_line_width(m_cr, width);
    if (keepPath)
        cairo_stroke_preserve(m_cr);
    else
        cairo_stroke(m_cr);
}

void Painter::Fill(Rgb c, double alpha) const {
    SetColour(c, alpha);
    cairo_fill(m_cr);
}

void Painter::Line(double x0, double y0, double x1, double y1, Rgb c, double width) const {
    cairo_move_to(m_cr, x0, y0);
    cairo_line_to(m_cr, x1, y1);
    StrokeWith(c, width);
}

void Painter::Plate(double x, double y, double w, double h, Rgb face, double radius) const {
    const double side = std::min(w, h);
    const double line = std::max(1.0, side * stroke::kOutline);
    const double r = radius >= 0 ? radius : side * stroke::kCorner;
    // A stroke lies half on each side of its path, so moving the path in by half the line keeps
    // the whole rim inside the box. A negative radius picks the default corner, a share of the
    // shorter side.
    const double in = line / 2;
    RoundedRect(x + in, y + in, w - line, h - line, r);
    FillShaded(face, y, y + h);
    StrokeWith(palette::kInk, line);
    // The gloss: a light band over the upper part of the face.
    RoundedRect(x + line * 1.5, y + line * 1.5, w - line * 3, (h - line * 3) * 0.42, std::max(0.0, r - line));
    SetColour(palette::kPaper, 0.22);
    cairo_fill(m_cr);
}

void Painter::Disc(double cx, double cy, double r, Rgb face) const {
    const double line = std::max(1.0, r * 2 * stroke::kOutline);
    // The path is half a line short of r, so the rim's outer edge lands on r exactly.
    Circle(cx, cy, r - line / 2);
    FillShaded(face, cy - r, cy + r);
    StrokeWith(palette::kInk, line);
}

void Painter::Label(const std::string& text, double cx, double cy, double size, Rgb fill, Rgb outline,
                    double outlineWidth) const {
    cairo_set_font_size(m_cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(m_cr, text.c_str(), &ext);
    // Centred on the ink of the glyphs, so digits sit in the middle of their cell.
    cairo_move_to(m_cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
    cairo_text_path(m_cr, text.c_str());
    // A negative width means 12% of the size, at least 1; zero means no outline. The stroke is
    // twice the line because the fill then covers its inner half: size 40 gives a line of 4.8, a
    // stroke of 9.6 and 4.8 left showing outside the glyph.
    const double line = outlineWidth >= 0 ? outlineWidth : std::max(1.0, size * 0.12);
    if (line > 0) StrokeWith(outline, line * 2, true);
    SetColour(fill);
    cairo_fill(m_cr);
}

void Painter::FitLabel(const std::string& text, double cx, double cy, double size, double maxWidth, Rgb fill,
                       Rgb outline) const {
    cairo_set_font_size(m_cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(m_cr, text.c_str(), &ext);
    // The size shrinks by the ratio of the widths: text 96 wide at size 36 with a limit of 64 gets
    // size 24. The outline is not measured, so it may reach past maxWidth. Text that fits is never
    // enlarged.
    const double fitted = ext.width > maxWidth && ext.width > 0 ? size * maxWidth / ext.width : size;
    Label(text, cx, cy, fitted, fill, outline);
}

std::vector<std::uint8_t> Painter::Rgba() const {
    // Drawing may still be pending in cairo; it has to reach the memory before the bytes are read.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // cairo keeps premultiplied native-endian ARGB words.
            std::uint32_t v;
            // A row is found by the stride, which may be wider than the picture's own bytes.
            std::memcpy(&v, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = v >> 24;
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * m_width + x) * 4];
            // Divides the alpha back out, rounded to nearest: alpha 128 with stored 64 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 is answered first to avoid dividing by zero.
            auto un = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            o[0] = un((v >> 16) & 0xFF);
            o[1] = un((v >> 8) & 0xFF);
            o[2] = un(v & 0xFF);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

std::vector<std::uint8_t> Painter::Png() const { return engine::ImageConversion::EncodeToPNG(m_width, m_height, Rgba()); }

}  // namespace ballpark::art
