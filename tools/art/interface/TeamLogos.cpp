// The built-in team logos of one emblem number: the big emblem and its background, the small and
// top-bar marks, the cap letter and the uniform lettering.
#include <algorithm>
#include <cmath>

#include "tools/art/interface/InterfaceArt.h"
#include "tools/art/interface/Painter.h"

namespace ballpark::art {

namespace {

// One hue per emblem number, walking the colour wheel so neighbours differ.
Rgb TeamHue(int n) {
    static constexpr Rgb kHues[] = {Hex(0xC82828), Hex(0x285AC8), Hex(0x1E963C), Hex(0xE69614), Hex(0x7832AA),
                                    Hex(0x1496A0), Hex(0x5A5A5A), Hex(0xB42878), Hex(0x6E8C1E), Hex(0x1E3C78)};
    constexpr int kCount = sizeof kHues / sizeof kHues[0];
    const Rgb base = kHues[(n - 1) % kCount];
    // Past the first round the hue darkens a step, so every number has its own colour.
    return base.Shade(-0.25 * ((n - 1) / kCount % 3));
}

struct LogoShape {
    const char* pattern;
    int width, height;
};
constexpr LogoShape kBig{"TeamLogo/team_logo_b{0}", 256, 256};
constexpr LogoShape kBackground{"TeamLogo/team_logo_bg{0}", 256, 256};
constexpr LogoShape kSmall{"TeamLogo/team_logo_s{0}", 32, 32};
constexpr LogoShape kTopbar{"TeamLogo/team_logo_t{0}", 64, 64};
constexpr LogoShape kCap{"TeamLogo/Logo_C{0}", 128, 128};
constexpr LogoShape kUniform{"TeamLogo/UTL_{0}", 256, 128};
constexpr LogoShape kShapes[] = {kBig, kBackground, kSmall, kTopbar, kCap, kUniform};

// The emblem: a ringed disc of the team colour with a band of diamonds, the number over it.
void Emblem(const Painter& p, int n, bool withNumber) {
    const double s = p.width(), c = s / 2;
    p.Disc(c, c, c, TeamHue(n));
    p.Circle(c, c, c * 0.78);
    p.StrokeWith(palette::kPaper, std::max(1.0, s * 0.03));
    if (s >= 64) {
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4 + M_PI / 8, r = c * 0.89, d = s * 0.025;
            const double x = c + r * std::cos(a), y = c + r * std::sin(a);
            p.Polygon({x, y - d, x + d, y, x, y + d, x - d, y});
            p.Fill(palette::kGold);
        }
    }
    if (withNumber) p.Label(std::to_string(n), c, c, s * 0.46, palette::kPaper, palette::kInk);
}

std::string Named(const char* pattern, int n) {
    std::string name = pattern;
    return name.replace(name.find("{0}"), 3, std::to_string(n));
}

}  // namespace

std::vector<std::string> TeamLogoPaths(int emblem) {
    std::vector<std::string> paths;
    for (const LogoShape& shape : kShapes) paths.push_back(Named(shape.pattern, emblem));
    return paths;
}

std::map<std::string, std::vector<std::uint8_t>> DrawTeamLogos(int n) {
    const Font font(kFontBold);
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const LogoShape& shape : kShapes) {
        Painter p(shape.width, shape.height, font);
        if (&shape == &kShapes[1]) {
            Emblem(p, n, false);
        } else if (&shape == &kShapes[4]) {
            p.Label(std::to_string(n), 64, 64, 80, TeamHue(n).Shade(0.15), palette::kPaper, 5);
        } else if (&shape == &kShapes[5]) {
            p.FitLabel("TEAM " + std::to_string(n), 128, 64, 56, 236, palette::kPaper, TeamHue(n));
        } else {
            Emblem(p, n, true);
        }
        files[Named(shape.pattern, n) + ".png"] = p.Png();
    }
    return files;
}

}  // namespace ballpark::art
