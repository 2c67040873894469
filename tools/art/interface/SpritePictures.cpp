// The sprite atlases: every sprite of a table drawn into its rectangle by what its name says it is
// (digits, buttons and panels, lamps and the base diamond, card frames, emblems, flags, emoticons,
// gacha packs ...). A name no drawing knows is an error, so a new sprite gets its own picture.
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "tools/art/interface/Shapes.h"

namespace ballpark::art {

namespace {

using Draw = std::function<void(const Painter&, double w, double h, const std::smatch&)>;

std::string Upper(std::string s) {
    // The cast matters because std::toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Digits and number cells: the glyphs fill the cell's height, outlined so they read on any ground.
void Digits(const Painter& p, double w, double h, const std::string& text, Rgb fill, Rgb outline) {
    // The size starts at 72% of the height and shrinks only when the text is wider than 80% of the
    // cell: a 32 by 48 cell starts at 34.56 with a limit of 25.6.
    p.FitLabel(text, w / 2, h / 2, h * 0.72, w * 0.8, fill, outline);
}

// A name without a variant arrives here as an empty string, since an optional group that took no
// part reads as empty. That case and "w" both end in the light colour.
Rgb DigitColour(const std::string& family, const std::string& variant) {
    if (variant == "f" || variant == "color" || family == "FX_Gacha_Overroll_Num") return palette::kGold;
    if (variant == "m") return palette::kMint;
    return palette::kPaper;
}

// The two ribbon ends are drawn first so that the disc hides where they meet. They rise to 1.6 r
// above the centre, so a caller has to leave that much room over cy.
void Medal(const Painter& p, double cx, double cy, double r, Rgb metal, const std::string& place) {
    p.Polygon({cx - r * 0.7, cy - r * 1.6, cx - r * 0.2, cy - r * 1.6, cx + r * 0.2, cy - r * 0.5, cx - r * 0.3, cy - r * 0.5});
    p.Fill(palette::kBrick);
    p.Polygon({cx + r * 0.7, cy - r * 1.6, cx + r * 0.2, cy - r * 1.6, cx - r * 0.2, cy - r * 0.5, cx + r * 0.3, cy - r * 0.5});
    p.Fill(palette::kSky);
    p.Disc(cx, cy, r, metal);
    p.Label(place, cx, cy, r * 0.9, palette::kPaper, metal.Shade(-0.5));
}

void Toggle(const Painter& p, double w, double h, bool on) {
    const double th = h * 0.5;
    p.Plate(w * 0.08, (h - th) / 2, w * 0.84, th, on ? palette::kGrass : palette::kGrey, th / 2);
    // The knob's centre lies half a track height in from the track's end, on the centre of the
    // rounded cap. Its radius of 0.62 track heights lets it stand out over the track by 0.12 on
    // each side.
    p.Disc(on ? w * 0.92 - th / 2 : w * 0.08 + th / 2, h / 2, th * 0.62, palette::kPaper);
}

// Declared ahead because a drawing in the table below calls it.
void Flag(const Painter& p, double w, double h, const std::string& code);

// The body runs from 14% to 70% of the height, which leaves room for the tail below and puts its
// middle at 42%. Callers centre their dots or face on that height, so a change to the body means
// changing them too.
void Bubble(const Painter& p, double w, double h, Rgb face) {
    const double s = std::min(w, h);
    p.RoundedRect(w * 0.1, h * 0.14, w * 0.8, h * 0.56, s * 0.18);
    cairo_move_to(p.cr(), w * 0.3, h * 0.68);
    cairo_line_to(p.cr(), w * 0.22, h * 0.9);
    cairo_line_to(p.cr(), w * 0.48, h * 0.68);
    p.FillShaded(face, 0, h);
    p.StrokeWith(palette::kInk, std::max(1.0, s * stroke::kOutline));
}

// The in-game calls: a word on a plate, coloured by what it tells.
std::string CallWord(const std::string& call) {
    static const std::map<std::string, std::string> kWords = {
        {"bob", "BALK"},         {"groundruledouble", "GROUND RULE"}, {"hitbypitch", "HIT BY PITCH"}, {"homerun", "HOME RUN"},
        {"strikeout", "STRIKE OUT"}, {"k", "K"},                     {"kk", "KK"},                    {"kkk", "KKK"}};
    const auto it = kWords.find(call);
    // A call without an entry is its own word in capitals: "perfect" gives "PERFECT".
    return it != kWords.end() ? it->second : Upper(call);
}

// The test on the first letter takes "k", "kk" and "kkk" in one go, and any other call that begins
// with k. The call must not be empty, which the pattern of the call sprites ensures. Calls not
// listed, such as "fair", fall through to green.
Rgb CallColour(const std::string& call) {
    if (call == "out" || call == "strikeout" || call == "strike" || call == "bad" || call == "foul" || call[0] == 'k')
        return palette::kBrick;
    if (call == "homerun" || call == "perfect" || call == "nice" || call == "good") return palette::kGold;
    if (call == "ball" || call == "slow" || call == "fast") return palette::kSky;
    return palette::kGrass;
}

std::string Ordinal(int n) {
    // 11 to 13 are tested before the last digit, so 11 gives "11TH" while 21 gives "21ST" and 112
    // gives "112TH".
    const char* suffix = n % 100 >= 11 && n % 100 <= 13 ? "TH" : n % 10 == 1 ? "ST" : n % 10 == 2 ? "ND" : n % 10 == 3 ? "RD" : "TH";
    return std::to_string(n) + suffix;
}

// League levels 1 to 10: bronze, silver, gold, then the rarer colours, stars counting within.
Rgb LeagueColour(int level) {
    static constexpr Rgb kTiers[] = {palette::kBronze, palette::kSilver, palette::kGold, palette::kMint, palette::kViolet};
    // Two levels share a tier: 1 and 2 give index 0, 3 and 4 index 1, up to 9 and 10 with index 4.
    // The clamp lets higher numbers keep the last colour, and 0 falls into the first tier.
    return kTiers[std::clamp((level - 1) / 2, 0, 4)];
}

// The table of patterns and drawings, built on first use because compiling the patterns is costly.
// DrawAtlas takes the first entry that matches, so order decides where patterns overlap: "pn_7"
// fits both the digit entry and the later letter entry and must meet the digit one first. A
// drawing gets the painter with its origin at the sprite's corner, the sprite's size, and the
// match whose groups hold the parts of the name.
const std::vector<std::pair<std::regex, Draw>>& Drawings() {
    static const std::vector<std::pair<std::regex, Draw>> kDrawings = [] {
        std::vector<std::pair<std::regex, Draw>> d;
        auto add = [&](const char* pattern, Draw draw) { d.emplace_back(std::regex(pattern), std::move(draw)); };
        // Digit families.
        add(R"(^(num|count|score|pn|FX_Gacha_Overroll_Num)_(\d+)(?:_(f|m|w|color))?$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // "pn" numbers get a disc behind them, the other families stand bare. For "num_12_f"
            // the groups are "num", "12" and "f", which gives a gold 12.
            if (m[1] == "pn") p.Disc(w / 2, h / 2, std::min(w, h) * 0.48, palette::kSky);
            Digits(p, w, h, m[2], DigitColour(m[1], m[3]), palette::kInk);
        });
        add(R"(^(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.48, palette::kNavy);
            Digits(p, w, h, m[1], palette::kPaper, palette::kInk);
        });
        add(R"(^(?:pn|FX_Gacha_Card_Position)_([A-Za-z0-9]+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // Only names with a letter in them get here under "pn", as the digit entry above has
            // taken the pure numbers. "P" and "C" have their own colours, every other position
            // shares one, and "None" is shown as a dash.
            p.Plate(0, 0, w, h, m[1] == "P" ? palette::kBrick : m[1] == "C" ? palette::kViolet : palette::kSky);
            p.FitLabel(m[1] == "None" ? "-" : std::string(m[1]), w / 2, h / 2, h * 0.56, w * 0.8, palette::kPaper, palette::kInk);
        });
        add(R"(^inning_(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Plate(0, 0, w, h, palette::kNavy);
            // The name's number becomes an ordinal, so "inning_3" reads "3RD". Here and in the
            // other numbered sprites std::stoi throws when the number is too large for an int.
            p.FitLabel(Ordinal(std::stoi(m[1])), w / 2, h / 2, h * 0.52, w * 0.8, palette::kPaper, palette::kInk);
        });
        // Buttons and panels (plain faces stretch as nine-slices; the label is the button's text).
        add(R"(^btn_(play|play_off|ok|cancel|tab_on|tab_off)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const std::string k = m[1];
            // The last colour serves both "play_off" and "tab_off", the two states that are
            // switched off.
            p.Plate(0, 0, w, h, k == "play" || k == "ok" ? palette::kGrass : k == "cancel" ? palette::kBrick
                                : k == "tab_on" ? palette::kSky : palette::kGrey);
        });
        add(R"(^btn_close$)", [](const Painter& p, double w, double h, const std::smatch&) {
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.46, palette::kBrick);
            const double d = std::min(w, h) * 0.18, line = std::min(w, h) * 0.1;
            p.Line(w / 2 - d, h / 2 - d, w / 2 + d, h / 2 + d, palette::kPaper, line);
            p.Line(w / 2 + d, h / 2 - d, w / 2 - d, h / 2 + d, palette::kPaper, line);
        });
        add(R"(^btn_back$)", [](const Painter& p, double w, double h, const std::smatch&) {
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.46, palette::kSky);
            // Angles count clockwise from the right, so 180 points left.
            Arrow(p, w / 2, h / 2, std::min(w, h) * 0.5, 180, palette::kPaper);
        });
        add(R"(^(?:toggle)_(on|off)$)", [](const Painter& p, double w, double h, const std::smatch& m) { Toggle(p, w, h, m[1] == "on"); });
        add(R"(^checkbox_(on|off)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Plate(w * 0.14, h * 0.14, w * 0.72, h * 0.72, palette::kPaper);
            if (m[1] == "on") {
                // The tick is an open path of two strokes; the painter's round caps and joins
                // soften its ends and its corner.
                cairo_move_to(p.cr(), w * 0.28, h * 0.5);
                cairo_line_to(p.cr(), w * 0.44, h * 0.66);
                cairo_line_to(p.cr(), w * 0.74, h * 0.32);
                p.StrokeWith(palette::kGrass, w * 0.1);
            }
        });
        add(R"(^slider_bar$)", [](const Painter& p, double w, double h, const std::smatch&) {
            // A radius of half the bar's own height gives it round ends.
            p.Plate(0, h * 0.3, w, h * 0.4, palette::kInk.Shade(0.3), h * 0.2);
        });
        add(R"(^slider_handle$)", [](const Painter& p, double w, double h, const std::smatch&) {
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.4, palette::kPaper);
        });
        // Neutral faces: light, so that the colour a template gives an image tints them.
        add(R"(^btn_plain$)", [](const Painter& p, double w, double h, const std::smatch&) { p.Plate(0, 0, w, h, palette::kPaper); });
        add(R"(^panel_plain$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h), line = std::max(1.0, s * stroke::kOutline * 0.5);
            p.RoundedRect(line / 2, line / 2, w - line, h - line, s * 0.25);
            p.FillShaded(palette::kPaper, 0, h);
            p.StrokeWith(palette::kPaper.Shade(-0.45), line);
            // A thinner and lighter ring inside the rim gives the panel a bevelled edge without
            // adding a hue that would fight the tint.
            p.RoundedRect(line * 2.5, line * 2.5, w - line * 5, h - line * 5, s * 0.2);
            p.StrokeWith(palette::kPaper.Shade(0.6), line * 0.6);
        });
        // The top bar's money plates: a dark plate, the currency's figure at its left end.
        add(R"(^plate_(gold|gem)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Plate(0, 0, w, h, palette::kInk.Shade(0.2), h / 2);
            // A second Region inside the sprite's own one clips the figure to a square as high as
            // the plate: on a 200 by 48 plate the figure gets the left 48 by 48 pixels. It lasts
            // until the drawing returns, so anything added after it would be clipped too.
            Painter::Region figure(p, 0, 0, static_cast<int>(h), static_cast<int>(h));
            KindFigure(p, m[1] == "gem" ? IconKind::Gem : IconKind::Coin, h, h, palette::kMint);
        });
        add(R"(^btn_menu$)", [](const Painter& p, double w, double h, const std::smatch&) {
            p.Plate(0, 0, w, h, palette::kNavy);
            const double line = std::min(w, h) * 0.09;
            for (double y : {0.34, 0.5, 0.66}) p.Line(w * 0.28, h * y, w * 0.72, h * y, palette::kPaper, line);
        });
        // The lobby's reward pack slots, in their own colours: a locked slot a dark plate, one
        // unlocking or ready a navy plate ringed in gold.
        add(R"(^pkg_slot_(normal|active)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const bool active = m[1] == "active";
            p.Plate(0, 0, w, h, active ? palette::kNavy : palette::kInk.Shade(0.25));
            if (!active) return;
            const double s = std::min(w, h), line = std::max(1.0, s * stroke::kOutline);
            // The plate's rim covers the first line width from the edge. This ring is centred 1.5
            // widths in and covers the second, so gold lies directly against the dark rim.
            p.RoundedRect(line * 1.5, line * 1.5, w - line * 3, h - line * 3, s * stroke::kCorner * 0.8);
            p.StrokeWith(palette::kGold, line);
        });
        add(R"(^popup_bg$)", [](const Painter& p, double w, double h, const std::smatch&) { p.Plate(0, 0, w, h, palette::kNavy); });
        add(R"(^paging_(on|off)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The dot of the current page differs in size as well as in colour.
            p.Disc(w / 2, h / 2, std::min(w, h) * (m[1] == "on" ? 0.3 : 0.22), m[1] == "on" ? palette::kGold : palette::kGrey);
        });
        // The trophy count's cup: a gold bowl with two handles on a stem and a dark base.
        add(R"(^ico_trophy$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h), cx = w / 2, line = std::max(1.0, s * 0.06);
            // The handles come before the bowl, which covers their inner parts and leaves only the
            // outer loops to be seen. The path is cleared for each one because cairo_arc would
            // otherwise draw a line to its start.
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(p.cr());
                cairo_arc(p.cr(), cx + side * s * 0.26, h * 0.36, s * 0.12, 0, 2 * 3.14159265358979);
                p.StrokeWith(palette::kGold.Shade(-0.3), line);
            }
            p.Polygon({cx - s * 0.3, h * 0.18, cx + s * 0.3, h * 0.18, cx + s * 0.2, h * 0.5, cx + s * 0.06, h * 0.6, cx - s * 0.06,
                       h * 0.6, cx - s * 0.2, h * 0.5});
            p.FillShaded(palette::kGold, h * 0.18, h * 0.6);
            p.Plate(cx - s * 0.05, h * 0.58, s * 0.1, h * 0.16, palette::kGold.Shade(-0.2), 0);
            p.Plate(cx - s * 0.22, h * 0.72, s * 0.44, h * 0.12, palette::kInk.Shade(0.3), s * 0.03);
        });
        // The lessons' pointer: a gloved hand, its index finger up and leaning to the upper left,
        // where the thing to press is; light, with a dark outline that reads on any backdrop.
        add(R"(^ico_finger$)", [](const Painter& p, double w, double h, const std::smatch&) {
            cairo_t* cr = p.cr();
            const double s = std::min(w, h), line = std::max(1.0, s * 0.05);
            cairo_save(cr);
            // Read from the last call back: the unit figure is centred on the origin, turned by
            // 0.45 radians (about 26 degrees) to the left, then moved to the middle of the sprite.
            // Changing the order would swing the hand around a corner instead of its centre.
            cairo_translate(cr, w * 0.5, h * 0.5);
            cairo_rotate(cr, -0.45);
            cairo_translate(cr, -s * 0.5, -s * 0.5);
            // Places and sizes are shares of the shorter side, so the hand keeps its proportions
            // in a sprite of any shape. With s = 100 the index finger is 16 by 56 at (40, 4).
            auto part = [&](double x, double y, double pw, double ph, double r) {
                p.RoundedRect(x * s, y * s, pw * s, ph * s, r * s);
                p.FillShaded(palette::kPaper, y * s, (y + ph) * s);
                p.RoundedRect(x * s, y * s, pw * s, ph * s, r * s);
                p.StrokeWith(palette::kInk, line);
            };
            // The order of the parts is their stacking. The back of the hand hides the lower
            // outlines of finger and thumb so that they seem to grow out of it, and the knuckles
            // lie over its upper edge.
            part(0.40, 0.04, 0.16, 0.56, 0.08);  // the index finger
            part(0.22, 0.50, 0.18, 0.14, 0.07);  // the thumb
            part(0.34, 0.42, 0.46, 0.50, 0.14);  // the back of the hand
            for (double x : {0.54, 0.66}) part(x, 0.38, 0.13, 0.18, 0.06);  // the folded fingers' knuckles
            cairo_restore(cr);
        });
        add(R"(^ico_(gold|gold_dis|gem)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            KindFigure(p, m[1] == "gem" ? IconKind::Gem : IconKind::Coin, w, h, m[1] == "gold_dis" ? palette::kGrey : palette::kMint);
            // The disabled coin gets a translucent grey disc over the figure in addition to the
            // grey tint.
            if (m[1] == "gold_dis") {
                p.Circle(w / 2, h / 2, std::min(w, h) * 0.42);
                p.Fill(palette::kGrey, 0.6);
            }
        });
        // Card frames by grade.
        add(R"(^card_bg_(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const Rgb grade = GradeColour(std::stoi(m[1]));
            const double s = std::min(w, h);
            p.Plate(0, 0, w, h, grade, s * 0.25);
            // The light panel is set in by a fifth of the shorter side, and the rest stays as a
            // frame in the grade's colour: a 100 by 140 card has a 20 pixel frame around a 60 by
            // 100 panel. At 85% cover a little of the grade still shows through the panel.
            p.RoundedRect(s * 0.2, s * 0.2, w - s * 0.4, h - s * 0.4, s * 0.1);
            p.Fill(palette::kPaper, 0.85);
        });
        // The cards' marks, light so that the template's colour tints them: an upgrade ready a
        // badge with a rising arrow, cards enough to merge two cards fanned.
        add(R"(^ico_upgrade$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h);
            p.Disc(w / 2, h / 2, s * 0.46, palette::kPaper);
            // Seven points clockwise from the tip: the head takes the height from 18% to 50%, the
            // shaft goes on down to 80%.
            p.Polygon({w / 2, h * 0.18, w * 0.78, h * 0.5, w * 0.6, h * 0.5, w * 0.6, h * 0.8, w * 0.4, h * 0.8, w * 0.4, h * 0.5,
                       w * 0.22, h * 0.5});
            p.Fill(palette::kInk);
        });
        add(R"(^ico_card_mark$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h), line = std::max(1.0, s * stroke::kOutline);
            // The card behind comes first, up and to the left; the second lies over it, moved
            // right and down.
            for (double dx : {-0.12, 0.1}) {
                p.RoundedRect(w * (0.26 + dx), h * (0.14 + (dx < 0 ? 0.0 : 0.1)), w * 0.44, h * 0.62, s * 0.08);
                p.FillShaded(palette::kPaper, h * 0.14, h * 0.86);
                p.RoundedRect(w * (0.26 + dx), h * (0.14 + (dx < 0 ? 0.0 : 0.1)), w * 0.44, h * 0.62, s * 0.08);
                p.StrokeWith(palette::kInk, line);
            }
            // This is the centre of the front card: 0.36 + 0.22 across and 0.24 + 0.31 down.
            Star(p, w * 0.58, h * 0.55, s * 0.14, palette::kPaper.Shade(-0.3));
        });
        add(R"(^ico_arrow_up$)", [](const Painter& p, double w, double h, const std::smatch&) {
            // Minus 90 is straight up, as angles grow clockwise.
            Arrow(p, w / 2, h / 2, std::min(w, h) * 0.8, -90, palette::kGrass);
        });
        add(R"(^ico_equal$)", [](const Painter& p, double w, double h, const std::smatch&) {
            for (double y : {0.38, 0.62}) p.Plate(w * 0.2, h * y - h * 0.08, w * 0.6, h * 0.16, palette::kGrey, h * 0.06);
        });
        add(R"(^btn_ranklist(_blank)?$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The optional group tells the two names apart: it takes part only in
            // "btn_ranklist_blank".
            p.Plate(0, 0, w, h, m[1].matched ? palette::kGrey : palette::kNavy);
        });
        add(R"(^badge_(gold|silver|bronze)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const Rgb metal = m[1] == "gold" ? palette::kGold : m[1] == "silver" ? palette::kSilver : palette::kBronze;
            const std::string place = m[1] == "gold" ? "1" : m[1] == "silver" ? "2" : "3";
            const double r = std::min(w, h) * 0.3;
            // A badge more than 1.5 times as wide as high has its medal on the left and the
            // ordinal beside it; a narrower one has just the medal, in the middle. At 200 by 100
            // the medal sits at (50, 62) with radius 30, and "1ST" is centred on x = 136 within
            // 100 pixels.
            Medal(p, w > h * 1.5 ? h * 0.5 : w / 2, h * 0.62, r, metal, place);
            if (w > h * 1.5) p.FitLabel(Ordinal(std::stoi(place)), w * 0.68, h / 2, h * 0.5, w * 0.5, metal, palette::kInk);
        });
        add(R"(^badge_(select|home|away)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Plate(0, 0, w, h, m[1] == "select" ? palette::kGold : m[1] == "home" ? palette::kBrick : palette::kSky);
            // The word is the end of the name in capitals, so "badge_home" reads "HOME".
            p.FitLabel(Upper(m[1]), w / 2, h / 2, h * 0.46, w * 0.8, palette::kPaper, palette::kInk);
        });
        add(R"(^default_(white|black|frame|shadow)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            if (m[1] == "white" || m[1] == "black") {
                // A plain rectangle, because this picture has to be opaque right into its corners.
                cairo_rectangle(p.cr(), 0, 0, w, h);
                p.Fill(m[1] == "white" ? Rgb{1, 1, 1} : Rgb{0, 0, 0});
            } else if (m[1] == "frame") {
                // Half the 3 pixel stroke is 1.5, so the frame's outer edge meets the sprite's
                // edge.
                p.RoundedRect(1.5, 1.5, w - 3, h - 3, 4);
                p.StrokeWith({1, 1, 1}, 3);
            } else {
                // Five boxes, each one pixel further in, add up to a soft edge: the outermost
                // pixel carries 12% black, the middle 1 - 0.88^5, about 47%. The radius shrinks
                // along with the inset, from 6 to 2, to keep the corners parallel.
                for (int k = 0; k < 5; ++k) {
                    p.RoundedRect(k, k, w - 2 * k, h - 2 * k, 6 - k);
                    p.Fill({0, 0, 0}, 0.12);
                }
            }
        });
        // The screens' backdrop: deep navy, lighter towards the top, with soft diagonal bands.
        add(R"(^bg_screen$)", [](const Painter& p, double w, double h, const std::smatch&) {
            cairo_rectangle(p.cr(), 0, 0, w, h);
            p.FillShaded(palette::kNavy.Shade(-0.45), 0, h);
            // Each band leans right by half the width on its way up, so the loop starts left of
            // the picture to reach the upper left corner: for k = -2 the foot is at -0.5 w and the
            // top runs from 0 to 0.1 w. What falls outside is clipped.
            for (int k = -4; k < 8; ++k) {
                const double x = k * w * 0.25;
                p.Polygon({x, h, x + w * 0.1, h, x + w * 0.6, 0, x + w * 0.5, 0});
                p.Fill(palette::kPaper, 0.025);
            }
            // Both stops have the same colour and differ only in alpha, so the glow fades out
            // without changing its hue.
            cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.2, 0, w / 2, h * 0.2, w * 0.8);
            cairo_pattern_add_color_stop_rgba(glow, 0, palette::kSky.r, palette::kSky.g, palette::kSky.b, 0.18);
            cairo_pattern_add_color_stop_rgba(glow, 1, palette::kSky.r, palette::kSky.g, palette::kSky.b, 0.0);
            cairo_rectangle(p.cr(), 0, 0, w, h);
            cairo_set_source(p.cr(), glow);
            cairo_fill(p.cr());
            cairo_pattern_destroy(glow);
        });
        // The title's logo under its caption: a baseball over two crossed bats, and a ribbon across
        // the middle that carries the game's name (the caption is the title screen's own text).
        add(R"(^title_logo$)", [](const Painter& p, double w, double h, const std::smatch&) {
            cairo_t* cr = p.cr();
            const double line = std::max(1.0, h * 0.012);
            // Both bats turn about the same point, by 0.42 radians (about 24 degrees) one way and
            // the other, which crosses them. Saving and restoring inside the loop keeps the first
            // turn out of the second.
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, w / 2, h * 0.42);
                cairo_rotate(cr, side * 0.42);
                const double l = w * 0.36, knob = h * 0.035, barrel = h * 0.05, handle = h * 0.022;
                // The bat lies along the x axis around the origin, its thin handle at -l and its
                // barrel at +l.
                p.Polygon({-l, -handle, l * 0.1, -barrel, l, -barrel * 0.9, l, barrel * 0.9, l * 0.1, barrel, -l, handle});
                p.FillShaded(palette::kBronze.Shade(0.25), -barrel, barrel);
                p.StrokeWith(palette::kInk, line);
                p.Circle(-l, 0, knob);
                p.Fill(palette::kBronze.Shade(-0.2));
                cairo_restore(cr);
            }
            // The ball reaches from 8% to 52% of the height. The ribbon starts at 38% and is drawn
            // later, so it covers the ball's lower part.
            Ball(p, w / 2, h * 0.3, h * 0.22);
            p.Circle(w / 2, h * 0.3, h * 0.22);
            p.StrokeWith(palette::kInk, line);
            const double top = h * 0.38, bottom = h * 0.64, inset = w * 0.1, tail = w * 0.07;
            // The ribbon's tails come before its band, so that they seem to pass behind it, and
            // hang 6% of the height lower. The point at half height is pulled in towards the
            // middle to cut the notch; side flips the shape for the left and right end.
            for (int side : {-1, 1}) {
                const double edge = side < 0 ? inset : w - inset, outer = edge + side * tail * 1.6;
                p.Polygon({edge, top + h * 0.06, outer, top + h * 0.06, outer - side * tail * 0.5, (top + bottom) / 2 + h * 0.06,
                           outer, bottom + h * 0.06, edge, bottom + h * 0.06});
                p.Fill(palette::kBrick.Shade(-0.35));
                p.StrokeWith(palette::kInk, line);
            }
            p.Polygon({inset, top, w - inset, top, w - inset, bottom, inset, bottom});
            p.FillShaded(palette::kBrick, top, bottom);
            p.StrokeWith(palette::kInk, line);
            p.Line(inset + line * 3, top + line * 3, w - inset - line * 3, top + line * 3, palette::kGold, line);
            p.Line(inset + line * 3, bottom - line * 3, w - inset - line * 3, bottom - line * 3, palette::kGold, line);
        });
        // The loading spinner: a ring of dots fading round it.
        add(R"(^ico_loading$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double r = std::min(w, h) * 0.36;
            // Ten dots 36 degrees apart, clockwise from the right. Size and opacity rise together,
            // from 4% of the shorter side at alpha 0.25 to 9.4% at 0.925, so the ring shows a
            // direction when it turns.
            for (int k = 0; k < 10; ++k) {
                const double a = k * M_PI / 5.0;
                p.Circle(w / 2 + r * std::cos(a), h / 2 + r * std::sin(a), std::min(w, h) * (0.04 + 0.006 * k));
                p.Fill(palette::kPaper, 0.25 + 0.075 * k);
            }
        });
        // League and grade emblems, achievements and fame marks.
        add(R"(^emblem(\d+)(s?)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const int level = std::stoi(m[1]);
            // Level 0 (no league, a friend's match) is a plain grey shield.
            const Rgb face = level == 0 ? palette::kGrey : LeagueColour(level);
            // Two neighbouring levels share a colour and differ by stars: 7 has one, 8 has two.
            // Names ending in "s" carry the number instead, so "emblem8s" has no stars and an 8.
            // The length of the group is tested because (s?) always takes part, if only with empty
            // text.
            Shield(p, w * 0.1, h * 0.04, w * 0.8, h * 0.92, face, m[2].length() || level == 0 ? 0 : (level - 1) % 2 + 1);
            if (m[2].length()) p.Label(m[1], w / 2, h * 0.46, h * 0.36, palette::kPaper, palette::kInk);
        });
        add(R"(^emblem_challenge$)", [](const Painter& p, double w, double h, const std::smatch&) {
            Shield(p, w * 0.1, h * 0.04, w * 0.8, h * 0.92, palette::kBrick, 0);
            p.Label("!", w / 2, h * 0.45, h * 0.44, palette::kPaper, palette::kInk);
        });
        add(R"(^em_achievement(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const int n = std::stoi(m[1]);
            // The number in the name is used directly as the grade for the disc's colour; the star
            // is the same on each.
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.46, GradeColour(n));
            Star(p, w / 2, h / 2, std::min(w, h) * 0.3, palette::kGold);
        });
        add(R"(^em_fame(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const int n = std::stoi(m[1]);
            // The metal follows the league tiers rather than first, second and third place: 1 and
            // 2 are bronze, 3 is silver.
            Medal(p, w / 2, h * 0.6, std::min(w, h) * 0.32, LeagueColour(n), m[1]);
        });
        add(R"(^txt_(win|lose|draw)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.FitLabel(Upper(m[1]), w / 2, h / 2, h * 0.7, w * 0.9,
                       m[1] == "win" ? palette::kGold : m[1] == "lose" ? palette::kSilver : palette::kPaper, palette::kInk);
        });
        add(R"(^Rank$)", [](const Painter& p, double w, double h, const std::smatch&) {
            p.FitLabel("RANK", w / 2, h / 2, h * 0.6, w * 0.9, palette::kGold, palette::kInk);
        });
        add(R"(^call_([a-z]+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            p.Plate(0, h * 0.12, w, h * 0.76, CallColour(m[1]), h * 0.2);
            // The umpire's calls of a pitch get their word from the string table, written over the
            // plate in the user's language; the other calls carry their word in the picture.
            static const std::set<std::string> kWordedByText = {"strike", "strikeout", "k",   "kk",  "kkk",
                                                                "ball",   "bob",       "hitbypitch", "foul", "out",
                                                                "groundruledouble", "fair", "homerun"};
            // These calls stay a blank plate in their colour. A new call that gets its word from
            // text has to be added to the set, or the picture would carry a word of its own as
            // well: "call_perfect" is not in it and is drawn with "PERFECT".
            if (kWordedByText.count(m[1])) return;
            p.FitLabel(CallWord(m[1]), w / 2, h / 2, h * 0.4, w * 0.84, palette::kPaper, palette::kInk);
        });
        add(R"(^(Good|Bad)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The same plate measures as the call sprites, so these pictures line up with them.
            p.Plate(0, h * 0.12, w, h * 0.76, m[1] == "Good" ? palette::kGold : palette::kBrick, h * 0.2);
            p.FitLabel(Upper(m[1]), w / 2, h / 2, h * 0.4, w * 0.84, palette::kPaper, palette::kInk);
        });
        add(R"(^Homerun_(Away|Home)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // Home and away have the same colours here as in the home and away badges.
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.46, m[1] == "Home" ? palette::kBrick : palette::kSky);
            p.FitLabel("HR", w / 2, h / 2, h * 0.46, w * 0.7, palette::kGold, palette::kInk);
        });
        // The pitch types: a ball and its break (the second look ringed, for the chosen one).
        add(R"(^ico_pitch(\d)(_2)?$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The break directions in degrees, clockwise from the right, one for each pitch
            // number. The name has a single digit, so 8 and 9 wrap round to the first two entries.
            static constexpr double kBreak[] = {0, 30, 60, 150, 90, 120, -30, 200};
            const int type = std::stoi(m[1]);
            const double s = std::min(w, h);
            // The gold disc is painted before ball and arrow so that it lies behind them.
            if (m[2].matched) {
                p.Circle(w / 2, h / 2, s * 0.47);
                p.Fill(palette::kGold, 0.9);
            }
            Ball(p, w * 0.4, h * 0.44, s * 0.26);
            // The colour index always falls in 1 to 6. For "ico_pitch9_2" the arrow takes entry 1,
            // 30 degrees, and colour 9 % 6 + 1 = 4.
            Arrow(p, w * 0.62, h * 0.66, s * 0.44, kBreak[type % 8], GradeColour(type % 6 + 1));
        });
        add(R"(^lv_ball_([a-z])$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            Ball(p, w * 0.42, h * 0.42, std::min(w, h) * 0.34);
            // Letters without a colour of their own, "b" among them, are grey.
            const Rgb c = m[1] == "s" ? palette::kGold : m[1] == "a" ? palette::kBrick : m[1] == "c" ? palette::kSky : palette::kGrey;
            p.Label(Upper(m[1]), w * 0.72, h * 0.72, h * 0.42, c, palette::kInk);
        });
        // The defence shifts: the base diamond, the fielders' move as an arrow.
        add(R"(^shift_(default|forward|back|left|right)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            BaseDiamond(p, w, h, 0);
            static const std::map<std::string, double> kAngles = {{"forward", 90}, {"back", -90}, {"left", 180}, {"right", 0}};
            const auto it = kAngles.find(m[1]);
            // "default" has no angle in the map on purpose, so it shows the bare diamond. Forward
            // points down the picture and back points up.
            if (it != kAngles.end()) Arrow(p, w / 2, h / 2, std::min(w, h) * 0.5, it->second, palette::kGold);
        });
        // The score board: the count lamps and the diamond its runner lamps sit on.
        add(R"(^lamp_(ball|strike|out|runner)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const Rgb c = m[1] == "ball" ? palette::kGrass : m[1] == "strike" ? palette::kGold : m[1] == "out" ? palette::kBrick : palette::kSky;
            p.Disc(w / 2, h / 2, std::min(w, h) * 0.44, c.Shade(0.1));
            // A small translucent spot up and to the left of the middle makes the lamp look domed.
            p.Circle(w * 0.42, h * 0.38, std::min(w, h) * 0.12);
            p.Fill(palette::kPaper, 0.6);
        });
        // The inning's half: a light triangle up (top) or down (bottom) that the board lights in
        // its colour.
        add(R"(^arrow_inning_(top|bottom)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const double s = std::min(w, h);
            const bool top = m[1] == "top";
            // The tip keeps 14% from its edge and the base 18%, mirrored for the lower half of the
            // inning.
            const double tip = top ? h * 0.14 : h * 0.86, base = top ? h * 0.82 : h * 0.18;
            p.Polygon({w / 2, tip, w * 0.9, base, w * 0.1, base});
            // The gradient needs its upper end first. For "bottom" the tip lies below the base, so
            // the ends are sorted and both triangles are lit from above.
            p.FillShaded(palette::kPaper, std::min(tip, base), std::max(tip, base));
            p.Polygon({w / 2, tip, w * 0.9, base, w * 0.1, base});
            p.StrokeWith(palette::kInk, std::max(1.0, s * stroke::kOutline));
        });
        // Zero means that no base is lit in the picture itself.
        add(R"(^base_diamond$)", [](const Painter& p, double w, double h, const std::smatch&) { BaseDiamond(p, w, h, 0); });
        // The match's controls. The time menu: three bars on a disc.
        add(R"(^btn_time_menu$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h);
            p.Disc(w / 2, h / 2, s * 0.44, palette::kNavy);
            // Three bars around the middle, 15% of the shorter side apart.
            for (int k = -1; k <= 1; ++k)
                p.Line(w / 2 - s * 0.2, h / 2 + k * s * 0.15, w / 2 + s * 0.2, h / 2 + k * s * 0.15, palette::kPaper, s * 0.08);
        });
        // A touch stick: a light translucent ring the knob moves in, and the knob.
        add(R"(^stick_back$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h);
            // The circle is laid twice, since Fill uses up the path and the ring's stroke needs it
            // again.
            p.Circle(w / 2, h / 2, s * 0.46);
            p.Fill(palette::kPaper, 0.22);
            p.Circle(w / 2, h / 2, s * 0.46);
            p.StrokeWith(palette::kPaper, s * 0.04);
        });
        add(R"(^stick_knob$)", [](const Painter& p, double w, double h, const std::smatch&) {
            const double s = std::min(w, h);
            p.Disc(w / 2, h / 2, s * 0.44, palette::kSky);
            // The same highlight as on the score board's lamps.
            p.Circle(w * 0.42, h * 0.38, s * 0.12);
            p.Fill(palette::kPaper, 0.6);
        });
        // The bunt button and its cancel (back to the swing): a word on a plate.
        add(R"(^btn_bunt(_cancel)?$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const bool cancel = m[1].matched;
            p.Plate(0, 0, w, h, cancel ? palette::kBrick : palette::kNavy);
            p.FitLabel(cancel ? "SWING" : "BUNT", w / 2, h / 2, h * 0.42, w * 0.8, palette::kPaper, palette::kInk);
        });
        // The strike zone's pitch marker: the batter's guide a ring, the guide once the pitch is in
        // hitting range a filled ring, the pitcher's aim a cross-hair.
        add(R"(^aim_guide_([123])$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const double s = std::min(w, h);
            const int kind = std::stoi(m[1]);
            const Rgb c = kind == 1 ? palette::kPaper : kind == 2 ? palette::kGold : palette::kBrick;
            // Only the second kind is filled, and at 35% so that what lies behind the marker can
            // still be seen.
            if (kind == 2) {
                p.Circle(w / 2, h / 2, s * 0.4);
                p.Fill(c, 0.35);
            }
            p.Circle(w / 2, h / 2, s * 0.4);
            p.StrokeWith(c, s * 0.08);
            if (kind == 3) {
                // Each hair starts near the sprite's edge, crosses the ring and stops at 30% of
                // the way in, which leaves a gap around the dot in the middle.
                p.Line(w / 2, h * 0.04, w / 2, h * 0.3, c, s * 0.06);
                p.Line(w / 2, h * 0.7, w / 2, h * 0.96, c, s * 0.06);
                p.Line(w * 0.04, h / 2, w * 0.3, h / 2, c, s * 0.06);
                p.Line(w * 0.7, h / 2, w * 0.96, h / 2, c, s * 0.06);
            }
            p.Disc(w / 2, h / 2, s * 0.07, c);
        });
        add(R"(^ico_chat_(on|off)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            Bubble(p, w, h, m[1] == "on" ? palette::kPaper : palette::kGrey);
            for (int k = -1; k <= 1; ++k) {
                p.Circle(w / 2 + k * w * 0.16, h * 0.42, std::min(w, h) * 0.05);
                p.Fill(palette::kInk);
            }
        });
        add(R"(^pin_play(\d)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            const double s = std::min(w, h);
            // The path starts at the pin's point. cairo_arc joins the current point to its start
            // by itself, so the arc from 144 degrees over the top to 396 degrees and the closing
            // line make the whole drop. A new sub-path before the arc would cut off the point.
            cairo_move_to(p.cr(), w / 2, h * 0.95);
            cairo_arc(p.cr(), w / 2, h * 0.38, s * 0.32, M_PI * 0.8, M_PI * 2.2);
            cairo_close_path(p.cr());
            p.FillShaded(GradeColour(std::stoi(m[1]) + 1), 0, h);
            p.StrokeWith(palette::kInk, std::max(1.0, s * stroke::kOutline));
            p.Label(m[1], w / 2, h * 0.38, s * 0.34, palette::kPaper, palette::kInk);
        });
        // Emoticons: twelve faces, three steps each; the chat set on a bubble.
        add(R"(^emoticon_(\d+)_([abc])$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // Names count from 1 and Face from 0, and the letters a to c become frames 0 to 2:
            // "emoticon_12_c" is mood 11, frame 2.
            Face(p, w / 2, h / 2, std::min(w, h) * 0.44, std::stoi(m[1]) - 1, m[2].str()[0] - 'a');
        });
        add(R"(^emo_(\d+)_(\d+)_(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            Bubble(p, w, h, palette::kPaper);
            // Only the second and third numbers choose the picture: "emo_1_5_2" is mood 8, frame
            // 1. The offset of 3 moves second numbers 1 to 8 onto moods 4 to 11, the upper part of
            // the range that Face takes.
            Face(p, w / 2, h * 0.42, std::min(w, h) * 0.22, std::stoi(m[2]) + 3, std::stoi(m[3]) - 1);
        });
        // Gacha: the packs by grade, the box, the light, the card backs.
        add(R"(^gacha_(normal|premium|legend)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            KindFigure(p, IconKind::Pack, w, h, GradeColour(m[1] == "normal" ? 2 : m[1] == "premium" ? 3 : 4));
        });
        add(R"(^gacha_box_(closed|open)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            KindFigure(p, IconKind::Box, w, h, palette::kViolet);
            // The open box is the closed one with a translucent gold spot near its top.
            if (m[1] == "open") {
                p.Circle(w / 2, h * 0.3, std::min(w, h) * 0.2);
                p.Fill(palette::kGold, 0.7);
            }
        });
        add(R"(^gacha_light$)", [](const Painter& p, double w, double h, const std::smatch&) {
            // The glow ends at half the shorter side with alpha 0, and the colour beyond it
            // continues just as clear, so the corners of the rectangle stay transparent.
            cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 1);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.3, 0);
            cairo_rectangle(p.cr(), 0, 0, w, h);
            cairo_set_source(p.cr(), glow);
            cairo_fill(p.cr());
            cairo_pattern_destroy(glow);
        });
        add(R"(^open_pack_(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The last digit of the number is the grade: "open_pack_103" is drawn in the colour of
            // grade 3.
            KindFigure(p, IconKind::Pack, w, h, GradeColour(std::stoi(m[1]) % 10));
        });
        add(R"(^FX_Gacha_CardBack_(\d+)$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // The card backs count one higher than the grades, so back 3 has the colour of grade
            // 2.
            const Rgb grade = GradeColour(std::stoi(m[1]) - 1);
            p.Plate(0, 0, w, h, grade, std::min(w, h) * 0.12);
            p.Polygon({w / 2, h * 0.2, w * 0.8, h / 2, w / 2, h * 0.8, w * 0.2, h / 2});
            p.Fill(palette::kPaper, 0.3);
            Ball(p, w / 2, h / 2, std::min(w, h) * 0.2);
        });
        // Flags.
        add(R"(^(?:flag_([a-z]+)|(world))$)", [](const Painter& p, double w, double h, const std::smatch& m) {
            // "world" may stand without the "flag_" prefix. The first group then takes no part,
            // and the code is put in by hand.
            Flag(p, w, h, m[1].matched ? std::string(m[1]) : "world");
        });
        return d;
    }();
    return kDrawings;
}

