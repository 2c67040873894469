/*
 * Turns the clip template's settings into checked lists of keys and events, and gives a clip's
 * pose at any time by blending the two keys around it. The type has to be registered before the
 * template is loaded, which the lookup of the shipped set does itself. Reading happens once per
 * component; the resulting list is held as const, so sampling only reads it. Sampling relies on
 * what reading has checked: keys in time order, within 0 and 1.
 */
#include "presentation/animation/PlayerMotionSet.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"

namespace ballpark {

namespace {

using engine::TemplateSettings;

PlayerMotionKey ReadKey(const TemplateSettings& k, float fPrevious) {
    PlayerMotionKey key;
    key.fTime = k.Float("time");
    // Written as a negated range so that a time that is not a number is refused too. A time equal
    // to the previous key's passes: two keys at 0.5 make the pose jump there, with the first of
    // them given at exactly 0.5.
    if (!(key.fTime >= fPrevious && key.fTime <= 1.0f)) k.Fail("time", "must rise within 0 and 1");
    key.pose.drop = k.Float("drop", 0.0f);
    if (!(key.pose.drop >= 0.0f && key.pose.drop <= 1.0f)) k.Fail("drop", "must be within 0 and 1");
    key.pose.forward = k.Float("forward", 0.0f);
    if (!(key.pose.forward >= -2.0f && key.pose.forward <= 2.0f)) k.Fail("forward", "must be within -2 and 2");
    key.pose.rotation.fill(Quaternion::identity());
    if (k.Has("bones")) {
        const TemplateSettings bones = k.Child("bones");
        // Every key of "bones" must be read, so a name outside the skeleton is refused.
        for (int b = 0; b < PlayerBones::eBoneCount; ++b) {
            const char* name = PlayerBones::Name(static_cast<PlayerBones::Bone>(b));
            if (!bones.Has(name)) continue;
            const Vector3 turn = bones.Vec3(name, Vector3::zero());
            if (!(std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.z)))
                bones.Fail(name, "must be a finite turn");
            key.pose.rotation[static_cast<std::size_t>(b)] = Quaternion::Euler(turn);
        }
    }
    return key;
}

std::vector<PlayerMotion> ReadMotions(const TemplateSettings& s) {
    std::vector<PlayerMotion> motions;
    std::set<std::string> names;
    for (const TemplateSettings& m : s.List("motions")) {
        PlayerMotion motion;
        motion.name = m.String("name");
        // The insert both records the name and tells whether an earlier clip already took it.
        if (motion.name.empty() || !names.insert(motion.name).second) m.Fail("name", "must be given once per clip");
        motion.bLoops = m.Bool("loop", false);
        if (m.Has("events"))
            for (const TemplateSettings& e : m.List("events")) {
                PlayerMotionEvent event;
                event.name = e.String("name");
                // Looks only among the events already added, so the new one is appended after its
                // checks.
                if (event.name.empty() || motion.Event(event.name)) e.Fail("name", "must be given once per event");
                event.fTime = e.Float("time");
                if (!(event.fTime >= 0.0f && event.fTime <= 1.0f)) e.Fail("time", "must be within 0 and 1");
                motion.events.push_back(std::move(event));
            }
        // Starts again at 0 for each clip; the first key may come later than 0.
        float previous = 0.0f;
        for (const TemplateSettings& k : m.List("keys")) {
            motion.keys.push_back(ReadKey(k, previous));
            previous = motion.keys.back().fTime;
        }
        if (motion.keys.empty()) m.Fail("keys", "needs at least one key");
        motions.push_back(std::move(motion));
    }
    if (motions.empty()) s.Fail("motions", "needs at least one clip");
    return motions;
}

}  // namespace

void PlayerMotionSet::RegisterTemplateType() {
    if (engine::TemplateAsset::IsComponentRegistered("PlayerMotionSet")) return;
    engine::TemplateAsset::RegisterComponent("PlayerMotionSet", [](GameObject* go, const TemplateSettings& s) {
        auto motions = std::make_shared<const std::vector<PlayerMotion>>(ReadMotions(s));
        go->AddComponent<PlayerMotionSet>()->m_Motions = std::move(motions);
    });
}

std::shared_ptr<const PlayerMotionSet> PlayerMotionSet::Shipped() {
    RegisterTemplateType();
    const auto asset = engine::Resources::Load<engine::TemplateAsset>(kTemplatePath);
    GameObject* root = asset ? asset->root() : nullptr;
    const PlayerMotionSet* shipped = root ? root->GetComponent<PlayerMotionSet>() : nullptr;
    if (!shipped || !shipped->m_Motions)
        throw std::runtime_error(std::string("PlayerMotionSet: the players' motion clips \"") + kTemplatePath +
                                 "\" are not shipped or hold no clip set");
    // Shares ownership of the asset while pointing at the component inside it, so the component is
    // never deleted through this pointer.
    return std::shared_ptr<const PlayerMotionSet>(asset, shipped);
}

// Without a list the shared empty one is returned, so the reference stays valid and a search
// simply finds nothing.
const std::vector<PlayerMotion>& PlayerMotionSet::Motions() const {
    static const std::vector<PlayerMotion> none;
    return m_Motions ? *m_Motions : none;
}

// The result points into `events`, so adding an event may invalidate it.
const PlayerMotionEvent* PlayerMotion::Event(const std::string& eventName) const {
    for (const PlayerMotionEvent& event : events)
        if (event.name == eventName) return &event;
    return nullptr;
}

// An exact, case-sensitive match, searched in list order.
const PlayerMotion* PlayerMotionSet::Find(const std::string& name) const {
    for (const PlayerMotion& motion : Motions())
        if (motion.name == name) return &motion;
    return nullptr;
}

PlayerBones::BonePose PlayerMotionSet::Sample(const PlayerMotion& motion, float t) {
    const std::vector<PlayerMotionKey>& keys = motion.keys;
    if (keys.empty()) return {};
    // A looping time keeps only its fraction: 1.25 gives 0.25, -0.25 gives 0.75, and 1.0 is the
    // start again. Another clip turns 1.25 into 1.
    const float s = motion.bLoops ? t - std::floor(t) : Mathf::Clamp01(t);
    // Also catches a time that is not a number, which would fail every comparison below.
    if (!(s > keys.front().fTime)) return keys.front().pose;
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const PlayerMotionKey& a = keys[k - 1];
        const PlayerMotionKey& b = keys[k];
        // Stops at the first key not before s. With keys at 0, 0.4 and 1, s = 0.55 passes 0.4 and
        // blends from 0.4 to 1 with u = 0.15 / 0.6 = 0.25; a drop going from 0.2 to 0.6 is then
        // 0.3.
        if (s > b.fTime) continue;
        const float span = b.fTime - a.fTime;
        const float u = span > 0.0f ? (s - a.fTime) / span : 1.0f;
        PlayerBones::BonePose pose;
        for (std::size_t i = 0; i < pose.rotation.size(); ++i)
            pose.rotation[i] = Quaternion::Slerp(a.pose.rotation[i], b.pose.rotation[i], u);
        pose.drop = a.pose.drop + (b.pose.drop - a.pose.drop) * u;
        pose.forward = a.pose.forward + (b.pose.forward - a.pose.forward) * u;
        return pose;
    }
    // Reached when s lies past the last key, or the clip has a single key. A looping clip that
    // ends at 0.8 holds that pose until it wraps to its first key.
    return keys.back().pose;
}

}  // namespace ballpark
