#pragma once
// The one look of the interface's pictures: the palette, the grade colours, stroke widths and the
// fonts every picture of tools/art/interface draws with. Change the look here, nowhere else.
#include <array>
#include <cstdint>

namespace ballpark::art {

struct Rgb {
    double r, g, b;
    // The colour a fraction t of the way to white (t > 0) or to black (t < 0).
    Rgb Shade(double t) const {
        const double to = t > 0 ? 1.0 : 0.0, k = t > 0 ? t : -t;
        return {r + (to - r) * k, g + (to - g) * k, b + (to - b) * k};
    }
};

constexpr Rgb Hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

namespace palette {
inline constexpr Rgb kInk = Hex(0x1B2333);        // outlines, dark text
inline constexpr Rgb kPaper = Hex(0xF4F1E8);      // light faces, white text
inline constexpr Rgb kNavy = Hex(0x22406E);       // panels, plates
inline constexpr Rgb kSky = Hex(0x3E8EDE);        // the main action colour
inline constexpr Rgb kGrass = Hex(0x3FA34D);      // confirm, positive
inline constexpr Rgb kBrick = Hex(0xD2493A);      // cancel, negative, strike lamp
inline constexpr Rgb kGold = Hex(0xF2B630);       // coins, first place, highlights
inline constexpr Rgb kSilver = Hex(0xB9C2CC);
inline constexpr Rgb kBronze = Hex(0xC17A3A);
inline constexpr Rgb kMint = Hex(0x46C9B2);       // gems, the second digit colour
inline constexpr Rgb kViolet = Hex(0x8A5BD6);
inline constexpr Rgb kDirt = Hex(0xC8925A);       // the infield
inline constexpr Rgb kGrey = Hex(0x7C8594);       // disabled faces
}  // namespace palette

// The field's and the sky's colours (the window's 3D field, tools/art/interface/FieldPictures.cpp).
namespace field {
inline constexpr Rgb kTurfLight = Hex(0x5E9F45);
inline constexpr Rgb kTurfDark = Hex(0x4A8A38);
inline constexpr Rgb kClay = Hex(0xB5804F);
inline constexpr Rgb kChalk = Hex(0xF1F0EA);
inline constexpr Rgb kZenith = Hex(0x3F7FCF);
inline constexpr Rgb kHorizon = Hex(0xC9DEEF);
inline constexpr Rgb kCloud = Hex(0xF7F9FC);
}  // namespace field

// Card, item and pack grades from 0 (or 1) upwards: grey, green, blue, violet, gold, red, then
// mint, silver and bronze for the rarer tiers.
inline Rgb GradeColour(int grade) {
    static constexpr std::array<Rgb, 9> kGrades = {palette::kGrey,  palette::kGrass,  palette::kSky,
                                                   palette::kViolet, palette::kGold,  palette::kBrick,
                                                   palette::kMint,   palette::kSilver, palette::kBronze};
    return kGrades[static_cast<std::size_t>(grade < 0 ? 0 : grade) % kGrades.size()];
}

namespace stroke {
// Widths as a fraction of a picture's shorter side, so small and large pictures look alike.
inline constexpr double kOutline = 0.06;  // the dark rim of buttons, icons and plates
inline constexpr double kDetail = 0.035;  // lines inside an icon
inline constexpr double kCorner = 0.22;   // corner radius of plates and buttons
}  // namespace stroke

inline constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace ballpark::art
