/*
 * Poses a box figure for each spectator kind, bakes the crowd clips into frames of corner points
 * and writes the result as template text. CrowdContent drives it: FigureTemplate takes a pose from
 * ClipPose for each frame, Pose_ turns that pose and the kind's Build into placed boxes, and
 * Points lists their corners. The triangles and uv are written once per figure and refer to the
 * points by number, so the order and count of the boxes must not depend on the pose.
 */
#include "tools/art/crowd/CrowdFigures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "presentation/stadium/CROWD_MOTION.h"
#include "presentation/stadium/CrowdMaterialList.h"
#include "tools/art/content/TemplateText.h"

namespace ballpark::artcrowd {

namespace {

using artcontent::Num;

constexpr double kPi = 3.14159265358979323846;
// Raising this needs a new row in Builds and in FirstClip: a missing row still compiles and is
// filled with zeros.
constexpr int kKinds = 4;
constexpr int kFramesPerClip = 8;
constexpr int kMaterialsPerKind = 6;
constexpr const char* kFolder = "PreFabs/Crowd/";

struct V {
    double x = 0, y = 0, z = 0;
    V operator+(const V& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(const V& o) const { return {x - o.x, y - o.y, z - o.z}; }
};

double Dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(const V& a, const V& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A rotation as its three columns.
struct R {
    V c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1};
    V operator*(const V& v) const {
        return {c0.x * v.x + c1.x * v.y + c2.x * v.z, c0.y * v.x + c1.y * v.y + c2.y * v.z,
                c0.z * v.x + c1.z * v.y + c2.z * v.z};
    }
    // The product's columns are this rotation applied to the columns of o, so in A * B the
    // right-hand one acts first. The chains below read from the parent on the left to the joint's
    // own bend on the right.
    R operator*(const R& o) const { return {(*this) * o.c0, (*this) * o.c1, (*this) * o.c2}; }
};

double Rad(double degrees) { return degrees * kPi / 180.0; }
// A limb hanging down swung toward +z by `degrees` (about x).
R Swing(double degrees) {
    // The angle is negated because a positive turn about x carries -y toward -z. For 90 degrees c
    // is 0 and s is -1, so a knee at {0, -0.42, 0} lands on {0, 0, 0.42}.
    const double a = Rad(-degrees), c = std::cos(a), s = std::sin(a);
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}
// A limb hanging down swung toward +x by `degrees` (about z).
R Roll(double degrees) {
    const double a = Rad(degrees), c = std::cos(a), s = std::sin(a);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}
// +z turned toward +x by `degrees` (about y).
R Turn(double degrees) {
    const double a = Rad(degrees), c = std::cos(a), s = std::sin(a);
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
}

// A pose of one spectator; angles in degrees, heights in metres. Sides: 0 left (-x), 1 right (+x).
struct Pose {
    // The hips above the seat's point, which is the middle of the seat's 2 m box: seated, the feet
    // rest on the box's floor.
    double rise = -0.52;
    double lean = 0;  // the upper body forward
    double twist = 0;
    double headNod = 0, headTurn = 0;
    // armOut acts after armSwing, so a positive value moves a hanging arm away from the body but
    // carries an arm raised past level inward over the head. The elbow's angle is measured from
    // the upper arm, 0 being straight.
    std::array<double, 2> armSwing{20, 20}, armOut{8, 8}, elbow{70, 70};
    std::array<double, 2> hip{90, 90}, knee{90, 90};
};

// How a kind is built.
struct Build {
    double shoulder;  // half the shoulders' width
    double torso;     // the torso's height
    double belly;     // half the torso's depth
    double hair;      // the hair's height (a cap's crown when capped)
    bool cap;
};

const std::array<Build, kKinds>& Builds() {
    static const std::array<Build, kKinds> builds = {{
        {0.17, 0.56, 0.1, 0.04, false},
        {0.2, 0.54, 0.14, 0.03, true},
        {0.15, 0.52, 0.09, 0.08, false},
        {0.18, 0.58, 0.11, 0.03, true},
    }};
    return builds;
}

struct Box {
    V centre, half;
    int cell;
};

// The figure's boxes in their parts' frames; Place puts each part in the figure's frame.
struct Part {
    Box box;
    R turn;
    // The joint the part turns about. The box's centre is measured from here, so arm and leg boxes
    // have a negative y and the torso, head and hair a positive one.
    V at;
};

std::vector<Part> Pose_(const Build& b, const Pose& p) {
    using C = CrowdMaterialList;
    // A capped kind gets 12 parts and the others 11. They may depend on the Build but not on the
    // Pose, since the corners are numbered from one seated pose.
    std::vector<Part> parts;
    const V root{0, p.rise, 0};
    const R body = Turn(p.twist) * Swing(p.lean);
    // The torso ends 0.03 m inside the shoulder's width and the arm's middle lies 0.02 m outside
    // it, so a straight hanging arm clears the torso: for kind 0 the torso ends at 0.14 and the
    // arm begins at 0.145.
    parts.push_back({{{0, b.torso / 2, 0}, {b.shoulder - 0.03, b.torso / 2, b.belly}, C::kShirt}, body, root});
    const V neck = root + body * V{0, b.torso, 0};
    const R head = body * Turn(p.headTurn) * Swing(-p.headNod);
    parts.push_back({{{0, 0.12, 0.01}, {0.085, 0.11, 0.095}, C::kSkin}, head, neck});
    if (b.cap) {
        // The crown, like the hair below, ends at 0.21 m plus the hair's height, and the head at
        // 0.23. The height must stay above 0.02 or the skin reaches the top; the smallest in
        // Builds, 0.03, clears it by 1 cm.
        parts.push_back({{{0, 0.2 + b.hair / 2, 0}, {0.1, b.hair / 2 + 0.01, 0.105}, C::kShirt}, head, neck});
        parts.push_back({{{0, 0.2, 0.14}, {0.08, 0.012, 0.05}, C::kShirt}, head, neck});
    } else {
        parts.push_back({{{0, 0.2 + b.hair / 2, -0.01}, {0.093, b.hair / 2 + 0.01, 0.1}, C::kHair}, head, neck});
    }
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1.0 : 1.0;
        const auto i = static_cast<std::size_t>(side);
        const V shoulder = root + body * V{s * (b.shoulder + 0.02), b.torso - 0.06, 0};
        const R upper = body * Roll(s * p.armOut[i]) * Swing(p.armSwing[i]);
        // The box runs from 0.01 above the shoulder to 0.29 below it, past the elbow at 0.28, so
        // it overlaps the forearm and a bend shows less of a gap.
        parts.push_back({{{0, -0.14, 0}, {0.045, 0.15, 0.05}, C::kShirt}, upper, shoulder});
        const V elbow = shoulder + upper * V{0, -0.28, 0};
        const R lower = upper * Swing(p.elbow[i]);
        parts.push_back({{{0, -0.13, 0}, {0.04, 0.14, 0.04}, C::kSkin}, lower, elbow});
        // The legs hang from root and not from body, so twisting the upper body leaves them still,
        // while rise moves the whole figure.
        const V hip = root + V{s * 0.09, 0, 0};
        const R thigh = Swing(p.hip[i]);
        parts.push_back({{{0, -0.2, 0}, {0.072, 0.23, 0.078}, C::kPants}, thigh, hip});
        const V knee = hip + thigh * V{0, -0.42, 0};
        // The minus sign folds the shin back: seated, 90 degrees forward at the hip and 90 back at
        // the knee leave it hanging straight down.
        const R shin = thigh * Swing(-p.knee[i]);
        parts.push_back({{{0, -0.21, 0}, {0.06, 0.23, 0.062}, C::kPants}, shin, knee});
    }
    return parts;
}

const std::array<V, 8>& Signs() {
    // BoxTriangles and Points both number a box's corners by their place here, so a new order
    // needs new quads too.
    static const std::array<V, 8> signs = {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                            {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};
    return signs;
}

// The faces of a box by corner (see Signs), each turned so its normal points out of the box.
std::vector<int> BoxTriangles() {
    const int quads[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}};
    std::vector<int> out;
    for (const auto& q : quads) {
        V centre;
        // The box is centred on zero, so the sum of a face's corners points straight out through
        // that face.
        for (int k : q) centre = centre + Signs()[static_cast<std::size_t>(k)];
        for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}}) {
            const V a = Signs()[static_cast<std::size_t>(t[0])], b = Signs()[static_cast<std::size_t>(t[1])],
                    c = Signs()[static_cast<std::size_t>(t[2])];
            // The cross product is the normal of the order a, b, c; the last two corners are
            // swapped when it points inward. For corners 0, 1, 2 the normal is {0, 0, 4} and the
            // centre {0, 0, -4}, the product is -16, and 0, 2, 1 is written.
            if (Dot(Cross(b - a, c - a), centre) > 0) out.insert(out.end(), {t[0], t[1], t[2]});
            else out.insert(out.end(), {t[0], t[2], t[1]});
        }
    }
    return out;
}

