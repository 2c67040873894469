#include "presentation/animation/PlayerBones.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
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

namespace {

// The part of a shipped clip a named motion plays: its normalised time runs the family clip from
// `from` to `to`; a cycle runs it at the motion's own time, repeating.
struct Window {
    const char* family = "stand";
    float from = 0.0f;
    float to = 1.0f;
    bool cycle = false;
    bool zoned = false;  // a swing at the ball, which the zone clips can take
};

// The family clip's event time, or `fallback` when the clip or its event is not shipped.
float EventOf(const PlayerMotionSet& motions, const char* family, const char* event, float fallback) {
    const PlayerMotion* clip = motions.Find(family);
    const PlayerMotionEvent* found = clip ? clip->Event(event) : nullptr;
    return found ? found->fTime : fallback;
}

// The hit blend meets the ball the hit's length after it starts (the computer batter starts his
// swing that long before the ball reaches the zone), 0.7 s of its 0.9 s.
constexpr float kHitBlendContactShare = 0.7f / 0.9f;

// Clip names and motion type names alike, in capitals and without the type's prefix.
std::string Canonical(std::string_view motion) {
    std::string name(motion);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.rfind("EPMT_", 0) == 0) name.erase(0, 5);
    return name;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A motion that plays until the play's moment (the throw until the ball leaves the hand, a catch
// until the ball is in the glove, the hit until the bat meets the ball) runs its family clip up to
// the event; the motion that follows it runs from the event on.
Window Before(const PlayerMotionSet& motions, const char* family, const char* event, float share = 1.0f) {
    return {family, 0.0f, std::min(1.0f, EventOf(motions, family, event, 1.0f) / share)};
}
Window After(const PlayerMotionSet& motions, const char* family, const char* event) {
    return {family, EventOf(motions, family, event, 0.0f), 1.0f};
}
Window Held(const char* family) { return {family, 0.0f, 0.0f}; }

Window Resolve(const PlayerMotionSet& motions, std::string_view clip) {
    const auto has = [clip](std::string_view part) { return Has(clip, part); };
    const bool batter = clip.substr(0, 2) == "B_";
    const bool catcher = clip.substr(0, 2) == "C_" && !has("STAND");
    const bool pitcher = clip.substr(0, 2) == "P_";
    const bool umpire = clip.substr(0, 3) == "CU_" || clip.substr(0, 2) == "U_";
    if (umpire) {
        const bool plate = clip.substr(0, 3) == "CU_";
        if (has("STRIKEOUT")) return {"umpire_strikeout"};
        if (has("STRIKE")) return {"umpire_strike"};
        if (has("OUT")) return {"umpire_out"};
        if (has("SAFE")) return {"umpire_safe"};
        if (has("FAIR_L")) return {"umpire_fair_left"};
        if (has("FAIR")) return {"umpire_fair"};
        if (has("FOUL")) return {"umpire_foul"};
        if (has("PLAYBALL")) return {"umpire_playball"};
        if (has("RUN")) return {"run", 0.0f, 1.0f, true};
        if (plate && (has("READY") || has("CALL_WAIT") || has("CALL_BALL"))) return Held("umpire_crouch");
        return has("READY") ? Held("umpire_ready") : Held("umpire_stand");
    }
    if (batter) {
        if (has("BUNT")) {
            if (has("WAIT") || has("HIT") || has("SWING")) return {"bunt", 1.0f, 1.0f};
            return {"bunt"};
        }
        const auto zoned = [](Window window) {
            window.zoned = true;
            return window;
        };
        if (has("CHECK")) return zoned({"swing", 0.0f, 0.8f * EventOf(motions, "swing", "contact", 0.5f)});
        if (has("HIT_BLEND")) return zoned(Before(motions, "swing", "contact", kHitBlendContactShare));
        if (has("HIT") && !has("HITBYPITCH")) return zoned(Before(motions, "swing", "contact"));
        if (has("PRACTICESWING")) return {"swing"};
        if (has("SWING")) return zoned(After(motions, "swing", "contact"));
        if (has("READY") || has("WAIT") || has("STEPBACK")) return Held("batting_stance");
        return Held("stand");
    }
    if (has("SLIDING") && !has("CATCH")) {
        const bool done = has("_END") || has("_OUT");
        return done ? Window{"slide", 1.0f, 1.0f} : Window{"slide"};
    }
    if (pitcher) {
        const char* form = has("P_RS_") ? "pitch_side" : has("P_RU_") ? "pitch_under" : "pitch_over";
        // The wind-up runs until the ball leaves the hand; the follow-through from there.
        if (has("THROW_END_WAIT")) return {form, 1.0f, 1.0f};
        if (has("THROW_END")) return After(motions, form, "release");
        if (has("THROW")) {
            if (has("PICKOFF")) return After(motions, "throw", "release");
            return Before(motions, form, "release");
        }
        if (has("PICKOFF")) return Before(motions, "throw", "release");
        if (has("WAIT") || has("START")) return Held("pitcher_set");
    }
    if (has("TAG")) {
        const char* family = catcher || has("LOW") ? "tag_low" : "tag";
        if (has("_END")) return {family, 1.0f, 1.0f};
        return {family};
    }
    if (has("THROW") && !has("_READY")) {
        if (EndsWith(clip, "_END")) return After(motions, "throw", "release");
        return Before(motions, "throw", "release");
    }
    if (has("RUN") && !has("CATCH")) return {has("SLOW") ? "run_slow" : "run", 0.0f, 1.0f, true};
    if (has("LEAD")) return {"lead", 0.0f, 1.0f, true};
    if (has("WALK")) return {"walk", 0.0f, 1.0f, true};
    if (catcher && (has("WAIT") || has("SIGN") || has("READY") || has("SIT"))) return Held("catcher_ready");
    if (has("CATCH")) {
        const char* family = catcher                       ? "catch_crouched"
                             : has("SLIDINGCATCH")         ? "catch_dive"
                             : has("JUMPCATCH")            ? "catch_jump"
                             : has("GROUND") || has("LOW") ? "catch_ground"
                                                           : "catch_fly";
        // The reach runs until the ball is in the glove; the glove comes in from there.
        if (EndsWith(clip, "_END") || has("_OUT") || has("STOP")) return After(motions, family, "catch");
        return Before(motions, family, "catch");
    }
    if (pitcher && (has("WAIT") || has("START"))) return Held("pitcher_set");
    if (has("READY") || has("DEFENSE")) return Held("ready");
    return Held("stand");
}

}  // namespace

