#pragma once
// Behaviour: a component with an enabled flag that the frame loop calls.
//
// Call order, as the runtime does it:
// - Awake: once, when the behaviour first sits on an object that is active in the hierarchy (at
//   AddComponent, at Instantiate once the whole copy is built, or when the object is activated later),
//   whether or not the behaviour is enabled.
// - OnEnable: each time it becomes enabled and active in the hierarchy (right after Awake the first
//   time). OnDisable: each time that ends, and before OnDestroy when it was on.
// - Start: once, before its first FixedUpdate/Update/LateUpdate, at the start of the next frame at
//   the latest (only while enabled and active; a behaviour disabled before it started gets Start
//   when it is next enabled).
// - FixedUpdate / Update / LateUpdate: each fixed step / frame while enabled and active.
// - OnDestroy: when it is freed (end of the frame after Destroy; at once for DestroyImmediate), if
//   Awake ever ran.
// - OnGUI: each frame's immediate-mode GUI pass, after LateUpdate, while enabled and active (see
//   engine/gui/GUI.h). useGUILayout only records whether the behaviour wants the layout pass of it.
// - OnPostRender: on the behaviours of a camera's object, while enabled and active, each time that
//   camera has rendered (engine/render/Camera.h).
// Templates (GameObject::CreateTemplate) never get these calls; their copies do.
//
// Every concrete behaviour derives from Cloneable<T> (or Cloneable<T, SomeBaseBehaviour>), which
// writes the virtual CloneComponent() that Instantiate uses from T's copy constructor, and tells the frame
// loop which of FixedUpdate, Update, LateUpdate and OnGUI T (or a class between T and Behaviour)
// declares: the loop skips the others, whose versions here do nothing:
//
//     class Spinner : public engine::Cloneable<Spinner> {
//     public:
//         float m_fSpeed = 90.0f;
//         engine::Ref<engine::GameObject> m_Target;   // remapped into the copy by Instantiate
//         void Update() override { ... }
//     };
//     class QRB_9Zavedud : public engine::Cloneable<QRB_9Zavedud, BehaviourExt> { ... };

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

// The frame loop's per-frame calls, as the bits of Component::FrameCalls().
enum FrameCall : unsigned {
    kFixedUpdateCall = 1u << 0,
    kUpdateCall = 1u << 1,
    kLateUpdateCall = 1u << 2,
    kGUICall = 1u << 3,
};

// The scene's lists of behaviours (World.h): those waiting for Start, then one per frame call.
enum BehaviourListId : int { kStartList, kFixedUpdateList, kUpdateList, kLateUpdateList, kGUIList, kBehaviourLists };

// Names Behaviour's own Update out of an overload set: only a member of exactly this type fits.
template <void (Behaviour::*)()>
struct BehaviourUpdate {};

// The frame calls that T or one of its bases below Behaviour declares. Name lookup of &T::Update
// finds the nearest declaration: its type names Behaviour only when nothing in between declares
// Update. Anything else (a declaration, an overload set, an ambiguity, a member T keeps private)
// counts as declared, but for one overload set: T's Update overloads of other signatures beside
// Behaviour's own, brought in by a using-declaration (Animator's Update(float)), while the nearest
// Update of T's base Base is Behaviour's too; nothing then overrides the hook.
template <class T, class Base = Behaviour>
constexpr unsigned DeclaredFrameCalls() {
    unsigned calls = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>; }) calls |= kFixedUpdateCall;
    if constexpr (!requires { { &T::Update } -> std::same_as<void (Behaviour::*)()>; } &&
                  !(requires { typename BehaviourUpdate<&T::Update>; } &&
                    requires { { &Base::Update } -> std::same_as<void (Behaviour::*)()>; }))
        calls |= kUpdateCall;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>; }) calls |= kLateUpdateCall;
    if constexpr (!requires { { &T::OnGUI } -> std::same_as<void (Behaviour::*)()>; }) calls |= kGUICall;
    return calls;
}

}  // namespace detail

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait, then once a frame after Update. Throws
    // std::logic_error when the object is inactive or the behaviour is destroyed, as the runtime
    // refuses it.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();
    // Number of routines still running (for tests and diagnostics).
    int runningCoroutineCount() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnPostRender() {}
    // Draws the behaviour's developer marks in the scene view (engine/render/Gizmos.h).
    virtual void OnDrawGizmos() {}

    bool useGUILayout() const { return useGUILayout_; }
    void useGUILayout(bool value) { useGUILayout_ = value; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);  // copies `enabled` and `useGUILayout`; the copy has not run anything

private:
    friend struct detail::World;

    bool enabled_ = true;
    bool useGUILayout_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeEnabled_ = false;  // OnEnable delivered without its OnDisable yet
    bool routineOwner_ = false;   // listed among the scene's behaviours with routines
    unsigned order_ = 0;          // creation order among the scene's behaviours (from 1; 0: not in the scene)
    // Place in each of the scene's lists (World.h), -1 when not in it.
    int slots_[detail::kBehaviourLists] = {-1, -1, -1, -1, -1};
    int nextRoutineId_ = 0;
    unsigned routineEdits_ = 0;  // counts changes of routines_, for the loop that steps them
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;  // in start order (rising ids)
};

// Writes CloneComponent() from the copy constructor of Derived.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
public:
    using Base::Base;

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;

private:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A class derived from Derived without a Cloneable of its own may declare more: it gets every call.
    unsigned FrameCalls() const override {
        return typeid(*this) == typeid(Derived) ? detail::DeclaredFrameCalls<Derived, Base>() : ~0u;
    }
};

}  // namespace engine

// The scene operations that behaviours call unqualified (Instantiate, Destroy, ...) are defined
// there; including it here means every behaviour header has them.
#include "engine/scene/Scene.h"
