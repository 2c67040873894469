// Item icons, drawn by kind and tinted by grade, and the whole-picture pages (lobby panels, guide
// pages, detail pages); the figures they share with the atlases.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/art/interface/Shapes.h"

namespace ballpark::art {

namespace {

// Icons are square, and DrawIcon derives its positions and sizes from this one number as
// fractions, so changing it rescales the whole picture. Fractions turned into whole pixels are cut
// down, for example 0.64 * 128 = 81.92 becomes 81.
constexpr int kIconSize = 128;

// The inner ring and the dollar sign are all sized from r. The std::max floors keep their lines
// from fading out on small coins: below r = 10 the ring would be thinner than one pixel, so it
// stays at 1.
void Coin(const Painter& p, double cx, double cy, double r) {
    p.Disc(cx, cy, r, palette::kGold);
    p.Circle(cx, cy, r * 0.68);
    p.StrokeWith(palette::kGold.Shade(-0.35), std::max(1.0, r * 0.1));
    p.Label("$", cx, cy, r * 0.95, palette::kGold.Shade(0.45), palette::kGold.Shade(-0.45), std::max(0.5, r * 0.05));
}

// Five corners make the stone: two at the girdle, 0.45r above the centre, two on the flat top at
// 0.8r, and the tip r below. The outline goes on before the pale facet, which lies inside it and
// so leaves the rim dark.
void Gem(const Painter& p, double cx, double cy, double r, Rgb tint) {
    const double t = r * 0.45;
    p.Polygon({cx - r, cy - t, cx - r * 0.5, cy - r * 0.8, cx + r * 0.5, cy - r * 0.8, cx + r, cy - t, cx, cy + r});
    p.FillShaded(tint, cy - r, cy + r);
    p.StrokeWith(palette::kInk, std::max(1.0, r * 0.12));
    p.Polygon({cx - r * 0.5, cy - t, cx, cy - r * 0.8, cx + r * 0.5, cy - t, cx, cy + r * 0.6});
    p.Fill(palette::kPaper, 0.35);
}

}  // namespace

// Ten corners, 36 degrees apart, alternate between the outer radius r and the inner 0.45r. The
// first angle is -90 degrees, which is straight up because y grows downwards: k = 0 gives (cx, cy
// - r), and k = 1 lies at -54 degrees on the inner radius.
void Star(const Painter& p, double cx, double cy, double r, Rgb colour) {
    std::vector<double> xy;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 == 0 ? r : r * 0.45;
        xy.push_back(cx + rr * std::cos(a));
        xy.push_back(cy + rr * std::sin(a));
    }
    p.Polygon(xy);
    p.SetColour(colour);
    // The preserving fill leaves the path in place; a plain cairo_fill would clear it and the ink
    // rim below would have nothing to follow.
    cairo_fill_preserve(p.cr());
    p.StrokeWith(palette::kInk, std::max(1.0, r * 0.14));
}

// Each seam is part of a circle centred outside the ball, 1.25r to its side, with radius 0.85r, so
// it comes within 0.4r of the middle. The half angle of 0.9 radians ends it about 0.98r from the
// centre, just inside the rim; a wider angle would draw past the ball.
void Ball(const Painter& p, double cx, double cy, double r) {
    p.Disc(cx, cy, r, palette::kPaper);
    const double line = std::max(1.0, r * 0.1);
    for (int side : {-1, 1}) {
        // cairo_arc joins a current point to the arc's start with a straight line, so each seam
        // needs an empty path.
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), cx + side * r * 1.25, cy, r * 0.85, side < 0 ? -0.9 : M_PI - 0.9, side < 0 ? 0.9 : M_PI + 0.9);
        p.StrokeWith(palette::kBrick, line);
    }
}

