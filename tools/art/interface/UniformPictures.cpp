// The players' uniform pictures: a cloth picture for each uniform colour row of a uniform top (the
// parts table's "Uniform/Body" parts and their rows of the uniform table, whose colours the team
// colour table gives), and the digit pictures the back and front numbers are painted from.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/render/ImageConversion.h"
#include "tools/art/interface/InterfaceArt.h"
#include "tools/art/interface/Painter.h"
#include "tools/lib/TableText.h"

namespace ballpark::art {

namespace {

unsigned long Number(const std::string& text, const char* table) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') throw std::runtime_error(std::string(table) + " has a row with the number '" + text + "'");
    return value;
}

double Channel(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::runtime_error("SITeamColorTBL has a row with the colour '" + text + "'");
    return value;
}

// The home cloth (a look's variant 0) and the away cloth.
constexpr Rgb kHomeCloth{0.95, 0.95, 0.95};
constexpr Rgb kAwayCloth{0.55, 0.58, 0.66};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

constexpr int kClothSide = 64;
constexpr int kDigitWidth = 32, kDigitHeight = 40;

}  // namespace

std::vector<UniformSource> UniformSources(const std::string& assets) {
    std::map<unsigned long, Rgb> colours;
    for (const auto& row : ReadTableRows(assets, "SITeamColorTBL")) {
        if (row.size() < 4) throw std::runtime_error("SITeamColorTBL has a short row");
        colours[Number(row[0], "SITeamColorTBL")] = {Channel(row[1]), Channel(row[2]), Channel(row[3])};
    }
    std::map<unsigned long, std::vector<unsigned long>> rows;  // part id -> colour ids by role
    for (const auto& row : ReadTableRows(assets, "SIUniformTBL")) {
        if (row.size() < 8) throw std::runtime_error("SIUniformTBL has a short row");
        for (std::size_t role = 4; role < 8; ++role) rows[Number(row[0], "SIUniformTBL")].push_back(Number(row[role], "SIUniformTBL"));
    }
    const auto colour = [&colours](unsigned long id) {
        const auto found = colours.find(id);
        return found == colours.end() ? Rgb{1.0, 1.0, 1.0} : found->second;
    };
    std::vector<UniformSource> out;
    for (const auto& row : ReadTableRows(assets, "SIPartsItemTBL")) {
        if (row.size() < 3) throw std::runtime_error("SIPartsItemTBL has a short row");
        if (row[2] != "Uniform/Body") continue;
        const unsigned long id = Number(row[0], "SIPartsItemTBL");
        const auto uniform = rows.find(id);
        if (uniform == rows.end()) continue;
        const bool home = Number(row[1], "SIPartsItemTBL") % 100 == 0;
        out.push_back({std::string(kUniformPictures) + std::to_string(id), home ? kHomeCloth : kAwayCloth,
                       colour(uniform->second[0]), colour(uniform->second[1])});
    }
    return out;
}

std::vector<std::uint8_t> DrawUniform(const UniformSource& uniform) {
    // Across the picture runs round a tube of the mesh (its seam at the side), up it along it: thin
    // pinstripes of the first number colour every eighth column, and piping of the second down
    // both sides (the seam and the column half way round).
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kClothSide) * kClothSide * 4, 255);
    for (int y = 0; y < kClothSide; ++y)
        for (int x = 0; x < kClothSide; ++x) {
            const int round = x % (kClothSide / 2);
            Rgb c = uniform.cloth;
            if (round < 2 || round >= kClothSide / 2 - 1) c = uniform.piping;
            else if (x % 8 == 4) c = Mix(uniform.cloth, uniform.stripe, 0.5);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kClothSide + x) * 4];
            for (double v : {c.r, c.g, c.b}) *p++ = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
        }
    return engine::ImageConversion::EncodeToPNG(kClothSide, kClothSide, rgba);
}

std::vector<std::string> DigitPaths() {
    std::vector<std::string> paths;
    for (const char* stroke : {"", "S"})
        for (const char* place : {"L_", "R_", "LS_", "RS_"})
            for (int digit = 0; digit <= 9; ++digit)
                paths.push_back(std::string(kDigitPictures) + stroke + place + std::to_string(digit));
    return paths;
}

std::map<std::string, std::vector<std::uint8_t>> DrawDigits() {
    // White, so a number shows in the colour its material is painted with: the digit itself, and
    // its stroke (the digit widened by an outline) that goes behind it. A two-digit number has a
    // digit a plate ("L_", "R_"); a single digit stands across both, its left half on the left
    // plate ("LS_") and its right half on the right one ("RS_").
    const Font font(kFontBold);
    const Rgb white{1.0, 1.0, 1.0};
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const std::string& path : DigitPaths()) {
        const std::string name = path.substr(std::string(kDigitPictures).size());
        const bool stroke = name[0] == 'S';
        const std::string place = name.substr(stroke ? 1 : 0, name.find('_') - (stroke ? 1 : 0));
        const std::string digit = name.substr(name.find('_') + 1);
        const double size = 42.0;
        const double cx = place == "LS" ? kDigitWidth : place == "RS" ? 0.0 : kDigitWidth / 2.0;
        Painter p(kDigitWidth, kDigitHeight, font);
        p.Label(digit, cx, kDigitHeight / 2.0, size, white, white, stroke ? size * 0.1 : 0.0);
        files[path + ".png"] = p.Png();
    }
    return files;
}

}  // namespace ballpark::art
