#include "presentation/animation/PlayerBones.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/PlayerMotionSet.h"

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

using Pose = PlayerBones::BonePose;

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

bool PlayerBones::AddToTemplate(GameObject* templateRoot) {
    if (!templateRoot || templateRoot->transform()->Find(kBones[eRoot].name)) return false;
    const auto skeleton = engine::Resources::Load<engine::TemplateAsset>(kTemplatePath);
    GameObject* source = skeleton ? skeleton->root() : nullptr;
    if (!source) return false;
    const std::function<void(Transform*, Transform*)> copy = [&copy](Transform* from, Transform* under) {
        GameObject* node = GameObject::Create(from->gameObject()->name(), under);
        node->transform()->localPosition(from->localPosition());
        node->transform()->localRotation(from->localRotation());
        for (int i = 0; i < from->childCount(); ++i) copy(from->GetChild(i), node->transform());
    };
    copy(source->transform(), templateRoot->transform());
    return true;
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
    return Sample(*PlayerMotionSet::Shipped(), motion, t, bLeft);
}

PlayerBones::BonePose PlayerBones::Sample(const PlayerMotionSet& motions, std::string_view motion, float t, bool bLeft) {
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
    // The clip of the motion's family, at the clip's own time.
    const char* family = "stand";
    float at = s;
    if (batter) {
        if (Has(clip, "BUNT")) {
            family = "bunt";
        } else if (Has(clip, "SWING") || Has(clip, "HIT") || Has(clip, "CHECK")) {
            family = "swing";
            if (Has(clip, "CHECK")) at = s * 0.45f;  // a checked swing stops before the zone
        } else if (Has(clip, "READY") || Has(clip, "WAIT") || Has(clip, "STEPBACK")) {
            family = "batting_stance";
        }
    } else if ((Has(clip, "THROW") || Has(clip, "PICKOFF")) && !Has(clip, "_END") && !Has(clip, "_READY") &&
               !Has(clip, "RETURN")) {
        family = clip.substr(0, 2) == "P_" ? "pitch" : "throw";
    } else if (Has(clip, "RUN") && !Has(clip, "CATCH")) {
        family = Has(clip, "SLOW") ? "run_slow" : "run";
        at = t;
    } else if (Has(clip, "LEAD")) {
        family = "lead";
        at = t;
    } else if (Has(clip, "WALK")) {
        family = "walk";
        at = t;
    } else if (catcher && (Has(clip, "WAIT") || Has(clip, "SIGN") || Has(clip, "READY") || Has(clip, "SIT"))) {
        family = "catcher_ready";
    } else if (Has(clip, "CATCH") || Has(clip, "TAG")) {
        family = catcher                                   ? "catch_crouched"
                 : Has(clip, "GROUND") || Has(clip, "LOW") ? "catch_ground"
                                                           : "catch_fly";
    } else if (clip.substr(0, 2) == "P_" && (Has(clip, "WAIT") || Has(clip, "START"))) {
        family = "pitcher_set";
    } else if (Has(clip, "READY") || Has(clip, "DEFENSE")) {
        family = "ready";
    }
    const PlayerMotion* shipped = motions.Find(family);
    if (!shipped)
        throw std::runtime_error(std::string("PlayerBones: the players' motion clips have no \"") + family + "\" clip");
    const BonePose pose = PlayerMotionSet::Sample(*shipped, at);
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

void PlayerBones::Pose(const PlayerMotionSet& motions, GameObject* model, std::string_view motion, bool bLeft) {
    Animator* animator = model ? model->GetComponent<Animator>() : nullptr;
    if (!animator || !animator->isInitialized() || !Find(model, eRoot)) return;
    // The time of the state being faded into once the fade has begun; of the current one before.
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (animator->IsInTransition(0)) t = animator->GetNextAnimatorStateInfo(0).normalizedTime;
    Apply(model, Sample(motions, motion, t, bLeft));
}

}  // namespace ballpark