// The outline's extreme points are set in by one full line width, so the rim, half of which falls
// outside the path, stays within the given box. The star count is clamped to 0..5, and zero or
// less gives a plain shield.
void Shield(const Painter& p, double x, double y, double w, double h, Rgb face, int stars) {
    cairo_t* cr = p.cr();
    const double line = std::max(1.0, std::min(w, h) * stroke::kOutline);
    cairo_new_path(cr);
    cairo_move_to(cr, x + line, y + h * 0.12);
    cairo_line_to(cr, x + w / 2, y + line);
    cairo_line_to(cr, x + w - line, y + h * 0.12);
    // Two mirrored curves, from the right shoulder down to the tip and back up to the left
    // shoulder. Change their control points in pairs (0.7 with 0.3 of the width) or the shield
    // turns lopsided.
    cairo_curve_to(cr, x + w - line, y + h * 0.6, x + w * 0.7, y + h * 0.85, x + w / 2, y + h - line);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.85, x + line, y + h * 0.6, x + line, y + h * 0.12);
    cairo_close_path(cr);
    p.FillShaded(face, y, y + h);
    p.StrokeWith(palette::kInk, line);
    const int n = std::clamp(stars, 0, 5);
    for (int k = 0; k < n; ++k) {
        // Centres the row whatever its length. Two stars sit at 0.5 -/+ 0.11 of the width, that is
        // 0.39 and 0.61. Four or five use the tighter 0.17 step and smaller stars, so five span
        // 0.16 to 0.84.
        const double sx = x + w * (0.5 + (k - (n - 1) / 2.0) * (n > 3 ? 0.17 : 0.22));
        Star(p, sx, y + h * 0.45, std::min(w, h) * (n > 3 ? 0.09 : 0.12), palette::kGold);
    }
}

// Occupied is a bit mask: bit 0 is first base, bit 1 second, bit 2 third. A value of 5 (binary
// 101) lights first and third. The figure is centred in a w by h area that starts at the origin,
// so callers open a Painter::Region and pass its size.
void BaseDiamond(const Painter& p, double w, double h, int occupied) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.44;
    p.Polygon({cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy});
    p.FillShaded(palette::kGrass, cy - r, cy + r);
    p.StrokeWith(palette::kInk, std::max(1.0, r * 0.08));
    // The corners of the dirt at 0.62r are also the centres of the bases below, so the two must
    // change together.
    p.Polygon({cx, cy - r * 0.62, cx + r * 0.62, cy, cx, cy + r * 0.62, cx - r * 0.62, cy});
    p.Fill(palette::kDirt);
    // First base on the right, second at the top, third on the left, home at the bottom.
    const double bases[4][2] = {{cx + r * 0.62, cy}, {cx, cy - r * 0.62}, {cx - r * 0.62, cy}, {cx, cy + r * 0.62}};
    for (int b = 0; b < 4; ++b) {
        const double d = r * 0.17, bx = bases[b][0], by = bases[b][1];
        p.Polygon({bx, by - d, bx + d, by, bx, by + d, bx - d, by});
        // Shift binds tighter than the bitwise and, so this tests bit b. The b < 3 check keeps
        // home plate pale even if a higher bit is set.
        p.SetColour(b < 3 && (occupied >> b & 1) ? palette::kGold : palette::kPaper);
        cairo_fill_preserve(p.cr());
        p.StrokeWith(palette::kInk, std::max(1.0, r * 0.05));
    }
}

// The point (cx, cy) is the arrow's middle, not its tail. Angle 0 points right and positive angles
// turn clockwise on the screen: 90 is down, -90 up, 180 left. At length 100 the shaft is 36 wide,
// and the head runs from x = 10 to x = 50 and is about 79 wide.
void Arrow(const Painter& p, double cx, double cy, double length, double angleDegrees, Rgb colour) {
    cairo_t* cr = p.cr();
    // The shift and turn must be undone by the cairo_restore at the end, or whatever is drawn next
    // would be moved and rotated too.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    const double l = length / 2, t = length * 0.18;
    p.Polygon({-l, -t, l * 0.2, -t, l * 0.2, -t * 2.2, l, 0, l * 0.2, t * 2.2, l * 0.2, t, -l, t});
    p.FillShaded(colour, -t * 2, t * 2);
    p.StrokeWith(palette::kInk, std::max(1.0, length * 0.06));
    cairo_restore(cr);
}