std::string Points(const std::vector<Part>& parts) {
    std::string out;
    for (const Part& part : parts)
        for (const V& sign : Signs()) {
            const V local{part.box.centre.x + sign.x * part.box.half.x, part.box.centre.y + sign.y * part.box.half.y,
                          part.box.centre.z + sign.z * part.box.half.z};
            const V p = part.at + part.turn * local;
            if (!out.empty()) out += ", ";
            out += Num(static_cast<float>(p.x)) + ", " + Num(static_cast<float>(p.y)) + ", " + Num(static_cast<float>(p.z));
        }
    return out;
}

Pose Seated() { return Pose{}; }
Pose Standing() {
    Pose p;
    // A straight leg reaches 0.86 m below the hip, so the soles come to -0.96, the same height as
    // seated: -0.52 less the shin's 0.44.
    p.rise = -0.1;
    p.hip = {0, 0};
    p.knee = {0, 0};
    p.armSwing = {4, 4};
    p.armOut = {6, 6};
    p.elbow = {10, 10};
    return p;
}

// The pose of a clip at a phase (0 to 1 over the loop); each kind plays a little differently (`k`).
Pose ClipPose(CROWD_MOTION clip, double t, int k) {
    // sw makes one full turn and s2 two while t goes from 0 to 1, so the motion closes without a
    // jump. A new term must also complete whole turns.
    const double w = 2 * kPi * t, sw = std::sin(w), s2 = std::sin(2 * w);
    const double kd = static_cast<double>(k);
    Pose p;
    switch (clip) {
        case CROWD_MOTION::Seat_Idle01:
            p = Seated();
            p.lean = 4 + 1.5 * sw;
            p.headNod = 2 * sw;
            break;
        case CROWD_MOTION::Seat_Idle02:
            p = Seated();
            p.lean = 6;
            p.headTurn = 30 * sw;
            break;
        case CROWD_MOTION::Seat_Idle03:
            p = Seated();
            p.lean = 24 + 2 * sw;
            p.headNod = -18 + 3 * sw;
            p.armSwing = {55, 55};
            p.elbow = {75, 75};
            break;
        case CROWD_MOTION::Seat_Idle04:
            p = Seated();
            p.lean = -8;
            p.headTurn = 12 * sw;
            p.armSwing = {35, 35};
            // Negative angles draw the elbows in toward the body.
            p.armOut = {-12, -12};
            p.elbow = {105, 105};
            break;
        case CROWD_MOTION::Seat_Talk01:
            p = Seated();
            p.lean = 5;
            // Kinds 0 to 3 turn by 10, 6, 2 and -2 degrees.
            p.twist = 10 - 4 * kd;
            p.headTurn = 35;
            p.headNod = 6 * s2;
            p.armSwing[1] = 40 + 20 * s2;
            p.elbow[1] = 95;
            break;
        case CROWD_MOTION::Stand_Cheer01:
            p = Standing();
            // The legs rise with the hips, so the figure hops, and fabs keeps it from sinking
            // below its standing height. At the eight baked phases s2 is 0, 1, 0, -1 and so on,
            // which lifts it on every second frame.
            p.rise += 0.03 * std::fabs(s2);
            p.armSwing = {160 + 15 * sw, 160 - 15 * sw};
            p.armOut = {20 + 10 * sw, 20 - 10 * sw};
            break;
        case CROWD_MOTION::Stand_Cheer02:
            p = Standing();
            p.armSwing[1] = 120 + 45 * sw;
            p.elbow[1] = 45 - 35 * sw;
            p.armOut[0] = 14;
            p.headNod = -8;
            break;
        case CROWD_MOTION::Stand_Cheer03:
            p = Standing();
            p.rise += 0.05 * std::fabs(sw);
            p.armSwing = {150, 150};
            // With the arms raised, 25 degrees tilt them inward until the hands about meet over
            // the head, and 3 degrees at the top of the hop part them again.
            p.armOut = {25 - 22 * std::fabs(sw), 25 - 22 * std::fabs(sw)};
            p.elbow = {20, 20};
            break;
        case CROWD_MOTION::Stand_Idle01:
        // A clip without a case of its own is baked with this pose, and FrameRate gives it 4.
        default:
            p = Standing();
            p.lean = 2 + sw;
            // The shift by k radians puts the kinds out of step with each other; being constant,
            // it does not break the loop.
            p.headTurn = 8 * std::sin(w + kd);
            break;
    }
    return p;
}

