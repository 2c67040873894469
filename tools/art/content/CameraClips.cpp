#include "tools/art/content/CameraClips.h"

#include <string>
#include <vector>

#include "tools/art/content/TemplateText.h"

namespace ballpark::artcontent {

namespace {

struct P {
    float x, y, z;
};

// A key of a move: its time in seconds, where the camera is, and (for the shots that aim the
// camera themselves) the point it looks at and its field of view.
struct Key {
    float time;
    P position;
    bool aims = true;
    P target{};
    float fov = 0.0f;
};

struct Clip {
    const char* name;
    float length;
    std::vector<Key> keys;
};

// The subjects' spots.
constexpr P kRightBatterChest{-0.9f, 1.35f, 0.1f};
constexpr P kLeftBatterChest{0.9f, 1.35f, 0.1f};
constexpr P kPitcherChest{0.0f, 1.6f, 18.44f};
constexpr P kInfield{0.0f, 0.5f, 22.0f};

Key Aimed(float time, P position, P target, float fov) { return {time, position, true, target, fov}; }
// A key of a shot whose orientation and field of view follow the ball each frame.
Key Placed(float time, P position) { return {time, position, false, {}, 0.0f}; }

P Mirror(const P& p) { return {-p.x, p.y, p.z}; }

// A batter's entrance for the right-handed side; the left-handed one is its mirror image. The
// camera starts wide between the plate and the mound and pushes in on the batter's face, on the
// pitcher's side of him, so the catcher and the umpire behind the plate stay behind the subject.
// The match holds the shot about 1.6 s before the batter's own camera, so the move ends by then.
std::vector<Key> BatterEntrance(bool left) {
    auto side = [left](P p) { return left ? Mirror(p) : p; };
    const P chest = left ? kLeftBatterChest : kRightBatterChest;
    const P face{chest.x, 1.55f, chest.z};
    return {Aimed(0.0f, side({-3.6f, 1.1f, 5.2f}), chest, 30.0f),
            Aimed(0.8f, side({-2.6f, 1.4f, 3.6f}), face, 26.0f),
            Aimed(1.6f, side({-2.0f, 1.6f, 2.6f}), face, 22.0f)};
}

std::vector<Clip> Clips() {
    std::vector<Clip> clips;
    // The match intros: a fly-in over the outfield to behind the plate, and a lower crane across it.
    clips.push_back({"Cam_Intro_01", 5.0f,
                     {Aimed(0.0f, {0, 38, 120}, {0, 0, 30}, 50), Aimed(2.5f, {20, 30, 40}, {0, 0, 25}, 48),
                      Aimed(5.0f, {0, 25, -30}, {0, 0, 30}, 45)}});
    clips.push_back({"Cam_Intro_02", 5.0f,
                     {Aimed(0.0f, {-45, 14, -15}, {0, 0, 30}, 48), Aimed(2.5f, {0, 22, -40}, {0, 0, 30}, 46),
                      Aimed(5.0f, {45, 14, -15}, {0, 0, 30}, 48)}});
    clips.push_back({"Cam_BatterApp_R", 1.6f, BatterEntrance(false)});
    clips.push_back({"Cam_BatterApp_L", 1.6f, BatterEntrance(true)});
    // The pitcher's entrance: a push in on him from between the mound and the plate, off his
    // glove side, clear of the pitch's line.
    clips.push_back({"Cam_PitcherApp", 3.0f,
                     {Aimed(0.0f, {3.4f, 1.2f, 13.8f}, {0, 1.3f, 18.44f}, 30),
                      Aimed(1.5f, {2.4f, 1.6f, 15.0f}, kPitcherChest, 26),
                      Aimed(3.0f, {1.6f, 1.8f, 15.8f}, {0, 1.75f, 18.44f}, 22)}});
    // The inning changes: a high arc over the infield from one dugout's side to the other.
    clips.push_back({"Cam_InningChange_Home", 3.0f,
                     {Aimed(0.0f, {-32, 22, -20}, {0, 0, 35}, 50), Aimed(1.5f, {0, 28, -38}, {0, 0, 35}, 50),
                      Aimed(3.0f, {32, 22, -20}, {0, 0, 35}, 50)}});
    clips.push_back({"Cam_InningChange_Away", 3.0f,
                     {Aimed(0.0f, {32, 22, -20}, {0, 0, 35}, 50), Aimed(1.5f, {0, 28, -38}, {0, 0, 35}, 50),
                      Aimed(3.0f, {-32, 22, -20}, {0, 0, 35}, 50)}});
    // The line-up: a rise from in front of the plate, over the umpire and the catcher, to a view
    // of the whole infield in its places.
    clips.push_back({"Cam_LineUp", 4.0f,
                     {Aimed(0.0f, {0, 2.5f, 6}, kInfield, 45), Aimed(2.0f, {0, 5, -2}, kInfield, 42),
                      Aimed(4.0f, {0, 9, -9}, kInfield, 40)}});
    // The pick-offs follow the ball themselves: the moves only carry the camera toward the base.
    clips.push_back({"Cam_PickOff_1B", 2.0f, {Placed(0.0f, {10, 2, 16}), Placed(2.0f, {11.5f, 2.6f, 13.5f})}});
    clips.push_back({"Cam_PickOff_2B", 2.0f, {Placed(0.0f, {4, 3, 30}), Placed(2.0f, {6, 3.6f, 28.5f})}});
    clips.push_back({"Cam_PickOff_3B", 2.0f, {Placed(0.0f, {-10, 2, 16}), Placed(2.0f, {-11.5f, 2.6f, 13.5f})}});
    return clips;
}

std::string Vec(const P& p) { return Vec3(p.x, p.y, p.z); }

}  // namespace

std::string CameraClipSetTemplate() {
    std::string out = "{\n  \"name\": \"GameCameraClips\",\n  \"components\": [\n    { \"type\": \"CameraClipSet\", \"clips\": [\n";
    const std::vector<Clip> clips = Clips();
    for (std::size_t c = 0; c < clips.size(); ++c) {
        const Clip& clip = clips[c];
        out += "      { \"name\": \"" + std::string(clip.name) + "\", \"length\": " + Num(clip.length) + ", \"keys\": [\n";
        for (std::size_t k = 0; k < clip.keys.size(); ++k) {
            const Key& key = clip.keys[k];
            out += "          { \"time\": " + Num(key.time) + ", \"position\": " + Vec(key.position);
            if (key.aims) out += ", \"target\": " + Vec(key.target) + ", \"fov\": " + Num(key.fov);
            out += k + 1 < clip.keys.size() ? " },\n" : " } ] }";
        }
        out += c + 1 < clips.size() ? ",\n" : " ] }\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace ballpark::artcontent
