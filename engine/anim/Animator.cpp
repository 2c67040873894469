/*
 * Plays an AnimatorController: it advances state times, fades between states, fires animation
 * events and takes transitions. Play and CrossFade only leave a request on a layer; Advance,
 * reached from LateUpdate or a manual Update, applies it, steps the states and then tests
 * transitions. The callbacks are queued meanwhile, and Dispatch runs them after the last layer, so
 * game code sees finished layers and may even replace the controller. ResetRuntime restores the
 * start state and raises m_generation, which makes a running Dispatch drop the rest of its queue.
 * State times count clip lengths, so 1.5 is halfway through the second loop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Limit on how often one event can fire in one step, so a huge step over a looping clip stays
// bounded: passing an event 5000 times yields 1000 calls.
constexpr int kMaxPassesPerUpdate = 1000;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Calls emit(p) for every p = base + k (k whole, kMin <= k <= kMax) that the step from a to b
// passes, in passing order, at most cap of them. The step includes b, and a only when closed.
template <class Emit>
void ForEachPassed(float a, float b, bool closed, float base, float kMin, float kMax, int cap, Emit emit) {
    if (!std::isfinite(a) || !std::isfinite(b)) return;  // a clip too short for float time passes nothing
    if (b >= a) {
        // Starts one below the estimate, since base + k may round, and climbs to the first point
        // past a. With base 0.25, a = 0.9, b = 2.3 and no limits on k, it climbs from k = -1 to 1;
        // then 1.25 and 2.25 are emitted and 3.25 ends the loop.
        float k = std::max(std::floor(a - base) - 1.0f, kMin);
        for (int i = 0; i < 4 && k <= kMax; ++i) {  // skip the points before the start
            const float p = base + k;
            // With an open start, a point equal to a is skipped, because the step that ended there
            // has emitted it. A point on the border of two steps thus counts once.
            if (p > a || (closed && p == a)) break;
            k += 1.0f;
        }
        for (int n = 0; n < cap && k <= kMax; ++n) {
            const float p = base + k;
            // The start is tested again, as the four tries above can end short of it where floats
            // are coarse.
            if (p > b || (p < a || (!closed && p == a))) break;
            emit(p);
            const float nextK = k + 1.0f;
            // From 2^24 on, adding 1 can leave a float unchanged, and the same point would be
            // emitted until the cap.
            if (nextK == k) break;
            k = nextK;
        }
    } else {
        // Mirror image for backward play: start one above, walk down, include b. With base 0.5, a
        // step from 1.2 to 0.1 tries 2.5 and 1.5, then emits 0.5.
        float k = std::min(std::ceil(a - base) + 1.0f, kMax);
        for (int i = 0; i < 4 && k >= kMin; ++i) {
            const float p = base + k;
            if (p < a || (closed && p == a)) break;
            k -= 1.0f;
        }
        for (int n = 0; n < cap && k >= kMin; ++n) {
            const float p = base + k;
            if (p < b || (p > a || (!closed && p == a))) break;
            emit(p);
            const float nextK = k - 1.0f;
            if (nextK == k) break;
            k = nextK;
        }
    }
}

// Wording for the type mismatch warning of FindParameter.
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Callers that pass only a hash have no name to show, so the warning prints the number.
std::string StateText(std::string_view name, std::int32_t hash) {
    return name.empty() ? std::to_string(hash) : "\"" + std::string(name) + "\"";
}

// Index for the IK arrays; a value cast from outside 0 to 3 throws instead of reaching past them.
std::size_t GoalIndex(AvatarIKGoal goal) {
    const auto i = static_cast<std::int32_t>(goal);
    if (i < 0 || i > 3) throw std::out_of_range("Animator: IK goal " + std::to_string(i) + " out of range");
    return static_cast<std::size_t>(i);
}

}  // namespace

// One queued call. state and event point into the controller, which Advance keeps alive until
// Dispatch is done. info is a copy made at queueing time, so OnStateEnter gets the start time even
// though the state has moved on by then.
struct Animator::Callback {
    enum class Kind { Enter, Exit, Event, IK };
    Kind kind = Kind::Event;
    int layer = 0;
    const AnimatorState* state = nullptr;   // Enter / Exit / Event
    const AnimationEvent* event = nullptr;  // Event
    AnimatorStateInfo info;                 // Enter / Exit
};

// CRC-32 of the bytes, case included, reinterpreted as signed, so many hashes are negative:
// "123456789" gives 0xCBF43926, which is -873187034.
std::int32_t Animator::StringToHash(std::string_view name) {
    // zlib's crc32 is the standard CRC-32; names are short, so one call covers them.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(name.data()),
                            static_cast<uInt>(name.size()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

// Accepts the bare state name or the path "Layer.State". A full path hash of 0 belongs to a state
// without a name, so it is kept out of the comparison.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const std::int32_t hash = Animator::StringToHash(name);
    return hash == shortNameHash || (fullPathHash != 0 && hash == fullPathHash);
}

// A copy shares the controller and keeps its lookup tables, speed and playing flag, but no
// progress: ResetRuntime puts it into the default states with default parameter values.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      m_controller(other.m_controller),
      m_fullPathHashes(other.m_fullPathHashes),
      m_stateOfHash(other.m_stateOfHash),
      m_parameterHashes(other.m_parameterHashes),
      m_speed(other.m_speed),
      m_playing(other.m_playing) {
    ResetRuntime();
}

// ---- controller ------------------------------------------------------------------------------

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Done before any member changes, so the old controller stays if this throws. Null is allowed
    // and leaves the animator without layers or parameters.
    if (controller) controller->Validate();
    m_controller = std::move(controller);
    m_fullPathHashes.clear();
    m_parameterHashes.clear();
    m_stateOfHash.reset();
    if (m_controller) {
        auto stateOfHash = std::make_shared<std::vector<std::unordered_map<std::int32_t, int>>>();
        for (const auto& layer : m_controller->layers) {
            std::vector<std::int32_t> hashes;
            std::unordered_map<std::int32_t, int>& index = stateOfHash->emplace_back();
            // Room for two keys per state: its own hash and that of its path.
            index.reserve(layer.states.size() * 2);
            for (const auto& state : layer.states) {
                // State "Wait" on layer "Base Layer" has the path "Base Layer.Wait". A state
                // without a name has no path to hash and gets 0.
                hashes.push_back(state.name.empty() ? 0 : StringToHash(layer.name + "." + state.name));
                // An earlier state keeps a hash that a later one shares.
                const int si = static_cast<int>(hashes.size()) - 1;
                index.emplace(state.nameHash, si);
                index.emplace(hashes.back(), si);
            }
            m_fullPathHashes.push_back(std::move(hashes));
        }
        // Same order as the controller's parameters, so one index serves m_parameterHashes,
        // m_parameters and the controller's list.
        for (const auto& p : m_controller->parameters) m_parameterHashes.push_back(p.nameHash());
        m_stateOfHash = std::move(stateOfHash);
    }
    ResetRuntime();
}

// Goes through the setter above, so the built controller is validated and indexed like a plain
// one.
void Animator::runtimeAnimatorController(const AnimatorOverrideController& overrideController) {
    runtimeAnimatorController(overrideController.Build());
}

// Requests, parameter writes and Update depend on this; reading parameters or states does not.
bool Animator::isInitialized() const { return m_controller && gameObject() && gameObject()->activeInHierarchy(); }

// Negative values play backward and 0 freezes states and fades alike. NaN or infinity would spread
// into the stored layer times, so they are refused.
void Animator::speed(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Animator::speed: not a finite number");
    m_speed = value;
}

// Returns to default states and parameter values and forgets pending requests. The new generation
// number tells a Dispatch further up the call stack that its queue is out of date.
void Animator::ResetRuntime() {
    ++m_generation;
    m_layers.clear();
    m_parameters.clear();
    if (m_controller) {
        m_layers.resize(m_controller->layers.size());
        for (std::size_t i = 0; i < m_layers.size(); ++i) {
            const auto& layer = m_controller->layers[i];
            if (layer.states.empty()) continue;
            m_layers[i].current.state = layer.defaultState;
            // Only noted here, since the callback queue exists only within Advance; the next
            // Advance reports the entry.
            m_layers[i].enterPending = true;
        }
        for (const auto& p : m_controller->parameters) {
            ParameterValue v;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            v.b = p.defaultBool;
            m_parameters.push_back(v);
        }
    }
    m_lookAtPosition = Vector3();
    m_lookAtWeight = AnimatorLookAtWeight{0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
    m_ikPosition.fill(Vector3());
    m_ikRotation.fill(Quaternion::identity());
    m_ikPositionWeight.fill(0.0f);
    m_ikRotationWeight.fill(0.0f);
}

// Disabling loses all progress, parameter values, IK goals and pending requests. Inside a callback
// it also ends the running Dispatch.
void Animator::OnDisable() { ResetRuntime(); }

std::string Animator::Who() const {
    return "Animator on \"" + (gameObject() ? gameObject()->name() : std::string("(no object)")) + "\"";
}

// ---- requests --------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // The search uses the hash; the name goes along only for the warning text.
    Enqueue(RequestKind::Play, StringToHash(stateName), stateName, layer, normalizedTime, 0.0f, false, "Play");
}
void Animator::Play(std::int32_t stateNameHash, int layer, float normalizedTime) {
    Enqueue(RequestKind::Play, stateNameHash, {}, layer, normalizedTime, 0.0f, false, "Play");
}
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    // Enqueue takes the start time before the duration, the reverse of this signature. With fixed
    // false, both are shares of the target state's length.
    Enqueue(RequestKind::CrossFade, StringToHash(stateName), stateName, layer, normalizedTimeOffset,
            normalizedTransitionDuration, false, "CrossFade");
}
void Animator::CrossFade(std::int32_t stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Enqueue(RequestKind::CrossFade, stateNameHash, {}, layer, normalizedTimeOffset, normalizedTransitionDuration,
            false, "CrossFade");
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    // With fixed true, offset and duration are both in seconds.
    Enqueue(RequestKind::CrossFade, StringToHash(stateName), stateName, layer, fixedTimeOffset,
            fixedTransitionDuration, true, "CrossFadeInFixedTime");
}
void Animator::CrossFadeInFixedTime(std::int32_t stateNameHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    Enqueue(RequestKind::CrossFade, stateNameHash, {}, layer, fixedTimeOffset, fixedTransitionDuration, true,
            "CrossFadeInFixedTime");
}

// Checks a request and leaves it on one layer for the next Advance. Numbers out of range throw,
// while a missing controller, state or layer or an inactive object only logs a warning and drops
// the request.
void Animator::Enqueue(RequestKind kind, std::int32_t hash, std::string_view name, int layer, float time,
                       float duration, bool fixed, const char* what) {
    // Decided before the finite check, so that the marker value is exempt from it.
    const bool keepTime = time == kNoTime;
    if (!keepTime && !std::isfinite(time))
        throw std::invalid_argument(std::string("Animator::") + what + ": start time not a finite number");
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument(std::string("Animator::") + what + ": transition duration out of range");
    if (!m_controller) {
        Console::LogWarning(Who() + ": " + what + " without a controller");
        return;
    }
    if (!isInitialized()) {
        Console::LogWarning(Who() + ": " + what + " while the object is inactive");
        return;
    }
    const int layerCount = static_cast<int>(m_layers.size());
    if (layer < -1 || layer >= layerCount) {
        Console::LogWarning(Who() + ": " + what + ": invalid layer index " + std::to_string(layer));
        return;
    }
    // -1 searches the layers from 0 upward; the request goes to the first one that has the state.
    const int first = layer == -1 ? 0 : layer;
    const int last = layer == -1 ? layerCount - 1 : layer;
    for (int li = first; li <= last; ++li) {
        const auto& states = m_controller->layers[static_cast<std::size_t>(li)].states;
        const auto& index = (*m_stateOfHash)[static_cast<std::size_t>(li)];
        if (const auto found = index.find(hash); found != index.end()) {
            const auto si = static_cast<std::size_t>(found->second);
            const float length = states[si].effectiveLength();
            PendingRequest request;
            request.kind = kind;
            request.state = static_cast<int>(si);
            request.keepTime = keepTime;
            // Kept as a share of the clip: a fixed offset of 0.5 s into a 2 s state becomes 0.25.
            request.time = keepTime ? 0.0f : (fixed ? time / length : time);
            // Kept in seconds: a normalized duration of 0.25 with a 2 s target state becomes 0.5
            // s.
            request.durationSeconds = fixed ? duration : duration * length;
            // There is one slot per layer, so a second request before the next Advance replaces
            // the first.
            m_layers[static_cast<std::size_t>(li)].pending = request;
            return;
        }
    }
    Console::LogWarning(Who() + ": " + what + ": state " + StateText(name, hash) + " not found on layer " +
                        std::to_string(layer));
}

// ---- time advance ----------------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    // Reverse play comes from a negative speed, not from a negative delta.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f)
        throw std::invalid_argument("Animator::Update: deltaTime must be finite and not negative");
    if (!isInitialized()) return;
    Advance(deltaTime);
}

// Steps only while m_playing is set, whereas Update steps regardless. Calling Update on a playing
// animator therefore adds to the frame's own step.
void Animator::LateUpdate() {
    if (m_playing && m_controller) Advance(Time::deltaTime());
}

void Animator::Advance(float deltaTime) {
    // Local to this call, so an Update made from inside a callback fills and dispatches a queue of
    // its own.
    std::vector<Callback> out;
    const float scaled = deltaTime * m_speed;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const int li = static_cast<int>(i);
        Layer& layer = m_layers[i];
        if (layer.current.state < 0) continue;
        // Comes before the request, so a default state that is replaced in its first step still
        // reports Enter ahead of Exit.
        if (layer.enterPending) {
            layer.enterPending = false;
            Enter(li, layer.current, out);
        }
        // Applied before the step, so a state started at time 0 has already moved by one step when
        // this call ends.
        if (layer.pending.kind != RequestKind::None) ApplyPending(li, out);  // most frames ask for nothing
        AdvanceInstance(li, layer.current, scaled, out);
        if (layer.inTransition) {
            AdvanceInstance(li, layer.next, scaled, out);
            // The absolute value lets fades finish in backward play too: a speed of -2 over 0.1 s
            // adds 0.2 s. The speeds of the states do not count.
            layer.transitionElapsed += std::fabs(scaled);
            // next takes over with the time it has reached. Its Enter was queued when the fade
            // began, so only the Exit of the old state is due.
            if (layer.transitionElapsed >= layer.transitionDuration) {
                Exit(li, layer.current, out);
                layer.current = layer.next;
                layer.next = Instance{};
                layer.inTransition = false;
                layer.transitionElapsed = layer.transitionDuration = 0.0f;
            }
        }
        // A transition can't interrupt a running fade; only a request can. If the fade has just
        // ended, the new state is tested in the same step.
        if (!layer.inTransition) CheckTransitions(li, out);
        // Queued last for the layer, so its IK calls come after its state calls and events.
        if (m_controller->layers[i].iKPass) {
            Callback c;
            c.kind = Callback::Kind::IK;
            c.layer = li;
            out.push_back(c);
        }
    }
    if (out.empty()) return;
    // Nothing above runs game code; the callbacks may give the animator another controller, and
    // theirs stays alive through them.
    const std::shared_ptr<const AnimatorController> keep = m_controller;
    Dispatch(out);
}

// Empties the slot and carries out the request. The cases with keepTime are there so that asking
// again for the state in play does not restart it.
void Animator::ApplyPending(int li, std::vector<Callback>& out) {
    Layer& layer = m_layers[static_cast<std::size_t>(li)];
    const PendingRequest r = layer.pending;
    layer.pending = PendingRequest{};
    if (r.kind == RequestKind::None) return;
    if (r.kind == RequestKind::Play) {
        // Already the current state: it keeps its time, and a fade away from it is called off,
        // with an Exit for the state that was coming in.
        if (r.keepTime && layer.current.state == r.state) {
            if (layer.inTransition) {
                Exit(li, layer.next, out);
                layer.next = Instance{};
                layer.inTransition = false;
            }
            return;
        }
        // The state being faded in was asked for: the fade ends at once and that state goes on
        // from where it is.
        if (r.keepTime && layer.inTransition && layer.next.state == r.state) {
            Exit(li, layer.current, out);
            layer.current = layer.next;
            layer.next = Instance{};
            layer.inTransition = false;
            return;
        }
        // An explicit time restarts even the current state, with Exit and Enter queued for it.
        Switch(li, r.state, r.keepTime ? 0.0f : r.time, out);
        return;
    }
    // The state the layer is heading for. Fading to it without a start time would change nothing,
    // so the request ends here.
    const int destination = layer.inTransition ? layer.next.state : layer.current.state;
    if (r.keepTime && destination == r.state) return;
    const float offset = r.keepTime ? 0.0f : r.time;
    // During a fade from A to B, a request for C exits A, makes B current at full weight and then
    // fades from B to C.
    if (layer.inTransition) {  // take over from the state being faded into
        Exit(li, layer.current, out);
        layer.current = layer.next;
        layer.next = Instance{};
        layer.inTransition = false;
    }
    // StartTransition needs a duration above 0, because the clip weights divide by it.
    if (r.durationSeconds <= 0.0f)
        Switch(li, r.state, offset, out);
    else
        StartTransition(li, r.state, offset, r.durationSeconds, out);
}

// Hard cut. The current state and any incoming one exit before the new one enters, so each Enter
// gets its Exit.
void Animator::Switch(int li, int state, float time, std::vector<Callback>& out) {
    Layer& layer = m_layers[static_cast<std::size_t>(li)];
    if (layer.current.state >= 0) Exit(li, layer.current, out);
    if (layer.inTransition) Exit(li, layer.next, out);
    layer.next = Instance{};
    layer.inTransition = false;
    layer.transitionElapsed = layer.transitionDuration = 0.0f;
    layer.current = Instance{};
    layer.current.state = state;
    layer.current.time = layer.current.prevTime = time;
    Enter(li, layer.current, out);
}

// Starts a fade while current plays on; Advance queues its Exit when the fade ends. An earlier
// fade must be over by now, as next is overwritten without an Exit.
void Animator::StartTransition(int li, int state, float offset, float durationSeconds, std::vector<Callback>& out) {
    Layer& layer = m_layers[static_cast<std::size_t>(li)];
    layer.next = Instance{};
    layer.next.state = state;
    layer.next.time = layer.next.prevTime = offset;
    layer.inTransition = true;
    layer.transitionElapsed = 0.0f;
    layer.transitionDuration = durationSeconds;
    Enter(li, layer.next, out);
}

// Moves one state and queues the events it passes. The time is neither wrapped nor clamped: whole
// numbers count loops, and a clip that does not loop runs on past 1.
void Animator::AdvanceInstance(int li, Instance& instance, float scaledDelta, std::vector<Callback>& out) {
    const AnimatorState& state = StateOf(li, instance.state);
    // Seconds become clip lengths: 0.5 s at state speed 2 in a 4 s state is a step of 0.25.
    const float step = scaledDelta * state.speed / state.effectiveLength();
    const float a = instance.time;
    const float b = a + step;
    // A fresh state includes an event exactly at its start time; afterwards that point belongs to
    // the step before.
    const bool closed = instance.fresh;
    // The span is stored because CheckTransitions tests exit times against this same step.
    instance.prevTime = a;
    instance.time = b;
    instance.lastClosed = closed;
    instance.fresh = false;
    const auto& events = state.motion.events;
    if (events.empty() || state.motion.length <= 0.0f) return;
    const bool loop = state.motion.isLooping;
    std::vector<std::pair<float, const AnimationEvent*>> hits;
    // Without looping, k can only be 0, so an event is met at its own time alone; with looping, it
    // is met once in each loop.
    for (const auto& e : events)
        ForEachPassed(a, b, closed, e.time, loop ? -kInf : 0.0f, loop ? kInf : 0.0f, kMaxPassesPerUpdate,
                      [&](float p) { hits.emplace_back(p, &e); });
    // Merges the hits of different events into passing order; ties keep the clip's order. Events
    // at 0.2 and 0.8 in a looping step from 0.1 to 1.3 give 0.2, 0.8, 1.2.
    if (b >= a)
        std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    else
        std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& hit : hits) {
        Callback c;
        c.kind = Callback::Kind::Event;
        c.layer = li;
        c.state = &state;
        c.event = hit.second;
        out.push_back(c);
    }
}

// Takes the first transition in list order that holds, at most one per layer and step.
void Animator::CheckTransitions(int li, std::vector<Callback>& out) {
    const Instance& current = m_layers[static_cast<std::size_t>(li)].current;
    const AnimatorState& state = StateOf(li, current.state);
    for (const auto& t : state.transitions) {
        if (t.hasExitTime) {
            bool reached = false;
            // A looping state must pass the exit time in this very step: 0.75 is met at 0.75, 1.75
            // and so on, and a condition that comes true in between waits for the next pass. A
            // state that does not loop only has to be at or beyond it, so a late condition still
            // counts.
            if (state.motion.isLooping)
                ForEachPassed(current.prevTime, current.time, current.lastClosed, t.exitTime, 0.0f, kInf, 1,
                              [&](float) { reached = true; });
            else
                reached = current.time >= t.exitTime;
            if (!reached) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only by the transition that is taken; one that fails its test
        // leaves them set.
        for (const auto& c : t.conditions) {
            const std::size_t p = ParameterIndex(c.parameter);
            if (m_controller->parameters[p].type == AnimatorControllerParameterType::Trigger) m_parameters[p].b = false;
        }
        const auto& states = m_controller->layers[static_cast<std::size_t>(li)].states;
        // The search has no end test, so the destination must be a state of this same layer.
        int destination = 0;
        while (states[static_cast<std::size_t>(destination)].nameHash != t.destinationStateHash) ++destination;
        // A duration that is not fixed is a share of the state being left: 0.25 of a 2 s state is
        // 0.5 s.
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * state.effectiveLength();
        if (seconds <= 0.0f)
            Switch(li, destination, t.offset, out);
        else
            StartTransition(li, destination, t.offset, seconds, out);
        // The list in the loop belongs to the state just left, so no further entry may be tested.
        return;
    }
}

// Searches by hash, so it works for the names that conditions carry.
std::size_t Animator::ParameterIndex(const std::string& name) const {
    const std::int32_t hash = StringToHash(name);
    std::size_t p = 0;
    while (m_parameterHashes[p] != hash) ++p;  // the controller was validated: the parameter exists
    return p;
}

// All conditions must hold. A transition without conditions passes, which is how one with just an
// exit time works.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    using M = AnimatorConditionMode;
    for (const auto& c : transition.conditions) {
        const std::size_t p = ParameterIndex(c.parameter);
        const ParameterValue& v = m_parameters[p];
        const bool isFloat = m_controller->parameters[p].type == AnimatorControllerParameterType::Float;
        // Greater and Less serve both number types; integers beyond 2^24 may be rounded by the
        // cast.
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case M::If: holds = v.b; break;
            case M::IfNot: holds = !v.b; break;
            case M::Greater: holds = number > c.threshold; break;
            case M::Less: holds = number < c.threshold; break;
            case M::Equals: holds = static_cast<float>(v.i) == c.threshold; break;
            case M::NotEqual: holds = static_cast<float>(v.i) != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Queues a call only if the state has behaviours. info records the instance's time as it is at
// this moment.
void Animator::Enter(int li, const Instance& instance, std::vector<Callback>& out) {
    const AnimatorState& state = StateOf(li, instance.state);
    if (state.behaviours.empty()) return;
    Callback c;
    c.kind = Callback::Kind::Enter;
    c.layer = li;
    c.state = &state;
    c.info = InfoOf(li, instance);
    out.push_back(c);
}

// Must be called before the instance is overwritten, since info is read from it.
void Animator::Exit(int li, const Instance& instance, std::vector<Callback>& out) {
    const AnimatorState& state = StateOf(li, instance.state);
    if (state.behaviours.empty()) return;
    Callback c;
    c.kind = Callback::Kind::Exit;
    c.layer = li;
    c.state = &state;
    c.info = InfoOf(li, instance);
    out.push_back(c);
}

// Runs the queued calls in order. This is where game code gets control, and it may change the
// layers or the controller.
void Animator::Dispatch(std::vector<Callback>& callbacks) {
    const std::uint64_t generation = m_generation;
    for (const Callback& c : callbacks) {
        // A changed generation means a callback has reset the animator. The remaining calls
        // describe states it has left, so they are dropped, not postponed.
        if (m_generation != generation) return;
        switch (c.kind) {
            case Callback::Kind::Enter:
            case Callback::Kind::Exit:
                for (const auto& behaviour : c.state->behaviours) {
                    // Tested between behaviours as well, as the one before may have caused the
                    // reset.
                    if (m_generation != generation) return;
                    if (c.kind == Callback::Kind::Enter)
                        behaviour->OnStateEnter(*this, c.info, c.layer);
                    else
                        behaviour->OnStateExit(*this, c.info, c.layer);
                }
                break;
            case Callback::Kind::Event: {
                // Looked up anew for each event, so a receiver added by an earlier callback is
                // found.
                const auto receivers = GetComponents<AnimationEventReceiver>();
                if (receivers.empty()) {
                    Console::LogWarning(Who() + ": animation event \"" + c.event->functionName + "\" of state " +
                                        StateText(c.state->name, c.state->nameHash) + " has no receiver");
                    break;
                }
                for (auto* receiver : receivers) {
                    if (m_generation != generation) return;
                    receiver->OnAnimationEvent(*c.event);
                }
                break;
            }
            case Callback::Kind::IK:
                for (auto* receiver : GetComponents<AnimatorIKReceiver>()) {
                    if (m_generation != generation) return;
                    // A receiver that is not a Behaviour, or is inactive or disabled, gets no IK
                    // call. Animation events above are handed out without this test.
                    const auto* behaviour = dynamic_cast<const Behaviour*>(receiver);
                    if (behaviour && behaviour->isActiveAndEnabled()) receiver->OnAnimatorIK(c.layer);
                }
                break;
        }
    }
}

// ---- state queries ---------------------------------------------------------------------------

const AnimatorState& Animator::StateOf(int li, int state) const {
    // No range check, so callers must sort out a negative state first.
    return m_controller->layers[static_cast<std::size_t>(li)].states[static_cast<std::size_t>(state)];
}

// A negative state yields a blank info. normalizedTime includes the loops, 2.3 being the third,
// and speed is the state's own without the animator's.
AnimatorStateInfo Animator::InfoOf(int li, const Instance& instance) const {
    AnimatorStateInfo info;
    if (instance.state < 0) return info;
    const AnimatorState& state = StateOf(li, instance.state);
    info.fullPathHash = m_fullPathHashes[static_cast<std::size_t>(li)][static_cast<std::size_t>(instance.state)];
    info.shortNameHash = state.nameHash;
    info.normalizedTime = instance.time;
    info.length = state.effectiveLength();
    info.speed = state.speed;
    info.loop = state.motion.isLooping;
    return info;
}

// Guards the layer queries, which return a blank value after the warning. Without a controller
// there are no layers, so any index is refused.
bool Animator::CheckLayer(int layerIndex) const {
    if (layerIndex >= 0 && layerIndex < static_cast<int>(m_layers.size())) return true;
    Console::LogWarning(Who() + ": invalid layer index " + std::to_string(layerIndex));
    return false;
}

// During a fade this is still the state being left; the incoming one is reported by
// GetNextAnimatorStateInfo.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    return InfoOf(layerIndex, m_layers[static_cast<std::size_t>(layerIndex)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const Layer& layer = m_layers[static_cast<std::size_t>(layerIndex)];
    return layer.inTransition ? InfoOf(layerIndex, layer.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return false;
    return m_layers[static_cast<std::size_t>(layerIndex)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const Layer& layer = m_layers[static_cast<std::size_t>(layerIndex)];
    if (layer.current.state < 0) return {};
    const AnimatorState& state = StateOf(layerIndex, layer.current.state);
    if (state.motion.length <= 0.0f) return {};
    float weight = 1.0f;
    // In a fade the weights of both clips add up to 1: after 0.1 s of 0.4 s, the current one has
    // 0.75 and the next 0.25.
    if (layer.inTransition) weight = 1.0f - std::min(1.0f, layer.transitionElapsed / layer.transitionDuration);
    return {AnimatorClipInfo{state.motion, weight}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const Layer& layer = m_layers[static_cast<std::size_t>(layerIndex)];
    if (!layer.inTransition) return {};
    const AnimatorState& state = StateOf(layerIndex, layer.next.state);
    if (state.motion.length <= 0.0f) return {};
    return {AnimatorClipInfo{state.motion, std::min(1.0f, layer.transitionElapsed / layer.transitionDuration)}};
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::FindParameter(std::int32_t id, std::string_view name, AnimatorControllerParameterType type,
                            bool forWrite) const {
    const std::string label = name.empty() ? std::to_string(id) : "\"" + std::string(name) + "\"";
    if (!m_controller) {
        Console::LogWarning(Who() + ": parameter " + label + " without a controller");
        return -1;
    }
    // Only writes are refused here; reading needs no more than a controller.
    if (forWrite && !isInitialized()) {
        Console::LogWarning(Who() + ": parameter " + label + " set while the object is inactive");
        return -1;
    }
    for (std::size_t i = 0; i < m_parameterHashes.size(); ++i) {
        if (m_parameterHashes[i] != id) continue;
        const auto actual = m_controller->parameters[i].type;
        // A trigger can be read as a Bool but not written as one, so GetBool tells whether it is
        // still waiting.
        const bool fits = actual == type || (!forWrite && type == AnimatorControllerParameterType::Bool &&
                                             actual == AnimatorControllerParameterType::Trigger);
        if (fits) return static_cast<int>(i);
        Console::LogWarning(Who() + ": parameter " + label + " is of type " + TypeName(actual) + ", not " +
                            TypeName(type));
        // The first parameter with this hash decides; the search does not go on for one of the
        // right type.
        return -1;
    }
    Console::LogWarning(Who() + ": parameter " + label + " does not exist");
    return -1;
}

namespace {
using PT = AnimatorControllerParameterType;
}

// A refused write only logs. An accepted value counts when Advance next tests transitions.
void Animator::SetBool(std::string_view name, bool value) {
    const int p = FindParameter(StringToHash(name), name, PT::Bool, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = value;
}
// With no name to pass, a warning shows the id.
void Animator::SetBool(std::int32_t id, bool value) {
    const int p = FindParameter(id, {}, PT::Bool, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = value;
}
// False can also mean that the parameter is missing or of another type; the log tells them apart.
bool Animator::GetBool(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), name, PT::Bool);
    return p >= 0 && m_parameters[static_cast<std::size_t>(p)].b;
}
bool Animator::GetBool(std::int32_t id) const {
    const int p = FindParameter(id, {}, PT::Bool);
    return p >= 0 && m_parameters[static_cast<std::size_t>(p)].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    const int p = FindParameter(StringToHash(name), name, PT::Int, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].i = value;
}
void Animator::SetInteger(std::int32_t id, int value) {
    const int p = FindParameter(id, {}, PT::Int, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].i = value;
}
// Falls back to 0 on a failed lookup, which looks the same as a stored 0.
int Animator::GetInteger(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), name, PT::Int);
    return p >= 0 ? m_parameters[static_cast<std::size_t>(p)].i : 0;
}
int Animator::GetInteger(std::int32_t id) const {
    const int p = FindParameter(id, {}, PT::Int);
    return p >= 0 ? m_parameters[static_cast<std::size_t>(p)].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    const int p = FindParameter(StringToHash(name), name, PT::Float, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].f = value;
}
void Animator::SetFloat(std::int32_t id, float value) {
    const int p = FindParameter(id, {}, PT::Float, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), name, PT::Float);
    return p >= 0 ? m_parameters[static_cast<std::size_t>(p)].f : 0.0f;
}
float Animator::GetFloat(std::int32_t id) const {
    const int p = FindParameter(id, {}, PT::Float);
    return p >= 0 ? m_parameters[static_cast<std::size_t>(p)].f : 0.0f;
}
// Stays set until a transition uses it, ResetTrigger clears it or the animator is reset, so
// setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    const int p = FindParameter(StringToHash(name), name, PT::Trigger, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = true;
}
void Animator::SetTrigger(std::int32_t id) {
    const int p = FindParameter(id, {}, PT::Trigger, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = true;
}
// Withdraws a trigger that no transition has used yet.
void Animator::ResetTrigger(std::string_view name) {
    const int p = FindParameter(StringToHash(name), name, PT::Trigger, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = false;
}
void Animator::ResetTrigger(std::int32_t id) {
    const int p = FindParameter(id, {}, PT::Trigger, true);
    if (p >= 0) m_parameters[static_cast<std::size_t>(p)].b = false;
}

// ---- IK goals --------------------------------------------------------------------------------

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // Stored as given, without clamping, until set again or reset.
    m_lookAtWeight = AnimatorLookAtWeight{weight, bodyWeight, headWeight, eyesWeight, clampWeight};
}
// Goal values carry over from step to step until ResetRuntime clears them.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { m_ikPosition[GoalIndex(goal)] = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { m_ikRotation[GoalIndex(goal)] = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float value) { m_ikPositionWeight[GoalIndex(goal)] = value; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float value) { m_ikRotationWeight[GoalIndex(goal)] = value; }
// Returns the value last set, or the reset value; nothing is computed from the pose.
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return m_ikPosition[GoalIndex(goal)]; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return m_ikRotation[GoalIndex(goal)]; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return m_ikPositionWeight[GoalIndex(goal)]; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return m_ikRotationWeight[GoalIndex(goal)]; }

}  // namespace engine
