#pragma once
// The data an Animator plays: clips, states on layers, parameters, and the transitions a state
// takes by itself. Game code builds a controller from its tables, validates it once and shares it
// between every animator that uses it:
//
//     auto controller = std::make_shared<engine::AnimatorController>();
//     controller->AddLayer("Base Layer");
//     controller->AddState(engine::AnimatorState("B_R_ready", {"B_R_ready", 1.2f, true}));
//     controller->AddState(engine::AnimatorState(row.NameID, {"", row.Length, false}));  // known by hash only
//     controller->AddParameter("BLR", engine::AnimatorControllerParameterType::Float);
//     animator->runtimeAnimatorController(controller);   // validates; throws std::invalid_argument
//
// Times:
// - A clip's length is in seconds. A length of 0 means the state has no clip (an empty state): it
//   runs as if its clip lasted 1 s, has no events and reports no clip.
// - An event's time is normalised: 0 is the start of the clip, 1 its end.
// - A state's normalised time is 0 at the start of its clip and 1 at its end, and goes on counting
//   past 1 (a looping clip shows the fraction; a clamped clip holds its last frame).
//
// State names: a state has a name, or only its 32-bit hash (the binary tables keep just the hash).
// The hash is Animator::StringToHash of the name; a named state whose hash disagrees is refused.
// The full path hash of a named state is the hash of "<layer name>.<state name>"; a state known
// only by its hash has full path hash 0.
//
// Transitions a state takes by itself (in list order, the first whose conditions hold):
// - exit time: with hasExitTime, the state's normalised time must have reached exitTime (a looping
//   state: passed exitTime + k for some whole k >= 0 during the update);
// - conditions: all must hold; a trigger used by the transition is consumed when it is taken;
// - duration: a fraction of the source state's length, or seconds with hasFixedDuration; 0 switches
//   at once. The destination starts at the normalised time offset.
// A transition needs an exit time or at least one condition.
//
// State behaviours are shared by every animator playing the controller: keep per-animator data on
// the animator's object, not in the behaviour.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// A callback at a point of a clip, handed to the AnimationEventReceiver components of the
// animator's object when the state's time passes it.
struct AnimationEvent {
    float time = 0.0f;  // normalised, 0..1
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; 0: no clip
    bool isLooping = false;
    std::vector<AnimationEvent> events;
};

// Values as the runtime numbers them.
enum class AnimatorControllerParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    std::int32_t nameHash() const;
};

enum class AnimatorConditionMode : std::int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// If / IfNot: a bool or trigger is set / not set. Greater / Less: a float or int compared with the
// threshold. Equals / NotEqual: an int compared with the threshold as a whole number.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    std::int32_t destinationStateHash = 0;  // short name hash of a state of the same layer
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = false;
    float offset = 0.0f;  // normalised start time of the destination
    std::vector<AnimatorCondition> conditions;
};

// Told when the animator enters and leaves a state (at the update that does it, after the time
// advance of that update).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

class AnimatorState {
public:
    // A named state; its hash is the hash of the name.
    explicit AnimatorState(std::string stateName, AnimationClip clip = {}, float stateSpeed = 1.0f);
    // A state known only by its hash.
    explicit AnimatorState(std::int32_t stateNameHash, AnimationClip clip = {}, float stateSpeed = 1.0f);

    std::string name;  // empty for a state known only by its hash
    std::int32_t nameHash = 0;
    AnimationClip motion;
    float speed = 1.0f;  // multiplies the animator's speed
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    // The clip's length, or 1 s for a state without a clip.
    float effectiveLength() const;

    // Appends a transition to the named state and returns it for filling.
    AnimatorStateTransition& AddTransition(const std::string& destinationStateName);
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states; the state each animator starts in
    bool iKPass = false;   // the animator runs the IK pass of this layer (AnimatorIKReceiver)
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorControllerParameter> parameters;

    AnimatorControllerLayer& AddLayer(std::string layerName);
    // Appends a state to a layer (the first state added is the layer's default). The reference
    // lasts until the next state is added to that layer. A missing layer throws std::out_of_range.
    AnimatorState& AddState(AnimatorState state, int layerIndex = 0);
    AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);

    // The state of that short name hash on the layer, or nullptr.
    const AnimatorState* FindState(int layerIndex, std::int32_t shortNameHash) const;

    // Throws std::invalid_argument naming the first fault: a named state whose hash is not the
    // hash of its name, two states of a layer with the same hash, a clip length, speed, event time
    // (0..1), exit time, duration or offset out of range or not finite, a default state out of
    // range, a transition to a state not on its layer or with neither exit time nor condition, a
    // condition on a missing parameter or of a mode the parameter's type does not take, two
    // parameters of the same name, an empty parameter name, a null behaviour.
    void Validate() const;
};

// A controller with some clips replaced (by the names of the clips in the controller it is built
// on). The states, their speeds, transitions and behaviours stay; each replaced state takes the new
// clip's length, loop flag and events.
//
//     engine::AnimatorOverrideController over(animator->runtimeAnimatorController());
//     over.SetClip("P_RO_wait_1", sideArmWait1);
//     animator->runtimeAnimatorController(over.Build());
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_base; }
    // Replaces the clip of that name (a later call for the same name wins).
    void SetClip(const std::string& originalClipName, AnimationClip clip);
    // The replacement for that name, or nullptr.
    const AnimationClip* GetClip(const std::string& originalClipName) const;
    int overridesCount() const { return static_cast<int>(m_overrides.size()); }

    // A new controller: the base with the replacements applied. Without a base, throws
    // std::invalid_argument.
    std::shared_ptr<const AnimatorController> Build() const;

private:
    std::shared_ptr<const AnimatorController> m_base;
    std::vector<std::pair<std::string, AnimationClip>> m_overrides;  // in first-set order
};

}  // namespace engine
