/*
 * Camera moves are read from a template, handed to an animator as states and turned into camera
 * poses. AddTo takes over the loaded clips and installs the controller; Begin then picks a clip,
 * and Apply asks the animator how far the state of that name has got and poses the camera from
 * Sample. The animator is the clock, so Begin alone moves nothing until the matching state plays
 * as well.
 */
#include "presentation/camera/CameraClipSet.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraLookAt.h"

namespace ballpark {

namespace {

using engine::TemplateSettings;

CameraClipKey ReadKey(const TemplateSettings& k, float fLength, float fPrevious) {
    CameraClipKey key;
    key.fTime = k.Float("time");
    // Written as a negated range so that a NaN time fails too. Equal times pass: two keys at 1 s
    // make the pose jump there, the first of them holding at exactly 1 s.
    if (!(key.fTime >= fPrevious && key.fTime <= fLength)) k.Fail("time", "must rise within 0 and the clip's length");
    if (!k.Has("position")) k.Fail("position", "is missing");
    key.v3Position = k.Vec3("position", Vector3::zero());
    key.bAims = k.Has("target");
    if (key.bAims) {
        key.v3Target = k.Vec3("target", Vector3::zero());
        key.fFov = k.Float("fov");
        if (!(key.fFov >= 1.0f && key.fFov <= 179.0f)) k.Fail("fov", "must be within 1 and 179");
    } else if (k.Has("fov")) {
        k.Fail("fov", "is given without a target");
    }
    return key;
}

std::vector<CameraClip> ReadClips(const TemplateSettings& s) {
    std::vector<CameraClip> clips;
    std::set<std::string> names;
    for (const TemplateSettings& c : s.List("clips")) {
        CameraClip clip;
        clip.name = c.String("name");
        // insert answers false for a name already in the set, so duplicates fail here. Find and
        // the animator's states both go by name and need it unique.
        if (clip.name.empty() || !names.insert(clip.name).second) c.Fail("name", "must be given once per clip");
        clip.fLength = c.Float("length");
        if (!(clip.fLength > 0.0f && std::isfinite(clip.fLength))) c.Fail("length", "must be above 0");
        // Starting from 0 rejects a negative time on the first key, which may still lie later than
        // 0.
        float previous = 0.0f;
        for (const TemplateSettings& k : c.List("keys")) {
            clip.keys.push_back(ReadKey(k, clip.fLength, previous));
            previous = clip.keys.back().fTime;
        }
        if (clip.keys.empty()) c.Fail("keys", "needs at least one key");
        clips.push_back(std::move(clip));
    }
    if (clips.empty()) s.Fail("clips", "needs at least one clip");
    return clips;
}

// Smoothstep: 0, 0.5 and 1 map to themselves and the slope is 0 at both ends, so the camera comes
// to rest at each key.
float Ease(float u) { return u * u * (3.0f - 2.0f * u); }

}  // namespace

void CameraClipSet::RegisterTemplateType() {
    engine::TemplateAsset::RegisterComponent("CameraClipSet", [](GameObject* go, const TemplateSettings& s) {
        auto clips = std::make_shared<const std::vector<CameraClip>>(ReadClips(s));
        go->AddComponent<CameraClipSet>()->m_Clips = std::move(clips);
    });
}

CameraClipSet* CameraClipSet::AddTo(GameObject* camera) {
    // The registered callback is what builds the component from the template's data, so it has to
    // be in place before the load.
    RegisterTemplateType();
    Animator* animator = camera ? camera->GetComponent<Animator>() : nullptr;
    if (!animator) throw std::runtime_error("CameraClipSet: the camera has no animator to play its clips");
    const auto asset = engine::Resources::Load<engine::TemplateAsset>(kTemplatePath);
    GameObject* root = asset ? asset->root() : nullptr;
    const CameraClipSet* shipped = root ? root->GetComponent<CameraClipSet>() : nullptr;
    if (!shipped || !shipped->m_Clips)
        throw std::runtime_error(std::string("CameraClipSet: the camera clip set \"") + kTemplatePath +
                                 "\" is not shipped or holds no clip set");
    CameraClipSet* set = camera->AddComponent<CameraClipSet>();
    // The clip list is shared, not copied. It is const, so pointers into it stay valid for as long
    // as this set holds m_Clips.
    set->m_Clips = shipped->m_Clips;
    animator->runtimeAnimatorController(set->Controller());
    return set;
}

const std::vector<CameraClip>& CameraClipSet::Clips() const {
    // A static empty list lets a reference be returned even when no clips were set.
    static const std::vector<CameraClip> none;
    return m_Clips ? *m_Clips : none;
}

const CameraClip* CameraClipSet::Find(const std::string& name) const {
    for (const CameraClip& clip : Clips())
        if (clip.name == name) return &clip;
    return nullptr;
}

std::shared_ptr<engine::AnimatorController> CameraClipSet::Controller() const {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "GameCamera";
    controller->AddLayer("Base Layer");
    // The layer's default: the camera rests until the director plays a move.
    controller->AddState(engine::AnimatorState("Rest"));
    // The state takes the clip's name because Apply recognises the playing state by the hash of
    // that name.
    for (const CameraClip& clip : Clips())
        controller->AddState(engine::AnimatorState(clip.name, {clip.name, clip.fLength, false, {}}));
    return controller;
}

CameraClipKey CameraClipSet::Sample(const CameraClip& clip, float fSeconds) {
    const std::vector<CameraClipKey>& keys = clip.keys;
    if (keys.empty()) return {};
    // The negated test also sends a NaN time to the first key.
    if (!(fSeconds > keys.front().fTime)) return keys.front();
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const CameraClipKey& a = keys[k - 1];
        const CameraClipKey& b = keys[k];
        if (fSeconds > b.fTime) continue;
        // With rising keys, fSeconds is now above a.fTime and at most b.fTime. For keys at 1 s and
        // 3 s, a time of 1.5 s gives a fraction of 0.25, which Ease turns into about 0.156.
        const float span = b.fTime - a.fTime;
        const float s = span > 0.0f ? Ease((fSeconds - a.fTime) / span) : 1.0f;
        CameraClipKey key;
        key.fTime = fSeconds;
        key.v3Position = Vector3::LerpUnclamped(a.v3Position, b.v3Position, s);
        // Both ends must aim. A key without a target holds a zero field of view, and blending with
        // it would give a meaningless angle.
        key.bAims = a.bAims && b.bAims;
        if (key.bAims) {
            key.v3Target = Vector3::LerpUnclamped(a.v3Target, b.v3Target, s);
            key.fFov = a.fFov + (b.fFov - a.fFov) * s;
        }
        return key;
    }
    return keys.back();
}