// Mood picks the colour modulo 4 and the expression modulo 6, so the pairs repeat after 12 moods;
// mood 8 has colour 0 and expression 2. Mood must not be negative, since its remainder indexes the
// colour table. Frame 0 is the face at rest.
void Face(const Painter& p, double cx, double cy, double r, int mood, int frame) {
    // The step bounces the face a little and widens its expression.
    const double bounce = (frame == 1 ? -0.06 : frame == 2 ? 0.03 : 0.0) * r;
    // Changed before anything is drawn, so the disc, eyes, mouth and cheek mark move as one. As y
    // grows downwards, frame 1 lifts the face by 0.06r and frame 2 lowers it by 0.03r.
    cy += bounce;
    static constexpr Rgb kFaces[] = {Hex(0xFFD24A), Hex(0xFFB347), Hex(0xFF8A80), Hex(0x9AD3FF)};
    p.Disc(cx, cy, r, kFaces[mood % 4]);
    const double line = std::max(1.0, r * 0.1), eye = r * 0.12, spread = r * 0.36, ey = cy - r * 0.18;
    const int kind = mood % 6;
    for (int side : {-1, 1}) {
        const double ex = cx + side * spread;
        if (kind == 2) {  // laughing: closed eyes
            cairo_new_path(p.cr());
            // With y growing downwards, the angles from pi to 2 pi trace the upper half of the
            // circle, which gives an arched lid.
            cairo_arc(p.cr(), ex, ey + eye * 0.5, eye, M_PI, 2 * M_PI);
            p.StrokeWith(palette::kInk, line);
        } else if (kind == 4) {  // cross: slanted brows
            p.Circle(ex, ey, eye * 0.8);
            p.Fill(palette::kInk);
            p.Line(ex - side * eye * 1.6, ey - eye * 2.2, ex + side * eye * 0.8, ey - eye * 1.2, palette::kInk, line);
        } else {
            p.Circle(ex, ey, eye * (kind == 3 ? 1.4 : 1.0));
            p.Fill(palette::kInk);
        }
    }
    // The mouth grows by a quarter per frame, to 1.5 times its size at frame 2. The grin and the
    // frown do not use this factor and only follow the bounce.
    const double open = 1.0 + 0.25 * frame, my = cy + r * 0.32;
    // Several mouths begin with a bare cairo_arc, which would otherwise be tied by a line to
    // whatever point the eyes left behind.
    cairo_new_path(p.cr());
    switch (kind) {
        case 0:
        case 2:  // smile
            // Angles between 0 and pi lie below the centre, so this arc's ends turn up. The frown
            // uses 1.2 pi to 1.8 pi, above its centre, which is why its centre is moved down
            // instead of up.
            cairo_arc(p.cr(), cx, my - r * 0.2, r * 0.38 * open, 0.2 * M_PI, 0.8 * M_PI);
            p.StrokeWith(palette::kInk, line);
            break;
        case 1:  // grin
            cairo_arc(p.cr(), cx, my - r * 0.12, r * 0.34, 0, M_PI);
            cairo_close_path(p.cr());
            p.Fill(palette::kInk);
            break;
        case 3:  // surprise
            p.Circle(cx, my, r * 0.13 * open);
            p.Fill(palette::kInk);
            break;
        case 4:  // frown
            cairo_arc(p.cr(), cx, my + r * 0.22, r * 0.3, 1.2 * M_PI, 1.8 * M_PI);
            p.StrokeWith(palette::kInk, line);
            break;
        default:  // wink and tongue
            cairo_arc(p.cr(), cx, my - r * 0.15, r * 0.3, 0.15 * M_PI, 0.85 * M_PI);
            p.StrokeWith(palette::kInk, line);
            // Filled after the mouth's line, so the tongue lies over it.
            p.Circle(cx + r * 0.08, my + r * 0.12, r * 0.1 * open);
            p.Fill(palette::kBrick);
            break;
    }
    if (mood >= 6) {  // the second set wears a sweat drop or a blush
        p.Circle(cx + r * 0.62, cy - r * 0.5, r * 0.12);
        // Odd moods get the blue mark and even ones the red: mood 7 is blue, mood 8 red.
        p.Fill(mood % 2 ? palette::kSky : palette::kBrick, 0.8);
    }
}