// Flags as simple designs: bands, a disc, a star, a cross, on a rounded field with a dark rim.
void Flag(const Painter& p, double w, double h, const std::string& code) {
    cairo_t* cr = p.cr();
    const Rgb red = Hex(0xD52B1E), white = Hex(0xFAFAFA), blue = Hex(0x1F3C8F), yellow = Hex(0xF7C600),
              green = Hex(0x168A45), black = Hex(0x1A1A1A), sky = Hex(0x4A90D9);
    const double x0 = w * 0.04, y0 = h * 0.06, fw = w * 0.92, fh = h * 0.88;
    // The field is a rounded clip, so each design can paint square bands up to the edges. The save
    // lets the clip be dropped again before the rim is drawn.
    cairo_save(cr);
    p.RoundedRect(x0, y0, fw, fh, h * 0.08);
    cairo_clip_preserve(cr);
    // The outline was kept by the clip and has to go, or the first fill would take it in along
    // with its own shape.
    cairo_new_path(cr);
    // Positions and sizes are shares of the field, so (0, 0, 0.5, 0.5) is its upper left quarter.
    auto rect = [&](double x, double y, double rw, double rh, Rgb c) {
        cairo_rectangle(cr, x0 + x * fw, y0 + y * fh, rw * fw, rh * fh);
        p.Fill(c);
    };
    // All bands are equally wide, so a wider one is made by naming its colour twice: red, yellow,
    // yellow, red gives a quarter, a half and a quarter. n is a double because k / n would be 0 in
    // whole numbers.
    auto bands = [&](std::vector<Rgb> colours, bool vertical) {
        const double n = static_cast<double>(colours.size());
        for (std::size_t k = 0; k < colours.size(); ++k)
            vertical ? rect(k / n, 0, 1 / n, 1, colours[k]) : rect(0, k / n, 1, 1 / n, colours[k]);
    };
    // The radius is a share of the height alone, which keeps the disc round on a field that is
    // wider than high. The star helper does the same.
    auto disc = [&](double cx, double cy, double r, Rgb c) {
        p.Circle(x0 + cx * fw, y0 + cy * fh, r * fh);
        p.Fill(c);
    };
    auto star = [&](double cx, double cy, double r, Rgb c) { Star(p, x0 + cx * fw, y0 + cy * fh, r * fh, c); };
    // A wedge from the left edge, its tip at 45% of the width and half the height.
    auto triangle = [&](Rgb c) {
        p.Polygon({x0, y0, x0 + fw * 0.45, y0 + fh / 2, x0, y0 + fh});
        p.Fill(c);
    };
    if (code == "kr" || code == "kor") {
        bands({white}, false);
        disc(0.5, 0.5, 0.26, red);
        // The blue disc has the place and size of the red one but is clipped to the lower half.
        // That clip stays until the restore at the end, so nothing drawn later in this branch
        // could reach the upper half.
        cairo_rectangle(cr, x0, y0 + fh / 2, fw, fh / 2);
        cairo_clip(cr);
        disc(0.5, 0.5, 0.26, blue);
    } else if (code == "us" || code == "usa") {
        bands({red, white, red, white, red, white, red}, false);
        // 0.57 is about four sevenths, so the blue corner ends where the fourth of the seven
        // stripes does.
        rect(0, 0, 0.45, 0.57, blue);
        star(0.22, 0.28, 0.14, white);
    } else if (code == "jp" || code == "jpn") {
        bands({white}, false);
        disc(0.5, 0.5, 0.28, red);
    } else if (code == "es" || code == "esp") {
        bands({red, yellow, yellow, red}, false);
    } else if (code == "cn" || code == "chn") {
        bands({red}, false);
        star(0.22, 0.3, 0.2, yellow);
    } else if (code == "tw" || code == "twn") {
        bands({red}, false);
        rect(0, 0, 0.5, 0.5, blue);
        disc(0.25, 0.25, 0.12, white);
    } else if (code == "can") {
        bands({red, white, white, red}, true);
        star(0.5, 0.5, 0.26, red);
    } else if (code == "mex") {
        bands({green, white, red}, true);
        disc(0.5, 0.5, 0.12, Hex(0x8B5A2B));
    } else if (code == "dom") {
        rect(0, 0, 0.5, 0.5, blue);
        rect(0.5, 0, 0.5, 0.5, red);
        rect(0, 0.5, 0.5, 0.5, red);
        rect(0.5, 0.5, 0.5, 0.5, blue);
        // The white cross comes last, to cover the seams of the four quarters.
        rect(0.44, 0, 0.12, 1, white);
        rect(0, 0.42, 1, 0.16, white);
    } else if (code == "ven") {
        bands({yellow, blue, red}, false);
    } else if (code == "pri" || code == "cub") {
        // One design serves both codes, with the colours of stripes and wedge swapped.
        const Rgb stripe = code == "pri" ? red : blue;
        bands({stripe, white, stripe, white, stripe}, false);
        triangle(code == "pri" ? blue : red);
        star(0.15, 0.5, 0.16, white);
    } else if (code == "pan") {
        rect(0, 0, 0.5, 0.5, white);
        rect(0.5, 0, 0.5, 0.5, red);
        rect(0, 0.5, 0.5, 0.5, blue);
        rect(0.5, 0.5, 0.5, 0.5, white);
        star(0.25, 0.25, 0.14, blue);
        star(0.75, 0.75, 0.14, red);
    } else if (code == "col") {
        bands({yellow, yellow, blue, red}, false);
    } else if (code == "bra") {
        bands({green}, false);
        // Polygon knows nothing of the field, so the lozenge adds the field's corner to each point
        // itself.
        p.Polygon({x0 + fw * 0.5, y0 + fh * 0.12, x0 + fw * 0.9, y0 + fh * 0.5, x0 + fw * 0.5, y0 + fh * 0.88, x0 + fw * 0.1, y0 + fh * 0.5});
        p.Fill(yellow);
        disc(0.5, 0.5, 0.2, blue);
    } else if (code == "aus") {
        bands({blue}, false);
        star(0.25, 0.7, 0.16, white);
        star(0.75, 0.3, 0.1, white);
        star(0.7, 0.7, 0.1, white);
    } else if (code == "nld") {
        bands({red, white, blue}, false);
    } else if (code == "ita") {
        bands({green, white, red}, true);
    } else if (code == "deu") {
        bands({black, red, yellow}, false);
    } else if (code == "fra") {
        bands({blue, white, red}, true);
    } else if (code == "gbr") {
        bands({blue}, false);
        rect(0.42, 0, 0.16, 1, white);
        rect(0, 0.36, 1, 0.28, white);
        // The red arms are half as wide as the white ones beneath them, which leaves a white edge
        // of 4% of the width and 7% of the height on each side.
        rect(0.46, 0, 0.08, 1, red);
        rect(0, 0.43, 1, 0.14, red);
    } else if (code == "phl") {
        bands({blue, red}, false);
        triangle(white);
        disc(0.14, 0.5, 0.1, yellow);
    } else if (code == "tha") {
        bands({red, white, blue, blue, white, red}, false);
    } else if (code == "vnm") {
        bands({red}, false);
        star(0.5, 0.5, 0.3, yellow);
    } else if (code == "idn") {
        bands({red, white}, false);
    } else if (code == "world") {
        bands({sky}, false);
        disc(0.5, 0.5, 0.4, Hex(0x2E7DBF));
        p.Circle(x0 + fw / 2, y0 + fh / 2, fh * 0.4);
        p.StrokeWith(white, std::max(1.0, h * 0.04));
        p.Line(x0 + fw / 2 - fh * 0.4, y0 + fh / 2, x0 + fw / 2 + fh * 0.4, y0 + fh / 2, white, std::max(1.0, h * 0.03));
        // A circle squeezed to 45% of its width makes the globe's meridian. The scale is undone
        // before the stroke: the path keeps its squeezed shape while the line is drawn evenly
        // wide.
        cairo_save(cr);
        cairo_translate(cr, x0 + fw / 2, y0 + fh / 2);
        cairo_scale(cr, 0.45, 1);
        p.Circle(0, 0, fh * 0.4);
        cairo_restore(cr);
        p.StrokeWith(white, std::max(1.0, h * 0.03));
    } else {
        // Balances the save above before leaving, so that the enclosing Region's restore does not
        // pop the wrong state. A new flag code needs its own branch here.
        cairo_restore(cr);
        throw std::runtime_error("no flag design for '" + code + "'");
    }
    cairo_restore(cr);
    // The rim is stroked without the clip, which would cut off the outer half of the line.
    p.RoundedRect(x0, y0, fw, fh, h * 0.08);
    p.StrokeWith(palette::kInk, std::max(1.0, h * 0.05));
}

}  // namespace

