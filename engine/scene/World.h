#pragma once
// Internal: the state behind the scene (objects, roots, behaviour order, pending destruction) and
// the operations that need the private parts of every scene class. Only engine/scene and
// engine/loop sources include this.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::detail {

// While Instantiate copies components, every Ref constructed or assigned registers here, so that
// Refs into the copied tree can be pointed at the copies afterwards.
struct CloneContext {
    std::map<const Object*, Object*> map;
    std::set<RefBase*> refs;

    static CloneContext*& Current();
    void Patch();
};

struct Pending {
    Object* obj;
    std::shared_ptr<Life> life;
};

struct Delayed {
    double due;
    Object* obj;
    std::shared_ptr<Life> life;
};

// Behaviours of the scene in creation order, nullptr where one left; the holes close at the end of
// the frame (never while a phase walks the list). A behaviour knows its place (Behaviour::slots_).
struct BehaviourList {
    std::vector<Behaviour*> items;
    bool holes = false;
};

struct World {
    std::map<int, std::unique_ptr<GameObject>> objects;  // owner of every GameObject, by id
    std::vector<GameObject*> roots;                     // scene roots in sibling order
    // Every scene behaviour that has not started, and for each frame call the scene behaviours whose
    // type declares it (templates' behaviours are in none: they never run).
    BehaviourList lists[kBehaviourLists];
    unsigned lastOrder = 0;  // creation order of the latest scene behaviour
    int startable = 0;       // behaviours of the start list that are enabled and active
    // The behaviours with running routines, in creation order once sorted (a behaviour listed during
    // a routine pass may go at the end); nullptr where one was freed. The routine pass drops those
    // whose routines ended.
    std::vector<Behaviour*> routineOwners;
    unsigned routineOwnersLast = 0;  // the latest creation order listed since the list was sorted
    bool routineOwnersUnsorted = false;
    int routinePasses = 0;  // routine passes running (one, unless a routine runs one itself)
    int phaseDepth = 0;
    std::vector<Pending> pendingComponents;
    std::vector<Pending> pendingObjects;
    std::vector<Delayed> delayed;
    std::string sceneName;
    std::map<std::string, std::function<void()>> builders;
    std::vector<std::shared_ptr<AsyncOperation>> sceneLoads;  // pending LoadSceneAsync requests
    ExceptionHandler handler;

    ~World();
    void Wipe();

    static World& Get();

    // Exceptions from game callbacks go to the handler; without one they propagate.
    template <class F>
    static void Guard(F&& f) {
        if (!Get().handler) {
            f();
            return;
        }
        try {
            f();
        } catch (...) {
            ExceptionHandler h = Get().handler;
            h(std::current_exception());
        }
    }
    static void Call(Behaviour* b, void (Behaviour::*fn)()) { Call(Get(), b, fn); }
    static void Call(World& w, Behaviour* b, void (Behaviour::*fn)());

    // Creation
    static GameObject* NewObject(const std::string& name, bool inScene, bool linkAsRoot);
    static void AttachComponent(GameObject* go, std::unique_ptr<Component> c, bool lifecycle);
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void AddTo(BehaviourListId id, Behaviour* b);
    static void RemoveFrom(BehaviourListId id, Behaviour* b);
    static void ListRoutineOwner(Behaviour* b);

    // Hierarchy
    static void SetParent(Transform* child, Transform* parent, bool worldPositionStays);
    static void Unlink(Transform* t);
    static void Link(Transform* t, Transform* parent);
    static std::vector<Transform*>* Siblings(const Transform* t, std::vector<Transform*>& rootScratch);

    // Lifecycle
    static void SetActiveEnabled(Behaviour* b, bool value);
    static void Refresh(Behaviour* b);
    static void RefreshTree(GameObject* root);
    static void CollectBehaviours(GameObject* root, std::vector<Pending>& out);
    static void CollectObjects(GameObject* root, std::vector<GameObject*>& out);  // pre-order

    // Destruction
    static void Destroy(Object* obj, float delay);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);
    static void MarkTree(GameObject* go);
    static void MarkComponent(Component* c);
    static void FinishComponent(Component* c);
    static void FinishTree(GameObject* go);
    static void ProcessPending();
    static void CompactBehaviours();

    // Phases
    static void RunStarts();
    static void RunPhase(BehaviourListId id, void (Behaviour::*fn)());
    static void RunRoutines();
    static void StepRoutines(World& w, Behaviour* b);
    // Runs the routine up to its next wait (from its start when `begin`): whether it ended; an
    // exception that left it ends it and is kept in `error`.
    static bool Advance(RoutineState& state, bool begin, std::exception_ptr& error);
    // An exception that left a routine, to the handler (or out, when there is none).
    static void HandOn(World& w, const std::exception_ptr& error);
    static void TidyRoutineOwners(World& w);
    static void EndOfFrame();
    static void ClearScene();

    static std::unique_ptr<Component> CloneOf(const Component* c) { return c->CloneComponent(); }

    // Counts a running pass (phaseDepth, routinePasses) for its life.
    struct PassScope {
        explicit PassScope(int& count) : count(count) { ++count; }
        ~PassScope() { --count; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        int& count;
    };
};

}  // namespace engine::detail