// Draws one figure centred in a w by h area at the origin, with sizes taken from the shorter side
// s so that it is never stretched. Parts painted later cover earlier ones, so the order inside a
// case matters. A kind without a case leaves the area blank.
void KindFigure(const Painter& p, IconKind kind, double w, double h, Rgb tint) {
    cairo_t* cr = p.cr();
    const double s = std::min(w, h), cx = w / 2, cy = h / 2, line = std::max(1.0, s * stroke::kOutline);
    // Paints the path built just before the call. The shading spans the full height s rather than
    // the part's own extent, so the parts of one figure share the same light.
    auto outline = [&](Rgb face) {
        p.FillShaded(face, cy - s / 2, cy + s / 2);
        p.StrokeWith(palette::kInk, line);
    };
    // The cap and helmet start straight with cairo_arc and the bat with cairo_move_to, so they
    // rely on the path being empty here.
    cairo_new_path(cr);
    switch (kind) {
        case IconKind::Coin:
            Coin(p, cx, cy, s * 0.4);
            break;
        case IconKind::Gem:
            // Grey stands for "no colour of its own" and turns into mint, for grade 0 and for a
            // disabled icon alike. Comparing red alone is enough because no other grade colour
            // shares grey's 0x7C, and the exact comparison holds because the tint is copied from
            // the constant, not computed.
            Gem(p, cx, cy, s * 0.4, tint.r == palette::kGrey.r ? palette::kMint : tint);
            break;
        case IconKind::Card:
            p.Plate(cx - s * 0.28, cy - s * 0.4, s * 0.56, s * 0.8, tint, s * 0.06);
            p.Circle(cx, cy - s * 0.08, s * 0.13);
            p.Fill(palette::kPaper);
            p.RoundedRect(cx - s * 0.18, cy + s * 0.08, s * 0.36, s * 0.18, s * 0.08);
            p.Fill(palette::kPaper);
            break;
        case IconKind::Ticket:
        case IconKind::Name:
            p.RoundedRect(cx - s * 0.42, cy - s * 0.24, s * 0.84, s * 0.48, s * 0.06);
            outline(tint);
            p.Line(cx + s * 0.18, cy - s * 0.2, cx + s * 0.18, cy + s * 0.2, palette::kPaper, line * 0.6);
            p.Label(kind == IconKind::Name ? "Aa" : "T", cx - s * 0.1, cy, s * 0.28, palette::kPaper, palette::kInk, line * 0.4);
            break;
        case IconKind::Uniform:
            p.Polygon({cx - s * 0.2, cy - s * 0.38, cx - s * 0.44, cy - s * 0.22, cx - s * 0.34, cy - s * 0.02, cx - s * 0.24,
                       cy - s * 0.08, cx - s * 0.24, cy + s * 0.4, cx + s * 0.24, cy + s * 0.4, cx + s * 0.24, cy - s * 0.08,
                       cx + s * 0.34, cy - s * 0.02, cx + s * 0.44, cy - s * 0.22, cx + s * 0.2, cy - s * 0.38, cx, cy - s * 0.28});
            outline(tint);
            p.Label("1", cx, cy + s * 0.08, s * 0.3, palette::kPaper, palette::kInk, line * 0.4);
            break;
        case IconKind::Pants:
            p.Polygon({cx - s * 0.26, cy - s * 0.38, cx + s * 0.26, cy - s * 0.38, cx + s * 0.3, cy + s * 0.4, cx + s * 0.06,
                       cy + s * 0.4, cx, cy - s * 0.06, cx - s * 0.06, cy + s * 0.4, cx - s * 0.3, cy + s * 0.4});
            outline(tint);
            break;
        case IconKind::Cap:
        case IconKind::Helmet:
            cairo_arc(cr, cx, cy + s * 0.08, s * 0.3, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            outline(tint);
            // The cap's peak runs from the centre to the right, the helmet's from the centre to
            // the left, with its ear hole on the opposite side. The strip goes on after the dome
            // and covers its lower edge.
            p.RoundedRect(kind == IconKind::Cap ? cx : cx - s * 0.42, cy + s * 0.04, s * 0.42, s * 0.1, s * 0.05);
            outline(tint.Shade(-0.2));
            if (kind == IconKind::Helmet) {
                p.Circle(cx + s * 0.14, cy - s * 0.02, s * 0.07);
                p.Fill(palette::kInk);
            }
            break;
        case IconKind::Mask:
            p.RoundedRect(cx - s * 0.26, cy - s * 0.34, s * 0.52, s * 0.68, s * 0.2);
            outline(tint);
            for (int k = -1; k <= 1; ++k) p.Line(cx - s * 0.22, cy + k * s * 0.14, cx + s * 0.22, cy + k * s * 0.14, palette::kInk, line * 0.7);
            p.Line(cx, cy - s * 0.3, cx, cy + s * 0.3, palette::kInk, line * 0.7);
            break;
        case IconKind::Shoe:
            p.Polygon({cx - s * 0.38, cy - s * 0.2, cx - s * 0.1, cy - s * 0.2, cx, cy, cx + s * 0.4, cy + s * 0.08,
                       cx + s * 0.42, cy + s * 0.24, cx - s * 0.38, cy + s * 0.24});
            outline(tint);
            for (int k = 0; k < 4; ++k) p.Line(cx - s * 0.3 + k * s * 0.2, cy + s * 0.24, cx - s * 0.3 + k * s * 0.2, cy + s * 0.32, palette::kInk, line);
            break;
        case IconKind::Guard:
            p.RoundedRect(cx - s * 0.16, cy - s * 0.4, s * 0.32, s * 0.8, s * 0.14);
            outline(tint);
            for (int k = -1; k <= 1; ++k) p.Line(cx - s * 0.12, cy + k * s * 0.2, cx + s * 0.12, cy + k * s * 0.2, palette::kInk, line * 0.6);
            break;
        case IconKind::Glove:
            // The palm, four fingers and the thumb of a fielder's glove.
            for (int k = 0; k < 4; ++k) p.RoundedRect(cx - s * 0.24 + k * s * 0.12, cy - s * 0.4 + (k == 0 || k == 3 ? s * 0.06 : 0), s * 0.12, s * 0.42, s * 0.06);
            outline(tint);
            // The palm is painted after the fingers to hide their lower ends: it starts at cy -
            // 0.1s while they reach below the centre. The thumb and the darker pocket then go on
            // top.
            p.RoundedRect(cx - s * 0.26, cy - s * 0.1, s * 0.5, s * 0.46, s * 0.16);
            outline(tint);
            p.RoundedRect(cx + s * 0.12, cy - s * 0.12, s * 0.3, s * 0.14, s * 0.07);
            outline(tint.Shade(-0.1));
            p.Circle(cx - s * 0.02, cy + s * 0.12, s * 0.1);
            p.Fill(tint.Shade(-0.35));
            break;
        case IconKind::Bat:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The bat is built lying along the x axis, handle left and barrel right, and this turn
            // of -45 degrees points the barrel to the upper right. Until the restore, coordinates
            // count from the figure's centre, so cx and cy must not be added again.
            cairo_rotate(cr, -M_PI / 4);
            cairo_move_to(cr, -s * 0.44, -s * 0.03);
            cairo_curve_to(cr, -s * 0.1, -s * 0.04, s * 0.1, -s * 0.09, s * 0.4, -s * 0.09);
            cairo_arc(cr, s * 0.4, 0, s * 0.09, -M_PI / 2, M_PI / 2);
            cairo_curve_to(cr, s * 0.1, s * 0.09, -s * 0.1, s * 0.04, -s * 0.44, s * 0.03);
            cairo_close_path(cr);
            // A grey tint becomes the infield's brown here, by the same test as for the gem.
            outline(tint.r == palette::kGrey.r ? palette::kDirt : tint);
            // The knob comes after the body so that it covers the blunt end of the handle at
            // -0.44s.
            p.Circle(-s * 0.45, 0, s * 0.06);
            outline(palette::kInk.Shade(0.2));
            cairo_restore(cr);
            break;
        case IconKind::Band:
            p.RoundedRect(cx - s * 0.34, cy - s * 0.14, s * 0.68, s * 0.28, s * 0.12);
            outline(tint);
            p.Line(cx - s * 0.3, cy, cx + s * 0.3, cy, palette::kPaper, line * 0.8);
            break;
        case IconKind::Emblem:
            Shield(p, cx - s * 0.36, cy - s * 0.42, s * 0.72, s * 0.84, tint, 1);
            break;
        case IconKind::Pack:
            p.Polygon({cx - s * 0.3, cy - s * 0.36, cx + s * 0.3, cy - s * 0.36, cx + s * 0.34, cy - s * 0.28, cx + s * 0.34,
                       cy + s * 0.4, cx - s * 0.34, cy + s * 0.4, cx - s * 0.34, cy - s * 0.28});
            outline(tint);
            for (double zy : {-0.3, 0.34}) p.Line(cx - s * 0.3, cy + zy * s, cx + s * 0.3, cy + zy * s, palette::kInk, line * 0.5);
            Star(p, cx, cy + s * 0.02, s * 0.16, palette::kGold);
            break;
        case IconKind::Box:
            p.RoundedRect(cx - s * 0.36, cy - s * 0.18, s * 0.72, s * 0.56, s * 0.05);
            outline(tint);
            // The lid reaches from -0.34s to -0.16s and the body starts at -0.18s, so they overlap
            // by 0.02s and no gap shows. The gold ribbon's 0.72s height covers both exactly, down
            // to 0.38s.
            p.RoundedRect(cx - s * 0.4, cy - s * 0.34, s * 0.8, s * 0.18, s * 0.05);
            outline(tint.Shade(0.15));
            p.RoundedRect(cx - s * 0.07, cy - s * 0.34, s * 0.14, s * 0.72, 0);
            p.Fill(palette::kGold);
            break;
        case IconKind::Full:
            p.Plate(cx - s * 0.4, cy - s * 0.3, s * 0.8, s * 0.6, palette::kBrick);
            p.FitLabel("FULL", cx, cy, s * 0.26, s * 0.66, palette::kPaper, palette::kInk);
            break;
    }
}

// Layers go from back to front: the plate, the figure or stack, then the amount. Grades from 0 up
// take their colour from GradeColour, which wraps after nine, so grade 9 is grey again but still
// gets a plate, unlike a disabled icon.
std::vector<std::uint8_t> DrawIcon(const IconSource& icon) {
    // Locals are destroyed in reverse order, so the font, declared first, outlives the Painter it
    // is handed to.
    const Font font(kFontBold);
    Painter p(kIconSize, kIconSize, font);
    const double s = kIconSize;
    // A disabled (greyed) icon has grade -1: no plate, a grey figure.
    const bool disabled = icon.grade < 0;
    const Rgb tint = disabled ? palette::kGrey : GradeColour(icon.grade);
    if (!disabled) {
        // The grade's plate: a soft rounded square with a rim in the grade colour.
        p.RoundedRect(s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.18);
        p.FillShaded(palette::kNavy.Shade(0.1), 0, s, 0.9);
        p.StrokeWith(tint, s * 0.05);
    }
    // An amount of 99 shows one figure, 100 shows two and 1000 three. Only coins and gems are
    // stacked; other kinds keep a single figure and show their amount in the label alone.
    const int copies = icon.amount >= 1000 ? 3 : icon.amount >= 100 ? 2 : 1;
    if (copies > 1 && (icon.kind == IconKind::Coin || icon.kind == IconKind::Gem)) {
        // A bigger bundle shows more of them, stacked.
        for (int k = copies - 1; k >= 0; --k) {
            // Counting k down paints the rearmost copy first and leaves k = 0 in front, at the
            // lower left. For k = 2 the corner is at (46, 5) and the side is 81, so the copy ends
            // at x = 127. A fourth would start above the picture and run past its right edge, so
            // the step must shrink if more are added.
            Painter::Region r(p, static_cast<int>(s * (0.08 + 0.14 * k)), static_cast<int>(s * (0.2 - 0.08 * k)),
                              static_cast<int>(s * 0.64), static_cast<int>(s * 0.64));
            KindFigure(p, icon.kind, s * 0.64, s * 0.64, tint);
        }
    } else {
        Painter::Region r(p, static_cast<int>(s * 0.1), static_cast<int>(s * 0.1), static_cast<int>(s * 0.8), static_cast<int>(s * 0.8));
        KindFigure(p, icon.kind, s * 0.8, s * 0.8, tint);
    }
    // Drawn once the regions above have gone out of scope, so the position refers to the whole
    // icon. The width limit of 0.6s around 0.62s keeps the text between 0.32s and 0.92s, inside
    // the plate. Amounts of 0 and 1 get no label.
    if (icon.amount > 1) p.FitLabel("x" + std::to_string(icon.amount), s * 0.62, s * 0.84, s * 0.2, s * 0.6, palette::kPaper, palette::kInk);
    return p.Png();
}

namespace {

// The frame every page shares: a navy panel with a title band.
void PageFrame(const Painter& p, double w, double h, Rgb band, const std::string& title) {
    p.Plate(0, 0, w, h, palette::kNavy, std::min(w, h) * 0.08);
    p.RoundedRect(w * 0.03, h * 0.04, w * 0.94, h * 0.2, h * 0.06);
    p.FillShaded(band, 0, h * 0.24);
    // Drops what is left of the band's path so that it cannot become part of the title.
    cairo_new_path(p.cr());
    p.FitLabel(title, w / 2, h * 0.14, h * 0.13, w * 0.86, palette::kPaper, palette::kInk);
}

// Pages count from 1, and page - 1 indexes the titles, so page 0 is not allowed. Page 5 has no
// case of its own and is drawn by the default.
void GuidePage(const Painter& p, double w, double h, int page) {
    static const char* kTitles[] = {"LEAGUE", "PICK-OFF", "LEAD", "BUNT", "DEFENCE SHIFT"};
    PageFrame(p, w, h, palette::kSky, kTitles[(page - 1) % 5]);
    // Starts at 0.28h, just under the title band that ends at 0.24h. The figures below are placed
    // in rw and rh, measured from this region's corner and not from the page's.
    Painter::Region r(p, static_cast<int>(w * 0.25), static_cast<int>(h * 0.28), static_cast<int>(w * 0.5), static_cast<int>(h * 0.68));
    const double rw = w * 0.5, rh = h * 0.68;
    switch (page) {
        case 1:
            Shield(p, rw * 0.3, rh * 0.05, rw * 0.4, rh * 0.9, palette::kGold, 3);
            break;
        case 2:  // the pitcher throws to first, the runner dives back
            BaseDiamond(p, rw, rh, 1);
            Arrow(p, rw * 0.66, rh * 0.5, rw * 0.26, 0, palette::kBrick);
            break;
        case 3:  // the runner leads off first
            BaseDiamond(p, rw, rh, 1);
            // First base is the right corner and second the top one, so -135 degrees, up and to
            // the left, follows the base path between them.
            Arrow(p, rw * 0.72, rh * 0.3, rw * 0.24, -135, palette::kGold);
            break;
        case 4:  // the bat held level, the ball dropped in front of home
            BaseDiamond(p, rw, rh, 0);
            Ball(p, rw * 0.5, rh * 0.66, rh * 0.06);
            Arrow(p, rw * 0.5, rh * 0.78, rw * 0.2, -90, palette::kGold);
            break;
        default:  // the fielders move across
            BaseDiamond(p, rw, rh, 0);
            Arrow(p, rw * 0.38, rh * 0.24, rw * 0.24, 180, palette::kMint);
            Arrow(p, rw * 0.62, rh * 0.24, rw * 0.24, 180, palette::kMint);
            break;
    }
}

}  // namespace

// The file name alone decides the drawing: lobby panels and guide pages by prefix, and all other
// names are taken for detail pages. A new family of pages therefore needs its own branch ahead of
// the last one.
std::vector<std::uint8_t> DrawPage(const PageSource& page) {
    const Font font(kFontBold);
    Painter p(page.width, page.height, font);
    const double w = page.width, h = page.height;
    // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = page.path.substr(page.path.rfind('/') + 1);
    // std::stoi stops at the first character that is not a digit, so an ending after the number
    // does no harm, but it throws if no number follows the prefix.
    auto number = [&](const std::string& prefix) { return std::stoi(name.substr(prefix.size())); };
    // A search limited to position 0 can only match at the start, which makes this a prefix test.
    // The 12 below is the length of this prefix.
    if (name.rfind("main_pannel_", 0) == 0) {
        const std::string what = name.substr(12);
        // The rest of the name must match exactly; anything else, even "match" with an ending,
        // gets the violet face and the star.
        const Rgb face = what == "training" ? palette::kGrass : what == "match" ? palette::kSky : palette::kViolet;
        p.Plate(0, 0, w, h, face, h * 0.12);
        // The square is 0.8h wide but starts at 0.58w, so it fits only if the panel is about twice
        // as wide as high: at 400 x 200 it spans 232 to 392.
        Painter::Region r(p, static_cast<int>(w * 0.58), static_cast<int>(h * 0.1), static_cast<int>(h * 0.8), static_cast<int>(h * 0.8));
        const double s = h * 0.8;
        if (what == "training")
            KindFigure(p, IconKind::Bat, s, s, palette::kDirt);
        else if (what == "match")
            BaseDiamond(p, s, s, 5);
        else
            Star(p, s / 2, s / 2, s * 0.42, palette::kGold);
    } else if (name.rfind("img_leagueinfo_", 0) == 0) {
        GuidePage(p, w, h, number("img_leagueinfo_"));
    } else {
        const bool pitch = name.rfind("detail_pitch", 0) == 0;
        // Slots count from 0 in the file name and from 1 in the title, so "detail_pitch3" is
        // headed "PITCH 4".
        const int slot = number(pitch ? "detail_pitch" : "detail_stat");
        PageFrame(p, w, h, pitch ? palette::kBrick : palette::kGrass, (pitch ? "PITCH " : "STAT ") + std::to_string(slot + 1));
        Painter::Region r(p, static_cast<int>(w * 0.1), static_cast<int>(h * 0.3), static_cast<int>(w * 0.8), static_cast<int>(h * 0.64));
        const double rw = w * 0.8, rh = h * 0.64;
        if (pitch) {
            // The pitch's path: a ball and its break, bending by slot.
            Ball(p, rw * 0.2, rh * 0.5, rh * 0.16);
            // Slot 4 is level. Each slot away from it adds 12 degrees: slot 0 points up at -48,
            // slot 8 down at 48.
            Arrow(p, rw * 0.62, rh * 0.5, rw * 0.5, (slot - 4) * 12.0, palette::kGold);
        } else {
            // A gauge filled by slot.
            p.RoundedRect(rw * 0.05, rh * 0.35, rw * 0.9, rh * 0.3, rh * 0.15);
            p.FillShaded(palette::kInk.Shade(0.2), 0, rh);
            // The gold part is (slot + 1) ninths of the trough: slot 0 fills one ninth and slot 8
            // all of it. A higher slot would run past the trough's end.
            p.RoundedRect(rw * 0.05, rh * 0.35, rw * 0.9 * (slot + 1) / 9.0, rh * 0.3, rh * 0.15);
            p.FillShaded(palette::kGold, 0, rh);
            p.StrokeWith(palette::kInk, 2);
        }
    }
    return p.Png();
}

}  // namespace ballpark::art
