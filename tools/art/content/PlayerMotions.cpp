#include "tools/art/content/PlayerMotions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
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
// forwards) and tips the body forwards, about y it turns +z towards +x, about z it swings a
// hanging limb out to +x.
constexpr E Turn(float x, float y = 0.0f, float z = 0.0f) { return {x, y, z}; }

struct Pose {
    std::array<E, eBoneCount> turn{};
    float drop = 0.0f;     // how far the body sinks
    float forward = 0.0f;  // how far the body has moved forward (+z) of where it stands
};

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float Smooth(float from, float to, float t) {
    const float s = Clamp01((t - from) / (to - from));
    return s * s * (3.0f - 2.0f * s);
}

float Mix(float a, float b, float s) { return a + (b - a) * s; }

// The pose with these bones turned so.
Pose With(Pose pose, std::initializer_list<std::pair<B, E>> turns) {
    for (const auto& turn : turns) pose.turn[static_cast<std::size_t>(turn.first)] = turn.second;
    return pose;
}

Pose Standing() {
    Pose pose;
    pose.turn[eUpperArmL] = Turn(0.0f, 0.0f, -8.0f);
    pose.turn[eUpperArmR] = Turn(0.0f, 0.0f, 8.0f);
    pose.turn[eLowerArmL] = Turn(-15.0f);
    pose.turn[eLowerArmR] = Turn(-15.0f);
    return pose;
}

