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

struct World {
    std::map<int, std::unique_ptr<GameObject>> objects;  // owner of every GameObject, by id
    std::vector<GameObject*> roots;                     // scene roots in sibling order
    std::vector<Behaviour*> behaviours;                 // creation order; nullptr where freed
    bool holes = false;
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
    static void Call(Behaviour* b, void (Behaviour::*fn)());

    // Creation
    static GameObject* NewObject(const std::string& name, bool inScene, bool linkAsRoot);
    static void AttachComponent(GameObject* go, std::unique_ptr<Component> c, bool lifecycle);
    static void Unregister(Behaviour* b);

    // Hierarchy
    static void SetParent(Transform* child, Transform* parent, bool worldPositionStays);
    static void Unlink(Transform* t);
    static void Link(Transform* t, Transform* parent);
    static std::vector<Transform*>* Siblings(const Transform* t, std::vector<Transform*>& rootScratch);

    // Lifecycle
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
    static void RunPhase(void (Behaviour::*fn)());
    static void RunRoutines();
    static void EndOfFrame();
    static void ClearScene();

    static std::unique_ptr<Component> CloneOf(const Component* c) { return c->Clone(); }

    struct PhaseScope {
        PhaseScope() { ++Get().phaseDepth; }
        ~PhaseScope() { --Get().phaseDepth; }
        PhaseScope(const PhaseScope&) = delete;
        PhaseScope& operator=(const PhaseScope&) = delete;
    };
};

}  // namespace engine::detail
