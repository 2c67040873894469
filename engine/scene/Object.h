#pragma once
// Object: the base of everything that lives in the scene (GameObject and every Component), and
// Ref<T>, the handle to such an object that reads as empty once the object is destroyed.
//
// Ownership: the scene owns every GameObject, and a GameObject owns its components. Game code keeps
// raw pointers only for borrowed use within a frame; whatever it keeps across frames is a Ref:
//
//     engine::Ref<engine::GameObject> m_touch_eff;     // a field of a behaviour
//     if (m_touch_eff) m_touch_eff->SetActive(false);  // empty after Destroy(m_touch_eff)
//     engine::GameObject* raw = m_touch_eff;           // converts to a raw pointer (nullptr once empty)
//
// A Ref is empty from the moment Destroy marks its object, although the memory lives until the end
// of the frame. `->` on an empty Ref throws MissingReferenceException; `get()` returns nullptr.
//
// Instantiate remaps Refs: when a template tree is copied, every Ref field of a copied component
// that points into the copied tree is pointed at the matching copy (Refs to objects outside the tree
// keep their target). Raw pointer fields are copied as they stand, so fields that name scene
// objects are Refs.
//
// Scene operations on objects (Instantiate, Destroy, DestroyImmediate, DontDestroyOnLoad) are static
// members of Object, so a behaviour calls them unqualified, and free functions in engine/scene/Scene.h.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// Thrown when an empty Ref is dereferenced.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref;

namespace detail {
struct Life {
    bool alive = true;   // false from the moment Destroy marks the object
    bool freed = false;  // the memory is gone
};
class RefBase;
struct CloneContext;
struct World;
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object: its own id and life
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return id_; }
    // False once Destroy has marked the object (or DestroyImmediate has run).
    bool alive() const { return alive_; }

    // Scene operations (defined in Scene.cpp / Scene.h).
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);
    template <class T>
    static T* Instantiate(const T* original);
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false);
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const Ref<T>& original) { return Instantiate(static_cast<const T*>(original.get())); }
    template <class T>
    static T* Instantiate(const Ref<T>& original, Transform* parent, bool worldPositionStays = false) {
        return Instantiate(static_cast<const T*>(original.get()), parent, worldPositionStays);
    }

protected:
    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    friend class detail::RefBase;
    friend struct detail::CloneContext;
    friend struct detail::World;
    void MarkDead() {
        life_->alive = false;
        alive_ = false;
    }

    std::shared_ptr<detail::Life> life_;
    int id_;
    // The object's own copy of life_->alive, read beside its other fields: the frame loop asks every
    // behaviour each phase, and the shared life is a separate allocation.
    bool alive_ = true;
};

namespace detail {

class RefBase {
protected:
    RefBase() = default;
    explicit RefBase(Object* obj);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    Object* object() const { return (obj_ != nullptr && life_ && life_->alive) ? obj_ : nullptr; }
    [[noreturn]] static void ThrowMissing();

private:
    friend struct CloneContext;
    std::shared_ptr<Life> life_;
    Object* obj_ = nullptr;
};

}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                            // NOLINT: implicit, like a null reference
    Ref(T* obj) : RefBase(ToObject(obj)) {}           // NOLINT: implicit from a raw pointer
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(ToObject(static_cast<T*>(other.get()))) {}  // NOLINT

    T* get() const { return static_cast<T*>(object()); }
    // Converts to the raw pointer (nullptr once empty): `if (ref)`, `ref == nullptr`, passing it on.
    operator T*() const { return get(); }  // NOLINT
    T* operator->() const {
        T* p = get();
        if (!p) ThrowMissing();
        return p;
    }
    T& operator*() const { return *operator->(); }

private:
    static Object* ToObject(T* p) { return p; }
};

}  // namespace engine
