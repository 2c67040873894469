#pragma once
// GameObject: a named node of the scene with a Transform and components.
//
//     GameObject* go = GameObject::Create("BMROOT");
//     auto* ball = go->AddComponent<BObject>();        // Awake / OnEnable at once when active
//     go->SetActive(false);                            // OnDisable, routines stop
//     GameObject* net = GameObject::Find("GameManager/NetworkManager");
//
// The scene owns every GameObject (Create never hands out ownership); Destroy / DestroyImmediate
// (engine/scene/Scene.h) remove them. A template (CreateTemplate) is an object tree kept outside the
// scene, for Instantiate to copy: it is never found, never updated and survives scene loads.
//
// activeInHierarchy: active itself and every ancestor active. Find (static) searches the scene's
// objects that are active in the hierarchy: a plain name anywhere (roots in order, depth first), a
// path "a/b/c" from a root ("/a/b" the same). Lookups of components skip components already marked
// destroyed; GetComponentInChildren / GetComponentsInChildren search the object itself first, then
// its descendants depth first, and skip inactive objects unless includeInactive.
// Layers are 0..31 (others throw std::out_of_range); the tag starts as "Untagged".

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the scene (or under parent, keeping local values zero).
    static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
    // A new template root: outside the scene, for Instantiate.
    static GameObject* CreateTemplate(const std::string& name);
    // The first active object of that name or path (see above), or nullptr.
    static GameObject* Find(const std::string& nameOrPath);

    const std::string& name() const { return name_; }
    void name(const std::string& value) { name_ = value; }
    const std::string& tag() const { return tag_; }
    void tag(const std::string& value) { tag_ = value; }
    bool CompareTag(const std::string& value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void layer(int value);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // True for a template or any object under one.
    bool isTemplate() const { return !inScene_; }

    Transform* transform() const { return transform_; }

    // Adds a component; T's constructor takes args. Throws MissingReferenceException on a destroyed
    // object, std::logic_error for a second Transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject has its Transform already");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        detail::TypeAnswers* answers = nullptr;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = detail::As<T>(c.get(), answers)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        detail::TypeAnswers* answers = nullptr;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = detail::As<T>(c.get(), answers)) out.push_back(t);
        return out;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children_)
            if (T* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // Every component, Transform first (for tools and tests).
    std::vector<Component*> components() const;

private:
    friend struct detail::World;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        detail::TypeAnswers* answers = nullptr;
        CollectInChildren(out, includeInactive, answers);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, detail::TypeAnswers*& answers) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = detail::As<T>(c.get(), answers)) out.push_back(t);
        for (Transform* child : transform_->children_)
            child->gameObject()->CollectInChildren(out, includeInactive, answers);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool inScene_ = true;
    bool persistent_ = false;  // kept by DontDestroyOnLoad (meaningful on roots)
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
