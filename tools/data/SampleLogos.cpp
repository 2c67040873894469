/*
 * Draws team logos in memory and returns them as PNG bytes keyed by relative path. Each emblem
 * number picks a colour for a smooth-edged disc; text is lettered over that disc or over an empty
 * background, and one image per number is the bare disc. With five images for each of the eight
 * numbers the map holds 40 entries.
 */
#include "tools/data/SampleLogos.h"

#include <algorithm>
#include <cmath>

#include "engine/lettering/Lettering.h"
#include "engine/render/ImageConversion.h"
#include "engine/text/Format.h"

namespace ballpark::sampledata {

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Rgb {
    std::uint8_t r, g, b;
};

// One hue per emblem number.
Rgb Hue(int n) {
    static const Rgb hues[kSampleLogoCount] = {{200, 40, 40},  {40, 90, 200}, {30, 150, 60}, {230, 150, 20},
                                               {120, 50, 170}, {20, 150, 160}, {90, 90, 90},  {180, 40, 120}};
    // Numbers start at 1 and wrap after the last hue: 8 gives index 7 and 9 gives index 0 again.
    // The number 0 would give index -1, so callers count from 1.
    return hues[(n - 1) % kSampleLogoCount];
}

// A disc of the colour on transparency (inset by `ring` pixels), RGBA rows from the top.
std::vector<std::uint8_t> Disc(int w, int h, Rgb c, float ring) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    const float cx = w / 2.0f, cy = h / 2.0f, radius = std::min(w, h) / 2.0f - ring;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Coverage fades across one pixel at the rim: with radius 124, a pixel centre 124 away
            // gets 0.5 and so alpha 128, one 125 away gets 0.
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    }
    return px;
}

std::vector<std::uint8_t> Lettered(const std::string& text, float size, int w, int h,
                                   const std::vector<std::uint8_t>& background) {
    engine::LetteringStyle style;
    style.fonts = {kFont};
    style.size = size;
    // Size 18 of the 32-pixel logo stays without an outline; size 120 gets one 7.5 wide.
    style.outline = size >= 20.0f;
    style.outlineWidth = size / 16.0f;
    return engine::Lettering::Draw(text, style, w, h, background, background.empty() ? 0 : w, background.empty() ? 0 : h);
}

}  // namespace

std::map<std::string, std::vector<std::uint8_t>> GenerateSampleLogos() {
    std::map<std::string, std::vector<std::uint8_t>> files;
    auto put = [&](const std::string& pattern, int n, int w, int h, const std::vector<std::uint8_t>& rgba) {
        files[engine::Format(pattern, n)] = engine::ImageConversion::EncodeToPNG(w, h, rgba);
    };
    for (int n = 1; n <= kSampleLogoCount; ++n) {
        const Rgb c = Hue(n);
        const std::string number = std::to_string(n);
        put("TeamLogo/team_logo_b{0}.png", n, 256, 256, Lettered(number, 120, 256, 256, Disc(256, 256, c, 4)));
        put("TeamLogo/team_logo_s{0}.png", n, 32, 32, Lettered(number, 18, 32, 32, Disc(32, 32, c, 1)));
        put("TeamLogo/Logo_C{0}.png", n, 128, 128, Lettered(number, 80, 128, 128, {}));
        put("TeamLogo/UTL_{0}.png", n, 256, 128, Lettered("TEAM " + number, 56, 256, 128, {}));
        put("TeamLogo/team_logo_bg{0}.png", n, 256, 256, Disc(256, 256, c, 4));
    }
    return files;
}

}  // namespace ballpark::sampledata
