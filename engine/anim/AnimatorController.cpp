/*
 * Builds, checks and re-clips the state graphs that animators play. The Add calls append to
 * vectors and return the new element for the caller to fill in, so the finished graph is judged
 * only when Validate walks it and throws at the first fault. States and transitions refer to each
 * other by name hash, not by pointer, so a copied controller stays consistent.
 * AnimatorOverrideController relies on that: Build copies the base, swaps clips in the copy and
 * leaves the base untouched.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"

namespace engine {

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Never returns, and the checks in Validate count on it: a parameter pointer is dereferenced right
// after the test that fails on null.
[[noreturn]] void Fail(const AnimatorController& c, const std::string& where, const std::string& what) {
    throw std::invalid_argument("AnimatorController \"" + c.name + "\": " + where + ": " + what);
}

// A state without a name is shown by its hash as a plain number, a named one by its name in
// quotes.
std::string StateLabel(int layer, const AnimatorState& s) {
    std::string label = "layer " + std::to_string(layer) + " state ";
    label += s.name.empty() ? std::to_string(s.nameHash) : "\"" + s.name + "\"";
    return label;
}

const AnimatorControllerParameter* FindParameter(const AnimatorController& c, const std::string& name) {
    for (const auto& p : c.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Only an int takes Equals and NotEqual; a float is limited to Greater and Less, and a trigger is
// tested like a bool.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot: return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    // Reached only by a mode value outside the enum, as a cast from table data could give; it fits
    // no type.
    return false;
}

}  // namespace

// Empty bodies rather than pure virtuals, so a behaviour may override just the callback it needs.
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

std::int32_t AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

// The hash is taken from the member, not from the parameter, which has been moved from by then.
// This depends on name being declared before nameHash in the class, since members are initialised
// in declaration order.
AnimatorState::AnimatorState(std::string stateName, AnimationClip clip, float stateSpeed)
    : name(std::move(stateName)), nameHash(Animator::StringToHash(name)), motion(std::move(clip)), speed(stateSpeed) {}

AnimatorState::AnimatorState(std::int32_t stateNameHash, AnimationClip clip, float stateSpeed)
    : nameHash(stateNameHash), motion(std::move(clip)), speed(stateSpeed) {}

// The result is above 0 even for a negative or NaN length, as both fail the comparison.
float AnimatorState::effectiveLength() const { return motion.length > 0.0f ? motion.length : 1.0f; }

// The destination is stored as a hash and need not exist yet, so states can be linked in any
// order; Validate looks for it later. The reference lasts until the next transition is added to
// this state, which may move the vector's storage.
AnimatorStateTransition& AnimatorState::AddTransition(const std::string& destinationStateName) {
    AnimatorStateTransition t;
    t.destinationStateHash = Animator::StringToHash(destinationStateName);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    layers.push_back({});
    layers.back().name = std::move(layerName);
    return layers.back();
}

// A hash already used on the layer is accepted here and refused by Validate.
AnimatorState& AnimatorController::AddState(AnimatorState state, int layerIndex) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size()))
        throw std::out_of_range("AnimatorController::AddState: no layer " + std::to_string(layerIndex));
    auto& states = layers[static_cast<std::size_t>(layerIndex)].states;
    states.push_back(std::move(state));
    return states.back();
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type) {
    parameters.push_back({});
    parameters.back().name = std::move(parameterName);
    parameters.back().type = type;
    return parameters.back();
}

// A bad layer index gives nullptr here, where AddState throws. If two states share a hash, the
// first one added is found.
const AnimatorState* AnimatorController::FindState(int layerIndex, std::int32_t shortNameHash) const {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size())) return nullptr;
    for (const auto& s : layers[static_cast<std::size_t>(layerIndex)].states)
        if (s.nameHash == shortNameHash) return &s;
    return nullptr;
}

void AnimatorController::Validate() const {
    // Every check runs in the order of the fields, and the first fault found is the one reported.
    // The override controllers of every batter and pitcher are checked as they are applied, with
    // hundreds of states each: the states' hashes are looked up in a sorted list, and a state's
    // label is only made for its error.
    std::unordered_set<std::int32_t> seen;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto& p = parameters[i];
        if (p.name.empty()) Fail(*this, "parameter " + std::to_string(i), "empty name");
        if (!Finite(p.defaultFloat)) Fail(*this, "parameter \"" + p.name + "\"", "default value not finite");
        // Parameters are compared by hash, so two different names with the same hash are refused
        // as well.
        if (!seen.insert(p.nameHash()).second) Fail(*this, "parameter \"" + p.name + "\"", "defined twice");
    }
    std::vector<std::pair<std::int32_t, std::size_t>> byHash;  // the layer's state hashes, sorted, with their states
    for (std::size_t li = 0; li < layers.size(); ++li) {
        const auto& layer = layers[li];
        const int l = static_cast<int>(li);
        // A layer without states passes whatever its default index is, since there is nothing for
        // the index to name.
        if (!layer.states.empty() && (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size())))
            Fail(*this, "layer " + std::to_string(l), "default state " + std::to_string(layer.defaultState) + " out of range");
        byHash.clear();
        for (std::size_t si = 0; si < layer.states.size(); ++si) byHash.emplace_back(layer.states[si].nameHash, si);
        // Pairs sort by hash and then by index, so states that share a hash stand together in
        // their layer order.
        std::sort(byHash.begin(), byHash.end());
        // The first state whose hash an earlier state has: the second of each run of one hash.
        std::size_t firstRepeat = layer.states.size();
        // Only the second entry of a run counts, and the lowest such index wins. With hashes 7, 5,
        // 7, 5, 7 the sorted list is (5,1) (5,3) (7,0) (7,2) (7,4): the run of 5 offers state 3,
        // the run of 7 offers state 2, and state 2 is reported. Without repeats the value stays at
        // the state count, which no index in the loop below equals.
        for (std::size_t k = 1; k < byHash.size(); ++k)
            if (byHash[k].first == byHash[k - 1].first && (k < 2 || byHash[k - 2].first != byHash[k].first))
                firstRepeat = std::min(firstRepeat, byHash[k].second);
        auto hasState = [&](std::int32_t hash) {
            // Index 0 makes this the smallest pair with that hash, so the search lands on the
            // first entry of a run if there is one.
            const auto at = std::lower_bound(byHash.begin(), byHash.end(), std::pair<std::int32_t, std::size_t>(hash, 0));
            return at != byHash.end() && at->first == hash;
        };
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
            const auto& s = layer.states[si];
            auto fail = [&](const std::string& what) { Fail(*this, StateLabel(l, s), what); };
            // A state known only by its hash has no name to compare with and skips this check.
            if (!s.name.empty() && s.nameHash != Animator::StringToHash(s.name))
                fail("hash " + std::to_string(s.nameHash) + " is not the hash of the name");
            if (si == firstRepeat) fail("two states with the same hash");
            if (!Finite(s.motion.length) || s.motion.length < 0.0f) fail("clip length out of range");
            // Zero and negative speeds pass; only infinities and NaN are refused.
            if (!Finite(s.speed)) fail("speed not finite");
            for (const auto& e : s.motion.events)
                if (!Finite(e.time) || e.time < 0.0f || e.time > 1.0f) fail("event \"" + e.functionName + "\" time outside 0..1");
            for (const auto& b : s.behaviours)
                if (!b) fail("null behaviour");
            for (const auto& t : s.transitions) {
                // The list holds this layer's states only, so a hash found on another layer counts
                // as missing. A transition back to its own state is accepted.
                if (!hasState(t.destinationStateHash))
                    fail("transition to missing state " + std::to_string(t.destinationStateHash));
                if (!t.hasExitTime && t.conditions.empty()) fail("transition with neither exit time nor condition");
                // There is no upper limit, because normalised time goes on past 1: an exit time of
                // 2.5 is valid.
                if (!Finite(t.exitTime) || t.exitTime < 0.0f) fail("transition exit time out of range");
                if (!Finite(t.duration) || t.duration < 0.0f) fail("transition duration out of range");
                if (!Finite(t.offset)) fail("transition offset not finite");
                for (const auto& c : t.conditions) {
                    const auto* p = FindParameter(*this, c.parameter);
                    if (!p) fail("condition on missing parameter \"" + c.parameter + "\"");
                    if (!ModeFits(c.mode, p->type)) fail("condition mode does not fit parameter \"" + c.parameter + "\"");
                    if (!Finite(c.threshold)) fail("condition threshold not finite");
                }
            }
        }
    }
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
    : m_base(std::move(controller)) {}

// Replacing in place keeps one entry per name, so GetClip can stop at its first match.
void AnimatorOverrideController::SetClip(const std::string& originalClipName, AnimationClip clip) {
    for (auto& o : m_overrides)
        if (o.first == originalClipName) {
            o.second = std::move(clip);
            return;
        }
    m_overrides.emplace_back(originalClipName, std::move(clip));
}

// The pointer refers into the override list, so a SetClip for a new name may leave it dangling.
const AnimationClip* AnimatorOverrideController::GetClip(const std::string& originalClipName) const {
    for (const auto& o : m_overrides)
        if (o.first == originalClipName) return &o.second;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::Build() const {
    if (!m_base) throw std::invalid_argument("AnimatorOverrideController::Build: no controller to override");
    // The copy has its own states and transitions, but its behaviours are the same shared objects
    // as the base's.
    auto built = std::make_shared<AnimatorController>(*m_base);
    for (auto& layer : built->layers)
        for (auto& state : layer.states) {
            if (state.motion.name.empty()) continue;
            // The whole clip is replaced, its name included, and each state is looked up once.
            // With overrides A to B and B to C, a state playing A ends with B, not C. The result
            // is not validated here.
            if (const AnimationClip* replacement = GetClip(state.motion.name)) state.motion = *replacement;
        }
    return built;
}

}  // namespace engine
