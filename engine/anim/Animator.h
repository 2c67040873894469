#pragma once
// Animator: the headless animation controller of a model. It plays the states of an
// AnimatorController (engine/anim/AnimatorController.h): per layer a current state with its
// normalised time, during a cross-fade also the next state, plus the controller's parameters.
// Nothing is drawn; what the game reads back is the state, its time, the clips' events and the
// IK goals its IK pass sets.
//
//     std::int32_t id = engine::Animator::StringToHash("B_L_hit");   // the state's id in the tables
//     animator->runtimeAnimatorController(controller);
//     animator->Play(id, -1, 0.0f);                  // from the start, on the first layer that has it
//     animator->CrossFade("C_Catch_Wait_Blend", 0.2f);   // over 0.2 of the target's length
//     animator->Update(0.0f);                        // apply at once (a zero-time evaluation)
//     bool done = animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
//
// The hash is CRC-32 (IEEE 802.3, reflected, initial value and final xor 0xFFFFFFFF) of the name's
// UTF-8 bytes, read as a signed 32-bit value: the data tables store it, so it never changes.
//
// Time. Each frame, after every behaviour's Update (in its LateUpdate), an enabled animator of an
// active object advances by Time::deltaTime() × speed, unless its playback is stopped
// (StopPlayback: the model holds its pose; StartPlayback resumes; a new animator plays). Update(dt)
// advances by dt × speed at once, whether or not the animator is enabled or playing (the way to
// drive or sample it by hand); it needs a controller and an active object, else does nothing. A state's normalised time grows by dt × speed × state speed / clip
// length, in float32; it counts on past 1 (a looping clip repeats, a clamped clip holds its end).
// A state without a clip runs as 1 s. speed 0 freezes everything, cross-fades included; a negative
// speed runs the states backwards.
//
// Requests. Play, CrossFade and CrossFadeInFixedTime take effect at the next update (the frame's or
// a manual Update, Update(0) included); until then the state info reports the old state. The last
// request of a layer wins. The state is found by name or by hash (short name or full path), on the
// given layer or, with layer -1, on the first layer that has it. A state found nowhere, a layer
// index out of range, and a request to an animator without a controller or on an inactive object
// log a warning on the console and change nothing.
// - Play (state, layer, normalizedTime): switches at once, ending any cross-fade. Without a time
//   (the default, -infinity) a state that is already current, or the one being faded into, keeps its
//   time; another state starts at 0.
// - CrossFade (state, normalizedTransitionDuration, layer, normalizedTimeOffset): fades from the
//   current state into the target over that fraction of the target's clip length, the target
//   starting at the offset. Without an offset (-infinity) a request for the state already current
//   (or already being faded into) does nothing; another state starts at 0. With an explicit offset
//   the state restarts there even when it is current. A duration of 0 switches at once. A fade
//   asked for during a fade takes over from the state that was being faded into.
// - CrossFadeInFixedTime (state, seconds, layer, fixedTimeOffset in seconds, default 0).
// The fade advances by |dt × speed| seconds; the next state becomes current when it is complete.
//
// Events. An event of a clip is raised each time its state's normalised time passes the event's
// time: once per pass of a looping clip (at every wrap), once for a clamped clip. The first update
// of a state includes its start time (an event at the start time fires), later updates include the
// end of their step and not its start, so an event exactly at a step's end fires once. During a
// fade both states raise theirs (the current state's first). Events go to every
// AnimationEventReceiver component of the animator's object; an event without a receiver logs a
// warning. At most 1000 passes of one clip are raised per update.
//
// Callbacks (events, state behaviours' OnStateEnter / OnStateExit, the IK pass) run after the
// update has settled, in the order they arose; they may call the animator (new requests wait for
// the next update). Once a callback resets the animator (disables it, deactivates its object or
// gives it another controller), the rest of that update's callbacks are dropped. A callback must not
// DestroyImmediate the animator's object.
//
// Parameters are those the controller declares; a name or id not declared, or of another type, and
// a setter called while the object is inactive, log a warning and change nothing (a getter then
// answers false / 0). A trigger stays set until a transition that tests it is taken, or ResetTrigger.
//
// Reset. Giving a controller, disabling the animator and deactivating its object put every layer
// back in its default state at time 0 (its first update raises the events at 0), the parameters to
// their defaults, and drop pending requests. A copy (Instantiate) shares the controller and starts
// fresh the same way.
//
// Bad numbers (a speed, a time, a duration or an elapsed time that is NaN or infinite where not
// allowed, a negative duration or elapsed time) throw std::invalid_argument.
// Main thread only.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;   // hash of "<layer name>.<state name>"; 0 for a state known by hash
    std::int32_t shortNameHash = 0;  // hash of the state name
    float normalizedTime = 0.0f;
    float length = 0.0f;  // the clip's seconds (1 for a state without a clip)
    float speed = 0.0f;   // the state's speed
    bool loop = false;

    // True when the name's hash is the state's short name hash or full path hash.
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    AnimationClip clip;
    float weight = 0.0f;
};

