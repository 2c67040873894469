#pragma once
// Painter: one picture drawn with cairo in the look of ArtStyle.h, given out as RGBA rows from the
// top or as PNG bytes (no time stamp, so the same drawing gives the same bytes). Drawing calls take
// their box in pixels of the picture, origin at the top left; a Region narrows the picture to one
// sprite's rectangle (translated and clipped) for the time it lives.
//
//     art::Font font(art::kFontBold);
//     art::Painter p(64, 64, font);
//     p.Plate(0, 0, 64, 64, art::palette::kSky);
//     p.Label("7", 32, 32, 40, art::palette::kPaper, art::palette::kInk);
//     std::vector<std::uint8_t> png = p.Png();
#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/interface/ArtStyle.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace ballpark::art {

// A font file opened once for every picture of a run (std::runtime_error when it cannot be read).
class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    cairo_font_face_t* face() const { return m_face; }

private:
    cairo_font_face_t* m_face = nullptr;
};

class Painter {
public:
    Painter(int width, int height, const Font& font);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() const { return m_cr; }

    // Draws into the rectangle (x, y, w, h) as if it were the whole picture until destroyed.
    class Region {
    public:
        Region(const Painter& p, int x, int y, int w, int h);
        ~Region();
        Region(const Region&) = delete;
        Region& operator=(const Region&) = delete;

    private:
        const Painter& m_painter;
    };

    // Path helpers.
    void RoundedRect(double x, double y, double w, double h, double radius) const;
    void Circle(double cx, double cy, double r) const;
    void Polygon(const std::vector<double>& xy) const;
    void SetColour(Rgb c, double alpha = 1.0) const;
    // Fills the current path with a top-to-bottom gradient from the colour lightened to darkened.
    void FillShaded(Rgb c, double y0, double y1, double alpha = 1.0) const;
    void StrokeWith(Rgb c, double width, bool keepPath = false) const;
    void Fill(Rgb c, double alpha = 1.0) const;
    void Line(double x0, double y0, double x1, double y1, Rgb c, double width) const;

    // A rounded plate: shaded face, dark rim, a light gloss along its top.
    void Plate(double x, double y, double w, double h, Rgb face, double radius = -1.0) const;
    // A disc with shaded face and rim.
    void Disc(double cx, double cy, double r, Rgb face) const;
    // Text centred on (cx, cy), its height about `size` pixels, filled and outlined.
    void Label(const std::string& text, double cx, double cy, double size, Rgb fill, Rgb outline,
               double outlineWidth = -1.0) const;
    // Like Label, the size reduced until the text fits `maxWidth`.
    void FitLabel(const std::string& text, double cx, double cy, double size, double maxWidth, Rgb fill, Rgb outline) const;

    std::vector<std::uint8_t> Rgba() const;
    std::vector<std::uint8_t> Png() const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

}  // namespace ballpark::art
