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
// Templates (GameObject::CreateTemplate) never get these calls; their copies do.
//
// Every concrete behaviour derives from Cloneable<T> (or Cloneable<T, SomeBaseBehaviour>), which
// writes the virtual Clone() that Instantiate uses from T's copy constructor:
//
//     class Spinner : public engine::Cloneable<Spinner> {
//     public:
//         float m_fSpeed = 90.0f;
//         engine::Ref<engine::GameObject> m_Target;   // remapped into the copy by Instantiate
//         void Update() override { ... }
//     };
//     class QRB_9Zavedud : public engine::Cloneable<QRB_9Zavedud, BehaviourExt> { ... };

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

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
    int slot_ = -1;               // place in the scene's behaviour list
    int nextRoutineId_ = 0;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

// Writes Clone() from the copy constructor of Derived.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
public:
    using Base::Base;

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;

private:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

// The scene operations that behaviours call unqualified (Instantiate, Destroy, ...) are defined
// there; including it here means every behaviour header has them.
#include "engine/scene/Scene.h"
