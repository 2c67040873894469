/*
 * Holds the table of learnt type answers, the component calls that forward to the owning object,
 * and the enabled flag and coroutines of a behaviour. A routine's state is shared between the
 * behaviour's list and whoever is stepping it, so stopping one means setting its stopped flag as
 * well as dropping it from the list. Each change of that list also raises routineEdits_, which the
 * stepping loop relies on to notice it.
 */
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/scene/World.h"

namespace engine {

// ---- Component ----

namespace detail {

TypeAnswers& TypeAnswers::Current() { return EngineContext::Current().Get<TypeAnswers>(); }

void TypeAnswers::Learn(const std::type_info* type, const std::type_info* target, bool is) {
    if (Find(type, target) != kUnknown) return;
    // Find stops only at an empty entry, so the table must never fill. With 64 entries the 33rd
    // answer makes 2 * 33 = 66 > 64 and doubles it to 128.
    if (2 * (m_Count + 1) > m_Entries.size()) {
        std::vector<Entry> old(m_Entries.size() * 2);
        old.swap(m_Entries);
        // The nested Learn calls count the entries again; at twice the size they cannot trigger
        // another growth.
        m_Count = 0;
        for (const Entry& e : old)
            if (e.type) Learn(e.type, e.target, e.is);
    }
    std::size_t i = Home(type, target);
    while (m_Entries[i].type) i = (i + 1) & (m_Entries.size() - 1);
    m_Entries[i] = Entry{type, target, is};
    ++m_Count;
}

}  // namespace detail

Component::Component(const Component& other) : Object(other) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

namespace {
// The name and tag getters return references, so a component without an object needs a string that
// outlives the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : EmptyText(); }

void Component::name(const std::string& value) {
    if (gameObject_) gameObject_->name(value);
}

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : EmptyText(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

// ---- Behaviour ----

Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled_(other.enabled_), useGUILayout_(other.useGUILayout_) {}

Behaviour::~Behaviour() {
    StopAllCoroutines();
    detail::World::Unregister(this);
}

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::World::Refresh(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!alive()) throw std::logic_error("StartCoroutine: the behaviour is destroyed");
    if (!gameObject() || gameObject()->isTemplate() || !gameObject()->activeInHierarchy())
        throw std::logic_error("StartCoroutine: the object \"" + name() + "\" is inactive");
    if (!routine.valid()) throw std::invalid_argument("StartCoroutine: no routine given");

    auto state = std::make_shared<detail::RoutineState>();
    state->root = routine.release();
    state->id = ++nextRoutineId_;
    // Listed before its first step, so a StopAllCoroutines called from inside the routine finds
    // it.
    routines_.push_back(state);
    ++routineEdits_;
    detail::World::ListRoutineOwner(this);

    // The first step runs the routine's own code, which may free this behaviour. The life record
    // outlives it and tells whether the members may still be touched.
    std::shared_ptr<detail::Life> self = life();
    std::exception_ptr error;
    const bool finished = detail::World::Advance(*state, true, error);
    if (finished) {
        state->stopped = true;
        if (!self->freed) {
            std::erase(routines_, state);
            ++routineEdits_;
        }
    }
    // Handed on last, so the lists are already settled if this throws.
    if (error) detail::World::HandOn(detail::World::Get(), error);
    return finished ? Coroutine() : Coroutine(state->id);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (!routine) return;
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](const auto& s) { return s->id == routine.id(); });
    if (it == routines_.end()) return;
    (*it)->stopped = true;
    routines_.erase(it);  // the frame goes with the last holder (the loop holds a running one)
    ++routineEdits_;
}

void Behaviour::StopAllCoroutines() {
    if (routines_.empty()) return;
    for (auto& s : routines_) s->stopped = true;
    // Moved to a local so the list is empty and the edit counted before any routine frame is
    // destroyed; destructors in a frame may call back into this behaviour.
    auto dropped = std::move(routines_);
    routines_.clear();
    ++routineEdits_;
}

int Behaviour::runningCoroutineCount() const { return static_cast<int>(routines_.size()); }

}  // namespace engine
