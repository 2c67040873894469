#pragma once
// Component: a part of a GameObject (Transform, every Behaviour). The GameObject owns its components;
// a component knows its object. Instantiate copies components through the virtual CloneComponent(), which
// every concrete component type gets from Cloneable<T, Base> (engine/scene/Behaviour.h).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The object's name and tag (a component has no name of its own).
    const std::string& name() const;
    void name(const std::string& value);
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // The same lookups as on the GameObject (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;
    Component(const Component& other);  // the copy belongs to no object yet

private:
    friend class GameObject;
    friend struct detail::World;

    // A new component of the same type with the same fields (see Cloneable). Named apart from the
    // Clone methods that game components declare for their own objects, which would hide it.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Which of the frame loop's per-frame calls the type declares (bits of detail::FrameCall in
    // Behaviour.h; see Cloneable): all unless known.
    virtual unsigned FrameCalls() const { return ~0u; }

    GameObject* gameObject_ = nullptr;
};

namespace detail {

// What lookups by type have learnt in this client: whether the components of one exact type are of
// a target type. What a type derives from never changes, so an answer, once had from a dynamic_cast,
// holds for good. The key is the pair of type_info addresses (a type with two type_infos gets two
// answers, both right).
class TypeAnswers {
public:
    enum Answer { kUnknown = -1, kIsNot = 0, kIs = 1 };

    // The current client's table.
    static TypeAnswers& Current();

    Answer Find(const std::type_info* type, const std::type_info* target) const {
        for (std::size_t i = Home(type, target);; i = (i + 1) & (m_Entries.size() - 1)) {
            const Entry& e = m_Entries[i];
            if (!e.type) return kUnknown;
            if (e.type == type && e.target == target) return e.is ? kIs : kIsNot;
        }
    }
    void Learn(const std::type_info* type, const std::type_info* target, bool is);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        const std::type_info* target = nullptr;
        bool is = false;
    };
    std::size_t Home(const std::type_info* type, const std::type_info* target) const {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull ^
                          reinterpret_cast<std::uintptr_t>(target) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 32;
        return static_cast<std::size_t>(h) & (m_Entries.size() - 1);
    }

    std::vector<Entry> m_Entries = std::vector<Entry>(64);  // a power of two, at most half full
    std::size_t m_Count = 0;
};

// The component as a T, or null. The exact type answers first; then what an earlier lookup learnt
// about the component's type (`answers`, fetched on first need); only a pair of types met for the
// first time costs a dynamic_cast.
template <class T>
T* As(Component* c, TypeAnswers*& answers) {
    const std::type_info* type = &typeid(*c);
    if constexpr (std::is_base_of_v<Component, T>)
        if (type == &typeid(T)) return static_cast<T*>(c);
    if (!answers) answers = &TypeAnswers::Current();
    switch (answers->Find(type, &typeid(T))) {
        case TypeAnswers::kIsNot:
            return nullptr;
        case TypeAnswers::kIs:
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<T*>(c);
            else
                return dynamic_cast<T*>(c);
        case TypeAnswers::kUnknown:
            break;
    }
    T* t = dynamic_cast<T*>(c);
    answers->Learn(type, &typeid(T), t != nullptr);
    return t;
}

template <class T>
T* As(Component* c) {
    TypeAnswers* answers = nullptr;
    return As<T>(c, answers);
}

}  // namespace detail

}  // namespace engine
