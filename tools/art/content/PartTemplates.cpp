#include "tools/art/content/PartTemplates.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/UmpireTemplate.h"
#include "tools/art/interface/InterfaceArt.h"
#include "tools/lib/TableText.h"
#include "tools/art/content/MeshBuilder.h"
#include "tools/art/content/PlayerSkeleton.h"
#include "tools/art/content/TemplateText.h"

namespace ballpark::artcontent {

namespace {

// ---------------------------------------------------------------- the tables' text

// The rows of a table's text (tools/lib/TableText.h).
std::vector<std::vector<std::string>> Rows(const std::string& assetsFolder, const std::string& table) {
    try {
        return ReadTableRows(assetsFolder, table);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("PartTemplates: ") + e.what());
    }
}

unsigned long Number(const std::string& text, const std::string& table) {
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw std::runtime_error("PartTemplates: " + table + " has a row with the number '" + text + "'");
}

struct Rgb {
    float r = 1.0f, g = 1.0f, b = 1.0f;
};

// "#RRGGBB", or "#RRGGBB00" for a colour that shows nothing until the dressing paints it.
std::string Hex(const Rgb& c, bool unseen = false) {
    const auto byte = [](float v) { return static_cast<int>(std::min(1.0f, std::max(0.0f, v)) * 255.0f + 0.5f); };
    char text[10];
    std::snprintf(text, sizeof text, unseen ? "#%02X%02X%02X00" : "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

struct Tables {
    struct Part {
        unsigned long id;
        unsigned long mesh;
        std::string folder;
    };
    std::vector<Part> parts;
    std::map<std::string, std::vector<std::string>> bones;  // mesh name -> bone names
    std::map<unsigned long, std::vector<unsigned long>> uniforms;  // part id -> colour ids by role
    std::map<unsigned long, Rgb> colours;
    std::map<std::string, float> lengths;  // clip name -> seconds

    explicit Tables(const std::string& root) {
        for (const auto& row : Rows(root, "SIPartsItemTBL")) {
            if (row.size() < 3) throw std::runtime_error("PartTemplates: SIPartsItemTBL has a short row");
            parts.push_back({Number(row[0], "SIPartsItemTBL"), Number(row[1], "SIPartsItemTBL"), row[2]});
        }
        // The bone table: a mesh name, its bone count, then that many bone names, a line each.
        const auto lines = Rows(root, "SIBoneTBL");
        for (std::size_t i = 0; i < lines.size();) {
            const std::string mesh = lines[i][0];
            if (i + 1 >= lines.size()) throw std::runtime_error("PartTemplates: SIBoneTBL ends inside " + mesh);
            const std::size_t count = Number(lines[i + 1][0], "SIBoneTBL");
            if (i + 2 + count > lines.size()) throw std::runtime_error("PartTemplates: SIBoneTBL ends inside " + mesh);
            for (std::size_t b = 0; b < count; ++b) bones[mesh].push_back(lines[i + 2 + b][0]);
            i += 2 + count;
        }
        for (const auto& row : Rows(root, "SIUniformTBL")) {
            if (row.size() < 8) throw std::runtime_error("PartTemplates: SIUniformTBL has a short row");
            for (int role = 0; role < 4; ++role)
                uniforms[Number(row[0], "SIUniformTBL")].push_back(Number(row[static_cast<std::size_t>(4 + role)], "SIUniformTBL"));
        }
        for (const auto& row : Rows(root, "SITeamColorTBL")) {
            if (row.size() < 4) throw std::runtime_error("PartTemplates: SITeamColorTBL has a short row");
            colours[Number(row[0], "SITeamColorTBL")] = {std::stof(row[1]), std::stof(row[2]), std::stof(row[3])};
        }
        for (const auto& row : Rows(root, "SIAnimationNameTBL"))
            if (row.size() >= 4) lengths[row[2]] = std::stof(row[3]);
    }

    // The colour of a role (eDC_NUMBER1 0, eDC_NUMBER2 1, eDC_NAME 2, eDC_NUMBER3 3) of a part's
    // uniform row; `otherwise` without one.
    Rgb Colour(unsigned long partID, int role, const Rgb& otherwise) const {
        const auto uniform = uniforms.find(partID);
        if (uniform == uniforms.end()) return otherwise;
        const auto colour = colours.find(uniform->second[static_cast<std::size_t>(role)]);
        return colour == colours.end() ? otherwise : colour->second;
    }
    // The team's colour of a role: that of its cap's uniform row (caps are "Uniform/Cap", team x 100).
    Rgb TeamColour(unsigned long team, int role, const Rgb& otherwise) const {
        for (const Part& p : parts)
            if (p.folder == "Uniform/Cap" && p.mesh == team * 100) return Colour(p.id, role, otherwise);
        return otherwise;
    }
    float Length(const std::string& clip, const std::string& fallback) const {
        auto found = lengths.find(clip);
        if (found == lengths.end()) found = lengths.find(fallback);
        if (found == lengths.end()) throw std::runtime_error("PartTemplates: the animation table has no clip " + fallback);
        return found->second;
    }
};

// ---------------------------------------------------------------- the shapes

V3 At(const char* bone, const V3& offset = {}) {
    const auto rest = PlayerSkeletonRest(bone);
    if (!rest) throw std::invalid_argument(std::string("PartTemplates: the skeleton has no bone ") + bone);
    return V3{(*rest)[0], (*rest)[1], (*rest)[2]} + offset;
}

// A side's bone name: "UpperArm" and 'L' give "UpperArm_L".
std::string S(const char* bone, char side) { return std::string(bone) + "_" + side; }
float Sx(char side) { return side == 'L' ? -1.0f : 1.0f; }
V3 AtS(const char* bone, char side, const V3& offset = {}) { return At(S(bone, side).c_str(), offset); }

constexpr V3 kHeadCentre{0.0f, 1.8f, 0.01f};

using Shape = std::function<void(MeshBuilder&)>;

// A digit's plate of a number: the digit pictures are 32 x 40 pixels.
constexpr float kDigitAspect = 32.0f / 40.0f;
// How far behind the back the back number's digits and their strokes stand.
constexpr float kBackDigit = -0.113f, kBackStroke = -0.111f;

// One digit of a front number about x = centre, on the side `side` (+1 towards +x).
void FrontDigit(MeshBuilder& m, float centre, float side) {
    const float h = 0.021f, w = h * kDigitAspect;
    m.Plate({centre + side * w, 1.42f, 0.112f}, w, h, 1.0f, "Chest");
}

// One digit of the back number on the side `side` (+1 towards +x), at depth z.
void BackDigit(MeshBuilder& m, float side, float z) {
    const float h = 0.07f, w = h * kDigitAspect;
    m.Plate({side * w, 1.34f, z}, w, h, -1.0f, "Chest");
}

void Torso(MeshBuilder& m) {
    m.Tube({0.0f, 0.97f, 0.0f}, {0.0f, 1.25f, 0.0f}, 0.15f, 0.16f, "Spine", "Chest", 10, 0.68f);
    m.Tube({0.0f, 1.25f, 0.0f}, {0.0f, 1.59f, 0.0f}, 0.16f, 0.15f, "Chest", "", 10, 0.66f);
    for (char side : {'L', 'R'}) {
        m.Tube({0.09f * Sx(side), 1.53f, 0.0f}, AtS("UpperArm", side), 0.07f, 0.065f, "Chest", S("UpperArm", side));
        // A short sleeve down to above the elbow.
        m.Tube(AtS("UpperArm", side), AtS("UpperArm", side, {0.0f, -0.13f, 0.0f}), 0.065f, 0.058f, S("UpperArm", side));
    }
}

void TorsoTrim(MeshBuilder& m) {
    m.Tube({0.0f, 1.57f, 0.0f}, {0.0f, 1.61f, 0.0f}, 0.075f, 0.07f, "Chest", "", 10);  // the collar
    for (char side : {'L', 'R'})
        m.Tube(AtS("UpperArm", side, {0.0f, -0.12f, 0.0f}), AtS("UpperArm", side, {0.0f, -0.145f, 0.0f}), 0.061f, 0.061f,
               S("UpperArm", side));
    // The piping down the front.
    m.Box({0.0f, 1.28f, 0.108f}, {0.012f, 0.28f, 0.006f}, "Chest");
}

void LongSleeves(MeshBuilder& m) {
    for (char side : {'L', 'R'}) {
        m.Tube(AtS("UpperArm", side, {0.0f, -0.1f, 0.0f}), AtS("LowerArm", side), 0.055f, 0.05f, S("UpperArm", side),
               S("LowerArm", side));
        m.Tube(AtS("LowerArm", side), AtS("Hand", side, {0.0f, 0.03f, 0.0f}), 0.05f, 0.04f, S("LowerArm", side),
               S("Hand", side));
    }
}

void Pants(MeshBuilder& m, bool shorts) {
    m.Tube({0.0f, 0.84f, 0.0f}, {0.0f, 1.02f, 0.0f}, 0.165f, 0.155f, "Hips", "Spine", 10, 0.7f);
    for (char side : {'L', 'R'}) {
        m.Tube(AtS("UpperLeg", side), AtS("LowerLeg", side), 0.09f, 0.072f, S("UpperLeg", side), S("LowerLeg", side));
        m.Tube(AtS("LowerLeg", side), AtS("LowerLeg", side, {0.0f, shorts ? -0.1f : -0.3f, 0.0f}), 0.072f, 0.06f,
               S("LowerLeg", side));
    }
}

// The belt, and for the short pants the socks up to below the knee.
void PantsTrim(MeshBuilder& m, bool shorts) {
    m.Tube({0.0f, 1.0f, 0.0f}, {0.0f, 1.04f, 0.0f}, 0.162f, 0.16f, "Hips", "", 10, 0.7f);
    for (char side : {'L', 'R'})
        if (shorts)
            m.Tube(AtS("LowerLeg", side, {0.0f, -0.09f, 0.0f}), AtS("Foot", side, {0.0f, 0.04f, 0.0f}), 0.058f, 0.045f,
                   S("LowerLeg", side));
}

void Arms(MeshBuilder& m) {
    m.Tube(At("Neck", {0.0f, -0.04f, 0.0f}), At("Head", {0.0f, 0.03f, 0.0f}), 0.055f, 0.05f, "Neck", "Head");
    for (char side : {'L', 'R'}) {
        m.Tube(AtS("UpperArm", side), AtS("LowerArm", side), 0.05f, 0.045f, S("UpperArm", side), S("LowerArm", side));
        m.Tube(AtS("LowerArm", side), AtS("Hand", side), 0.045f, 0.034f, S("LowerArm", side), S("Hand", side));
    }
}

void Hand(MeshBuilder& m, char side, float scale) {
    m.Box(AtS("Hand", side, {0.0f, -0.055f, 0.005f}), V3{0.022f, 0.055f, 0.042f} * scale, S("Hand", side));
    m.Box(AtS("Hand", side, {0.0f, -0.03f, 0.05f}), V3{0.014f, 0.035f, 0.012f} * scale, S("Hand", side));  // the thumb
}

void Mitt(MeshBuilder& m, char side, bool catcher) {
    if (catcher) {
        m.Dome(AtS("Hand", side, {0.0f, -0.08f, 0.04f}), {0.05f, 0.12f, 0.11f}, S("Hand", side), -90.0f, 90.0f, 10, 5);
        return;
    }
    m.Box(AtS("Hand", side, {0.0f, -0.09f, 0.035f}), {0.04f, 0.1f, 0.06f}, S("Hand", side));
    m.Box(AtS("Hand", side, {0.0f, -0.2f, 0.04f}), {0.035f, 0.03f, 0.05f}, S("Finger", side));
}

void Head(MeshBuilder& m, int kind) {
    // Six head shapes: round, long, square, narrow, broad and a heavy jaw.
    static const V3 radii[6] = {{0.105f, 0.122f, 0.115f}, {0.095f, 0.135f, 0.11f}, {0.11f, 0.12f, 0.113f},
                                {0.09f, 0.128f, 0.108f},  {0.118f, 0.118f, 0.118f}, {0.103f, 0.125f, 0.114f}};
    const V3 r = radii[(kind - 1) % 6];
    m.Dome(kHeadCentre, r, "Head", -90.0f, 90.0f, 12, 7);
    const float jaw = kind % 6 == 0 || kind % 6 == 3 ? 1.25f : 1.0f;
    m.Box(At("Jaw", {0.0f, 0.01f, 0.02f}), V3{0.06f * jaw, 0.03f, 0.05f}, "Jaw");
    m.Box(kHeadCentre + V3{0.0f, -0.01f, r.z + 0.01f}, {0.014f, 0.03f, 0.018f}, "Head");  // the nose
    for (float x : {-1.0f, 1.0f}) m.Box(kHeadCentre + V3{x * r.x, 0.0f, 0.0f}, {0.012f, 0.03f, 0.02f}, "Head");  // ears
}

void Eyes(MeshBuilder& m) {
    for (const char* eye : {"Eye_L", "Eye_R"}) m.Box(At(eye, {0.0f, -0.01f, 0.02f}), {0.012f, 0.008f, 0.006f}, eye);
}

void Hair(MeshBuilder& m, int style) {
    // Ten styles: how far down the front and the back the hair reaches, and how thick it is.
    struct Cut {
        float front, back, thick;
    };
    static const Cut cuts[10] = {{10, -20, 0.012f}, {20, -10, 0.006f}, {5, -60, 0.015f}, {0, -35, 0.02f},
                                 {15, -40, 0.01f},  {25, -5, 0.005f},  {-5, -70, 0.02f}, {12, -30, 0.025f},
                                 {8, -50, 0.012f},  {30, 0, 0.008f}};
    const Cut c = cuts[(style - 1) % 10];
    m.Dome(kHeadCentre + V3{0.0f, 0.005f, -0.005f}, {0.108f + c.thick, 0.126f + c.thick, 0.118f + c.thick}, "Head",
           c.back, 90.0f, 12, 6, c.front);
}

void Beard(MeshBuilder& m, int style) {
    switch (style) {
        case 2: m.Box(At("Jaw", {0.0f, -0.02f, 0.06f}), {0.03f, 0.03f, 0.02f}, "Jaw"); break;  // a goatee
        case 3:  // a full beard
            m.Dome(kHeadCentre + V3{0.0f, -0.02f, 0.01f}, {0.108f, 0.12f, 0.12f}, "Jaw", -90.0f, -25.0f, 12, 3);
            break;
        case 4: m.Box(kHeadCentre + V3{0.0f, -0.045f, 0.118f}, {0.035f, 0.008f, 0.01f}, "Head"); break;  // moustache
        default:  // a chin strap
            m.Dome(kHeadCentre + V3{0.0f, -0.01f, 0.0f}, {0.108f, 0.123f, 0.117f}, "Jaw", -90.0f, -55.0f, 12, 2);
            break;
    }
}

void Cap(MeshBuilder& m) {
    m.Dome(kHeadCentre + V3{0.0f, 0.03f, 0.0f}, {0.117f, 0.1f, 0.124f}, "Head", 0.0f, 90.0f, 12, 4);
    m.Box(kHeadCentre + V3{0.0f, 0.035f, 0.16f}, {0.085f, 0.007f, 0.055f}, "Head");  // the bill
}

void Helmet(MeshBuilder& m, char flapSide, bool catcher) {
    m.Dome(kHeadCentre + V3{0.0f, 0.02f, 0.0f}, {0.125f, 0.118f, 0.132f}, "Head", -25.0f, 90.0f, 12, 5);
    if (catcher) {
        m.Box(kHeadCentre + V3{0.0f, -0.03f, 0.13f}, {0.095f, 0.1f, 0.02f}, "Head");  // the mask
        return;
    }
    m.Box(kHeadCentre + V3{0.0f, 0.04f, 0.15f}, {0.08f, 0.006f, 0.035f}, "Head");  // the short bill
    m.Box(kHeadCentre + V3{0.12f * Sx(flapSide), -0.05f, 0.04f}, {0.012f, 0.06f, 0.06f}, "Head");  // the ear flap
}

void Shoes(MeshBuilder& m) {
    for (char side : {'L', 'R'}) m.Box(AtS("Foot", side, {0.0f, -0.035f, 0.05f}), {0.05f, 0.045f, 0.125f}, S("Foot", side));
}

void GuardFoot(MeshBuilder& m, char side, bool shortGuard) {
    if (shortGuard) m.Box(AtS("LowerLeg", side, {0.0f, -0.36f, 0.06f}), {0.045f, 0.05f, 0.02f}, S("LowerLeg", side));
    else m.Box(AtS("LowerLeg", side, {0.0f, -0.22f, 0.07f}), {0.05f, 0.16f, 0.025f}, S("LowerLeg", side));
}

void Bat(MeshBuilder& m) {
    // From the knob in the fist along the bat's line (in the hand's rest frame down and back, which
    // the batting poses' wrists turn up over the shoulder).
    const V3 grip = At("Bat_R");
    const V3 line{PlayerBones::kBatLine.x, PlayerBones::kBatLine.y, PlayerBones::kBatLine.z};
    const auto at = [&](float d) { return grip + line * d; };
    m.Tube(at(-0.07f), at(-0.05f), 0.022f, 0.022f, "Hand_R");                 // the knob
    m.Tube(at(-0.05f), at(0.35f), 0.013f, 0.016f, "Hand_R");                  // the handle
    m.Tube(at(0.35f), at(0.6f), 0.016f, 0.032f, "Hand_R");                    // the taper
    m.Tube(at(0.6f), at(0.79f), 0.032f, 0.033f, "Hand_R");                    // the barrel
}

// ---------------------------------------------------------------- the part kinds

// How a part is coloured: by its own index and the tables.
using Colouring = std::function<Rgb(const Tables&, const Tables::Part&)>;

// The picture a part's piece shows (a resource path), or none ("").
using Picture = std::function<std::string(const Tables&, const Tables::Part&)>;

struct Piece {
    std::string shape;  // its mesh's template under Player/Meshes/
    Colouring colour;
    Picture picture{};
    std::string material{};  // the material's name the dressing paints by; none: the mesh's name
    bool unseen = false;     // see-through until the dressing paints it (a back name without one)
};

struct Kind {
    std::string folder;
    std::string mesh;  // the bone table row
    std::vector<Piece> pieces;  // the last one is the part the dressing registers
};

constexpr Rgb kNavy{0.1f, 0.16f, 0.4f};
constexpr Rgb kGear{0.12f, 0.12f, 0.14f};
constexpr Rgb kShoe{0.08f, 0.08f, 0.09f};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kEyes{0.1f, 0.08f, 0.07f};

Rgb Pick(const std::vector<Rgb>& palette, unsigned long n) { return palette[(n + palette.size() - 1) % palette.size()]; }
// The look's variant and team in a mesh index (team x 100 + variant).
unsigned long Variant(const Tables::Part& p) { return p.mesh % 100; }
unsigned long Team(const Tables::Part& p) { return p.mesh / 100; }

Colouring Fixed(Rgb c) {
    return [c](const Tables&, const Tables::Part&) { return c; };
}
Colouring Palette(std::vector<Rgb> palette) {
    return [palette](const Tables&, const Tables::Part& p) { return Pick(palette, Variant(p)); };
}
// The skin tones (the face's team digit is its skin: 1, 2, 3).
const std::vector<Rgb> kSkins = {{0.93f, 0.76f, 0.62f}, {0.78f, 0.57f, 0.42f}, {0.45f, 0.31f, 0.22f}};
const std::vector<Rgb> kHairs = {{0.12f, 0.09f, 0.07f}, {0.3f, 0.2f, 0.12f}, {0.06f, 0.06f, 0.06f},
                                 {0.72f, 0.58f, 0.32f}, {0.45f, 0.22f, 0.1f}};
const std::vector<Rgb> kLeathers = {{0.45f, 0.27f, 0.12f}, {0.62f, 0.42f, 0.2f}, {0.1f, 0.08f, 0.07f},
                                    {0.32f, 0.18f, 0.09f}, {0.7f, 0.36f, 0.12f}, {0.45f, 0.12f, 0.1f}};
const std::vector<Rgb> kWoods = {{0.8f, 0.64f, 0.4f}, {0.42f, 0.26f, 0.14f}, {0.1f, 0.09f, 0.08f},
                                 {0.9f, 0.78f, 0.55f}, {0.55f, 0.25f, 0.15f}, {0.72f, 0.6f, 0.45f}};
const std::vector<Rgb> kBands = {{0.95f, 0.95f, 0.95f}, {0.1f, 0.1f, 0.12f}, {0.1f, 0.16f, 0.4f}, {0.7f, 0.12f, 0.12f}};

// The cloth picture of a look's uniform top: the uniform colour row's picture of the "Uniform/Body"
// part of the same look (team x 100 + variant), which its pants show too.
std::string ClothPicture(const Tables& t, const Tables::Part& p) {
    for (const Tables::Part& top : t.parts)
        if (top.folder == "Uniform/Body" && top.mesh == p.mesh && t.uniforms.count(top.id))
            return art::kUniformPictures + std::to_string(top.id);
    return {};
}

// The logo picture of a look's team (its team digit: team x 100 + variant), by the logo's name.
Picture TeamLogo(const std::string& prefix) {
    return [prefix](const Tables&, const Tables::Part& p) { return prefix + std::to_string(Team(p)); };
}

std::vector<Kind> Kinds() {
    const Colouring cloth = Fixed(kWhite);  // the picture carries the colours
    const Colouring trim = [](const Tables& t, const Tables::Part& p) { return t.Colour(p.id, 0, kNavy); };
    // The trim of the top worn over an undershirt: that of the plain top of the same look.
    const Colouring underTopTrim = [](const Tables& t, const Tables::Part& p) {
        for (const Tables::Part& top : t.parts)
            if (top.folder == "Uniform/Body" && top.mesh == p.mesh) return t.Colour(top.id, 0, kNavy);
        return kNavy;
    };
    const Colouring teamTrim = [](const Tables& t, const Tables::Part& p) { return t.TeamColour(Team(p), 0, kNavy); };
    const Colouring cap = [](const Tables& t, const Tables::Part& p) { return t.Colour(p.id, 0, kNavy); };
    const Colouring skin = [](const Tables&, const Tables::Part& p) { return Pick(kSkins, Team(p) ? Team(p) : Variant(p)); };
    const Colouring handSkin = [](const Tables&, const Tables::Part& p) { return Pick(kSkins, Variant(p)); };
    const Colouring hair = Palette(kHairs);
    // A uniform top: the back number's plates (their strokes behind), painted by the dressing, then
    // the cloth; `under` first where the top has one.
    auto top = [&cloth](const Colouring& topTrim, std::optional<Piece> under = std::nullopt) {
        std::vector<Piece> pieces;
        if (under) pieces.push_back(*under);
        pieces.insert(pieces.end(), {{"Uniform_BackNumber_StrokeL", Fixed(kWhite), {}, "Number_stroke_L"},
                                     {"Uniform_BackNumber_StrokeR", Fixed(kWhite), {}, "Number_stroke_R"},
                                     {"Uniform_BackNumber_L", Fixed(kWhite), {}, "Number_L"},
                                     {"Uniform_BackNumber_R", Fixed(kWhite), {}, "Number_R"},
                                     {"Uniform_Top_Trim", topTrim},
                                     {"Uniform_Top", cloth, ClothPicture}});
        return pieces;
    };
    std::vector<Kind> kinds = {
        {"Uniform/Body", "PL_Uniform_Top", top(trim)},
        // The top worn over an undershirt: the same top, its sleeves run on in the team's undershirt
        // colour to the wrists (a player without one shows his skin's sleeves instead).
        {"Uniform/BodyUnder", "PL_Uniform_Top", top(underTopTrim, Piece{"Uniform_Under", teamTrim})},
        {"Uniform/Pants", "PL_Uniform_Pants", {{"Uniform_Pants_Trim", teamTrim}, {"Uniform_Pants", cloth, ClothPicture}}},
        {"Uniform/PantsShort", "PL_Uniform_Pants",
         {{"Uniform_PantsShort_Trim", teamTrim}, {"Uniform_PantsShort", cloth, ClothPicture}}},
        // A front number: its two digits' plates.
        {"Uniform/NumberL", "PL_Uniform_Top",
         {{"Uniform_NumberL_Tens", Fixed(kWhite), {}, "F_Number_L"}, {"Uniform_NumberL_Units", Fixed(kWhite), {}, "F_Number_R"}}},
        {"Uniform/NumberR", "PL_Uniform_Top",
         {{"Uniform_NumberR_Tens", Fixed(kWhite), {}, "F_Number_L"}, {"Uniform_NumberR_Units", Fixed(kWhite), {}, "F_Number_R"}}},
        {"Uniform/BackName", "PL_Uniform_Top", {{"Uniform_BackName", Fixed(kWhite), {}, {}, true}}},
        {"Uniform/Cap", "PL_Cap", {{"Cap", cap}}},
        {"Helmet/Left", "PL_Cap", {{"Helmet_Left", teamTrim}}},
        {"Helmet/Right", "PL_Cap", {{"Helmet_Right", teamTrim}}},
        // The team's own logos, where the team's emblem maker does not paint its emblem over them.
        {"Logo/Front", "PL_Uniform_Top", {{"Logo_Front", Fixed(kWhite), TeamLogo("TeamLogo/UTL_")}}},
        {"Logo/Cap", "PL_Cap", {{"Logo_Cap", Fixed(kWhite), TeamLogo("TeamLogo/Logo_C")}}},
        {"Logo/Helmet", "PL_Cap", {{"Logo_Helmet", Fixed(kWhite), TeamLogo("TeamLogo/Logo_C")}}},
        {"Catcher/Body", "PL_Uniform_Top", {{"Catcher_Body", Fixed(kGear)}}},
        {"Catcher/Helmet", "PL_Cap", {{"Catcher_Helmet", Fixed(kGear)}}},
        {"Catcher/Glove", "PL_Glove_L", {{"Catcher_Glove", Palette(kLeathers)}}},
        {"Shoes", "PL_Uniform_Pants", {{"Shoes", Fixed(kShoe)}}},
        {"Glove/Left", "PL_Glove_L", {{"Glove_Left", Palette(kLeathers)}}},
        {"Glove/Right", "PL_Glove_R", {{"Glove_Right", Palette(kLeathers)}}},
        {"BattingGlove/Left", "PL_Glove_L", {{"BattingGlove_Left", Palette(kBands)}}},
        {"BattingGlove/Right", "PL_Glove_R", {{"BattingGlove_Right", Palette(kBands)}}},
        {"Bat/Left", "PL_Bat", {{"Bat", Palette(kWoods)}}},
        {"Bat/Right", "PL_Bat", {{"Bat", Palette(kWoods)}}},
        {"Armband/Left", "PL_Glove_L", {{"Armband_Left", Palette(kBands)}}},
        {"Armband/Right", "PL_Glove_R", {{"Armband_Right", Palette(kBands)}}},
        {"Armband/UnderLeft", "PL_Glove_L", {{"Armband_Left", Palette(kBands)}}},
        {"Armband/UnderRight", "PL_Glove_R", {{"Armband_Right", Palette(kBands)}}},
        {"GuardArm/Left", "PL_Glove_L", {{"GuardArm_Left", Fixed(kGear)}}},
        {"GuardArm/Right", "PL_Glove_R", {{"GuardArm_Right", Fixed(kGear)}}},
        {"GuardArm/UnderLeft", "PL_Glove_L", {{"GuardArm_Left", Fixed(kGear)}}},
        {"GuardArm/UnderRight", "PL_Glove_R", {{"GuardArm_Right", Fixed(kGear)}}},
        {"GuardFoot/Left", "PL_Uniform_Pants", {{"GuardFoot_Left", Fixed(kGear)}}},
        {"GuardFoot/Right", "PL_Uniform_Pants", {{"GuardFoot_Right", Fixed(kGear)}}},
        {"GuardFoot/ShortLeft", "PL_Uniform_Pants", {{"GuardFoot_ShortLeft", Fixed(kGear)}}},
        {"GuardFoot/ShortRight", "PL_Uniform_Pants", {{"GuardFoot_ShortRight", Fixed(kGear)}}},
        {"Goggle", "PL_Head", {{"Goggle", Palette({{0.1f, 0.1f, 0.12f}, {0.6f, 0.1f, 0.1f}, {0.15f, 0.2f, 0.5f}, {0.85f, 0.7f, 0.2f}})}}},
        {"Skin/Arms", "PL_Body", {{"Skin_Arms", handSkin}}},
        {"Skin/HandLeft", "PL_Glove_L", {{"Skin_HandLeft", handSkin}}},
        {"Skin/HandRight", "PL_Glove_R", {{"Skin_HandRight", handSkin}}},
        {"Head/Beard", "PL_Head", {}},
        {"Head/Hair", "PL_Hair", {}},
        {"Head/Face", "PL_Head", {}},
    };
    // The shapes of a look: one per beard and hair style, per face shape; the eyes first, so the face
    // is the part registered.
    for (Kind& k : kinds) {
        if (k.folder == "Head/Beard") k.pieces = {{"Beard_", hair}};
        if (k.folder == "Head/Hair") k.pieces = {{"Hair_", hair}};
        if (k.folder == "Head/Face") k.pieces = {{"Eyes", Fixed(kEyes)}, {"Face_", skin}};
    }
    return kinds;
}

// The shapes by name; a name ending in "_" takes the look's variant ("Face_" and 3 give "Face_3").
struct ShapeRow {
    std::string name;
    std::string mesh;
    Shape make;
};

std::vector<ShapeRow> Shapes() {
    std::vector<ShapeRow> shapes = {
        {"Uniform_Top", "PL_Uniform_Top", Torso},
        {"Uniform_Top_Trim", "PL_Uniform_Top", TorsoTrim},
        {"Uniform_Under", "PL_Uniform_Top", LongSleeves},
        {"Uniform_Pants", "PL_Uniform_Pants", [](MeshBuilder& m) { Pants(m, false); }},
        {"Uniform_Pants_Trim", "PL_Uniform_Pants", [](MeshBuilder& m) { PantsTrim(m, false); }},
        {"Uniform_PantsShort", "PL_Uniform_Pants", [](MeshBuilder& m) { Pants(m, true); }},
        {"Uniform_PantsShort_Trim", "PL_Uniform_Pants", [](MeshBuilder& m) { PantsTrim(m, true); }},
        // The front numbers' digits, left chest and right chest: the tens on the left as one faces
        // the player (towards +x), the units on the right.
        {"Uniform_NumberL_Tens", "PL_Uniform_Top", [](MeshBuilder& m) { FrontDigit(m, -0.085f, 1.0f); }},
        {"Uniform_NumberL_Units", "PL_Uniform_Top", [](MeshBuilder& m) { FrontDigit(m, -0.085f, -1.0f); }},
        {"Uniform_NumberR_Tens", "PL_Uniform_Top", [](MeshBuilder& m) { FrontDigit(m, 0.085f, 1.0f); }},
        {"Uniform_NumberR_Units", "PL_Uniform_Top", [](MeshBuilder& m) { FrontDigit(m, 0.085f, -1.0f); }},
        // The back number's digits under the back name, the tens on the left as one looks at the
        // back (towards -x); each digit's stroke just behind it.
        {"Uniform_BackNumber_StrokeL", "PL_Uniform_Top", [](MeshBuilder& m) { BackDigit(m, -1.0f, kBackStroke); }},
        {"Uniform_BackNumber_StrokeR", "PL_Uniform_Top", [](MeshBuilder& m) { BackDigit(m, 1.0f, kBackStroke); }},
        {"Uniform_BackNumber_L", "PL_Uniform_Top", [](MeshBuilder& m) { BackDigit(m, -1.0f, kBackDigit); }},
        {"Uniform_BackNumber_R", "PL_Uniform_Top", [](MeshBuilder& m) { BackDigit(m, 1.0f, kBackDigit); }},
        {"Uniform_BackName", "PL_Uniform_Top", [](MeshBuilder& m) { m.Plate({0.0f, 1.5f, -0.108f}, 0.1f, 0.028f, -1.0f, "Chest"); }},
        {"Logo_Front", "PL_Uniform_Top", [](MeshBuilder& m) { m.Plate({0.0f, 1.47f, 0.112f}, 0.08f, 0.03f, 1.0f, "Chest"); }},
        {"Logo_Cap", "PL_Cap", [](MeshBuilder& m) { m.Plate(kHeadCentre + V3{0.0f, 0.075f, 0.112f}, 0.03f, 0.025f, 1.0f, "Head"); }},
        {"Logo_Helmet", "PL_Cap", [](MeshBuilder& m) { m.Plate(kHeadCentre + V3{0.0f, 0.08f, 0.125f}, 0.03f, 0.025f, 1.0f, "Head"); }},
        {"Cap", "PL_Cap", Cap},
        {"Helmet_Left", "PL_Cap", [](MeshBuilder& m) { Helmet(m, 'L', false); }},
        {"Helmet_Right", "PL_Cap", [](MeshBuilder& m) { Helmet(m, 'R', false); }},
        {"Catcher_Helmet", "PL_Cap", [](MeshBuilder& m) { Helmet(m, 'L', true); }},
        {"Catcher_Body", "PL_Uniform_Top", [](MeshBuilder& m) {
             m.Box({0.0f, 1.38f, 0.12f}, {0.16f, 0.2f, 0.03f}, "Chest");
             m.Box({0.0f, 1.1f, 0.12f}, {0.14f, 0.09f, 0.03f}, "Spine");
         }},
        {"Catcher_Glove", "PL_Glove_L", [](MeshBuilder& m) { Mitt(m, 'L', true); }},
        {"Glove_Left", "PL_Glove_L", [](MeshBuilder& m) { Mitt(m, 'L', false); }},
        {"Glove_Right", "PL_Glove_R", [](MeshBuilder& m) { Mitt(m, 'R', false); }},
        {"BattingGlove_Left", "PL_Glove_L", [](MeshBuilder& m) { Hand(m, 'L', 1.12f); }},
        {"BattingGlove_Right", "PL_Glove_R", [](MeshBuilder& m) { Hand(m, 'R', 1.12f); }},
        {"Skin_HandLeft", "PL_Glove_L", [](MeshBuilder& m) { Hand(m, 'L', 1.0f); }},
        {"Skin_HandRight", "PL_Glove_R", [](MeshBuilder& m) { Hand(m, 'R', 1.0f); }},
        {"Skin_Arms", "PL_Body", Arms},
        {"Bat", "PL_Bat", Bat},
        {"Armband_Left", "PL_Glove_L", [](MeshBuilder& m) {
             m.Tube(AtS("LowerArm", 'L', {0.0f, -0.19f, 0.0f}), AtS("LowerArm", 'L', {0.0f, -0.24f, 0.0f}), 0.042f, 0.04f, "LowerArm_L");
         }},
        {"Armband_Right", "PL_Glove_R", [](MeshBuilder& m) {
             m.Tube(AtS("LowerArm", 'R', {0.0f, -0.19f, 0.0f}), AtS("LowerArm", 'R', {0.0f, -0.24f, 0.0f}), 0.042f, 0.04f, "LowerArm_R");
         }},
        {"GuardArm_Left", "PL_Glove_L", [](MeshBuilder& m) {
             m.Tube(AtS("LowerArm", 'L', {0.0f, 0.03f, 0.0f}), AtS("LowerArm", 'L', {0.0f, -0.1f, 0.0f}), 0.055f, 0.05f, "LowerArm_L");
         }},
        {"GuardArm_Right", "PL_Glove_R", [](MeshBuilder& m) {
             m.Tube(AtS("LowerArm", 'R', {0.0f, 0.03f, 0.0f}), AtS("LowerArm", 'R', {0.0f, -0.1f, 0.0f}), 0.055f, 0.05f, "LowerArm_R");
         }},
        {"GuardFoot_Left", "PL_Uniform_Pants", [](MeshBuilder& m) { GuardFoot(m, 'L', false); }},
        {"GuardFoot_Right", "PL_Uniform_Pants", [](MeshBuilder& m) { GuardFoot(m, 'R', false); }},
        {"GuardFoot_ShortLeft", "PL_Uniform_Pants", [](MeshBuilder& m) { GuardFoot(m, 'L', true); }},
        {"GuardFoot_ShortRight", "PL_Uniform_Pants", [](MeshBuilder& m) { GuardFoot(m, 'R', true); }},
        {"Shoes", "PL_Uniform_Pants", Shoes},
        {"Goggle", "PL_Head", [](MeshBuilder& m) { m.Box(kHeadCentre + V3{0.0f, 0.02f, 0.115f}, {0.085f, 0.018f, 0.012f}, "Head"); }},
        {"Eyes", "PL_Head", Eyes},
    };
    // The umpires' dress: a long-sleeved shirt, pants, shoes, arms, face and cap on their own rows.
    shapes.push_back({"Umpire_Shirt", "UM_Body", [](MeshBuilder& m) {
                          Torso(m);
                          LongSleeves(m);
                      }});
    shapes.push_back({"Umpire_Pants", "UM_Body", [](MeshBuilder& m) { Pants(m, false); }});
    shapes.push_back({"Umpire_Shoes", "UM_Body", Shoes});
    shapes.push_back({"Umpire_Skin", "UM_Body", [](MeshBuilder& m) {
                          Arms(m);
                          Hand(m, 'L', 1.0f);
                          Hand(m, 'R', 1.0f);
                      }});
    shapes.push_back({"Umpire_Face", "UM_Head", [](MeshBuilder& m) { Head(m, 1); }});
    shapes.push_back({"Umpire_Eyes", "UM_Head", Eyes});
    shapes.push_back({"Umpire_Cap", "UM_Head", Cap});
    for (int n = 1; n <= 6; ++n) shapes.push_back({"Face_" + std::to_string(n), "PL_Head", [n](MeshBuilder& m) { Head(m, n); }});
    for (int n = 1; n <= 10; ++n) shapes.push_back({"Hair_" + std::to_string(n), "PL_Hair", [n](MeshBuilder& m) { Hair(m, n); }});
    for (int n = 2; n <= 5; ++n) shapes.push_back({"Beard_" + std::to_string(n), "PL_Head", [n](MeshBuilder& m) { Beard(m, n); }});
    return shapes;
}

// The blend shapes the dressing sets: the face's ten values, the beard's eight and the hair's three
// follow the face; every body part has the thin and the fat shape.
std::vector<std::string> BlendShapes(const std::string& mesh, const std::string& shape) {
    if (shape.rfind("Face_", 0) == 0)
        return {"Round", "Sharp", "Square", "JawS", "JawL", "Eyes", "Cheek", "NoseH", "NoseW", "Lip"};
    if (shape.rfind("Beard_", 0) == 0) return {"Round", "Sharp", "Square", "JawS", "JawL", "Cheek", "NoseW", "Lip"};
    if (shape.rfind("Hair_", 0) == 0) return {"Round", "JawS", "Cheek"};
    if (mesh == "PL_Uniform_Top" || mesh == "PL_Uniform_Pants" || mesh == "PL_Body" || mesh == "UM_Body")
        return {"Thin", "Fat"};
    return {};
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The "Bones" child: the row's bones, flat, at their standing places.
std::string BonesNode(const std::vector<std::string>& bones) {
    std::string out = "    { \"name\": \"Bones\", \"children\": [\n";
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const V3 p = At(bones[i].c_str());
        out += "      { \"name\": " + Quote(bones[i]) + ", \"position\": " + Vec3(p.x, p.y, p.z) + " }" +
               (i + 1 < bones.size() ? ",\n" : "\n");
    }
    return out + "    ] }";
}

std::string BoneList(const std::vector<std::string>& bones) {
    std::string out = "[";
    for (std::size_t i = 0; i < bones.size(); ++i) out += (i ? ", " : "") + Quote("Bones/" + bones[i]);
    return out + "]";
}

const std::vector<std::string>& RowOf(const Tables& tables, const std::string& mesh) {
    const auto found = tables.bones.find(mesh);
    if (found == tables.bones.end()) throw std::runtime_error("PartTemplates: the bone table has no row " + mesh);
    return found->second;
}

std::string ShapeTemplate(const Tables& tables, const ShapeRow& shape) {
    const std::vector<std::string>& bones = RowOf(tables, shape.mesh);
    MeshBuilder m(bones);
    shape.make(m);
    return "{ \"name\": " + Quote(shape.name) + ", \"children\": [\n" + BonesNode(bones) + ",\n    { \"name\": " +
           Quote(shape.mesh) + ", \"components\": [ { \"type\": \"SkinnedMeshRenderer\", \"bones\": " + BoneList(bones) +
           ",\n      \"mesh\": " + m.Json(shape.mesh, BlendShapes(shape.mesh, shape.name)) + " } ] }\n  ] }\n";
}

std::string PartTemplate(const Tables& tables, const Kind& kind, const Tables::Part& part) {
    const std::vector<std::string>& bones = RowOf(tables, kind.mesh);
    std::string out = "{ \"name\": " + Quote(std::to_string(part.mesh)) + ", \"children\": [\n" + BonesNode(bones);
    for (const Piece& piece : kind.pieces) {
        std::string shape = piece.shape;
        if (shape.back() == '_') shape += std::to_string(Variant(part) ? Variant(part) : 1);
        const std::string picture = piece.picture ? piece.picture(tables, part) : std::string();
        out += ",\n    { \"name\": " + Quote(kind.mesh) + ", \"components\": [ { \"type\": \"SkinnedMeshRenderer\", \"bones\": " +
               BoneList(bones) + ", \"color\": " + Quote(Hex(piece.colour(tables, part), piece.unseen)) +
               (piece.material.empty() ? "" : ", \"material\": " + Quote(piece.material)) +
               (picture.empty() ? "" : ", \"texture\": " + Quote(picture)) +
               ", \"sharedMesh\": " + Quote("Player/Meshes/" + shape) + " } ] }";
    }
    return out + "\n  ] }\n";
}

// The umpires' dress: the bones of the body row and one skinned mesh a colour, under "Parts".
std::string UmpireTemplate(const Tables& tables) {
    struct Worn {
        const char* shape;
        const char* mesh;
        Rgb colour;
    };
    const Worn worn[] = {{"Umpire_Shirt", "UM_Body", {0.1f, 0.12f, 0.2f}},  {"Umpire_Pants", "UM_Body", {0.42f, 0.43f, 0.46f}},
                         {"Umpire_Shoes", "UM_Body", kShoe},                 {"Umpire_Skin", "UM_Body", kSkins[0]},
                         {"Umpire_Eyes", "UM_Head", kEyes},                  {"Umpire_Cap", "UM_Head", {0.05f, 0.05f, 0.06f}},
                         {"Umpire_Face", "UM_Head", kSkins[0]}};
    // The body row's bones and those the head row adds.
    std::vector<std::string> bones = RowOf(tables, "UM_Body");
    for (const std::string& bone : RowOf(tables, "UM_Head"))
        if (std::find(bones.begin(), bones.end(), bone) == bones.end()) bones.push_back(bone);
    std::string out = "{ \"name\": \"Umpire\", \"children\": [\n" + BonesNode(bones) + ",\n    { \"name\": \"Parts\", \"children\": [";
    for (std::size_t i = 0; i < std::size(worn); ++i) {
        const std::vector<std::string>& row = RowOf(tables, worn[i].mesh);
        out += std::string(i ? "," : "") + "\n      { \"name\": " + Quote(worn[i].mesh) +
               ", \"components\": [ { \"type\": \"SkinnedMeshRenderer\", \"bones\": " + BoneList(row) + ", \"color\": " +
               Quote(Hex(worn[i].colour)) + ", \"sharedMesh\": " + Quote(std::string("Player/Meshes/") + worn[i].shape) + " } ] }";
    }
    return out + " ] }\n  ] }\n";
}

// ---------------------------------------------------------------- the override templates

std::string Clip(const std::string& name, float length, bool loop) {
    return "{ \"name\": " + Quote(name) + ", \"length\": " + Num(length) + ", \"loop\": " + (loop ? "true" : "false") + " }";
}

std::string BatterOverride(const Tables& tables, int form, char side) {
    const std::string state = std::string("B_") + side;
    const std::string tag = "_BT" + std::to_string(form);
    // The ready motion of a batting form lasts 0.733 s (form 1) or 1 s (form 2), as the motion times
    // the body's pitch timing reads.
    const float ready = form == 1 ? 0.733f : 1.0f;
    return "{ \"name\": " + Quote("BT" + std::to_string(form) + "_" + side) +
           ", \"components\": [ { \"type\": \"BatterAnimOverrider\",\n    \"m_B_Ready\": " +
           Clip(state + "_ready" + tag, ready, false) + ",\n    \"m_B_Wait\": " +
           Clip(state + "_wait" + tag, tables.Length(state + "_wait", state + "_wait"), true) + " } ] }\n";
}

std::string PitcherOverride(const Tables& tables, char delivery) {
    // The clip of each field: the delivery's own clip ("P_RS_throw_1"), as long as the animation
    // table says, or as the over-arm one where the table has no row of the delivery.
    static const char* const fields[11][2] = {
        {"m_P_wait_1", "wait_1"},       {"m_P_wait_2", "wait_2"},         {"m_P_throw_1", "throw_1"},
        {"m_P_throw_2", "throw_2"},     {"m_P_throw_end", "throw_end"},   {"m_P_return", "return"},
        {"m_P_return_end1", "return_end_1"}, {"m_P_return_end2", "return_end_2"}, {"m_P_start1", "start1"},
        {"m_P_start2", "start2"},       {"m_P_throw_end_wait", "throw_end_wait"}};
    std::string out = "{ \"name\": " + Quote(std::string("P") + delivery) + ", \"components\": [ { \"type\": \"PitcherAnimOverrider\"";
    for (const auto& field : fields) {
        const std::string own = std::string("P_R") + delivery + "_" + field[1];
        const bool loop = std::string(field[1]).find("wait") != std::string::npos;  // as the body's own states
        out += ",\n    " + Quote(field[0]) + ": " + Clip(own, tables.Length(own, std::string("P_RO_") + field[1]), loop);
    }
    return out + " } ] }\n";
}

}  // namespace

std::vector<GeneratedFile> PartTemplates(const std::string& assetsFolder) {
    const Tables tables(assetsFolder);
    std::vector<GeneratedFile> files;
    for (const ShapeRow& shape : Shapes())
        files.push_back({"Player/Meshes/" + shape.name + ".template", ShapeTemplate(tables, shape)});
    const std::vector<Kind> kinds = Kinds();
    for (const Tables::Part& part : tables.parts) {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            if (k.folder == part.folder) kind = &k;
        if (!kind) throw std::runtime_error("PartTemplates: no shape for the part folder " + part.folder);
        files.push_back({part.folder + "/" + std::to_string(part.mesh) + ".template", PartTemplate(tables, *kind, part)});
    }
    for (int form = 1; form <= 2; ++form)
        for (char side : {'L', 'R'})
            files.push_back({"Player/Override/BT" + std::to_string(form) + "_" + side + ".template",
                             BatterOverride(tables, form, side)});
    files.push_back({std::string(UmpireTemplate::kDressTemplate) + ".template", UmpireTemplate(tables)});
    files.push_back({"Player/Override/PS.template", PitcherOverride(tables, 'S')});
    files.push_back({"Player/Override/PU.template", PitcherOverride(tables, 'U')});
    return files;
}

}  // namespace ballpark::artcontent