// Knees bent and the body low by `drop`, leaning forward; `wide` spreads the feet.
void Crouch(Pose& pose, float thigh, float drop, float wide = 6.0f) {
    pose.turn[eUpperLegL] = Turn(-thigh, 0.0f, -wide);
    pose.turn[eUpperLegR] = Turn(-thigh, 0.0f, wide);
    pose.turn[eLowerLegL] = Turn(thigh * 1.6f);
    pose.turn[eLowerLegR] = Turn(thigh * 1.6f);
    pose.turn[eFootL] = Turn(-thigh * 0.6f);
    pose.turn[eFootR] = Turn(-thigh * 0.6f);
    pose.turn[eSpine] = Turn(thigh * 0.35f);
    pose.drop = drop;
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

// ---------------------------------------------------------------- batting

// How high a leg holds the hips with the thigh forward by `thigh` degrees and the shin back by 1.6
// times that (the crouch's knee), in metres.
float LegHeight(float thigh) {
    const float r = thigh * 0.017453292f;
    return 0.45f * std::cos(r) + 0.42f * std::cos(0.6f * r);
}

// A right-handed batter faces the plate (+z) with the pitcher on his left (-x) and the catcher on
// his right. The legs: the feet wide, the front (left) knee lifted by `stride` and planted by
// `plant`, the rear knee driven in by `drive`; `crouch` bends both knees deeper by that many
// degrees (for a low pitch), the body as much lower as the legs are shorter.
Pose BatterLegs(float stride, float plant, float drive, float crouch = 0.0f) {
    Pose pose = Standing();
    Crouch(pose, 18.0f, 0.05f, 12.0f);
    pose.turn[eUpperLegL] = Turn(-18.0f - 25.0f * stride - 6.0f * plant - crouch, 0.0f, -12.0f - 6.0f * stride);
    pose.turn[eLowerLegL] = Turn(28.8f + 30.0f * stride - 20.0f * plant + 1.6f * crouch);
    pose.turn[eUpperLegR] = Turn(-18.0f + 8.0f * drive - crouch, 0.0f, 12.0f);
    pose.turn[eLowerLegR] = Turn(28.8f + 10.0f * drive + 1.6f * crouch);
    if (crouch > 0.0f) {
        pose.turn[eFootL] = Turn(pose.turn[eFootL].x - 0.6f * crouch);
        pose.turn[eFootR] = Turn(pose.turn[eFootR].x - 0.6f * crouch);
        pose.drop += LegHeight(18.0f) - LegHeight(18.0f + crouch);
    }
    return pose;
}

// The swing's keys, the arms solved so the hands grip the bat together (and each hand holds the
// bat's line, so a left-hander's mirrored swing carries it in his other hand): the ready stance (hands
// by the rear shoulder, the bat up over it), the load (hands back, front knee up), contact (the
// bat level over the plate), the extension towards the pitcher and the finish over the front
// shoulder.
// A key may also tip the spine (`spine`, over the crouch's forward lean: forward about x, towards the
// plate about -z) and bend the knees deeper (`crouch`, in degrees).
struct BatKey {
    float hips, chest;
    float stride, plant, drive;
    E upperArmR, lowerArmR, handR, upperArmL, lowerArmL, handL;
    E spine{};
    float crouch = 0.0f;
};
Pose Batting(const BatKey& k) {
    Pose pose = BatterLegs(k.stride, k.plant, k.drive, k.crouch);
    pose.turn[eSpine] = Turn(pose.turn[eSpine].x + k.spine.x, k.spine.y, k.spine.z);
    return With(pose, {{eHips, Turn(0.0f, k.hips)}, {eChest, Turn(0.0f, k.chest)}, {eUpperArmR, k.upperArmR},
                       {eLowerArmR, k.lowerArmR}, {eHandR, k.handR}, {eUpperArmL, k.upperArmL},
                       {eLowerArmL, k.lowerArmL}, {eHandL, k.handL}});
}
// The stance: the elbows up, the hands by the rear shoulder and the bat up over it.
constexpr BatKey kStance{10.0f, 20.0f, 0.0f, 0.0f, 0.0f, Turn(23.7f, -51.0f, 96.4f), Turn(-129.4f), Turn(73.1f, -75.6f, 73.2f),
                     Turn(34.6f, 6.6f, 98.9f), Turn(-102.3f), Turn(73.2f, -15.5f, 41.3f)};
// The load: the same grip wound further back, the front knee up.
constexpr BatKey kLoad{18.0f, 35.0f, 1.0f, 0.0f, 0.0f, kStance.upperArmR, kStance.lowerArmR, kStance.handR,
                   kStance.upperArmL, kStance.lowerArmL, kStance.handL};
// Contact: the chest open to the pitcher, the hands out in front of the body and the barrel across
// the plate where a pitch at the knees over its front meets it (the arms solved on the skeleton so
// the barrel, two thirds of the bat out, reaches that point from the right-hander's place in the
// box, with both hands on the handle and each holding the bat's line, as the zone keys below).
constexpr BatKey kContactKey{-11.5f, -73.7f, 0.0f, 1.0f, 1.0f, Turn(48.9f, 39.9f, 7.6f), Turn(-35.3f),
                         Turn(-12.2f, -54.6f, 36.7f), Turn(19.6f, 16.2f, 34.0f), Turn(0.0f), Turn(-32.9f, -33.1f, -1.8f)};
// Contact by zone, a 3 x 3 grid of the batter's own: from the high row to the low one, each from the
// inside column to the away one. Each key is solved on the skeleton like the contact above, so that at
// contact the barrel passes through its zone's point (PlayerBones::kSwingZoneReach across the plate from
// the right-hander, PlayerBones::kSwingZoneHeight up, PlayerBones::kSwingZoneDepth towards the
// pitcher), with both hands on the handle and each holding the bat's line (so a left-hander's mirrored
// swing meets the mirrored point): a high pitch met with the bat level, a low one with the barrel
// dipped, the knees bent deeper and the body tipped over the plate; an inside pitch with the hands
// pulled in and the barrel out in front, an away one with the arms out and the barrel trailing.
constexpr std::array<std::array<BatKey, 3>, 3> kZoneContact{{
    {{{-8.3f, -69.7f, 0.0f, 1.0f, 1.0f, Turn(43.0f, 48.0f, -9.5f), Turn(-47.5f), Turn(8.4f, -63.4f, 94.0f),
       Turn(5.6f, 14.0f, 22.6f), Turn(-16.4f), Turn(-20.2f, -18.9f, 110.7f), Turn(-2.0f, 0.0f, 1.7f), 0.0f},
      {-14.4f, -73.1f, 0.0f, 1.0f, 1.0f, Turn(51.1f, 40.6f, 11.2f), Turn(-41.4f), Turn(-15.2f, -22.4f, 73.3f),
       Turn(18.7f, 17.1f, 40.9f), Turn(0.0f), Turn(-14.4f, -13.6f, 1.3f), Turn(-1.6f, 0.0f, 7.9f), 0.0f},
      {-19.6f, -86.9f, 0.0f, 1.0f, 1.0f, Turn(75.8f, 34.1f, 16.8f), Turn(-18.9f), Turn(-21.6f, -12.0f, 9.5f),
       Turn(48.2f, 33.6f, 51.6f), Turn(0.0f), Turn(-17.0f, 18.7f, 5.3f), Turn(0.7f, 0.0f, -12.0f), 1.2f}}},
    {{{-5.8f, -67.2f, 0.0f, 1.0f, 1.0f, Turn(40.9f, 43.9f, -3.5f), Turn(-40.8f), Turn(-2.3f, -71.2f, 53.5f),
       Turn(9.6f, 15.9f, 23.9f), Turn(-10.2f), Turn(-33.6f, -17.3f, 62.4f), Turn(0.3f, 0.0f, 1.9f), 0.0f},
      {-17.0f, -81.3f, 0.0f, 1.0f, 1.0f, Turn(57.7f, 38.2f, 12.6f), Turn(-31.4f), Turn(-19.4f, -33.3f, 30.6f),
       Turn(27.4f, 23.5f, 40.6f), Turn(0.0f), Turn(-30.9f, -6.6f, -4.8f), Turn(0.8f, 0.0f, -4.6f), 1.7f},
      {-17.4f, -88.6f, 0.0f, 1.0f, 1.0f, Turn(79.3f, 32.0f, 18.1f), Turn(-14.6f), Turn(-33.5f, -31.3f, -1.5f),
       Turn(56.5f, 34.3f, 52.8f), Turn(0.0f), Turn(-29.9f, 35.7f, 8.8f), Turn(1.6f, 0.0f, -23.9f), 8.9f}}},
    {{{-13.7f, -81.6f, 0.0f, 1.0f, 1.0f, Turn(53.1f, 37.3f, 10.2f), Turn(-28.1f), Turn(-18.9f, -75.4f, 17.8f),
       Turn(27.9f, 20.4f, 37.4f), Turn(0.0f), Turn(-50.5f, -46.1f, -0.9f), Turn(1.5f, 0.0f, -13.5f), 13.1f},
      {-16.3f, -87.7f, 0.0f, 1.0f, 1.0f, Turn(67.8f, 34.1f, 16.2f), Turn(-19.7f), Turn(-28.8f, -61.5f, 3.4f),
       Turn(45.5f, 31.4f, 47.2f), Turn(0.0f), Turn(-47.1f, 5.7f, -5.5f), Turn(2.1f, 0.0f, -24.0f), 18.1f},
      {-17.9f, -90.0f, 0.0f, 1.0f, 1.0f, Turn(89.8f, 32.0f, 15.6f), Turn(-8.6f), Turn(-37.0f, -81.1f, -6.0f),
       Turn(82.9f, 15.6f, 40.8f), Turn(0.0f), Turn(-79.7f, -92.9f, -8.1f), Turn(6.1f, 0.0f, -38.9f), 27.3f}}},
}};
// The extension: the bat carried round towards the pitcher's side.
constexpr BatKey kExtend{-60.0f, -85.0f, 0.0f, 1.0f, 1.0f, Turn(54.2f, -14.6f, 38.9f), Turn(-95.2f), Turn(2.4f, -57.1f, 71.6f),
                     Turn(2.9f, -2.1f, 55.4f), Turn(-0.1f), Turn(-141.0f, 10.5f, 68.9f)};
// The finish: the bat wrapped over the front shoulder.
constexpr BatKey kFinish{-70.0f, -110.0f, 0.0f, 1.0f, 1.0f, Turn(-23.2f, 4.4f, -35.6f), Turn(-155.8f), Turn(22.1f, 52.7f, 60.0f),
                     Turn(-4.0f, 19.8f, 85.8f), Turn(-67.9f), Turn(-162.1f, 37.1f, -84.4f)};

// ---------------------------------------------------------------- pitching and throwing

// A right-hander's delivery, facing the plate (+z): from the set position the front (left) knee
// lifts, the body strides forward as the arm goes back, the ball leaves the hand at the release
// point of the form's arm angle, and the arm follows through across the body. `release` turns
// the throwing arm and the trunk at release; `drop` and `lean` bend the body for the form.
struct Delivery {
    E spine, chest, upperArmR, lowerArmR, handR;
    float drop, forward;
};
// The arm angles' release poses, solved so the ball in the hand sits at the release point the
// throw-and-catch table gives each form (over-arm high and in front, side-arm out at the
// shoulder's height, under-arm low), and a fielder's throw over the top.
constexpr Delivery kOverArm{Turn(20.0f), Turn(14.5f, -30.0f, 14.1f), Turn(156.3f, -11.1f, 47.3f), Turn(0.7f),
                        Turn(26.5f), 0.1f, 0.75f};
constexpr Delivery kSideArm{Turn(15.0f, 0.0f, 15.0f), Turn(-0.1f, -30.0f, -30.3f), Turn(173.0f, -5.6f, 51.5f), Turn(0.3f),
                        Turn(26.2f), 0.12f, 0.7f};
constexpr Delivery kUnderArm{Turn(35.0f, 0.0f, 20.0f), Turn(5.5f, -25.0f, -6.1f), Turn(-23.9f, 0.2f, 72.0f), Turn(-6.8f),
                         Turn(30.5f), 0.3f, 0.7f};
constexpr Delivery kFieldThrow{Turn(10.0f), Turn(6.5f, -25.0f, 15.9f), Turn(-76.6f, 50.3f, 33.3f), Turn(-64.0f),
                           Turn(-51.5f), 0.0f, 0.0f};

Pose KneeLift() {
    Pose pose = Ready(0.0f, 0.0f);
    return With(pose, {{eUpperLegL, Turn(-80.0f, 0.0f, -6.0f)}, {eLowerLegL, Turn(95.0f)}, {eFootL, Turn(-20.0f)},
                       {eUpperLegR, Turn(-8.0f, 0.0f, 6.0f)}, {eLowerLegR, Turn(12.0f)}, {eChest, Turn(0.0f, 40.0f)},
                       {eHips, Turn(0.0f, 25.0f)}});
}

// The stride with the arm cocked back and up and the glove arm reaching to the plate.
Pose Cocked(const Delivery& d) {
    Pose pose = Standing();
    pose = With(pose, {{eUpperLegL, Turn(-55.0f, 0.0f, -8.0f)}, {eLowerLegL, Turn(45.0f)}, {eFootL, Turn(10.0f)},
                       {eUpperLegR, Turn(15.0f, 0.0f, 10.0f)}, {eLowerLegR, Turn(30.0f)},
                       {eSpine, Turn(d.spine.x * 0.3f, 0.0f, d.spine.z * 0.6f)}, {eChest, Turn(0.0f, 45.0f)},
                       {eUpperArmR, Turn(25.0f, 0.0f, 85.0f)}, {eLowerArmR, Turn(0.0f, 0.0f, 80.0f)},
                       {eHandR, Turn(-20.0f)}, {eUpperArmL, Turn(-85.0f, 0.0f, 10.0f)}, {eLowerArmL, Turn(-30.0f)}});
    pose.drop = d.drop * 0.6f;
    pose.forward = d.forward * 0.45f;
    return pose;
}

// The trunk and the throwing arm at release, the front leg planted and the glove tucked.
Pose Released(const Delivery& d) {
    Pose pose = Standing();
    pose = With(pose, {{eUpperLegL, Turn(-45.0f, 0.0f, -8.0f)}, {eLowerLegL, Turn(30.0f)}, {eFootL, Turn(10.0f)},
                       {eUpperLegR, Turn(30.0f, 0.0f, 8.0f)}, {eLowerLegR, Turn(25.0f)}, {eSpine, d.spine},
                       {eChest, d.chest}, {eUpperArmR, d.upperArmR}, {eLowerArmR, d.lowerArmR}, {eHandR, d.handR},
                       {eUpperArmL, Turn(-40.0f, 0.0f, -10.0f)}, {eLowerArmL, Turn(-90.0f)}});
    pose.drop = d.drop;
    pose.forward = d.forward;
    return pose;
}

// The follow-through: bent over the planted front leg, the arm across to the glove side and the
// rear leg swung up behind.
Pose FollowedThrough(const Delivery& d) {
    Pose pose = Standing();
    pose = With(pose, {{eUpperLegL, Turn(-50.0f, 0.0f, -8.0f)}, {eLowerLegL, Turn(45.0f)}, {eFootL, Turn(5.0f)},
                       {eUpperLegR, Turn(45.0f, 0.0f, 10.0f)}, {eLowerLegR, Turn(70.0f)},
                       {eSpine, Turn(d.spine.x + 15.0f, 0.0f, d.spine.z * 0.5f)}, {eChest, Turn(15.0f, -45.0f)},
                       {eUpperArmR, Turn(-55.0f, 0.0f, -45.0f)}, {eLowerArmR, Turn(-25.0f)},
                       {eUpperArmL, Turn(-20.0f, 0.0f, -25.0f)}, {eLowerArmL, Turn(-80.0f)}});
    pose.drop = d.drop + 0.08f;
    pose.forward = d.forward + 0.15f;
    return pose;
}

// A fielder's throw: from the glove at the chest, the arm back, over the top to the release
// point and through, without the pitcher's knee lift and stride.
Pose FieldCocked() {
    Pose pose = Ready(10.0f, 0.03f);
    return With(pose, {{eChest, Turn(0.0f, 40.0f)}, {eUpperArmR, Turn(25.0f, 0.0f, 85.0f)},
                       {eLowerArmR, Turn(0.0f, 0.0f, 80.0f)}, {eHandR, Turn(-20.0f)},
                       {eUpperArmL, Turn(-80.0f, 0.0f, 10.0f)}, {eLowerArmL, Turn(-30.0f)},
                       {eUpperLegL, Turn(-30.0f, 0.0f, -8.0f)}, {eLowerLegL, Turn(30.0f)}});
}

// ---------------------------------------------------------------- the clips

struct Key {
    float time;
    Pose pose;
};
struct Event {
    const char* name;
    float time;
};
struct Clip {
    const char* name;
    bool loops;
    std::vector<Event> events;
    std::vector<Key> keys;
};

constexpr int kMoving = 21;  // a key every twentieth of a sampled clip

std::vector<Key> Sampled(const std::function<Pose(float)>& pose, int keys = kMoving) {
    std::vector<Key> out;
    for (int k = 0; k < keys; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(keys - 1);
        out.push_back({t, pose(t)});
    }
    return out;
}

std::vector<Key> Held(const Pose& pose) { return {{0.0f, pose}}; }

Pose Bunt(float t) {
    Pose pose = Batting(kStance);
    const float square = Smooth(0.0f, 0.4f, t);
    // Squared round to the pitcher, the bat level in front with both arms out.
    pose.turn[eHips] = Turn(0.0f, -30.0f * square);
    pose.turn[eChest] = Turn(0.0f, Mix(20.0f, -45.0f, square));
    const auto mix = [square](const E& a, const E& b) {
        return Turn(Mix(a.x, b.x, square), Mix(a.y, b.y, square), Mix(a.z, b.z, square));
    };
    pose.turn[eUpperArmR] = mix(kStance.upperArmR, Turn(-80.0f, 0.0f, 20.0f));
    pose.turn[eUpperArmL] = mix(kStance.upperArmL, Turn(-70.0f, 0.0f, 25.0f));
    pose.turn[eLowerArmR] = mix(kStance.lowerArmR, Turn(-20.0f));
    pose.turn[eLowerArmL] = mix(kStance.lowerArmL, Turn(-20.0f));
    pose.turn[eHandR] = mix(kStance.handR, Turn(-55.0f));
    pose.turn[eHandL] = mix(kStance.handL, Turn(-55.0f));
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

// A right-hander's glove (left) hand reaching to the ball, standing, low (a ground ball) or from
// the catcher's crouch, the ball in the glove at mid-clip, then the glove brought in to the chest.
enum class Stance { Up, Low, Crouched };
Pose Catch(float t, Stance stance) {
    Pose pose = Standing();
    if (stance == Stance::Low) Crouch(pose, 40.0f, 0.18f);
    if (stance == Stance::Crouched) Crouch(pose, 95.0f, 0.5f);
    const bool low = stance != Stance::Up;
    const float reach = Smooth(0.0f, 0.5f, t) * (1.0f - 0.7f * Smooth(0.55f, 1.0f, t));
    pose.turn[eUpperArmL] = Turn(-Mix(30.0f, low ? 60.0f : 120.0f, reach), 0.0f, -15.0f);
    pose.turn[eLowerArmL] = Turn(-Mix(80.0f, 20.0f, reach));
    pose.turn[eUpperArmR] = Turn(-Mix(20.0f, 50.0f, reach), 0.0f, 10.0f);
    pose.turn[eLowerArmR] = Turn(-50.0f);
    return pose;
}

// The jump for a ball over the head: down, up with the glove arm straight up and a knee lifted,
// the ball in the glove at the top, landing with the glove at the chest.
std::vector<Key> JumpCatch() {
    Pose low = Ready(35.0f, 0.15f);
    low.turn[eUpperArmL] = Turn(-20.0f, 0.0f, -10.0f);
    Pose top = Standing();
    top = With(top, {{eUpperArmL, Turn(-175.0f, 0.0f, -8.0f)}, {eLowerArmL, Turn(-5.0f)},
                     {eUpperArmR, Turn(-60.0f, 0.0f, 20.0f)}, {eLowerArmR, Turn(-40.0f)},
                     {eUpperLegR, Turn(-60.0f, 0.0f, 6.0f)}, {eLowerLegR, Turn(85.0f)}, {eFootL, Turn(25.0f)}});
    Pose land = Ready(25.0f, 0.08f);
    return {{0.0f, Ready(10.0f, 0.03f)}, {0.25f, low}, {0.5f, top}, {1.0f, land}};
}

// A diving catch: laid out forward to the ball, the glove arm reaching past the head, the ball in
// the glove as the body lands, then lying on the ground.
std::vector<Key> DiveCatch() {
    Pose start = Ready(30.0f, 0.1f);
    Pose launch = Ready(45.0f, 0.25f);
    launch.turn[eHips] = Turn(30.0f);
    launch.forward = 0.3f;
    Pose laid = Standing();
    laid = With(laid, {{eHips, Turn(75.0f)}, {eSpine, Turn(5.0f)}, {eUpperArmL, Turn(-165.0f, 0.0f, -10.0f)},
                       {eLowerArmL, Turn(-5.0f)}, {eUpperArmR, Turn(-120.0f, 0.0f, 15.0f)}, {eLowerArmR, Turn(-20.0f)},
                       {eUpperLegL, Turn(-5.0f)}, {eUpperLegR, Turn(5.0f)}, {eLowerLegR, Turn(20.0f)}});
    laid.drop = 0.6f;
    laid.forward = 1.0f;
    Pose down = laid;
    down.turn[eHips] = Turn(85.0f);
    down.drop = 0.82f;
    down.forward = 1.3f;
    return {{0.0f, start}, {0.25f, launch}, {0.55f, laid}, {1.0f, down}};
}

// A runner's feet-first slide: from the stride the body leans back and drops, the front leg
// reaching for the bag and the rear one tucked under, and slides on along the ground.
std::vector<Key> Slide() {
    Pose down = Standing();
    down = With(down, {{eHips, Turn(-55.0f)}, {eSpine, Turn(10.0f)}, {eUpperLegL, Turn(-25.0f)}, {eLowerLegL, Turn(5.0f)},
                       {eUpperLegR, Turn(10.0f, 0.0f, 10.0f)}, {eLowerLegR, Turn(95.0f)},
                       {eUpperArmL, Turn(-110.0f, 0.0f, -20.0f)}, {eUpperArmR, Turn(-110.0f, 0.0f, 20.0f)},
                       {eLowerArmL, Turn(-40.0f)}, {eLowerArmR, Turn(-40.0f)}});
    down.drop = 0.55f;
    down.forward = 0.7f;
    Pose flat = down;
    flat.turn[eHips] = Turn(-70.0f);
    flat.drop = 0.72f;
    flat.forward = 1.4f;
    return {{0.0f, Stride(0.25f, 1.0f)}, {0.3f, Stride(0.5f, 0.8f)}, {0.55f, down}, {1.0f, flat}};
}

// A tag: the glove swept down in front of the bag to the runner, held, and raised to show the
// ball; `low` from a deeper crouch.
std::vector<Key> Tag(bool low) {
    Pose ready = Ready(low ? 45.0f : 30.0f, low ? 0.2f : 0.1f);
    Pose down = Standing();
    Crouch(down, low ? 70.0f : 45.0f, low ? 0.4f : 0.25f, 10.0f);
    down.turn[eSpine] = Turn(low ? 55.0f : 40.0f);
    down.turn[eUpperArmL] = Turn(-40.0f, 0.0f, -5.0f);
    down.turn[eLowerArmL] = Turn(-10.0f);
    down.turn[eUpperArmR] = Turn(-30.0f, 0.0f, 10.0f);
    down.turn[eLowerArmR] = Turn(-60.0f);
    Pose shown = Ready(20.0f, 0.05f);
    shown.turn[eUpperArmL] = Turn(-110.0f, 0.0f, -15.0f);
    shown.turn[eLowerArmL] = Turn(-60.0f);
    return {{0.0f, ready}, {0.35f, down}, {0.65f, down}, {1.0f, shown}};
}

// ---------------------------------------------------------------- umpires and the dugout

Pose HandsOnKnees(float thigh, float drop, float lean) {
    Pose pose = Standing();
    Crouch(pose, thigh, drop, 14.0f);
    pose.turn[eSpine] = Turn(lean);
    pose.turn[eUpperArmL] = Turn(-35.0f - thigh * 0.2f, 0.0f, -6.0f);
    pose.turn[eUpperArmR] = Turn(-35.0f - thigh * 0.2f, 0.0f, 6.0f);
    pose.turn[eLowerArmL] = Turn(-15.0f);
    pose.turn[eLowerArmR] = Turn(-15.0f);
    return pose;
}

// A call: from standing into the signal, held, and back.
std::vector<Key> Call(const Pose& signal, float held = 0.7f) {
    return {{0.0f, Standing()}, {0.25f, signal}, {held, signal}, {1.0f, Standing()}};
}

// The right fist raised, the elbow out: a strike or an out.
Pose Hammer() {
    return With(Standing(), {{eUpperArmR, Turn(-20.0f, 0.0f, 95.0f)}, {eLowerArmR, Turn(0.0f, 0.0f, 95.0f)}});
}

std::vector<Key> StrikeOut() {
    Pose wound = With(Standing(), {{eChest, Turn(0.0f, 35.0f)}, {eUpperArmR, Turn(-10.0f, 0.0f, 100.0f)},
                                   {eLowerArmR, Turn(0.0f, 0.0f, 20.0f)}, {eUpperLegR, Turn(-10.0f, 0.0f, 15.0f)}});
    Pose punched = With(Hammer(), {{eChest, Turn(0.0f, -25.0f)}, {eSpine, Turn(10.0f)},
                                   {eUpperLegL, Turn(-20.0f, 0.0f, -10.0f)}, {eLowerLegL, Turn(25.0f)}});
    return {{0.0f, Standing()}, {0.2f, wound}, {0.4f, punched}, {0.75f, punched}, {1.0f, Standing()}};
}

std::vector<Key> Safe() {
    const Pose crossed = With(Standing(), {{eUpperArmL, Turn(-80.0f, 0.0f, 40.0f)}, {eUpperArmR, Turn(-80.0f, 0.0f, -40.0f)},
                                           {eLowerArmL, Turn(0.0f)}, {eLowerArmR, Turn(0.0f)}});
    const Pose spread = With(Standing(), {{eUpperArmL, Turn(-10.0f, 0.0f, -90.0f)}, {eUpperArmR, Turn(-10.0f, 0.0f, 90.0f)},
                                          {eLowerArmL, Turn(0.0f)}, {eLowerArmR, Turn(0.0f)}});
    return {{0.0f, Standing()}, {0.2f, crossed}, {0.4f, spread}, {0.75f, spread}, {1.0f, Standing()}};
}

// The dugout: seated on the bench, forearms on the thighs, the head turning to the field; and
// leaning on the rail.
std::vector<Key> DugoutSit() {
    Pose sit = Standing();
    sit = With(sit, {{eUpperLegL, Turn(-90.0f, 0.0f, -6.0f)}, {eUpperLegR, Turn(-90.0f, 0.0f, 6.0f)},
                     {eLowerLegL, Turn(90.0f)}, {eLowerLegR, Turn(90.0f)}, {eSpine, Turn(20.0f)},
                     {eUpperArmL, Turn(-40.0f, 0.0f, -5.0f)}, {eUpperArmR, Turn(-40.0f, 0.0f, 5.0f)},
                     {eLowerArmL, Turn(-50.0f)}, {eLowerArmR, Turn(-50.0f)}});
    sit.drop = 0.45f;
    Pose looking = sit;
    looking.turn[eNeck] = Turn(-5.0f, 25.0f);
    return {{0.0f, sit}, {0.5f, looking}, {1.0f, sit}};
}

std::vector<Key> DugoutLean() {
    Pose lean = Standing();
    lean = With(lean, {{eSpine, Turn(25.0f)}, {eChest, Turn(10.0f)}, {eUpperArmL, Turn(-65.0f, 0.0f, -10.0f)},
                       {eUpperArmR, Turn(-65.0f, 0.0f, 10.0f)}, {eLowerArmL, Turn(-70.0f, 0.0f, 20.0f)},
                       {eLowerArmR, Turn(-70.0f, 0.0f, -20.0f)}, {eUpperLegR, Turn(-12.0f, 0.0f, 4.0f)},
                       {eLowerLegR, Turn(25.0f)}});
    Pose shifted = lean;
    shifted.turn[eNeck] = Turn(0.0f, -20.0f);
    shifted.turn[eUpperLegR] = Turn(0.0f, 0.0f, 4.0f);
    shifted.turn[eLowerLegR] = Turn(0.0f);
    shifted.turn[eUpperLegL] = Turn(-12.0f, 0.0f, -4.0f);
    shifted.turn[eLowerLegL] = Turn(25.0f);
    return {{0.0f, lean}, {0.5f, shifted}, {1.0f, lean}};
}

// The swing's moments, as fractions of the clip: the ball meets the bat at contact.
constexpr float kContact = 0.5f;
// The release of a pitch and of a fielder's throw.
constexpr float kPitchRelease = 0.75f;
constexpr float kThrowRelease = 0.6f;
// The ball reaches the glove.
constexpr float kCatch = 0.5f;
constexpr float kDiveCatch = 0.55f;

// A swing from the stance through the load to contact in that pose, then on through the extension
// to the finish: every swing has the same keys but its contact, so the match's timing is the same.
std::vector<Key> Swung(const BatKey& contact) {
    return {{0.0f, Batting(kStance)}, {0.22f, Batting(kLoad)}, {kContact, Batting(contact)}, {0.68f, Batting(kExtend)},
            {1.0f, Batting(kFinish)}};
}

std::vector<Key> Delivered(const Delivery& d) {
    return {{0.0f, Ready(0.0f, 0.0f)}, {0.3f, KneeLift()}, {0.55f, Cocked(d)}, {kPitchRelease, Released(d)},
            {1.0f, FollowedThrough(d)}};
}

std::vector<Clip> Clips() {
    const std::vector<Event> contact = {{"contact", kContact}};
    const std::vector<Event> pitched = {{"release", kPitchRelease}};
    const std::vector<Event> caught = {{"catch", kCatch}};
    Pose fieldThrown = Released(kFieldThrow);
    fieldThrown.forward = 0.0f;
    Pose fieldThrough = FollowedThrough(kFieldThrow);
    fieldThrough.forward = 0.0f;
    fieldThrough.drop = 0.08f;
    const Pose umpireFair = With(Standing(), {{eUpperArmR, Turn(-85.0f, 0.0f, 35.0f)}, {eLowerArmR, Turn(0.0f)}});
    const Pose umpireFairLeft = With(Standing(), {{eUpperArmL, Turn(-85.0f, 0.0f, -35.0f)}, {eLowerArmL, Turn(0.0f)}});
    const Pose umpireFoul = With(Standing(), {{eUpperArmL, Turn(-165.0f, 0.0f, -15.0f)}, {eUpperArmR, Turn(-165.0f, 0.0f, 15.0f)},
                                              {eLowerArmL, Turn(0.0f)}, {eLowerArmR, Turn(0.0f)}});
    const Pose umpirePoint = With(Standing(), {{eUpperArmR, Turn(-90.0f, 0.0f, 5.0f)}, {eLowerArmR, Turn(0.0f)}});
    return {
        {"stand", false, {}, Held(Standing())},
        {"ready", false, {}, Held(Ready(30.0f, 0.1f))},
        {"pitcher_set", false, {}, Held(Ready(0.0f, 0.0f))},
        {"catcher_ready", false, {}, Held(Ready(95.0f, 0.5f))},
        {"batting_stance", false, {}, Held(Batting(kStance))},
        {"swing", false, contact, Swung(kContactKey)},
        {"swing_high_in", false, contact, Swung(kZoneContact[0][0])},
        {"swing_high", false, contact, Swung(kZoneContact[0][1])},
        {"swing_high_away", false, contact, Swung(kZoneContact[0][2])},
        {"swing_in", false, contact, Swung(kZoneContact[1][0])},
        {"swing_middle", false, contact, Swung(kZoneContact[1][1])},
        {"swing_away", false, contact, Swung(kZoneContact[1][2])},
        {"swing_low_in", false, contact, Swung(kZoneContact[2][0])},
        {"swing_low", false, contact, Swung(kZoneContact[2][1])},
        {"swing_low_away", false, contact, Swung(kZoneContact[2][2])},
        {"bunt", false, {}, Sampled(Bunt)},
        {"pitch_over", false, pitched, Delivered(kOverArm)},
        {"pitch_side", false, pitched, Delivered(kSideArm)},
        {"pitch_under", false, pitched, Delivered(kUnderArm)},
        {"throw", false, {{"release", kThrowRelease}},
         {{0.0f, Ready(10.0f, 0.03f)}, {0.35f, FieldCocked()}, {kThrowRelease, fieldThrown}, {1.0f, fieldThrough}}},
        {"run", true, {}, Sampled([](float t) { return Stride(t, 1.0f); })},
        {"run_slow", true, {}, Sampled([](float t) { return Stride(t, 0.6f); })},
        {"walk", true, {}, Sampled([](float t) { return Stride(t, 0.45f); })},
        {"lead", true, {}, Sampled([](float t) { return Stride(t, 0.4f); })},
        {"catch_fly", false, caught, Sampled([](float t) { return Catch(t, Stance::Up); })},
        {"catch_ground", false, caught, Sampled([](float t) { return Catch(t, Stance::Low); })},
        {"catch_crouched", false, caught, Sampled([](float t) { return Catch(t, Stance::Crouched); })},
        {"catch_jump", false, caught, JumpCatch()},
        {"catch_dive", false, {{"catch", kDiveCatch}}, DiveCatch()},
        {"slide", false, {}, Slide()},
        {"tag", false, {}, Tag(false)},
        {"tag_low", false, {}, Tag(true)},
        {"umpire_stand", false, {}, Held(Standing())},
        {"umpire_ready", false, {}, Held(HandsOnKnees(25.0f, 0.08f, 25.0f))},
        {"umpire_crouch", false, {}, Held(HandsOnKnees(60.0f, 0.3f, 35.0f))},
        {"umpire_strike", false, {}, Call(Hammer())},
        {"umpire_strikeout", false, {}, StrikeOut()},
        {"umpire_out", false, {}, Call(Hammer())},
        {"umpire_safe", false, {}, Safe()},
        {"umpire_fair", false, {}, Call(umpireFair)},
        {"umpire_fair_left", false, {}, Call(umpireFairLeft)},
        {"umpire_foul", false, {}, Call(umpireFoul)},
        {"umpire_playball", false, {}, Call(umpirePoint)},
        {"dugout_sit", true, {}, DugoutSit()},
        {"dugout_lean", true, {}, DugoutLean()},
    };
}

}  // namespace

std::string PlayerMotionsTemplate() {
    std::string out = "{\n  \"name\": \"PlayerMotions\",\n  \"components\": [\n    { \"type\": \"PlayerMotionSet\", \"motions\": [\n";
    const std::vector<Clip> clips = Clips();
    for (std::size_t c = 0; c < clips.size(); ++c) {
        const Clip& clip = clips[c];
        out += "      { \"name\": \"" + std::string(clip.name) + "\", \"loop\": " + (clip.loops ? "true" : "false");
        if (!clip.events.empty()) {
            out += ", \"events\": [";
            for (std::size_t e = 0; e < clip.events.size(); ++e)
                out += std::string(e ? ", " : "") + "{ \"name\": \"" + clip.events[e].name + "\", \"time\": " +
                       Num(clip.events[e].time) + " }";
            out += "]";
        }
        out += ", \"keys\": [\n";
        for (std::size_t k = 0; k < clip.keys.size(); ++k) {
            const Pose& pose = clip.keys[k].pose;
            out += "          { \"time\": " + Num(clip.keys[k].time) + ", \"drop\": " + Num(pose.drop);
            if (Num(pose.forward) != "0") out += ", \"forward\": " + Num(pose.forward);
            out += ", \"bones\": {";
            bool first = true;
            for (int b = 0; b < eBoneCount; ++b) {
                const E& e = pose.turn[static_cast<std::size_t>(b)];
                if (Num(e.x) == "0" && Num(e.y) == "0" && Num(e.z) == "0") continue;
                out += std::string(first ? " " : ", ") + "\"" + kNames[b] + "\": " + Vec3(e.x, e.y, e.z);
                first = false;
            }
            out += first ? "} }" : " } }";
            out += k + 1 < clip.keys.size() ? ",\n" : " ] }";
        }
        out += c + 1 < clips.size() ? ",\n" : " ] }\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace ballpark::artcontent
