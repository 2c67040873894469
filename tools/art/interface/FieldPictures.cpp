// The window field's pictures: the grounds that tile its grass (a light and a dark mowing stripe),
// infield dirt and chalk lines, and the sky's panorama with its clouds. Each pixel comes from a
// hashed value noise that repeats across the picture's width and height (the grounds tile, the sky
// closes round the horizon), so the same sources give the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "app/FieldPictures.h"
#include "engine/render/ImageConversion.h"
#include "tools/art/interface/ArtStyle.h"
#include "tools/art/interface/InterfaceArt.h"

namespace ballpark::art {

namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    return h;
}

double Unit(std::uint32_t h) { return static_cast<double>(h & 0xFFFFu) / 65535.0; }

// Smooth noise in 0..1 on a lattice of cells (cw x ch pixels) that repeats after `columns` x `rows`
// cells.
double Noise(int x, int y, int cw, int ch, int columns, int rows, std::uint32_t seed) {
    const double fx = static_cast<double>(x) / cw, fy = static_cast<double>(y) / ch;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    auto at = [&](int i, int j) {
        return Unit(Hash(static_cast<std::uint32_t>(((i % columns) + columns) % columns),
                         static_cast<std::uint32_t>(((j % rows) + rows) % rows), seed));
    };
    auto ease = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = ease(fx - ix), ty = ease(fy - iy);
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
double Step(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

class Pixels {
public:
    Pixels(int w, int h) : m_w(w), m_h(h), m_rgba(static_cast<std::size_t>(w) * h * 4, 255) {}
    void Set(int x, int y, Rgb c) {
        std::uint8_t* p = &m_rgba[(static_cast<std::size_t>(y) * m_w + x) * 4];
        for (double v : {c.r, c.g, c.b}) *p++ = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    }
    std::vector<std::uint8_t> Png() const { return engine::ImageConversion::EncodeToPNG(m_w, m_h, m_rgba); }

private:
    int m_w, m_h;
    std::vector<std::uint8_t> m_rgba;
};

// Grass: the left half the light stripe, the right half the dark one, blades as short streaks
// along the stripe and patches of lighter and darker turf.
void Grass(Pixels& out, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The dark stripe's share: soft edges at the middle and at the seam where the tile repeats.
            const double t = (x + 0.5) / w;
            const double dark = Step(0.47, 0.53, t) * (1.0 - Step(0.97, 1.03, t)) + (t < 0.03 ? 1.0 - Step(-0.03, 0.03, t) : 0.0);
            Rgb c = Mix(field::kTurfLight, field::kTurfDark, dark);
            const double patches = Noise(x, y, 32, 32, w / 32, h / 32, 1) * 0.6 + Noise(x, y, 8, 8, w / 8, h / 8, 2) * 0.4;
            const double blades = Noise(x, y, 1, 6, w, h / 6, 3);
            c = Scale(c, 0.88 + patches * 0.16 + (blades - 0.5) * 0.14);
            out.Set(x, y, c);
        }
}

// Dirt: clay with broad damp and dry patches, fine grain and scattered pebbles.
void Dirt(Pixels& out, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double broad = Noise(x, y, 64, 64, w / 64, h / 64, 11), mid = Noise(x, y, 8, 8, w / 8, h / 8, 12);
            Rgb c = Scale(field::kClay, 0.86 + broad * 0.16 + mid * 0.08);
            const double grain = Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 13));
            c = Scale(c, 0.96 + grain * 0.08);
            const std::uint32_t pebble = Hash(static_cast<std::uint32_t>(x / 2), static_cast<std::uint32_t>(y / 2), 14) & 0x3FFu;
            if (pebble < 6) c = Mix(c, field::kChalk, 0.35);
            else if (pebble < 14) c = Scale(c, 0.78);
            out.Set(x, y, c);
        }
}

// Chalk: off-white with a little grain.
void Chalk(Pixels& out, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.Set(x, y, Scale(field::kChalk, 0.94 + Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 21)) * 0.06));
}

// The sky: pale at the horizon, deeper blue overhead, fair-weather clouds in a band above the
// horizon, the noise closing round the width so the panorama has no seam.
void Sky(Pixels& out, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const double elevation = 1.0 - (y + 0.5) / h;  // 1 straight up, 0 at the horizon
        const Rgb air = Mix(field::kHorizon, field::kZenith, std::pow(elevation, 0.55));
        const double band = Step(0.04, 0.2, elevation) * (1.0 - Step(0.45, 0.8, elevation));
        for (int x = 0; x < w; ++x) {
            const double n = Noise(x, y, 64, 20, w / 64, 1 << 16, 31) * 0.65 + Noise(x, y, 16, 8, w / 16, 1 << 16, 32) * 0.35;
            const double cloud = Step(0.52, 0.72, n) * band;
            out.Set(x, y, Mix(air, Scale(field::kCloud, 0.9 + 0.1 * n), cloud * 0.9));
        }
    }
}

}  // namespace

std::vector<PageSource> FieldPages() {
    return {{app::FieldPictures::kGrass, 256, 256},
            {app::FieldPictures::kDirt, 256, 256},
            {app::FieldPictures::kChalk, 64, 64},
            {app::FieldPictures::kSky, 1024, 256}};
}

std::vector<std::uint8_t> DrawFieldPicture(const PageSource& page) {
    Pixels out(page.width, page.height);
    const std::string& path = page.path;
    if (path == app::FieldPictures::kGrass) Grass(out, page.width, page.height);
    else if (path == app::FieldPictures::kDirt) Dirt(out, page.width, page.height);
    else if (path == app::FieldPictures::kChalk) Chalk(out, page.width, page.height);
    else if (path == app::FieldPictures::kSky) Sky(out, page.width, page.height);
    else throw std::runtime_error("no drawing for the field picture '" + path + "'");
    return out.Png();
}

}  // namespace ballpark::art