// A loop has eight frames, so at 10 frames a second it lasts 0.8 s and at 4 two seconds.
float FrameRate(CROWD_MOTION clip) {
    switch (clip) {
        case CROWD_MOTION::Seat_Talk01: return 6.0f;
        case CROWD_MOTION::Stand_Cheer01:
        case CROWD_MOTION::Stand_Cheer02:
        case CROWD_MOTION::Stand_Cheer03: return 10.0f;
        default: return 4.0f;
    }
}

// The clip each kind starts with: three kinds sit, one stands.
CROWD_MOTION FirstClip(int kind) {
    constexpr CROWD_MOTION first[kKinds] = {CROWD_MOTION::Seat_Idle01, CROWD_MOTION::Seat_Idle02,
                                            CROWD_MOTION::Seat_Talk01, CROWD_MOTION::Stand_Cheer01};
    return first[kind];
}

std::string FigureName(int kind) { return "CrowdFigure_" + std::to_string(kind); }
std::string MaterialListName(int kind) { return "CrowdMaterial_" + std::to_string(kind); }

std::string FigureTemplate(int kind) {
    const Build& build = Builds()[static_cast<std::size_t>(kind)];
    const std::size_t boxes = Pose_(build, Seated()).size();
    std::string triangles, uv;
    const std::vector<int> box = BoxTriangles();
    // The pose does not matter here: only the number of boxes and their palette cells are read.
    const std::vector<Part> rest = Pose_(build, Seated());
    for (std::size_t b = 0; b < boxes; ++b) {
        // Corner i of box b is point b * 8 + i, the order Points writes them in; corner 3 of box 2
        // is point 19.
        for (int i : box) triangles += (triangles.empty() ? "" : ", ") + std::to_string(static_cast<int>(b) * 8 + i);
        const std::string u = Num(CrowdMaterialList::PaletteU(rest[b].box.cell));
        // The eight corners share one palette coordinate, so a box takes the single colour of its
        // cell.
        for (int c = 0; c < 8; ++c) uv += (uv.empty() ? "" : ", ") + u + ", 0.5";
    }
    std::string out = "{\n  \"name\": \"" + FigureName(kind) + "\",\n  \"components\": [\n";
    out += "    { \"type\": \"BakedMeshAnimation\", \"play\": \"" + Enum<CROWD_MOTION>::ToString(FirstClip(kind)) + "\",\n";
    out += "      \"triangles\": [" + triangles + "],\n";
    out += "      \"uv\": [" + uv + "],\n";
    out += "      \"clips\": [\n";
    const int clips = static_cast<int>(CROWD_MOTION::eCM_MAX);
    for (int c = 0; c < clips; ++c) {
        const auto clip = static_cast<CROWD_MOTION>(c);
        out += "        { \"name\": \"" + Enum<CROWD_MOTION>::ToString(clip) + "\", \"frameRate\": " + Num(FrameRate(clip)) +
               ", \"loop\": true, \"frames\": [\n";
        for (int f = 0; f < kFramesPerClip; ++f) {
            // The last frame is at 7/8 and not at 1, since phase 1 is phase 0 again and the loop
            // would show that pose twice.
            const double t = static_cast<double>(f) / kFramesPerClip;
            out += "          { \"points\": [" + Points(Pose_(build, ClipPose(clip, t, kind))) + "] }";
            out += f + 1 < kFramesPerClip ? ",\n" : "\n";
        }
        out += c + 1 < clips ? "        ] },\n" : "        ] }\n";
    }
    out += "      ] }\n  ]\n}\n";
    return out;
}