enum class AvatarIKGoal : std::int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorLookAtWeight {
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

// A component that receives the animation events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

// An enabled behaviour of the animator's object that runs the IK pass of layers with iKPass: it
// sets the goals (SetLookAtPosition, SetIKPosition, ...) once per update of the animator.
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

class Animator : public Cloneable<Animator> {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;

    static std::int32_t StringToHash(std::string_view name);

    // The controller (validated when given; throws std::invalid_argument). Giving one resets.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    void runtimeAnimatorController(const AnimatorOverrideController& overrideController);
    // A controller is set and the object is active in the hierarchy.
    bool isInitialized() const;

    float speed() const { return m_speed; }
    void speed(float value);

    void StartPlayback() { m_playing = true; }
    void StopPlayback() { m_playing = false; }
    bool isPlaying() const { return m_playing; }

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(std::int32_t stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFade(std::int32_t stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::int32_t stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // Applies pending requests and advances by deltaTime × speed (deltaTime >= 0, finite). Does
    // nothing unless initialised.
    void Update(float deltaTime);

    // A layer index out of range logs a warning and answers the empty info / false / no clips.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;  // empty when not fading
    bool IsInTransition(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(std::int32_t id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(std::int32_t id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(std::int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(std::int32_t id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t id);

    // IK goals, as the IK pass sets them (kept as given; nothing is solved headless).
    void SetLookAtPosition(const Vector3& position) { m_lookAtPosition = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    Vector3 GetLookAtPosition() const { return m_lookAtPosition; }
    AnimatorLookAtWeight GetLookAtWeight() const { return m_lookAtWeight; }
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float value);
    void SetIKRotationWeight(AvatarIKGoal goal, float value);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;

    void LateUpdate() override;
    void OnDisable() override;

    // The frame loop's per-frame hook stays Behaviour's own (the animator advances in LateUpdate);
    // named here, in the open, so the frame loop sees that the animator has no Update of its own.
    using Behaviour::Update;

private:

    struct Instance {
        int state = -1;  // index into the layer's states; -1 none
        float time = 0.0f;
        float prevTime = 0.0f;   // time before the last advance
        bool fresh = true;       // not advanced yet: its first step includes its start
        bool lastClosed = true;  // the last step included its start
    };
    enum class RequestKind { None, Play, CrossFade };
    struct PendingRequest {
        RequestKind kind = RequestKind::None;
        int state = -1;
        float time = 0.0f;  // normalised start
        bool keepTime = false;
        float durationSeconds = 0.0f;
    };
    struct Layer {
        Instance current;
        Instance next;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        bool enterPending = false;  // the default state's entry is told at the first update
        PendingRequest pending;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Callback;

    void ResetRuntime();
    void Enqueue(RequestKind kind, std::int32_t hash, std::string_view name, int layer, float time, float duration,
                 bool fixed, const char* what);
    void Advance(float deltaTime);
    void ApplyPending(int layerIndex, std::vector<Callback>& out);
    void AdvanceInstance(int layerIndex, Instance& instance, float scaledDelta, std::vector<Callback>& out);
    void CheckTransitions(int layerIndex, std::vector<Callback>& out);
    void StartTransition(int layerIndex, int state, float offset, float durationSeconds, std::vector<Callback>& out);
    void Switch(int layerIndex, int state, float time, std::vector<Callback>& out);
    void Enter(int layerIndex, const Instance& instance, std::vector<Callback>& out);
    void Exit(int layerIndex, const Instance& instance, std::vector<Callback>& out);
    void Dispatch(std::vector<Callback>& callbacks);

    AnimatorStateInfo InfoOf(int layerIndex, const Instance& instance) const;
    const AnimatorState& StateOf(int layerIndex, int state) const;
    bool CheckLayer(int layerIndex) const;
    // The parameter's index, or -1 after a warning (not declared, of another type, or a write while
    // the object is inactive).
    int FindParameter(std::int32_t id, std::string_view name, AnimatorControllerParameterType type,
                      bool forWrite = false) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    std::size_t ParameterIndex(const std::string& name) const;  // of a parameter the controller declares
    std::string Who() const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::vector<std::int32_t>> m_fullPathHashes;  // per layer, per state
    // Per layer, the first state whose short or full path hash is the key: what Play and CrossFade
    // look up. Made with the controller and shared by the animator's copies (it never changes).
    std::shared_ptr<const std::vector<std::unordered_map<std::int32_t, int>>> m_stateOfHash;
    std::vector<std::int32_t> m_parameterHashes;
    std::vector<ParameterValue> m_parameters;
    std::vector<Layer> m_layers;
    std::uint64_t m_generation = 0;  // counts resets
    float m_speed = 1.0f;
    bool m_playing = true;

    Vector3 m_lookAtPosition;
    AnimatorLookAtWeight m_lookAtWeight{0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
    std::array<Vector3, 4> m_ikPosition{};
    std::array<Quaternion, 4> m_ikRotation{Quaternion::identity(), Quaternion::identity(), Quaternion::identity(),
                                           Quaternion::identity()};
    std::array<float, 4> m_ikPositionWeight{};
    std::array<float, 4> m_ikRotationWeight{};
};

}  // namespace engine
