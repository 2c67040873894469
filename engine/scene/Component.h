#pragma once
// Component: a part of a GameObject (Transform, every Behaviour). The GameObject owns its components;
// a component knows its object. Instantiate copies components through the virtual Clone(), which
// every concrete component type gets from Cloneable<T, Base> (engine/scene/Behaviour.h).

#include <memory>
#include <string>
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

    // A new component of the same type with the same fields (see Cloneable).
    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
