#include "tools/art/content/PlayerMotions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/content/TemplateText.h"

namespace ballpark::artcontent {

namespace {

// The bones in the skeleton's order.
enum B : int {
    eRoot, eHips, eSpine, eChest, eNeck, eHead,
    eShoulderL, eUpperArmL, eLowerArmL, eHandL,
    eShoulderR, eUpperArmR, eLowerArmR, eHandR,
    eUpperLegL, eLowerLegL, eFootL, eToesL,
    eUpperLegR, eLowerLegR, eFootR, eToesR,
    eBoneCount
};
const char* const kNames[eBoneCount] = {"Root",       "Hips",       "Spine",      "Chest",      "Neck",
                                        "Head",       "Shoulder_L", "UpperArm_L", "LowerArm_L", "Hand_L",
                                        "Shoulder_R", "UpperArm_R", "LowerArm_R", "Hand_R",     "UpperLeg_L",
                                        "LowerLeg_L", "Foot_L",     "Toes_L",     "UpperLeg_R", "LowerLeg_R",
                                        "Foot_R",     "Toes_R"};

struct E {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Angles in degrees: about x a positive turn swings a hanging limb backwards (a raised one
// forwards), about y it turns +z towards +x, about z it swings a hanging limb out to +x.
E Turn(float x, float y = 0.0f, float z = 0.0f) { return {x, y, z}; }

struct Pose {
    std::array<E, eBoneCount> turn{};
    float drop = 0.0f;
};

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float Smooth(float from, float to, float t) {
    const float s = Clamp01((t - from) / (to - from));
    return s * s * (3.0f - 2.0f * s);
}

float Mix(float a, float b, float s) { return a + (b - a) * s; }

Pose Standing() {
    Pose pose;
    pose.turn[eUpperArmL] = Turn(0.0f, 0.0f, -8.0f);
    pose.turn[eUpperArmR] = Turn(0.0f, 0.0f, 8.0f);
    pose.turn[eLowerArmL] = Turn(-15.0f);
    pose.turn[eLowerArmR] = Turn(-15.0f);
    return pose;
}

// Knees bent and the body low by `drop`, leaning forward.
void Crouch(Pose& pose, float thigh, float drop) {
    pose.turn[eUpperLegL] = Turn(-thigh, 0.0f, -6.0f);
    pose.turn[eUpperLegR] = Turn(-thigh, 0.0f, 6.0f);
    pose.turn[eLowerLegL] = Turn(thigh * 1.6f);
    pose.turn[eLowerLegR] = Turn(thigh * 1.6f);
    pose.turn[eFootL] = Turn(-thigh * 0.6f);
    pose.turn[eFootR] = Turn(-thigh * 0.6f);
    pose.turn[eSpine] = Turn(thigh * 0.35f);
    pose.drop = drop;
}

// A right-handed batter, facing the plate with the pitcher on his left (-x): hands together by the
// rear (right) shoulder, the chest wound back by `twist` degrees (positive: cocked away from the
// pitcher, negative: followed through towards him) and the arms out by `reach`.
Pose Batting(float twist, float reach, float stride) {
    Pose pose = Standing();
    Crouch(pose, 18.0f, 0.05f);
    pose.turn[eHips] = Turn(0.0f, twist * 0.35f);
    pose.turn[eChest] = Turn(0.0f, twist * 0.65f);
    pose.turn[eUpperArmR] = Turn(-Mix(50.0f, 80.0f, reach), 0.0f, 20.0f);
    pose.turn[eLowerArmR] = Turn(-Mix(80.0f, 10.0f, reach), 0.0f, -Mix(40.0f, 0.0f, reach));
    pose.turn[eUpperArmL] = Turn(-Mix(60.0f, 85.0f, reach), 0.0f, Mix(35.0f, 10.0f, reach));
    pose.turn[eLowerArmL] = Turn(-Mix(70.0f, 5.0f, reach), 0.0f, Mix(30.0f, 0.0f, reach));
    // The wrists roll over as the arms reach: a bat in the hands comes down from over the shoulder
    // to level through the zone.
    pose.turn[eHandL] = Turn(Mix(-55.0f, -80.0f, reach));
    pose.turn[eHandR] = Turn(Mix(-55.0f, -80.0f, reach));
    // The front (left) foot strides forward.
    pose.turn[eUpperLegL] = Turn(-18.0f - 20.0f * stride, 0.0f, -6.0f - 8.0f * stride);
    return pose;
}

Pose Swing(float t) {
    const float load = Smooth(0.0f, 0.25f, t);  // wind back
    const float drive = Smooth(0.25f, 0.6f, t);  // through the zone
    const float twist = Mix(Mix(20.0f, 40.0f, load), -100.0f, drive);
    return Batting(twist, Smooth(0.3f, 0.55f, t) * (1.0f - 0.6f * Smooth(0.7f, 1.0f, t)), load);
}

Pose Bunt(float t) {
    Pose pose = Batting(-50.0f * Smooth(0.0f, 0.4f, t), 0.0f, 0.0f);
    pose.turn[eUpperArmR] = Turn(-80.0f, 0.0f, 20.0f);
    pose.turn[eUpperArmL] = Turn(-70.0f, 0.0f, 25.0f);
    pose.turn[eLowerArmR] = Turn(-20.0f);
    pose.turn[eLowerArmL] = Turn(-20.0f);
    return pose;
}

// A right-hander's throw: the arm goes back and up, over the top and through; `kick` raises the
// front (left) knee first, as a pitcher does.
Pose Throw(float t, bool kick) {
    Pose pose = Standing();
    const float back = Smooth(0.0f, 0.4f, t);
    const float through = Smooth(0.4f, 0.75f, t);
    const float arm = Mix(Mix(0.0f, 140.0f, back), 300.0f, through);
    pose.turn[eUpperArmR] = Turn(arm, 0.0f, 35.0f * back * (1.0f - through));
    pose.turn[eLowerArmR] = Turn(-Mix(20.0f, 70.0f, back) * (1.0f - through));
    pose.turn[eUpperArmL] = Turn(-Mix(20.0f, 80.0f, back) * (1.0f - 0.5f * through), 0.0f, -20.0f);
    // The throwing shoulder turns back for the wind-up and comes through towards the target.
    pose.turn[eChest] = Turn(20.0f * through, Mix(40.0f * back, -35.0f, through));
    pose.turn[eSpine] = Turn(25.0f * through);
    if (kick) {
        const float knee = Smooth(0.05f, 0.3f, t) * (1.0f - Smooth(0.35f, 0.5f, t));
        pose.turn[eUpperLegL] = Turn(-Mix(0.0f, 80.0f, knee) - 30.0f * through);
        pose.turn[eLowerLegL] = Turn(Mix(0.0f, 90.0f, knee));
        pose.turn[eUpperLegR] = Turn(20.0f * through);
    }
    return pose;
}

// A stride cycle over the clip; `size` 1 runs, about 0.5 walks.
Pose Stride(float t, float size) {
    Pose pose = Standing();
    const float phase = std::sin(6.2831853f * t);
    const float leg = 45.0f * size, arm = 40.0f * size;
    pose.turn[eUpperLegL] = Turn(-leg * phase);
    pose.turn[eUpperLegR] = Turn(leg * phase);
    pose.turn[eLowerLegL] = Turn(leg * (1.0f + phase) * 0.7f);
    pose.turn[eLowerLegR] = Turn(leg * (1.0f - phase) * 0.7f);
    pose.turn[eUpperArmL] = Turn(arm * phase, 0.0f, -8.0f);
    pose.turn[eUpperArmR] = Turn(-arm * phase, 0.0f, 8.0f);
    pose.turn[eLowerArmL] = Turn(-70.0f * size);
    pose.turn[eLowerArmR] = Turn(-70.0f * size);
    pose.turn[eSpine] = Turn(12.0f * size);
    return pose;
}

// A right-hander's glove (left) hand reaching forward and up to the ball, standing, low (a ground
// ball) or from the catcher's crouch.
enum class Stance { Up, Low, Crouched };
Pose Catch(float t, Stance stance) {
    Pose pose = Standing();
    if (stance == Stance::Low) Crouch(pose, 40.0f, 0.18f);
    if (stance == Stance::Crouched) Crouch(pose, 95.0f, 0.5f);
    const bool low = stance != Stance::Up;
    const float reach = Smooth(0.0f, 0.5f, t);
    pose.turn[eUpperArmL] = Turn(-Mix(30.0f, low ? 60.0f : 120.0f, reach), 0.0f, -15.0f);
    pose.turn[eLowerArmL] = Turn(-Mix(40.0f, 20.0f, reach));
    pose.turn[eUpperArmR] = Turn(-Mix(20.0f, 50.0f, reach), 0.0f, 10.0f);
    pose.turn[eLowerArmR] = Turn(-50.0f);
    return pose;
}

// Hands together at the chest, as a pitcher in the set position or a fielder at the ready.
Pose Ready(float thigh, float drop) {
    Pose pose = Standing();
    Crouch(pose, thigh, drop);
    pose.turn[eUpperArmL] = Turn(-35.0f, 0.0f, -10.0f);
    pose.turn[eUpperArmR] = Turn(-35.0f, 0.0f, 10.0f);
    pose.turn[eLowerArmL] = Turn(-80.0f, 0.0f, -25.0f);
    pose.turn[eLowerArmR] = Turn(-80.0f, 0.0f, 25.0f);
    return pose;
}

struct Clip {
    const char* name;
    bool loops;
    int keys;  // 1: a held pose
    std::function<Pose(float)> pose;
};

std::vector<Clip> Clips() {
    constexpr int kMoving = 21;  // a key every twentieth of the clip
    return {
        {"stand", false, 1, [](float) { return Standing(); }},
        {"ready", false, 1, [](float) { return Ready(30.0f, 0.1f); }},
        {"pitcher_set", false, 1, [](float) { return Ready(0.0f, 0.0f); }},
        {"catcher_ready", false, 1, [](float) { return Ready(95.0f, 0.5f); }},
        {"batting_stance", false, 1, [](float) { return Batting(20.0f, 0.0f, 0.0f); }},
        {"swing", false, kMoving, Swing},
        {"bunt", false, kMoving, Bunt},
        {"pitch", false, kMoving, [](float t) { return Throw(t, true); }},
        {"throw", false, kMoving, [](float t) { return Throw(t, false); }},
        {"run", true, kMoving, [](float t) { return Stride(t, 1.0f); }},
        {"run_slow", true, kMoving, [](float t) { return Stride(t, 0.6f); }},
        {"walk", true, kMoving, [](float t) { return Stride(t, 0.45f); }},
        {"lead", true, kMoving, [](float t) { return Stride(t, 0.4f); }},
        {"catch_fly", false, kMoving, [](float t) { return Catch(t, Stance::Up); }},
        {"catch_ground", false, kMoving, [](float t) { return Catch(t, Stance::Low); }},
        {"catch_crouched", false, kMoving, [](float t) { return Catch(t, Stance::Crouched); }},
    };
}

}  // namespace

std::string PlayerMotionsTemplate() {
    std::string out = "{\n  \"name\": \"PlayerMotions\",\n  \"components\": [\n    { \"type\": \"PlayerMotionSet\", \"motions\": [\n";
    const std::vector<Clip> clips = Clips();
    for (std::size_t c = 0; c < clips.size(); ++c) {
        const Clip& clip = clips[c];
        out += "      { \"name\": \"" + std::string(clip.name) + "\", \"loop\": " + (clip.loops ? "true" : "false") +
               ", \"keys\": [\n";
        for (int k = 0; k < clip.keys; ++k) {
            const float t = clip.keys > 1 ? static_cast<float>(k) / static_cast<float>(clip.keys - 1) : 0.0f;
            const Pose pose = clip.pose(t);
            out += "          { \"time\": " + Num(t) + ", \"drop\": " + Num(pose.drop) + ", \"bones\": {";
            bool first = true;
            for (int b = 0; b < eBoneCount; ++b) {
                const E& e = pose.turn[static_cast<std::size_t>(b)];
                if (Num(e.x) == "0" && Num(e.y) == "0" && Num(e.z) == "0") continue;
                out += std::string(first ? " " : ", ") + "\"" + kNames[b] + "\": " + Vec3(e.x, e.y, e.z);
                first = false;
            }
            out += first ? "} }" : " } }";
            out += k + 1 < clip.keys ? ",\n" : " ] }";
        }
        out += c + 1 < clips.size() ? ",\n" : " ] }\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace ballpark::artcontent
