// Sample rows of the camera, director and commentary tables: at least one shot for every camera
// type (0 to 90) placed around a real field (metres, home plate at the origin, first base toward
// +x, the pitcher's plate at z 18.44), the scripted director scenes (1 to 6 for the director tool,
// 1000 to 1028 for the substitute match), and the commentary clip names.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// The first scripted scene of the substitute match and the number of its scenes.
constexpr std::uint32_t kSubstituteSceneFirst = 1000;
constexpr std::uint32_t kSubstituteSceneCount = 29;

struct V3 {
    float x, y, z;
};

// Field spots.
constexpr V3 kHome{0, 1.0f, 0};
constexpr V3 kMound{0, 1.5f, 18.44f};
constexpr V3 kFirst{19.4f, 0.5f, 19.4f};
constexpr V3 kSecond{0, 0.5f, 38.8f};
constexpr V3 kThird{-19.4f, 0.5f, 19.4f};
constexpr V3 kLeftBatter{0.9f, 1.2f, 0};    // a left-handed batter stands on the first-base side
constexpr V3 kRightBatter{-0.9f, 1.2f, 0};
constexpr V3 kCentreField{0, 2.0f, 90};
// Where the batting view stands (off the plate's centre line, its height, behind the plate) and the
// point of the pitch's path it looks at.
constexpr float kBattingViewSide = 0.7f;
constexpr float kBattingViewHeight = 2.4f;
constexpr float kBattingViewBack = -6.0f;
constexpr V3 kBattingViewAim{0, 1.0f, 8.0f};
// Where the pitching view stands (off the centre line, its height, behind the mound), the point at
// the plate it looks at and its field of view.
constexpr float kPitchingViewSide = 1.2f;
constexpr float kPitchingViewHeight = 6.0f;
constexpr float kPitchingViewBack = 45.0f;
constexpr V3 kPitchingViewAim{0, 1.0f, 0};
constexpr float kPitchingViewFov = 14.0f;

float Round1(double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); }

// The rotation (pitch down, yaw from +z toward +x, no roll) of a camera at `from` looking at `to`.
V3 LookRotation(const V3& from, const V3& to) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const double yaw = std::atan2(dx, dz) * 180.0 / 3.14159265358979323846;
    const double pitch = std::atan2(-dy, std::sqrt(dx * dx + dz * dz)) * 180.0 / 3.14159265358979323846;
    return {Round1(pitch), Round1(yaw < 0 ? yaw + 360.0 : yaw), 0};
}

struct Shot {
    int type;
    V3 from;
    V3 to;
    float fov;
    int kind = 0;                      // eCAMERA_PARAM
    std::vector<std::string> extra{};  // the fields of the kind
};

std::vector<std::string> F(std::initializer_list<std::string> fields) { return fields; }
std::string N(float v) { return SampleTable::Field(v); }

