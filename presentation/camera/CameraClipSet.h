#pragma once
// CameraClipSet: the game camera's authored moves. Each clip is a state of the camera's animator;
// while the director plays one, the set poses the camera from the clip's keys at the animator's
// time of that state, after the animator has advanced in the frame.
//
//     CameraClipSet::AddTo(gameCamera);   // loads "3DData/Camera/GameCameraClips", sets the animator
//     clips->Begin("Cam_BatterApp_L");     // the director, as it plays the state
//
// A key holds a time in seconds and a position; a key that aims also holds the point looked at and
// the field of view. Between keys the values ease in and out; before the first and after the last
// key they hold. A move whose keys do not aim only places the camera (the shot's own rules turn it
// and set its field of view). When the camera's look-at component follows a target, that target
// wins over the clip's aim. A pose the director places later (another shot, a blend, the pitched
// ball) ends the move: the set poses only between Begin and End.
//
// The template type "CameraClipSet" reads {"clips": [{"name": N, "length": seconds, "keys": [{"time":
// t, "position": [x, y, z], "target": [x, y, z], "fov": f}]}]}: at least one clip, names unique, a
// length above 0, at least one key, key times rising within 0..length, a field of view within
// 1..179 with its target, a target only with a field of view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace engine {
class AnimatorController;
}

namespace ballpark {

struct CameraClipKey {
    float fTime = 0.0f;
    Vector3 v3Position;
    bool bAims = false;
    Vector3 v3Target;
    float fFov = 0.0f;
};

struct CameraClip {
    std::string name;
    float fLength = 0.0f;
    std::vector<CameraClipKey> keys;
};

class CameraClipSet : public Cloneable<CameraClipSet> {
public:
    static constexpr const char* kTemplatePath = "3DData/Camera/GameCameraClips";

    // Registers the template type (idempotent).
    static void RegisterTemplateType();
    // Adds the shipped clip set to a camera that has an Animator and gives the animator the
    // set's states. Throws std::runtime_error naming the template when it is missing or broken.
    static CameraClipSet* AddTo(GameObject* camera);

    // The clip of that name, or nullptr.
    const CameraClip* Find(const std::string& name) const;
    const std::vector<CameraClip>& Clips() const;
    // The animator's controller: one state per clip, of the clip's length, not looping.
    std::shared_ptr<engine::AnimatorController> Controller() const;

    // The pose of a clip at a time in seconds (held before the first and after the last key).
    static CameraClipKey Sample(const CameraClip& clip, float fSeconds);

    // The director starts and ends a move (Begin on a name the set lacks does nothing and answers false).
    bool Begin(const std::string& name);
    void End() { m_Playing = nullptr; }
    const CameraClip* PLAYING() const { return m_Playing; }

    void Awake() override { useGUILayout(false); }
    void LateUpdate() override { Apply(); }
    // Poses the camera at the animator's present time of the playing clip.
    void Apply();

    std::shared_ptr<const std::vector<CameraClip>> m_Clips;

private:
    const CameraClip* m_Playing = nullptr;
};

}  // namespace ballpark