// Draws the sprites one after another onto a single transparent picture of the atlas's size and
// encodes it; places that no sprite covers stay clear. The font is opened anew for each atlas, so
// a missing font file ends the call with an exception before anything is drawn.
std::vector<std::uint8_t> DrawAtlas(const AtlasSource& source) {
    const Font font(kFontBold);
    Painter p(source.width, source.height, font);
    for (const std::shared_ptr<engine::Sprite>& sprite : source.atlas->sprites()) {
        const engine::Rect r = sprite->rect();
        const std::string& name = sprite->name();
        bool drawn = false;
        for (const auto& [pattern, draw] : Drawings()) {
            // The match holds positions inside the sprite's name, so the name has to stay alive
            // until the drawing is done; it is a reference to the sprite's own.
            std::smatch m;
            if (!std::regex_match(name, m, pattern)) continue;
            // The clip has whole pixels with any fraction cut off, while the drawing still gets
            // the full width and height. The Region ends with this pass of the loop, also on
            // break, so the next sprite starts from the whole picture again.
            Painter::Region region(p, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
            draw(p, r.width, r.height, m);
            drawn = true;
            break;
        }
        // One unknown name fails the whole atlas, and the message gives both atlas and sprite.
        if (!drawn) throw std::runtime_error(source.path + ": no drawing for the sprite '" + name + "'");
    }
    return p.Png();
}

}  // namespace ballpark::art
