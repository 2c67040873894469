#include "presentation/animation/PlayerBones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ballpark {

namespace {

using B = PlayerBones::Bone;

struct BoneRow {
    const char* name;
    B parent;
    B child;
};

// The bones in the order of PlayerBones::Bone; their places come with the shipped skeleton.
const BoneRow kBones[B::eBoneCount] = {
    {"Root", B::eRoot, B::eBoneCount},
    {"Hips", B::eRoot, B::eSpine},
    {"Spine", B::eHips, B::eChest},
    {"Chest", B::eSpine, B::eNeck},
    {"Neck", B::eChest, B::eHead},
    {"Head", B::eNeck, B::eBoneCount},
    {"Shoulder_L", B::eChest, B::eUpperArmL},
    {"UpperArm_L", B::eShoulderL, B::eLowerArmL},
    {"LowerArm_L", B::eUpperArmL, B::eHandL},
    {"Hand_L", B::eLowerArmL, B::eBoneCount},
    {"Shoulder_R", B::eChest, B::eUpperArmR},
    {"UpperArm_R", B::eShoulderR, B::eLowerArmR},
    {"LowerArm_R", B::eUpperArmR, B::eHandR},
    {"Hand_R", B::eLowerArmR, B::eBoneCount},
    {"UpperLeg_L", B::eHips, B::eLowerLegL},
    {"LowerLeg_L", B::eUpperLegL, B::eFootL},
    {"Foot_L", B::eLowerLegL, B::eToesL},
    {"Toes_L", B::eFootL, B::eBoneCount},
    {"UpperLeg_R", B::eHips, B::eLowerLegR},
    {"LowerLeg_R", B::eUpperLegR, B::eFootR},
    {"Foot_R", B::eLowerLegR, B::eToesR},
    {"Toes_R", B::eFootR, B::eBoneCount},
};

const char* const kDummies[] = {"Ball_L", "Bat_L", "Ball_R", "Bat_R"};

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Angles in degrees: about x a positive turn swings a hanging limb backwards (a raised one
// forwards), about y it turns +z towards +x, about z it swings a hanging limb out to +x.
Quaternion Turn(float x, float y = 0.0f, float z = 0.0f) { return Quaternion::Euler(x, y, z); }

float Smooth(float from, float to, float t) {
    const float s = Mathf::Clamp01((t - from) / (to - from));
    return s * s * (3.0f - 2.0f * s);
}

float Mix(float a, float b, float s) { return a + (b - a) * s; }

using Pose = PlayerBones::BonePose;

Pose Standing() {
    Pose pose;
    pose.rotation.fill(Quaternion::identity());
    pose.rotation[B::eUpperArmL] = Turn(0.0f, 0.0f, -8.0f);
    pose.rotation[B::eUpperArmR] = Turn(0.0f, 0.0f, 8.0f);
    pose.rotation[B::eLowerArmL] = Turn(-15.0f);
    pose.rotation[B::eLowerArmR] = Turn(-15.0f);
    return pose;
}

// Knees bent and the body low by `drop`, leaning forward.
void Crouch(Pose& pose, float thigh, float drop) {
    pose.rotation[B::eUpperLegL] = Turn(-thigh, 0.0f, -6.0f);
    pose.rotation[B::eUpperLegR] = Turn(-thigh, 0.0f, 6.0f);
    pose.rotation[B::eLowerLegL] = Turn(thigh * 1.6f);
    pose.rotation[B::eLowerLegR] = Turn(thigh * 1.6f);
    pose.rotation[B::eFootL] = Turn(-thigh * 0.6f);
    pose.rotation[B::eFootR] = Turn(-thigh * 0.6f);
    pose.rotation[B::eSpine] = Turn(thigh * 0.35f);
    pose.drop = drop;
}

// A right-handed batter, facing the plate with the pitcher on his left (-x): hands together by the
// rear (right) shoulder, the chest wound back by `twist` degrees (positive: cocked away from the
// pitcher, negative: followed through towards him) and the arms out by `reach`.
Pose Batting(float twist, float reach, float stride) {
    Pose pose = Standing();
    Crouch(pose, 18.0f, 0.05f);
    pose.rotation[B::eHips] = Turn(0.0f, twist * 0.35f);
    pose.rotation[B::eChest] = Turn(0.0f, twist * 0.65f);
    pose.rotation[B::eUpperArmR] = Turn(-Mix(50.0f, 80.0f, reach), 0.0f, 20.0f);
    pose.rotation[B::eLowerArmR] = Turn(-Mix(80.0f, 10.0f, reach), 0.0f, -Mix(40.0f, 0.0f, reach));
    pose.rotation[B::eUpperArmL] = Turn(-Mix(60.0f, 85.0f, reach), 0.0f, Mix(35.0f, 10.0f, reach));
    pose.rotation[B::eLowerArmL] = Turn(-Mix(70.0f, 5.0f, reach), 0.0f, Mix(30.0f, 0.0f, reach));
    // The wrists roll over as the arms reach: a bat in the hands comes down from over the shoulder
    // to level through the zone.
    pose.rotation[B::eHandL] = Turn(Mix(-55.0f, -80.0f, reach));
    pose.rotation[B::eHandR] = Turn(Mix(-55.0f, -80.0f, reach));
    // The front (left) foot strides forward.
    pose.rotation[B::eUpperLegL] = Turn(-18.0f - 20.0f * stride, 0.0f, -6.0f - 8.0f * stride);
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
    pose.rotation[B::eUpperArmR] = Turn(-80.0f, 0.0f, 20.0f);
    pose.rotation[B::eUpperArmL] = Turn(-70.0f, 0.0f, 25.0f);
    pose.rotation[B::eLowerArmR] = Turn(-20.0f);
    pose.rotation[B::eLowerArmL] = Turn(-20.0f);
    return pose;
}

// A right-hander's throw: the arm goes back and up, over the top and through; `kick` raises the
// front (left) knee first, as a pitcher does.
Pose Throw(float t, bool kick) {
    Pose pose = Standing();
    const float back = Smooth(0.0f, 0.4f, t);
    const float through = Smooth(0.4f, 0.75f, t);
    const float arm = Mix(Mix(0.0f, 140.0f, back), 300.0f, through);
    pose.rotation[B::eUpperArmR] = Turn(arm, 0.0f, 35.0f * back * (1.0f - through));
    pose.rotation[B::eLowerArmR] = Turn(-Mix(20.0f, 70.0f, back) * (1.0f - through));
    pose.rotation[B::eUpperArmL] = Turn(-Mix(20.0f, 80.0f, back) * (1.0f - 0.5f * through), 0.0f, -20.0f);
    // The throwing shoulder turns back for the wind-up and comes through towards the target.
    pose.rotation[B::eChest] = Turn(20.0f * through, Mix(40.0f * back, -35.0f, through));
    pose.rotation[B::eSpine] = Turn(25.0f * through);
    if (kick) {
        const float knee = Smooth(0.05f, 0.3f, t) * (1.0f - Smooth(0.35f, 0.5f, t));
        pose.rotation[B::eUpperLegL] = Turn(-Mix(0.0f, 80.0f, knee) - 30.0f * through);
        pose.rotation[B::eLowerLegL] = Turn(Mix(0.0f, 90.0f, knee));
        pose.rotation[B::eUpperLegR] = Turn(20.0f * through);
    }
    return pose;
}

// A stride cycle over each whole unit of t; `size` 1 runs, about 0.5 walks.
Pose Stride(float t, float size) {
    Pose pose = Standing();
    const float phase = std::sin(6.2831853f * (t - std::floor(t)));
    const float leg = 45.0f * size, arm = 40.0f * size;
    pose.rotation[B::eUpperLegL] = Turn(-leg * phase);
    pose.rotation[B::eUpperLegR] = Turn(leg * phase);
    pose.rotation[B::eLowerLegL] = Turn(leg * (1.0f + phase) * 0.7f);
    pose.rotation[B::eLowerLegR] = Turn(leg * (1.0f - phase) * 0.7f);
    pose.rotation[B::eUpperArmL] = Turn(arm * phase, 0.0f, -8.0f);
    pose.rotation[B::eUpperArmR] = Turn(-arm * phase, 0.0f, 8.0f);
    pose.rotation[B::eLowerArmL] = Turn(-70.0f * size);
    pose.rotation[B::eLowerArmR] = Turn(-70.0f * size);
    pose.rotation[B::eSpine] = Turn(12.0f * size);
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
    pose.rotation[B::eUpperArmL] = Turn(-Mix(30.0f, low ? 60.0f : 120.0f, reach), 0.0f, -15.0f);
    pose.rotation[B::eLowerArmL] = Turn(-Mix(40.0f, 20.0f, reach));
    pose.rotation[B::eUpperArmR] = Turn(-Mix(20.0f, 50.0f, reach), 0.0f, 10.0f);
    pose.rotation[B::eLowerArmR] = Turn(-50.0f);
    return pose;
}

// Hands together at the chest, as a pitcher in the set position or a fielder at the ready.
Pose Ready(float thigh, float drop) {
    Pose pose = Standing();
    Crouch(pose, thigh, drop);
    pose.rotation[B::eUpperArmL] = Turn(-35.0f, 0.0f, -10.0f);
    pose.rotation[B::eUpperArmR] = Turn(-35.0f, 0.0f, 10.0f);
    pose.rotation[B::eLowerArmL] = Turn(-80.0f, 0.0f, -25.0f);
    pose.rotation[B::eLowerArmR] = Turn(-80.0f, 0.0f, 25.0f);
    return pose;
}

Pose Mirror(const Pose& pose) {
    Pose mirrored = pose;
    for (int i = 0; i < B::eBoneCount; ++i) {
        // The bone of the other side (a bone on the middle is its own).
        const std::string_view name = kBones[i].name;
        int other = i;
        if (name.size() > 2 && (name.back() == 'L' || name.back() == 'R') && name[name.size() - 2] == '_')
            other = i + (name.back() == 'L' ? 4 : -4);  // each side's bones run in the same order
        const Quaternion& q = pose.rotation[static_cast<std::size_t>(other)];
        mirrored.rotation[static_cast<std::size_t>(i)] = Quaternion(q.x, -q.y, -q.z, q.w);
    }
    return mirrored;
}

}  // namespace

const char* PlayerBones::Name(Bone bone) { return kBones[bone].name; }
PlayerBones::Bone PlayerBones::Parent(Bone bone) { return kBones[bone].parent; }
PlayerBones::Bone PlayerBones::Child(Bone bone) { return kBones[bone].child; }

Transform* PlayerBones::Build(GameObject* model) {
    if (!model) return nullptr;
    if (Transform* root = model->transform()->Find(kBones[eRoot].name)) return root;
    const auto skeleton = engine::Resources::Load<engine::TemplateAsset>(kTemplatePath);
    GameObject* copy = skeleton ? skeleton->Instantiate() : nullptr;
    if (!copy)
        throw std::runtime_error(std::string("PlayerBones: the player skeleton \"") + kTemplatePath + "\" is not shipped");
    // Every bone of the poses must be there, or a pose would leave a limb behind.
    for (int i = eHips; i < eBoneCount; ++i)
        if (!copy->transform()->FindDescendant(kBones[i].name)) {
            Object::DestroyImmediate(copy);
            throw std::runtime_error(std::string("PlayerBones: the player skeleton \"") + kTemplatePath +
                                     "\" has no bone \"" + kBones[i].name + "\"");
        }
    copy->name(kBones[eRoot].name);
    copy->transform()->SetParent(model->transform(), false);
    copy->transform()->localPosition(Vector3::zero());
    copy->transform()->localRotation(Quaternion::identity());
    return copy->transform();
}

Transform* PlayerBones::FindDummy(GameObject* model, Dummy dummy) {
    Transform* root = Find(model, eRoot);
    return root ? root->FindDescendant(kDummies[dummy]) : nullptr;
}

Transform* PlayerBones::Find(GameObject* model, Bone bone) {
    if (!model) return nullptr;
    Transform* root = model->transform()->Find(kBones[eRoot].name);
    if (!root || bone == eRoot) return root;
    return root->FindDescendant(kBones[bone].name);
}

PlayerBones::BonePose PlayerBones::Sample(std::string_view motion, float t, bool bLeft) {
    // Clip names and motion type names alike, in capitals and without the type's prefix.
    std::string name(motion);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.rfind("EPMT_", 0) == 0) name.erase(0, 5);
    const std::string_view clip = name;
    // Held motions repeat; a running catch is a catch and holds its end.
    const bool loops = Has(clip, "WAIT") || Has(clip, "STAND") || (Has(clip, "RUN") && !Has(clip, "CATCH")) ||
                       Has(clip, "WALK") || Has(clip, "LEAD");
    const float s = loops ? t - std::floor(t) : Mathf::Clamp01(t);
    const bool batter = clip.substr(0, 2) == "B_";
    const bool catcher = clip.substr(0, 2) == "C_" && !Has(clip, "STAND");
    const bool mirror = batter && Has(clip, "B_L_") ? true : bLeft;
    BonePose pose;
    if (batter) {
        if (Has(clip, "BUNT"))
            pose = Bunt(s);
        else if (Has(clip, "SWING") || Has(clip, "HIT") || Has(clip, "CHECK"))
            pose = Swing(Has(clip, "CHECK") ? s * 0.45f : s);
        else if (Has(clip, "READY") || Has(clip, "WAIT") || Has(clip, "STEPBACK"))
            pose = Batting(20.0f, 0.0f, 0.0f);
        else
            pose = Standing();
    } else if ((Has(clip, "THROW") || Has(clip, "PICKOFF")) && !Has(clip, "_END") && !Has(clip, "_READY") &&
               !Has(clip, "RETURN")) {
        pose = Throw(s, clip.substr(0, 2) == "P_");
    } else if (Has(clip, "RUN") && !Has(clip, "CATCH")) {
        pose = Stride(t, Has(clip, "SLOW") ? 0.6f : 1.0f);
    } else if (Has(clip, "LEAD")) {
        pose = Stride(t, 0.4f);
    } else if (Has(clip, "WALK")) {
        pose = Stride(t, 0.45f);
    } else if (catcher && (Has(clip, "WAIT") || Has(clip, "SIGN") || Has(clip, "READY") || Has(clip, "SIT"))) {
        pose = Ready(95.0f, 0.5f);
    } else if (Has(clip, "CATCH") || Has(clip, "TAG")) {
        pose = Catch(s, catcher                                   ? Stance::Crouched
                        : Has(clip, "GROUND") || Has(clip, "LOW") ? Stance::Low
                                                                  : Stance::Up);
    } else if (clip.substr(0, 2) == "P_" && (Has(clip, "WAIT") || Has(clip, "START"))) {
        pose = Ready(0.0f, 0.0f);
    } else if (Has(clip, "READY") || Has(clip, "DEFENSE")) {
        pose = Ready(30.0f, 0.1f);
    } else {
        pose = Standing();
    }
    return mirror ? Mirror(pose) : pose;
}

void PlayerBones::Apply(GameObject* model, const BonePose& pose) {
    Transform* root = Find(model, eRoot);
    if (!root) return;
    root->localPosition({0.0f, -pose.drop, 0.0f});
    for (int i = 0; i < eBoneCount; ++i) {
        Transform* bone = i == eRoot ? root : root->FindDescendant(kBones[i].name);
        if (bone) bone->localRotation(pose.rotation[static_cast<std::size_t>(i)]);
    }
}

void PlayerBones::Pose(GameObject* model, std::string_view motion, bool bLeft) {
    Animator* animator = model ? model->GetComponent<Animator>() : nullptr;
    if (!animator || !animator->isInitialized() || !Find(model, eRoot)) return;
    // The time of the state being faded into once the fade has begun; of the current one before.
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (animator->IsInTransition(0)) t = animator->GetNextAnimatorStateInfo(0).normalizedTime;
    Apply(model, Sample(motion, t, bLeft));
}

}  // namespace ballpark