namespace {

const char* const kSwingZoneClips[3][3] = {{"swing_high_in", "swing_high", "swing_high_away"},
                                           {"swing_in", "swing_middle", "swing_away"},
                                           {"swing_low_in", "swing_low", "swing_low_away"}};

const PlayerMotion& Clip(const PlayerMotionSet& motions, const char* family) {
    const PlayerMotion* shipped = motions.Find(family);
    if (!shipped)
        throw std::runtime_error(std::string("PlayerBones: the players' motion clips have no \"") + family + "\" clip");
    return *shipped;
}

Pose Blend(const Pose& a, const Pose& b, float u) {
    Pose pose;
    for (std::size_t i = 0; i < pose.rotation.size(); ++i) pose.rotation[i] = Quaternion::Slerp(a.rotation[i], b.rotation[i], u);
    pose.drop = a.drop + (b.drop - a.drop) * u;
    pose.forward = a.forward + (b.forward - a.forward) * u;
    return pose;
}

// The cell of a grid line the value lies in (its first point's index) and how far across it, held
// at the line's ends.
std::pair<int, float> Cell(const std::array<float, 3>& line, float value) {
    const int cell = (value - line[1]) * (line[2] - line[1]) > 0.0f ? 1 : 0;
    return {cell, Mathf::Clamp01((value - line[cell]) / (line[cell + 1] - line[cell]))};
}

}  // namespace

const char* PlayerBones::SwingZoneClip(int row, int column) {
    return kSwingZoneClips[std::clamp(row, 0, 2)][std::clamp(column, 0, 2)];
}

