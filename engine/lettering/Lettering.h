#pragma once
// Lettering: one line of text drawn into an 8-bit RGBA picture (rows from the top, straight alpha).
// Glyphs come from FreeType fonts, shaped by HarfBuzz (kerning, ligatures, Hangul) and drawn as
// outlines by cairo, which also composites the text over a background picture. Each character takes
// the first of the style's fonts that has it; a character none of them has is left out.
//
//     engine::LetteringStyle style;
//     style.fonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
//     style.size = 40;
//     std::vector<std::uint8_t> rgba = engine::Lettering::Draw("KIM", style, 128, 64);
//
// The text sits centred in the picture, raised by `yPos` pixels, turned by `rotation` degrees
// (counter-clockwise), and, with `curved`, bent along an arch whose ends drop `curvature` degrees
// each side of the middle. The outline is stroked under the fill, so it shows outside the letters.
// The fonts stay open for the process, shared by its clients; one drawing runs at a time.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct LetteringStyle {
    std::vector<std::string> fonts;  // font files, tried in order per character; none: nothing drawn
    float size = 32.0f;              // pixels per em
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool outline = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 3.0f;
    float letterSpacing = 0.0f;  // extra pixels after every character
    float yPos = 0.0f;
    float rotation = 0.0f;
    bool curved = false;
    float curvature = 0.0f;
};

class Lettering {
public:
    class FontMissing : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A font file FreeType can open: true, else false (nothing thrown).
    static bool IsFont(const std::string& path);

    // The text over `background` (width x height RGBA, rows from the top; empty: transparent).
    // A background of another size is scaled to fit. Throws FontMissing naming a font file that
    // cannot be opened, and std::invalid_argument for a size below 1 or a background whose byte
    // count does not match its size.
    static std::vector<std::uint8_t> Draw(std::string_view text, const LetteringStyle& style, int width, int height,
                                          const std::vector<std::uint8_t>& background = {}, int backgroundWidth = 0,
                                          int backgroundHeight = 0);
};

}  // namespace engine
