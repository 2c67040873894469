#pragma once
// Scene: the one running scene of the process — its root objects, loading, copying and destroying.
//
//     GameObject* copy = Instantiate(templ);                 // deep copy, named "<name>(Clone)"
//     auto* b = Instantiate(templ->GetComponent<BObject>(), parentTransform);
//     Destroy(copy);                 // detached and marked now (Refs read empty), freed at frame end
//     Destroy(copy, 2.0f);           // the same, 2 scaled seconds from now
//     DestroyImmediate(copy);        // OnDisable / OnDestroy and freed now
//     DontDestroyOnLoad(root);       // survives LoadScene / Clear (roots only; a child is ignored)
//     Scene::LoadScene("Main");      // destroys every other object, then runs the scene's builder
//     auto op = Scene::LoadSceneAsync("Main");   // the same at the next frame's start (AsyncOperation.h)
//
// Instantiate copies the whole tree of the original (an object, or the object of a component):
// names, tags, layers, active flags, local transform values and every component (through its
// CloneComponent()), children in order; Ref fields into the copied tree are pointed at the copies. Then, when
// the copy is in the scene and active, Awake / OnEnable run for the whole copy. Placement:
//   Instantiate(o)                          at the original's world position and rotation, as a root
//   Instantiate(o, parent)                  under parent with the original's local values
//   Instantiate(o, parent, true)            under parent, keeping the original's world values
//   Instantiate(o, position, rotation[, p]) at that world position and rotation
// A template's copy is a scene object. Copying a destroyed object throws MissingReferenceException.
//
// Destroy(nullptr) and destroying twice do nothing; a Transform cannot be destroyed (its
// GameObject can): std::invalid_argument. Delays that are not positive mean now.
//
// Frame driving: PlayerLoop (engine/loop) calls the Run* functions and EndOfFrame; a behaviour
// callback's exception goes to the exception handler when one is set (else it propagates).
// Main thread only.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

using ExceptionHandler = std::function<void(std::exception_ptr)>;

class Scene {
public:
    static const std::string& name();
    // Roots in sibling order, those kept by DontDestroyOnLoad included.
    static std::vector<GameObject*> GetRootGameObjects();
    static int rootCount();
    // GameObjects still held (templates and objects waiting for the end of the frame included).
    static int objectCount();

    // Scenes are built by code: a builder registered under a name.
    static void RegisterScene(const std::string& name, std::function<void()> build);
    // Destroys (as Destroy: now marked, freed at the end of the frame) every root not kept by
    // DontDestroyOnLoad, then runs the builder. An unknown name throws std::invalid_argument.
    static void LoadScene(const std::string& name);
    // The same load, run by the frame loop at the start of the next frame (see AsyncOperation.h).
    // An unknown name throws std::invalid_argument at once.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Destroys every root not kept by DontDestroyOnLoad (as Destroy).
    static void Clear();
    // Frees everything at once without callbacks (kept roots, templates, pending ones), forgets the
    // builders and the exception handler: a fresh process, for tests and shutdown.
    static void Reset();

    static void SetExceptionHandler(ExceptionHandler handler);
    static bool hasExceptionHandler();

    // Frame phases, for the frame loop.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunRoutines();
    static void RunLateUpdate();
    // The pending asynchronous load, when one can go on (frame start).
    static void RunSceneLoads();
    // The immediate-mode GUI pass: OnGUI of every enabled behaviour of active objects.
    static void RunGUI();
    // Due delayed destroys, then OnDisable / OnDestroy and freeing of everything marked.
    static void EndOfFrame();
};

namespace detail {
enum class Placement { Original, Local, KeepWorld, Given };
Object* InstantiateObject(const Object* original, Transform* parent, Placement placement, const Vector3& position,
                          const Quaternion& rotation);
}  // namespace detail

template <class T>
T* Object::Instantiate(const T* original) {
    static_assert(std::is_base_of_v<Object, T>, "Instantiate copies scene objects");
    return static_cast<T*>(detail::InstantiateObject(original, nullptr, detail::Placement::Original,
                                                     Vector3::zero(), Quaternion::identity()));
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Object, T>, "Instantiate copies scene objects");
    return static_cast<T*>(detail::InstantiateObject(
        original, parent, worldPositionStays ? detail::Placement::KeepWorld : detail::Placement::Local,
        Vector3::zero(), Quaternion::identity()));
}

template <class T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    static_assert(std::is_base_of_v<Object, T>, "Instantiate copies scene objects");
    return static_cast<T*>(detail::InstantiateObject(original, parent, detail::Placement::Given, position, rotation));
}

// The same operations as free functions, for code outside behaviours.
template <class T>
T* Instantiate(const T* original) {
    return Object::Instantiate(original);
}
template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false) {
    return Object::Instantiate(original, parent, worldPositionStays);
}
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Object::Instantiate(original, position, rotation, parent);
}
template <class T>
T* Instantiate(const Ref<T>& original) {
    return Object::Instantiate(static_cast<const T*>(original.get()));
}
template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent, bool worldPositionStays = false) {
    return Object::Instantiate(static_cast<const T*>(original.get()), parent, worldPositionStays);
}
inline void Destroy(Object* obj, float delaySeconds = 0.0f) { Object::Destroy(obj, delaySeconds); }
inline void DestroyImmediate(Object* obj) { Object::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

}  // namespace engine