PlayerBones::BonePose PlayerBones::Sample(const PlayerMotionSet& motions, std::string_view motion, float t, bool bLeft,
                                          const Vector3* contact) {
    const std::string name = Canonical(motion);
    const std::string_view clip = name;
    const Window window = Resolve(motions, clip);
    const float s = Mathf::Clamp01(t);
    const float at = window.cycle ? t : window.from + (window.to - window.from) * s;
    const bool mirror = clip.substr(0, 2) == "B_" && Has(clip, "B_L_") ? true : bLeft;
    BonePose pose;
    if (contact && window.zoned && std::isfinite(contact->x) && std::isfinite(contact->y)) {
        // The four zone clips round the point, blended across and then up; a left-hander's point is
        // seen in the right-hander's frame his pose mirrors.
        const auto [column, across] = Cell(kSwingZoneReach, mirror ? -contact->x : contact->x);
        const auto [row, up] = Cell(kSwingZoneHeight, contact->y);
        const auto at0 = [&](int r, int c) { return PlayerMotionSet::Sample(Clip(motions, SwingZoneClip(r, c)), at); };
        pose = Blend(Blend(at0(row, column), at0(row, column + 1), across), Blend(at0(row + 1, column), at0(row + 1, column + 1), across),
                     up);
    } else {
        pose = PlayerMotionSet::Sample(Clip(motions, window.family), at);
    }
    return mirror ? Mirror(pose) : pose;
}

bool PlayerBones::EventTime(const PlayerMotionSet& motions, std::string_view motion, const std::string& event,
                            float& t) {
    const Window window = Resolve(motions, Canonical(motion));
    const PlayerMotion* shipped = motions.Find(window.family);
    const PlayerMotionEvent* found = shipped ? shipped->Event(event) : nullptr;
    if (!found || window.cycle || !(window.to > window.from)) return false;
    const float at = (found->fTime - window.from) / (window.to - window.from);
    if (at < -1e-4f || at > 1.0f + 1e-4f) return false;
    t = Mathf::Clamp01(at);
    return true;
}

namespace {

// Each bone's first transform of that name below the root, in the order a name search finds it
// (depth first, children in order), from one walk of the skeleton rather than a search a bone.
void CollectBones(const Transform* node, std::array<Transform*, PlayerBones::eBoneCount>& bones) {
    for (int c = 0; c < node->childCount(); ++c) {
        Transform* child = node->GetChild(c);
        const std::string& name = child->gameObject()->name();
        for (int i = 1; i < PlayerBones::eBoneCount; ++i)
            if (!bones[static_cast<std::size_t>(i)] && name == kBones[i].name) {
                bones[static_cast<std::size_t>(i)] = child;
                break;
            }
        CollectBones(child, bones);
    }
}

}  // namespace

bool PlayerBones::BatPoint(GameObject* model, float along, Vector3& point) {
    const Transform* grip = FindDummy(model, eBatR);
    if (!grip) return false;
    point = grip->position() + grip->rotation() * (kBatLine * along);
    return true;
}

Vector3 PlayerBones::SwingAim(const PlayerMotionSet& motions, GameObject* model, std::string_view motion, bool bLeft,
                              const Vector3& contact) {
    float at = 0.0f;
    if (!model || !FindDummy(model, eBatR) || !EventTime(motions, motion, "contact", at)) return contact;
    const Transform* frame = model->transform();
    const Vector3 target = frame->TransformPoint(contact);
    Vector3 aim = contact;
    for (int pass = 0; pass < 4; ++pass) {
        Apply(model, Sample(motions, motion, at, bLeft, &aim));
        Vector3 grip, end;
        BatPoint(model, 0.0f, grip);
        BatPoint(model, 1.0f, end);
        const Vector3 line = end - grip;
        const Vector3 miss = target - (grip + line * std::clamp(Vector3::Dot(target - grip, line), kBarrelStart, kBatLength));
        if (miss.sqrMagnitude() < 1e-6f) break;
        aim = aim + frame->InverseTransformVector(miss);
    }
    return aim;
}

void PlayerBones::Apply(GameObject* model, const BonePose& pose) {
    Transform* root = Find(model, eRoot);
    if (!root) return;
    root->localPosition({0.0f, -pose.drop, pose.forward});
    std::array<Transform*, eBoneCount> bones{};
    bones[eRoot] = root;
    CollectBones(root, bones);
    for (int i = 0; i < eBoneCount; ++i)
        if (Transform* bone = bones[static_cast<std::size_t>(i)]) bone->localRotation(pose.rotation[static_cast<std::size_t>(i)]);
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