// Colours the stands wear: team shirts and everyday clothes, skin tones, trousers and hair.
const char* const kShirts[] = {"#C8302C", "#1F4E9C", "#F2F2EE", "#F2C230", "#2F8A4C", "#7A7F88",
                               "#E8742A", "#14213D", "#9C2A6B", "#5BA4D9", "#3A3A3A", "#D8D0B0"};
const char* const kSkins[] = {"#F1C9A5", "#E0AC83", "#C68A5E", "#9C6541", "#6E4428"};
const char* const kPants[] = {"#2B3447", "#454545", "#6B5A45", "#1E2A5A", "#8A8478"};
const char* const kHair[] = {"#1E1710", "#3B2A1A", "#6A4A2A", "#A88452", "#8C8C8C"};

template <std::size_t N>
const char* Pick(const char* const (&list)[N], int index) {
    // An index past the end wraps round, so a list can grow freely; the index must not be
    // negative.
    return list[static_cast<std::size_t>(index) % N];
}

std::string MaterialListTemplate(int kind) {
    std::string out = "{\n  \"name\": \"" + MaterialListName(kind) + "\",\n  \"components\": [\n";
    out += "    { \"type\": \"CrowdMaterialList\", \"materials\": [\n";
    for (int m = 0; m < kMaterialsPerKind; ++m) {
        // Numbers the materials 0 to 23 across the kinds, so each kind starts its colours at
        // another place. The factors 5, 3, 2 and 7 below share no divisor with their lists'
        // lengths (12, 5, 5 and 5), so the picks spread over the whole list: kind 0 wears shirts
        // 0, 5, 10, 3, 8 and 1.
        const int n = kind * kMaterialsPerKind + m;
        out += "        { \"name\": \"Crowd_" + std::to_string(kind) + "_" + std::to_string(m) + "\", \"shirt\": \"" +
               Pick(kShirts, n * 5 + kind) + "\", \"skin\": \"" + Pick(kSkins, n * 3 + 1) + "\", \"pants\": \"" +
               Pick(kPants, n * 2 + kind) + "\", \"hair\": \"" + Pick(kHair, n * 7 + 2) + "\" }";
        out += m + 1 < kMaterialsPerKind ? ",\n" : "\n";
    }
    out += "      ] }\n  ]\n}\n";
    return out;
}

std::string Names(std::string (*name)(int)) {
    std::string out;
    for (int k = 0; k < kKinds; ++k) out += (k ? ", \"" : "\"") + std::string(kFolder) + name(k) + "\"";
    return out;
}

}  // namespace

std::vector<CrowdFile> CrowdContent() {
    std::vector<CrowdFile> files;
    files.push_back({"PreFabs/CrowdManager_1.template",
                     "{\n  \"name\": \"CrowdManager_1\",\n  \"components\": [\n    { \"type\": \"CrowdGroupManager\",\n"
                     "      \"figures\": [" + Names(FigureName) + "],\n      \"materialLists\": [" +
                         Names(MaterialListName) + "] }\n  ]\n}\n"});
    for (int k = 0; k < kKinds; ++k) {
        // The manager's template names this path without its extension, so folder and name must
        // come from the same constant and function in both places.
        files.push_back({std::string(kFolder) + FigureName(k) + ".template", FigureTemplate(k)});
        files.push_back({std::string(kFolder) + MaterialListName(k) + ".template", MaterialListTemplate(k)});
    }
    return files;
}

}  // namespace ballpark::artcrowd
