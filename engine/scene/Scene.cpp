/*
 * Runs the object world of the current engine context: creation, hierarchy, lifecycle callbacks,
 * frame phases, routines, destruction and cloning. A map by id owns the objects, while the roots
 * and behaviour lists only point at them. Destroy marks its target dead at once, and
 * ProcessPending later runs the last callbacks and frees the memory. Callbacks may change the
 * world under the caller, so code that goes on using a behaviour after one holds its shared Life
 * and tests it. Lists walked by a phase get null holes instead of erasures, which
 * CompactBehaviours closes when no phase is running.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

// ---- World: state ----

World& World::Get() { return EngineContext::Current().Get<World>(); }

World::~World() { Wipe(); }

// Frees everything without going through FinishTree, so the OnDisable and OnDestroy calls made
// there are skipped. Persistent objects, registered scene builders and the exception handler go as
// well.
void World::Wipe() {
    pendingComponents.clear();
    pendingObjects.clear();
    delayed.clear();
    // Free children before parents is not needed: no destructor walks the hierarchy.
    auto doomed = std::move(objects);
    // The map is empty before the first object is freed, so nothing reached from a destructor can
    // look up a dying object in it.
    objects.clear();
    doomed.clear();
    roots.clear();
    for (BehaviourList& list : lists) list = BehaviourList{};
    lastOrder = 0;
    startable = 0;
    routineOwners.clear();
    routineOwnersLast = 0;
    routineOwnersUnsorted = false;
    sceneName.clear();
    builders.clear();
    sceneLoads.clear();
    handler = nullptr;
}

// Runs one callback and hands what it throws to the handler. With no handler the exception reaches
// the caller and cuts short the phase or operation in progress.
void World::Call(World& w, Behaviour* b, void (Behaviour::*fn)()) {
    if (!w.handler) {
        (b->*fn)();
        return;
    }
    try {
        (b->*fn)();
    } catch (...) {
        // A copy, so the handler may replace or clear the installed one while it runs.
        ExceptionHandler h = w.handler;
        h(std::current_exception());
    }
}

// ---- Creation ----

GameObject* World::NewObject(const std::string& name, bool inScene, bool linkAsRoot) {
    // make_unique cannot reach the private constructor; World can, as a friend.
    std::unique_ptr<GameObject> go(new GameObject(name));
    go->inScene_ = inScene;
    std::unique_ptr<Transform> t(new Transform());
    t->gameObject_ = go.get();
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    World& w = Get();
    w.objects.emplace(raw->GetInstanceID(), std::move(go));
    // Clones pass linkAsRoot false because they are linked later, once their parent is known.
    // Listed here too, a cloned child would stay among the roots and a cloned root would appear
    // twice.
    if (inScene && linkAsRoot) w.roots.push_back(raw);
    return raw;
}

void World::AttachComponent(GameObject* go, std::unique_ptr<Component> c, bool lifecycle) {
    if (!go->alive()) throw MissingReferenceException("AddComponent: the object \"" + go->name() + "\" is destroyed");
    c->gameObject_ = go;
    Component* raw = c.get();
    go->components_.push_back(std::move(c));
    if (auto* b = As<Behaviour>(raw)) {
        if (go->inScene_) Register(b);
        // Comes after the component has its object and its place in the list, since Awake can run
        // in here and may look up components. Cloning passes lifecycle false and leaves this to
        // RefreshTree, when the whole copy is ready.
        if (lifecycle) Refresh(b);
    }
}

void World::AddTo(BehaviourListId id, Behaviour* b) {
    BehaviourList& list = Get().lists[id];
    // The slot remembers the index, so RemoveFrom needs no search.
    b->slots_[id] = static_cast<int>(list.items.size());
    list.items.push_back(b);
}

void World::RemoveFrom(BehaviourListId id, Behaviour* b) {
    BehaviourList& list = Get().lists[id];
    const int slot = b->slots_[id];
    // A slot of -1 means not listed. The entry is set to null rather than erased, so the slots of
    // the other behaviours and the index of a phase walking the list stay right.
    if (slot >= 0 && slot < static_cast<int>(list.items.size()) && list.items[static_cast<std::size_t>(slot)] == b) {
        list.items[static_cast<std::size_t>(slot)] = nullptr;
        list.holes = true;
    }
    b->slots_[id] = -1;
}

// A scene behaviour joins the start list and the lists of the frame calls its type declares, at
// their ends: creation order.
void World::Register(Behaviour* b) {
    World& w = Get();
    b->order_ = ++w.lastOrder;
    AddTo(kStartList, b);
    const unsigned calls = b->FrameCalls();
    if (calls & kFixedUpdateCall) AddTo(kFixedUpdateList, b);
    if (calls & kUpdateCall) AddTo(kUpdateList, b);
    if (calls & kLateUpdateCall) AddTo(kLateUpdateList, b);
    if (calls & kGUICall) AddTo(kGUIList, b);
}

void World::Unregister(Behaviour* b) {
    World& w = Get();
    // Has to come before the removal, which resets the slot that tells whether the behaviour was
    // still counted as startable.
    if (b->slots_[kStartList] >= 0 && b->activeEnabled_) --w.startable;
    for (int id = 0; id < kBehaviourLists; ++id) RemoveFrom(static_cast<BehaviourListId>(id), b);
    if (b->routineOwner_) {
        auto it = std::find(w.routineOwners.begin(), w.routineOwners.end(), b);
        // Set to null, not erased, because a routine pass may be walking this list by index;
        // TidyRoutineOwners drops the entry later.
        if (it != w.routineOwners.end()) *it = nullptr;
        b->routineOwner_ = false;
    }
}

// Lists a behaviour that has started a routine; a routine pass that runs now does not reach it
// (its routines wait at least until the next frame anyway).
void World::ListRoutineOwner(Behaviour* b) {
    if (b->routineOwner_) return;
    World& w = Get();
    // With orders 3 and 7 listed, adding 5 sets the flag, and the next tidy sorts them to 3, 5, 7.
    // Owners that arrive in rising order need no sort.
    if (b->order_ < w.routineOwnersLast) w.routineOwnersUnsorted = true;
    w.routineOwnersLast = std::max(w.routineOwnersLast, b->order_);
    w.routineOwners.push_back(b);
    b->routineOwner_ = true;
}

void World::CompactBehaviours() {
    World& w = Get();
    // Moving entries would make a running phase skip or repeat behaviours, so the holes wait for a
    // later call.
    if (w.phaseDepth > 0) return;
    for (int id = 0; id < kBehaviourLists; ++id) {
        BehaviourList& list = w.lists[id];
        if (!list.holes) continue;
        std::erase(list.items, nullptr);
        // Closing holes shifts the entries behind them: A, null, B becomes A, B, and the slot of B
        // goes from 2 to 1.
        for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->slots_[id] = static_cast<int>(i);
        list.holes = false;
    }
}

// ---- Hierarchy ----

std::vector<Transform*>* World::Siblings(const Transform* t, std::vector<Transform*>& rootScratch) {
    // Under a parent the result is the live child list. For a root it is only a snapshot in
    // rootScratch: changing it does not reorder the roots, and the next call with the same scratch
    // overwrites it. A template root is its own only sibling.
    if (t->parent_) return &t->parent_->children_;
    rootScratch.clear();
    if (!t->gameObject_->inScene_) {
        rootScratch.push_back(const_cast<Transform*>(t));
        return &rootScratch;
    }
    for (GameObject* r : Get().roots) rootScratch.push_back(r->transform_);
    return &rootScratch;
}

void World::Unlink(Transform* t) {
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    } else {
        // A template root is not in this list, so for it the erase finds nothing.
        std::erase(Get().roots, t->gameObject_);
    }
}

// Only appends, so t must not be in another list: SetParent calls Unlink first, and a fresh clone
// is in none. A template without a parent is entered nowhere.
void World::Link(Transform* t, Transform* parent) {
    t->parent_ = parent;
    if (parent)
        parent->children_.push_back(t);
    else if (t->gameObject_->inScene_)
        Get().roots.push_back(t->gameObject_);
}

void World::SetParent(Transform* child, Transform* parent, bool worldPositionStays) {
    if (!child->alive()) throw MissingReferenceException("SetParent: the object is destroyed");
    if (parent && !parent->alive()) throw MissingReferenceException("SetParent: the new parent is destroyed");
    if (parent == child->parent_) return;
    // Such a link would close a cycle: the subtree would be cut off from the roots, and the
    // recursive walks over children would not end.
    if (parent && parent->IsChildOf(child))
        throw std::invalid_argument("SetParent: \"" + parent->gameObject_->name_ + "\" is inside the subtree of \"" +
                                    child->gameObject_->name_ + "\"");
    GameObject* go = child->gameObject_;
    if (parent && parent->gameObject_->inScene_ != go->inScene_)
        throw std::invalid_argument("SetParent: a scene object and a template cannot be parent and child");

    // World values depend on the chain of parents, so they are read while the old one is still in
    // place.
    Vector3 pos = child->position();
    Quaternion rot = child->rotation();
    Vector3 scale = child->lossyScale();
    // The flag is kept on the root, and after Unlink the child would be its own root.
    bool persistent = child->root()->gameObject_->persistent_;

    Unlink(child);
    Link(child, parent);
    if (!parent) go->persistent_ = persistent;  // a new root stays in the scene part it was in

    if (worldPositionStays) {
        child->position(pos);
        child->rotation(rot);
        // The local scale is the world scale divided by the parent's, axis by axis: 6 under a
        // parent of 2 gives 3. An axis on which the parent has scale 0 gets 0 instead of a
        // division by zero.
        child->localScale_ = parent ? Vector3{parent->lossyScale().x == 0.0f ? 0.0f : scale.x / parent->lossyScale().x,
                                              parent->lossyScale().y == 0.0f ? 0.0f : scale.y / parent->lossyScale().y,
                                              parent->lossyScale().z == 0.0f ? 0.0f : scale.z / parent->lossyScale().z}
                                    : scale;
    }
    // The new ancestors may be active where the old ones were not, or the reverse, so this can
    // call Awake, OnEnable or OnDisable.
    if (go->inScene_) RefreshTree(go);
}

// ---- Lifecycle ----

// Keeps the count of startable behaviours: those of the start list that are enabled and active.
void World::SetActiveEnabled(Behaviour* b, bool value) {
    // Returning on an equal value keeps one behaviour from being counted twice in startable.
    if (b->activeEnabled_ == value) return;
    b->activeEnabled_ = value;
    if (b->slots_[kStartList] >= 0) Get().startable += value ? 1 : -1;
}

// Brings one behaviour in line with the present state of its object. Awake runs once, when the
// object is first active, even if the behaviour itself is disabled; OnEnable and OnDisable run
// only on a change. Behaviours of templates are left alone.
void World::Refresh(Behaviour* b) {
    if (!b->alive() || !b->gameObject_ || !b->gameObject_->inScene_) return;
    std::shared_ptr<Life> life = b->life();
    GameObject* go = b->gameObject_;
    bool active = go->activeInHierarchy();
    if (active && !b->awoken_) {
        // Like activeEnabled_ below, the flag is set before its callback, so a Refresh reached
        // from inside the callback does not repeat it.
        b->awoken_ = true;
        Call(b, &Behaviour::Awake);
        if (!life->alive) return;
        // Awake may have switched the object or an ancestor on or off.
        active = go->activeInHierarchy();
    }
    bool want = active && b->enabled_ && b->awoken_;
    if (want && !b->activeEnabled_) {
        SetActiveEnabled(b, true);
        Call(b, &Behaviour::OnEnable);
        if (!life->alive) return;
    } else if (!want && b->activeEnabled_) {
        SetActiveEnabled(b, false);
        Call(b, &Behaviour::OnDisable);
        if (!life->alive) return;
    }
    // Asked afresh because the callbacks above may have changed it. The test is on the object
    // alone, so a behaviour that is merely disabled keeps its routines.
    if (!go->activeInHierarchy()) b->StopAllCoroutines();
}

void World::CollectObjects(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_->children_) CollectObjects(child->gameObject_, out);
}

// The tree's objects in pre-order, each object's behaviours in component order.
void World::CollectBehaviours(GameObject* root, std::vector<Pending>& out) {
    // The life travels with the pointer, so callers can tell that an entry was freed by an earlier
    // callback without touching it.
    for (auto& c : root->components_)
        if (auto* b = As<Behaviour>(c.get())) out.push_back({b, b->life()});
    for (Transform* child : root->transform_->children_) CollectBehaviours(child->gameObject_, out);
}

void World::RefreshTree(GameObject* root) {
    // A snapshot, because the callbacks may add, move or destroy objects of this tree while it is
    // being walked.
    std::vector<Pending> list;
    CollectBehaviours(root, list);
    for (const Pending& p : list)
        if (p.life->alive) Refresh(static_cast<Behaviour*>(p.obj));
}

// ---- Destruction ----

void World::MarkComponent(Component* c) {
    // Marking calls neither OnDisable nor OnDestroy and frees nothing; that is left to
    // FinishComponent or FinishTree.
    c->MarkDead();
    if (auto* b = As<Behaviour>(c)) b->StopAllCoroutines();
}

void World::MarkTree(GameObject* go) {
    std::vector<GameObject*> objs;
    CollectObjects(go, objs);
    for (GameObject* o : objs) {
        o->MarkDead();
        for (auto& c : o->components_) MarkComponent(c.get());
    }
    // Only the top is detached. The links below it stay, because FinishTree walks them later to
    // find what it has to finish.
    Unlink(go->transform_);
}

void World::Destroy(Object* obj, float delay) {
    // Ignoring objects already marked keeps a second Destroy from queueing the same object again.
    if (!obj || !obj->alive()) return;
    if (dynamic_cast<Transform*>(obj))
        throw std::invalid_argument("Destroy: a Transform cannot be destroyed; destroy its GameObject");
    World& w = Get();
    // Only a positive, finite delay is deferred: at time 10, a delay of 1.5 is due at 11.5, and
    // the object stays alive until then. Zero, negative, infinite and NaN delays mark the object
    // now.
    if (delay > 0.0f && std::isfinite(delay)) {
        w.delayed.push_back({static_cast<double>(Time::time()) + delay, obj, obj->life()});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkTree(go);
        w.pendingObjects.push_back({go, go->life()});
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        MarkComponent(c);
        w.pendingComponents.push_back({c, c->life()});
    }
}

void World::DestroyImmediate(Object* obj) {
    // Tests freed, not alive: an object that Destroy has marked but not yet freed is finished now,
    // and ProcessPending then skips its queue entry.
    if (!obj || obj->life()->freed) return;
    if (dynamic_cast<Transform*>(obj))
        throw std::invalid_argument("DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject");
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->alive()) MarkTree(go);
        FinishTree(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->alive()) MarkComponent(c);
        FinishComponent(c);
    }
}

void World::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->alive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject_;
    if (!go || !go->inScene_ || go->transform_->parent_) return;  // roots of the scene only
    // ClearScene passes over roots that carry this flag, and with them their whole tree.
    go->persistent_ = true;
}

// Runs OnDisable if the behaviour was active and OnDestroy if it ever awoke, then takes the
// component out of its object and frees it. Either callback may free the component itself, so the
// life is tested before c is used again.
void World::FinishComponent(Component* c) {
    std::shared_ptr<Life> life = c->life();
    if (auto* b = As<Behaviour>(c)) {
        if (b->activeEnabled_) {
            SetActiveEnabled(b, false);
            Call(b, &Behaviour::OnDisable);
            if (life->freed) return;
        }
        if (b->awoken_) {
            b->awoken_ = false;  // OnDestroy once
            Call(b, &Behaviour::OnDestroy);
            if (life->freed) return;
        }
        b->StopAllCoroutines();
    }
    GameObject* go = c->gameObject_;
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [&](const auto& p) { return p.get() == c; });
    if (it != go->components_.end()) {
        // doomed outlives the erase, so the destructor runs when the vector no longer has an entry
        // for this component.
        std::unique_ptr<Component> doomed = std::move(*it);
        go->components_.erase(it);
    }
}

void World::FinishTree(GameObject* go) {
    std::shared_ptr<Life> goLife = go->life();
    // The callbacks of the whole tree run before this method frees any of it, so an OnDestroy can
    // still reach the other objects of the tree.
    std::vector<Pending> list;
    CollectBehaviours(go, list);
    for (const Pending& p : list) {
        if (p.life->freed) continue;
        auto* b = static_cast<Behaviour*>(p.obj);
        if (b->activeEnabled_) {
            SetActiveEnabled(b, false);
            Call(b, &Behaviour::OnDisable);
            if (p.life->freed) continue;
        }
        if (b->awoken_) {
            b->awoken_ = false;
            Call(b, &Behaviour::OnDestroy);
        }
    }
    if (goLife->freed) return;  // freed by a callback already
    // Collected only now, because the callbacks may have changed the tree.
    std::vector<GameObject*> objs;
    CollectObjects(go, objs);
    World& w = Get();
    std::vector<int> ids;
    // Ids rather than pointers: if freeing one object removes another, its id is simply not found.
    // Pre-order walked backwards frees descendants before their ancestors.
    for (GameObject* o : objs) ids.push_back(o->GetInstanceID());
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        auto found = w.objects.find(*id);
        if (found == w.objects.end()) continue;
        std::unique_ptr<GameObject> doomed = std::move(found->second);
        w.objects.erase(found);
    }
}

void World::ProcessPending() {
    World& w = Get();
    // OnDisable and OnDestroy may destroy further objects. Each round works on lists moved out of
    // the queues, so such additions go to the next round, and the loop ends when both queues stay
    // empty.
    while (!w.pendingComponents.empty() || !w.pendingObjects.empty()) {
        std::vector<Pending> comps = std::move(w.pendingComponents);
        w.pendingComponents.clear();
        for (const Pending& p : comps)
            if (!p.life->freed) FinishComponent(static_cast<Component*>(p.obj));
        std::vector<Pending> objs = std::move(w.pendingObjects);
        w.pendingObjects.clear();
        for (const Pending& p : objs)
            if (!p.life->freed) FinishTree(static_cast<GameObject*>(p.obj));
    }
}

// ---- Phases ----

// The list's behaviours that were there when the phase began, skipping those that have not started,
// are disabled or inactive, or were destroyed meanwhile.
void World::RunPhase(BehaviourListId id, void (Behaviour::*fn)()) {
    World& w = Get();
    PassScope phase(w.phaseDepth);
    const BehaviourList& list = w.lists[id];
    const std::size_t n = list.items.size();
    // Walked by index, since a callback may register behaviours and make the vector reallocate.
    // Those land at n or beyond and wait for the next run of the phase.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list.items[i];
        if (!b || !b->alive() || !b->started_ || !b->activeEnabled_) continue;
        Call(w, b, fn);
    }
}

// Sorts the behaviours with routines into creation order and drops those whose routines all ended
// (and the freed ones). Never while a routine pass walks the list.
void World::TidyRoutineOwners(World& w) {
    if (w.routinePasses > 0 || w.routineOwners.empty()) return;
    std::erase_if(w.routineOwners, [](Behaviour* b) {
        if (!b) return true;
        if (!b->routines_.empty()) return false;
        // With the flag cleared, ListRoutineOwner can list the behaviour again when it next starts
        // a routine.
        b->routineOwner_ = false;
        return true;
    });
    if (w.routineOwnersUnsorted) {
        std::sort(w.routineOwners.begin(), w.routineOwners.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; });
        w.routineOwnersUnsorted = false;
    }
    w.routineOwnersLast = w.routineOwners.empty() ? 0 : w.routineOwners.back()->order_;
}

void World::RunRoutines() {
    World& w = Get();
    TidyRoutineOwners(w);
    if (w.routineOwners.empty()) return;
    PassScope phase(w.phaseDepth);
    PassScope pass(w.routinePasses);
    const std::size_t n = w.routineOwners.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = w.routineOwners[i];
        if (!b || !b->alive() || b->routines_.empty()) continue;
        StepRoutines(w, b);
    }
}

// One step of each routine the behaviour ran when its turn came, in start order. A step may start
// or stop routines of this behaviour, or destroy it: the list is walked by the routines' rising ids
// and read afresh when it changed, and the routine that runs is held until its step is over.
void World::StepRoutines(World& w, Behaviour* b) {
    std::shared_ptr<Life> life = b->life();
    const int last = b->routines_.back()->id;  // routines started from now on wait for the next frame
    std::size_t at = 0;
    while (at < b->routines_.size()) {
        std::shared_ptr<RoutineState> state = b->routines_[at];
        if (state->id > last) break;
        const unsigned edits = b->routineEdits_;
        std::exception_ptr error;
        const bool finished = Advance(*state, false, error);
        // The freed test comes first, because b itself may be gone after the step.
        const bool untouched = !life->freed && b->routineEdits_ == edits;  // still at `at`
        if (finished) {
            state->stopped = true;
            if (!life->freed) {
                if (untouched)
                    b->routines_.erase(b->routines_.begin() + static_cast<std::ptrdiff_t>(at));
                else
                    std::erase(b->routines_, state);
                ++b->routineEdits_;
            }
        }
        // Done only after the finished routine has left the list, because HandOn can throw out of
        // this pass or run a handler that changes the list again.
        if (error) HandOn(w, error);
        if (!life->alive) break;
        // The count should have grown by one if the routine was erased above and by nothing
        // otherwise; any other value means the handler edited the list.
        if (untouched && b->routineEdits_ == edits + (finished ? 1u : 0u)) {
            if (!finished) ++at;  // a finished one left its place to the next
        } else {
            // Finds the place again by id. With 4, 5, 6 listed, if the step of 4 removes 5 and
            // adds 7, the first id above 4 is 6, so 6 runs next; 7 is above last and ends the
            // walk.
            const int done = state->id;
            at = static_cast<std::size_t>(
                std::partition_point(b->routines_.begin(), b->routines_.end(),
                                     [done](const auto& s) { return s->id <= done; }) -
                b->routines_.begin());
        }
    }
}

// Turns an exception into an ended routine plus an error, so the caller can tidy its list before
// passing the error on.
bool World::Advance(RoutineState& state, bool begin, std::exception_ptr& error) {
    try {
        return begin ? state.Begin() : state.Step();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

void World::HandOn(World& w, const std::exception_ptr& error) {
    if (!w.handler) std::rethrow_exception(error);
    ExceptionHandler h = w.handler;
    h(error);
}

void World::ClearScene() {
    // A copy, because Destroy unlinks each root from the original list as the loop goes. The trees
    // are only marked here; ProcessPending frees them.
    std::vector<GameObject*> list = Get().roots;
    for (GameObject* r : list)
        if (!r->persistent_) Destroy(r, 0.0f);
}

// The start list in creation order, behaviours added meanwhile included; nothing to do while none
// of them is enabled and active.
void World::RunStarts() {
    World& w = Get();
    if (w.startable == 0) return;
    PassScope phase(w.phaseDepth);
    BehaviourList& list = w.lists[kStartList];
    // The size is read on every turn, so a behaviour registered by a Start can be started in this
    // same pass. Disabled or inactive ones keep their place for a later run.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Behaviour* b = list.items[i];
        if (!b || !b->alive() || !b->activeEnabled_) continue;
        // The behaviour leaves the list and the count before Start runs, so Start is not called
        // again even if it throws.
        RemoveFrom(kStartList, b);
        --w.startable;
        b->started_ = true;
        Call(w, b, &Behaviour::Start);
    }
}

void World::EndOfFrame() {
    World& w = Get();
    if (!w.delayed.empty()) {
        double now = Time::time();
        std::vector<Delayed> due;
        std::vector<Delayed> later;
        for (auto& d : w.delayed) {
            if (!d.life->alive) continue;
            (d.due <= now ? due : later).push_back(d);
        }
        w.delayed = std::move(later);
        // Destroying one due object can mark another, as with a parent and child due together, so
        // the life is tested again.
        for (auto& d : due)
            if (d.life->alive) Destroy(d.obj, 0.0f);
    }
    ProcessPending();
    CompactBehaviours();
}

// ---- Instantiate ----

namespace {

// Copies objects and their Transforms, not yet the other components, and records each original
// with its copy. The map serves Patch, and pairs gives the order in which components are cloned.
GameObject* CloneStructure(const GameObject* src, bool inScene, std::map<const Object*, Object*>& map,
                           std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject* dst = World::NewObject(src->name(), inScene, false);
    dst->tag(src->tag());
    dst->layer(src->layer());
    if (!src->activeSelf()) dst->SetActive(false);  // not yet linked or live: no callbacks
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    dt->localPosition(st->localPosition());
    dt->localRotation(st->localRotation());
    dt->localScale(st->localScale());
    map[src] = dst;
    map[st] = dt;
    pairs.emplace_back(src, dst);
    for (int i = 0; i < st->childCount(); ++i) {
        const GameObject* child = st->GetChild(i)->gameObject();
        if (!child->alive()) continue;
        GameObject* copy = CloneStructure(child, inScene, map, pairs);
        World::Link(copy->transform(), dt);
    }
    return dst;
}

}  // namespace

}  // namespace detail

// Works in stages: objects first, then components while this context is current so that their Refs
// register, then Patch, placement and last the callbacks. Awake thus finds the copied tree
// complete, placed and with its references redirected. For a component, its whole object is
// cloned.
Object* detail::InstantiateObject(const Object* original, Transform* parent, Placement placement,
                                  const Vector3& position, const Quaternion& rotation) {
    if (!original || !original->alive())
        throw MissingReferenceException("Instantiate: the original is missing or destroyed");
    if (parent && !parent->alive()) throw MissingReferenceException("Instantiate: the parent is destroyed");
    const GameObject* srcRoot = dynamic_cast<const GameObject*>(original);
    if (!srcRoot) {
        auto* c = dynamic_cast<const Component*>(original);
        if (!c || !c->gameObject()) throw std::invalid_argument("Instantiate: not a scene object");
        srcRoot = c->gameObject();
    }
    // Under a template parent the copy joins the template, so it is not registered and gets no
    // callbacks.
    bool inScene = parent ? !parent->gameObject()->isTemplate() : true;

    CloneContext ctx;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* copy = CloneStructure(srcRoot, inScene, ctx.map, pairs);
    {
        CloneContext*& current = CloneContext::Current();
        // Kept so that a clone made during another one gives the outer context back when it ends.
        CloneContext* outer = current;
        current = &ctx;
        try {
            for (auto& [src, dst] : pairs) {
                std::vector<Component*> comps = src->components();
                for (Component* c : comps) {
                    if (c == src->transform() || !c->alive()) continue;
                    std::unique_ptr<Component> cloned = World::CloneOf(c);
                    ctx.map[c] = cloned.get();
                    World::AttachComponent(dst, std::move(cloned), false);
                }
            }
        } catch (...) {
            // Restored before the half-built copy is destroyed, so Refs dying with it no longer
            // look to ctx.
            current = outer;
            ctx.refs.clear();
            World::DestroyImmediate(copy);
            throw;
        }
        current = outer;
    }
    ctx.Patch();

    copy->name(srcRoot->name() + "(Clone)");
    Transform* t = copy->transform();
    Transform* st = srcRoot->transform();
    switch (placement) {
        case Placement::Original:
            // The copy becomes a root even if the original has a parent, so it takes over the
            // world position and rotation to appear in the same place.
            World::Link(t, nullptr);
            t->position(st->position());
            t->rotation(st->rotation());
            break;
        case Placement::Local:
            // CloneStructure has copied the local values, which now count relative to this parent.
            World::Link(t, parent);
            break;
        case Placement::KeepWorld:
            // Placed as a root with the original's world values first; SetParent then converts
            // them into values local to the parent.
            World::Link(t, nullptr);
            t->position(st->position());
            t->rotation(st->rotation());
            t->localScale(st->lossyScale());
            if (parent) World::SetParent(t, parent, true);
            break;
        case Placement::Given:
            World::Link(t, parent);
            t->position(position);
            t->rotation(rotation);
            break;
    }
    if (inScene) World::RefreshTree(copy);
    // The map leads from the original to its counterpart, so a caller who passed a component gets
    // the cloned component, not its object.
    auto found = ctx.map.find(original);
    return found == ctx.map.end() ? copy : found->second;
}

// ---- Scene ----

const std::string& Scene::name() { return detail::World::Get().sceneName; }

std::vector<GameObject*> Scene::GetRootGameObjects() { return detail::World::Get().roots; }

int Scene::rootCount() { return static_cast<int>(detail::World::Get().roots.size()); }

int Scene::objectCount() { return static_cast<int>(detail::World::Get().objects.size()); }

void Scene::RegisterScene(const std::string& name, std::function<void()> build) {
    if (!build) throw std::invalid_argument("Scene::RegisterScene: no builder for \"" + name + "\"");
    // Registering a name again replaces its builder.
    detail::World::Get().builders[name] = std::move(build);
}

void Scene::LoadScene(const std::string& name) {
    auto& w = detail::World::Get();
    auto it = w.builders.find(name);
    // Thrown before Clear, so an unknown name leaves the present scene untouched.
    if (it == w.builders.end()) throw std::invalid_argument("Scene::LoadScene: no scene named \"" + name + "\"");
    // A copy, because the builder may register scenes itself and replace the entry it is running
    // from.
    std::function<void()> build = it->second;
    Clear();
    w.sceneName = name;
    build();
}

void Scene::Clear() { detail::World::ClearScene(); }

// Unlike Clear, this spares no persistent roots and frees the objects at once.
void Scene::Reset() { detail::World::Get().Wipe(); }

void Scene::SetExceptionHandler(ExceptionHandler handler) { detail::World::Get().handler = std::move(handler); }

bool Scene::hasExceptionHandler() { return static_cast<bool>(detail::World::Get().handler); }

void Scene::RunStarts() { detail::World::RunStarts(); }
void Scene::RunFixedUpdate() { detail::World::RunPhase(detail::kFixedUpdateList, &Behaviour::FixedUpdate); }
void Scene::RunUpdate() { detail::World::RunPhase(detail::kUpdateList, &Behaviour::Update); }
void Scene::RunRoutines() { detail::World::RunRoutines(); }
void Scene::RunLateUpdate() { detail::World::RunPhase(detail::kLateUpdateList, &Behaviour::LateUpdate); }
void Scene::RunGUI() { detail::World::RunPhase(detail::kGUIList, &Behaviour::OnGUI); }

void Scene::EndOfFrame() { detail::World::EndOfFrame(); }

}  // namespace engine