// eSR_ roles: catcher 0, pitcher 1, first 2 ... right field 8, batter 9, runners 10 to 12.
std::vector<Shot> Shots() {
    std::vector<Shot> s = {
        {0, {0, 25, -30}, {0, 0, 30}, 45},
        // The pitching view: high behind the mound and far enough back that the pitcher stands in
        // the lower part of the picture, the line to the zone passing over his head, with the
        // batter, the catcher and the plate's zone in the middle.
        {1, {kPitchingViewSide, kPitchingViewHeight, kPitchingViewBack}, kPitchingViewAim, kPitchingViewFov},
        {1, {-kPitchingViewSide, kPitchingViewHeight, kPitchingViewBack}, kPitchingViewAim, kPitchingViewFov - 1},
        {2, {0, 1.6f, -3.5f}, {0, 1.2f, 18.44f}, 38},
        // The batting view: behind home plate on the side away from the batter, over the catcher,
        // looking down the pitch's path, so the batter stands at the side, the pitcher in the upper
        // middle and the plate in the lower.
        {3, {-kBattingViewSide, kBattingViewHeight, kBattingViewBack}, kBattingViewAim, 32},
        {4, {kBattingViewSide, kBattingViewHeight, kBattingViewBack}, kBattingViewAim, 32},
        {5, {0, 10, -10}, {0, 0, 20}, 40},
        {6, {0, 18, -22}, {0, 0, 40}, 50, 5},
        {6, {0, 30, -10}, {0, 0, 45}, 55, 9, F({"50", "25", "0.6", "0", "2", "-6", "0", "1", "-3"})},
        {7, {6, 2, 20}, kMound, 24},
        // The user's aim before the pitch: the pitching view from straight behind the mound, a
        // little nearer.
        {8, {0, kPitchingViewHeight - 1.0f, kPitchingViewBack - 7.0f}, kPitchingViewAim, kPitchingViewFov + 2},
        {9, {4.5f, 1.6f, 2.5f}, kLeftBatter, 26, 1, F({"9", ""})},
        {10, {-4.5f, 1.6f, 2.5f}, kRightBatter, 26, 1, F({"9", ""})},
        {11, {5, 2, 3}, kLeftBatter, 34},
        {12, {-5, 2, 3}, kRightBatter, 34},
        {13, {5, 2, 3}, kLeftBatter, 30, 2, F({"9", "", "0", "0.3", "0"})},
        {14, {-5, 2, 3}, kRightBatter, 30, 2, F({"9", "", "0", "0.3", "0"})},
        {15, {0, 20, -20}, {0, 0, 45}, 50, 9, F({"45", "20", "0.5", "0", "3", "-8", "0", "1.5", "-4"})},
        {16, {0, 30, -60}, {0, 0, 40}, 45, 3, F({"Cam_Intro_01"})},
        {17, {-10, 4, 20}, kSecond, 35, 1, F({"10", ""})},
        {18, {10, 3, 8}, kFirst, 35, 1, F({"10", ""})},
        {19, {6, 2.5f, -2}, kLeftBatter, 32},
        {20, {-6, 2.5f, -2}, kRightBatter, 32},
        {21, {3, 2.2f, 24}, kMound, 30},
        {22, {-3, 2.2f, 24}, kMound, 30},
        {23, {26, 1.8f, 12}, kFirst, 40},
        {24, {-26, 1.8f, 12}, kThird, 40},
        {25, {0, 40, -40}, {0, 0, 50}, 50, 5},
        {26, {30, 25, -10}, {0, 0, 40}, 50, 5},
        {27, {8, 3, 10}, kFirst, 30, 1, F({"2", "1B"})},
        {28, {8, 4, 28}, kSecond, 30, 1, F({"3", "2B"})},
        {29, {-8, 3, 10}, kThird, 30, 1, F({"4", "3B"})},
        {30, {-1.5f, 1.7f, 2.5f}, kRightBatter, 22, 4, F({"9", "", "Cam_BatterApp_R"})},
        {31, {1.5f, 1.7f, 2.5f}, kLeftBatter, 22, 4, F({"9", "", "Cam_BatterApp_L"})},
        {32, {1.5f, 2.2f, 21}, kMound, 22, 4, F({"1", "", "Cam_PitcherApp"})},
        {33, {0, 12, -15}, {0, 0, 30}, 45, 6, F({"9", "", "0", "2", "-4", "0.5", "45", "1.5"})},
        {34, {0, 35, -50}, {0, 0, 40}, 50, 3, F({"Cam_InningChange_Home"})},
        {35, {0, 35, -50}, {0, 0, 40}, 50, 3, F({"Cam_InningChange_Away"})},
        {36, {0, 1.6f, -3.5f}, {0, 1.2f, 18.44f}, 36},
        {37, {0, 2, 10}, kHome, 40, 3, F({"Cam_LineUp"})},
        {38, {0, 15, -20}, kCentreField, 45, 6, F({"9", "", "0", "2", "-4", "0.5", "45", "1.5"})},
        {39, {0, 1.6f, -3.5f}, kMound, 30, 6, F({"1", "", "0", "1.5", "-3", "0.5", "30", "1"})},
        {40, {10, 5, 30}, kSecond, 35, 6, F({"3", "", "0", "2", "-4", "0.5", "35", "1"})},
        {41, {5, 3, -5}, kHome, 35, 6, F({"13", "", "0", "2", "-4", "0.5", "35", "1"})},
        {42, {12, 2, 14}, kFirst, 30, 1, F({"10", ""})},
        {43, {6, 3, 32}, kSecond, 30, 1, F({"11", ""})},
        {44, {-12, 2, 14}, kThird, 30, 1, F({"12", ""})},
        {45, {5, 8, -8}, {25, 0, 40}, 40, 7, F({"40", "25", "60"})},
        {46, {-5, 8, -8}, {-25, 0, 40}, 40, 7, F({"40", "25", "60"})},
        {47, {0, 6, 20}, {0, 12, 120}, 35, 10, F({"Scoreboard"})},
        {48, {0, 1.8f, -4}, {0, 1.2f, 18.44f}, 40},
    };
    // A look at each fielder as he comes in: defender types 49 to 56 are catcher, first, second,
    // third base, shortstop, left, centre, right field.
    const V3 fielders[] = {{0, 1, -1.2f}, {19.5f, 1, 25.5f}, {9, 1, 40}, {-19.5f, 1, 25.5f},
                           {-9, 1, 40},   {-28, 1, 75},      {0, 1, 90}, {28, 1, 75}};
    const int roles[] = {0, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 8; ++k) {
        const V3 at = fielders[k];
        s.push_back({49 + k, {at.x * 0.8f + 3, 2.2f, at.z * 0.8f - 3}, at, 24, 1, F({std::to_string(roles[k]), ""})});
    }
    const std::vector<Shot> more = {
        {57, {0, 3, -6}, kHome, 38, 11, F({"3"})},
        {58, {-4, 2, -3}, {-30, 10, 95}, 45, 5},
        {59, {0, 2, -3}, {0, 10, 110}, 45, 5},
        {60, {4, 2, -3}, {30, 10, 95}, 45, 5},
        {61, {-4, 2, -3}, {-30, 10, 95}, 45, 9, F({"45", "30", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {62, {0, 2, -3}, {0, 10, 110}, 45, 9, F({"45", "30", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {63, {4, 2, -3}, {30, 10, 95}, 45, 9, F({"45", "30", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {64, {10, 2, 16}, kFirst, 20, 8, F({"30", "18", "25", "Cam_PickOff_1B"})},
        {65, {4, 3, 30}, kSecond, 20, 8, F({"30", "18", "25", "Cam_PickOff_2B"})},
        {66, {-10, 2, 16}, kThird, 20, 8, F({"30", "18", "25", "Cam_PickOff_3B"})},
        {67, {12, 3, 30}, kFirst, 35, 2, F({"9", "", "-2", "1.5", "-3"})},
        {68, {-12, 3, 30}, kSecond, 35, 2, F({"9", "", "-2", "1.5", "-3"})},
        {69, {-10, 3, 5}, kThird, 35, 2, F({"9", "", "-2", "1.5", "-3"})},
        {70, {-3, 1.2f, 3}, kRightBatter, 30, 1, F({"9", ""})},
        {71, {0, 8, -12}, {0, 0, 25}, 45},
        {72, {0, 1.6f, -3.5f}, {0, 1.2f, 18.44f}, 34},
        {72, {2, 2, -4}, {0, 1.2f, 18.44f}, 32},
        {73, {0, 6, -10}, {0, 0, 30}, 42},
        {74, {24, 1.8f, 14}, kFirst, 30},
        {74, {22, 1.2f, 24}, kFirst, 28},
        {75, {10, 5, 12}, kFirst, 34},
        {76, {6, 2, 45}, kSecond, 30},
        {77, {-6, 5, 30}, kSecond, 34},
        {78, {-24, 1.8f, 14}, kThird, 30},
        {79, {-10, 5, 12}, kThird, 34},
        {80, {0, 15, -10}, {-35, 0, 60}, 45, 5},
        {81, {10, 12, 0}, {-35, 0, 60}, 45, 5},
        {82, {25, 4, 10}, {-35, 0, 60}, 40, 9, F({"45", "28", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {83, {0, 15, -10}, {35, 0, 60}, 45, 5},
        {84, {10, 12, 0}, {35, 0, 60}, 45, 5},
        {85, {25, 4, 10}, {35, 0, 60}, 40, 9, F({"45", "28", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {86, {0, 15, -10}, {0, 0, 70}, 45, 5},
        {87, {10, 12, 0}, {0, 0, 70}, 45, 5},
        {88, {25, 4, 10}, {0, 0, 70}, 40, 9, F({"45", "28", "0.5", "0", "2", "-5", "0", "1", "-2"})},
        {89, {0, 40, -70}, {0, 0, 40}, 45, 3, F({"Cam_Intro_02"})},
        {90, {0, 2.5f, 24}, kMound, 30, 12, F({"1", ""})},
    };
    s.insert(s.end(), more.begin(), more.end());
    return s;
}

void CameraTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SICameraTBL");
    std::vector<int> perType(91, 0);
    for (const Shot& shot : Shots()) {
        const V3 rot = LookRotation(shot.from, shot.to);
        const bool wide = shot.fov >= 40;
        // A narrow shot's shadows reach past the point it looks at, however far that is.
        const float reach = std::sqrt((shot.to.x - shot.from.x) * (shot.to.x - shot.from.x) +
                                      (shot.to.y - shot.from.y) * (shot.to.y - shot.from.y) +
                                      (shot.to.z - shot.from.z) * (shot.to.z - shot.from.z));
        const float shadows = wide ? 120.0f : std::max(40.0f, std::ceil(reach + 10.0f));
        const int index = perType[static_cast<std::size_t>(shot.type)]++;
        std::vector<std::string> row = {SampleTable::Field(shot.type), SampleTable::Field(index),
                                        "camera " + std::to_string(shot.type) + "-" + std::to_string(index),
                                        N(shot.from.x), N(shot.from.y), N(shot.from.z), N(rot.x), N(rot.y), N(rot.z),
                                        N(shot.fov), N(0.3f), N(wide ? 1000.0f : 400.0f), N(shadows),
                                        SampleTable::Field(wide ? 2 : 1), SampleTable::Field(shot.kind)};
        row.insert(row.end(), shot.extra.begin(), shot.extra.end());
        t.RowOf(row);
    }
}

// A scripted scene. Steps: time type, camera type, focus player, start, end (seconds).
struct Scene {
    std::uint32_t id;
    int sOut, sStrike, sBall, eOut, eStrike, eBall;
    int swing;                  // E_DSWING_TYPE
    int lead1, run1, lead2, run2, lead3, run3;
    int res1, res2, res3;
    int pitch, courseL, courseR, ball;  // E_DPITCHER_THROW_TYPE, E_DCPTHROW_COURSE x2, E_DCP_BALL_TYPE
    std::uint32_t formation;
    float lh, lr, force;
    std::vector<std::vector<float>> steps;
};

void DirectorTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIDirectorDefineTBL");
    // The camera steps of a few kinds of play.
    const std::vector<std::vector<float>> hit = {{1, 1, 2, 0, 1.5f}, {1, 72, 10, 1.5f, 3}, {0, 80, 0, 3, 5.5f}};
    const std::vector<std::vector<float>> hitRight = {{1, 1, 2, 0, 1.5f}, {1, 72, 10, 1.5f, 3}, {0, 83, 0, 3, 5.5f}};
    const std::vector<std::vector<float>> steal = {{1, 1, 2, 0, 1.2f}, {2, 76, 11, 1.2f, 3.5f}, {1, 77, 4, 3.5f, 5}};
    const std::vector<std::vector<float>> pitchOnly = {{1, 1, 2, 0, 1.5f}, {1, 2, 10, 1.5f, 3}};
    const std::vector<std::vector<float>> runner1B = {{1, 2, 10, 0, 1.5f}, {1, 74, 10, 1.5f, 3.5f}, {1, 75, 3, 3.5f, 5}};
    const std::vector<std::vector<float>> toThird = {{1, 72, 10, 0, 2}, {2, 78, 12, 2, 4}, {1, 79, 5, 4, 5.5f}};
    const std::vector<std::vector<float>> homeRun = {{1, 1, 2, 0, 1.5f}, {0, 73, 10, 1.5f, 4}, {1, 72, 10, 4, 8}};
    const std::vector<std::vector<float>> pickOff = {{1, 1, 2, 0, 1}, {1, 74, 3, 1, 3}};

    std::vector<Scene> scenes = {
        // id  S: out st ba  E: out st ba  swing  1B  2B  3B  results  pitch L R ball  formation  lh lr force
        {1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 5, 5, 1, 100001, 12, -25, 0.8f, hit},
        {2, 1, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 1, 2, 100001, 0, 0, 0, pitchOnly},
        {3, 0, 0, 1, 0, 0, 2, 1, 1, 2, 0, 0, 0, 0, 0, 1, 0, 2, 9, 7, 1, 100001, 0, 0, 0, steal},
        {4, 0, 0, 0, 1, 0, 0, 4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 8, 8, 1, 100002, 0, 0, 0, runner1B},
        {5, 2, 2, 3, 2, 0, 0, 2, 2, 1, 2, 1, 0, 0, 0, 0, 0, 1, 5, 5, 1, 100003, 28, 18, 0.95f, homeRun},
        {6, 1, 0, 0, 1, 0, 0, 1, 3, 1, 0, 0, 0, 0, 1, 0, 0, 6, 0, 0, 0, 100001, 0, 0, 0, pickOff},
    };
    // The substitute match's scenes: a cycle of singles, doubles, strikeouts, steals, bunts and homers.
    for (std::uint32_t k = 0; k < kSubstituteSceneCount; ++k) {
        const std::uint32_t id = kSubstituteSceneFirst + k;
        const int outs = static_cast<int>(k % 3);
        const float lr = -40.0f + 80.0f * static_cast<float>(k % 9) / 8.0f;
        switch (k % 6) {
            case 0:  // a single to the outfield
                scenes.push_back({id, outs, 1, 1, outs, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 5, 5, 1, 100001, 10, lr, 0.75f, lr < 0 ? hit : hitRight});
                break;
            case 1:  // a swinging strikeout
                scenes.push_back({id, outs, 2, 2, outs + 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 9, 2, 100001, 0, 0, 0, pitchOnly});
                break;
            case 2:  // a double down the line with a runner from first scoring position
                scenes.push_back({id, outs, 0, 1, outs, 0, 0, 2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 4, 6, 1, 100003, 18, lr, 0.9f, toThird});
                break;
            case 3:  // a steal of second on a called strike
                scenes.push_back({id, outs, 0, 0, outs, 1, 0, 1, 2, 2, 0, 0, 0, 0, 0, 1, 0, 1, 5, 5, 1, 100001, 0, 0, 0, steal});
                break;
            case 4:  // a sacrifice bunt toward first
                scenes.push_back({id, 0, 0, 0, 1, 0, 0, 4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 8, 8, 1, 100002, 0, 0, 0, runner1B});
                break;
            default:  // a home run
                scenes.push_back({id, outs, 1, 2, outs, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 2, 1, 100001, 30, lr * 0.5f, 1.0f, homeRun});
                break;
        }
    }
    for (const Scene& s : scenes) {
        std::vector<std::string> row;
        for (int v : {s.sOut, s.sStrike, s.sBall, s.eOut, s.eStrike, s.eBall, s.swing, s.lead1, s.run1, s.lead2, s.run2,
                      s.lead3, s.run3, s.res1, s.res2, s.res3, s.pitch, s.courseL, s.courseR, s.ball})
            row.push_back(SampleTable::Field(v));
        row.insert(row.begin(), SampleTable::Field(s.id));
        row.push_back(SampleTable::Field(s.formation));
        for (float v : {s.lh, s.lr, s.force}) row.push_back(N(v));
        row.push_back(SampleTable::Field(static_cast<int>(s.steps.size())));
        for (const auto& step : s.steps) {
            for (int i = 0; i < 3; ++i) row.push_back(SampleTable::Field(static_cast<int>(step[static_cast<std::size_t>(i)])));
            row.push_back(N(step[3]));
            row.push_back(N(step[4]));
        }
        t.RowOf(row);
    }
}

void CommentaryTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SICommentaryTBL");
    const struct {
        const char* name;
        int variants;
    } calls[] = {
        {"PlayBall", 4},  {"Strike", 8},      {"Ball", 8},       {"StrikeOut", 8},  {"LookingStrikeOut", 4},
        {"Walk", 4},      {"HitByPitch", 3},  {"Foul", 6},       {"Single", 8},     {"Double", 6},
        {"Triple", 4},    {"HomeRun", 8},     {"GrandSlam", 2},  {"FlyOut", 6},     {"GroundOut", 6},
        {"LineOut", 4},   {"DoublePlay", 4},  {"Steal", 4},      {"CaughtStealing", 3}, {"PickOff", 3},
        {"Bunt", 4},      {"Sacrifice", 3},   {"NiceCatch", 4},  {"Error", 3},      {"Score", 6},
        {"InningChange", 4}, {"PitcherChange", 3}, {"FullCount", 3}, {"LastInning", 3}, {"GameSet", 4},
    };
    int index = 1;
    for (const auto& call : calls) {
        for (int v = 1; v <= call.variants; ++v) {
            t.Row(index++, std::string("Comm_") + call.name + "_" + (v < 10 ? "0" : "") + std::to_string(v));
        }
    }
}

}  // namespace

}  // namespace ballpark::sampledata

BALLPARK_SAMPLE_TABLES(CameraTables) {
    using namespace ballpark::sampledata;
    CameraTable(out);
    DirectorTable(out);
    CommentaryTable(out);
}
