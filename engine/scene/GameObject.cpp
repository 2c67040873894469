/*
 * Creates objects inside or outside the scene, finds active ones by name or path, and keeps their
 * layer and active flag. Creation and attachment go through detail::World, which also refreshes
 * the tree when an object's active flag changes. Searches start at the World's roots and go depth
 * first, so they do not reach templates, which are created without being listed there.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>
#include <string>

#include "engine/scene/World.h"

namespace engine {

namespace {

// Empty parts are kept: "a//b" gives "a", "", "b" and "a/" gives "a", "". Find relies on this to
// reject such paths.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Depth-first search of active objects along a path of names, trying every match of each name.
GameObject* FindActivePath(const std::vector<Transform*>& candidates, const std::vector<std::string>& parts,
                           std::size_t index) {
    for (Transform* t : candidates) {
        GameObject* go = t->gameObject();
        // An inactive object ends the branch, so whatever is found has only active ancestors.
        if (!go->activeSelf() || go->name() != parts[index]) continue;
        if (index + 1 == parts.size()) return go;
        std::vector<Transform*> children;
        for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
        // A failed branch falls through to the next candidate: with two roots "A" of which only
        // the second has a child "B", "A/B" is still found.
        if (GameObject* found = FindActivePath(children, parts, index + 1)) return found;
    }
    return nullptr;
}

GameObject* FindActiveName(Transform* t, const std::string& name) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return nullptr;
    if (go->name() == name) return go;
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindActiveName(t->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    if (parent && !parent->alive()) throw MissingReferenceException("GameObject::Create: the parent is destroyed");
    // A child of a template belongs to the template, so it stays out of the scene too.
    bool inScene = parent ? !parent->gameObject()->isTemplate() : true;
    GameObject* go = detail::World::NewObject(name, inScene, parent == nullptr);
    if (parent) detail::World::SetParent(go->transform_, parent, false);
    return go;
}

GameObject* GameObject::CreateTemplate(const std::string& name) {
    return detail::World::NewObject(name, false, false);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    std::vector<Transform*> roots;
    for (GameObject* r : detail::World::Get().roots) roots.push_back(r->transform_);
    if (nameOrPath.find('/') == std::string::npos) {
        for (Transform* r : roots)
            if (GameObject* found = FindActiveName(r, nameOrPath)) return found;
        return nullptr;
    }
    // The leading slash goes, but the path search stays: "/Shop" matches only a root of that name,
    // while "Shop" matches at any depth.
    std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
    std::vector<std::string> parts = SplitPath(path);
    for (const std::string& p : parts)
        if (p.empty()) return nullptr;
    return FindActivePath(roots, parts, 0);
}

void GameObject::layer(int value) {
    if (value < 0 || value > 31)
        throw std::out_of_range("GameObject::layer: a layer is 0..31, got " + std::to_string(value));
    layer_ = value;
}

// Computed on each call by walking from the object itself up to its root, so nothing cached can go
// stale when a parent changes.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Set before the refresh, which has to see the new state. On a template only the flag changes.
    activeSelf_ = value;
    if (alive() && inScene_) detail::World::RefreshTree(this);
}

// A snapshot of plain pointers: the object still owns the components, and the list does not follow
// later additions or removals.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    detail::World::AttachComponent(this, std::move(component), true);
}

}  // namespace engine