bool CameraClipSet::Begin(const std::string& name) {
    // An unknown name clears the move that was playing, as End does.
    m_Playing = Find(name);
    return m_Playing != nullptr;
}

void CameraClipSet::Apply() {
    const CameraClip* clip = m_Playing;
    Animator* animator = gameObject()->GetComponent<Animator>();
    if (!clip || !animator || !animator->enabled()) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // Until the animator has taken the request, the camera keeps the pose it has.
    if (state.shortNameHash != Animator::StringToHash(clip->name)) return;
    // The clamp holds the last pose once the state has run past its end: on a 2 s clip, 0.25
    // samples at 0.5 s and 1.3 at 2 s.
    const float seconds = std::min(std::max(state.normalizedTime, 0.0f), 1.0f) * clip->fLength;
    const CameraClipKey key = Sample(*clip, seconds);
    // The position comes first because both ways of aiming below turn the camera from where it now
    // stands.
    transform()->position(key.v3Position);
    CameraLookAt* look = gameObject()->GetComponent<CameraLookAt>();
    if (look && look->LOOKTYPE() != LOOK_TYPE::eLT_NONE && look->m_Target.get()) {
        // The shot follows a body: its look-at aims from the clip's position.
        look->ForceApply();
    } else if (key.bAims && (key.v3Target - key.v3Position).sqrMagnitude() > 1e-6f) {
        // Reached when the target is more than 0.001 units away; a nearer one gives no usable
        // direction, so the rotation is kept.
        transform()->LookAt(key.v3Target, Vector3::up());
    }
    // The clip's field of view applies even when the look-at component did the aiming.
    if (Camera* camera = gameObject()->GetComponent<Camera>(); camera && key.bAims) camera->fieldOfView(key.fFov);
}

}  // namespace ballpark
