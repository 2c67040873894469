/*
 * Stores each node's placement relative to its parent and works out world values on demand by
 * recursing up the parent chain. No world value is cached here, so a change to an ancestor shows
 * at the next read, and the cost of a read grows with depth. World setters go the other way: they
 * convert the value into the parent's space and store only the local result. Reparenting and
 * sibling lists go through detail::World, which also holds the scene's roots.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/World.h"

namespace engine {

namespace {

// A zero scale gives 0 instead of infinity or NaN, so inverse transforms stay finite on a
// flattened axis, though the original coordinate there cannot be recovered.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

// Depth-first with backtracking: if two children are named "A" and only the second holds "B",
// "A/B" still finds that one. Needs index < parts.size().
const Transform* FindPath(const Transform* t, const std::vector<std::string>& parts, std::size_t index) {
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        if (child->gameObject()->name() != parts[index]) continue;
        if (index + 1 == parts.size()) return child;
        if (const Transform* found = FindPath(child, parts, index + 1)) return found;
    }
    return nullptr;
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child.
const Transform* FindNamed(const Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (const Transform* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Takes no parent or child links from the original, so the copy does not point into the original's
// tree.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

std::unique_ptr<Component> Transform::CloneComponent() const {
    throw std::logic_error("Transform::CloneComponent: a Transform is copied with its GameObject");
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    detail::World::SetParent(this, p, worldPositionStays);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(childCount() - 1));
    return children_[static_cast<std::size_t>(index)];
}

// "A/B" splits into "A" and "B". A leading, trailing or doubled slash yields an empty part, and
// the result is null.
Transform* Transform::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (const std::string& p : parts)
        if (p.empty()) return nullptr;
    return const_cast<Transform*>(FindPath(this, parts, 0));
}

Transform* Transform::FindDescendant(const std::string& name) const {
    return const_cast<Transform*>(FindNamed(this, name));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    if (!other) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Also returns 0 when the transform is not in its list, so 0 alone does not prove it is first.
int Transform::GetSiblingIndex() const {
    std::vector<Transform*> scratch;
    std::vector<Transform*>* list = detail::World::Siblings(this, scratch);
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_ && gameObject()->isTemplate()) return;  // a template root has no siblings
    std::vector<Transform*> scratch;
    std::vector<Transform*>* list = detail::World::Siblings(this, scratch);
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the erase, so index is the final position: in [A, B, C], moving A to 1 leaves
    // [B, C] and then gives [B, A, C]. The upper bound is the end of the list, which is how
    // INT32_MAX means last.
    int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + clamped, this);
    if (list == &scratch) {
        // Roots of the scene are kept as GameObjects: write the new order back.
        auto& roots = detail::World::Get().roots;
        roots.clear();
        for (Transform* t : scratch) roots.push_back(t->gameObject());
    }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

// With an unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) is stored as (2, 0, 0).
void Transform::position(const Vector3& v) { localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::rotation(const Quaternion& q) {
    // Cancels the parent's rotation on the left, the side where the getter multiplies it in.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    position(p);
    rotation(q);
}

// Multiplies scales per axis and ignores rotation, so it is only approximate when a rotated child
// sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// The recursion undoes the outermost ancestor first, then each level removes translation, rotation
// and scale, the reverse of TransformPoint.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Leaves out translation: positions have no effect, but scale still changes the length.
Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A target at almost the same position gives no usable direction, so the current rotation is
    // kept.
    if (dir.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
