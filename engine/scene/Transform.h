#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Local values are relative to the parent; world values compose the chain of parents (scale, then
// rotation, then translation at each level). Children are ordered; the order is the sibling index.
// Roots of the scene are ordered the same way (SetAsFirstSibling on a root makes it the first
// top-level object).
//
//     t->SetParent(other, /*worldPositionStays=*/false);
//     t->localPosition({0, 1, 0});
//     Transform* hand = model->transform()->Find("Bip001 Pelvis/Spine/RHand");
//
// SetParent refuses (std::invalid_argument) a parent inside the object's own subtree, and a parent
// that is not of the same kind (scene object under a template or the other way round); a destroyed
// parent throws MissingReferenceException. GetChild outside 0..childCount-1 throws std::out_of_range.

#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    // Hierarchy
    Transform* parent() const { return parent_; }
    void parent(Transform* p) { SetParent(p, true); }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Path of child names relative to this transform ("a/b/c"); inactive children are found too.
    // Where several children share a name, the first match in depth-first order wins. nullptr when
    // nothing matches (also for an empty path or an empty name between slashes).
    Transform* Find(const std::string& path) const;
    // The first object below this transform (itself not tested) with the name, depth first: a child
    // is tested before its own children, children in sibling order; inactive ones are found too.
    // nullptr when none has it.
    Transform* FindDescendant(const std::string& name) const;
    bool IsChildOf(const Transform* other) const;  // true for itself and any ancestor
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to 0..count-1
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Local values
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(const Vector3& v) { localPosition_ = v; }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void localScale(const Vector3& v) { localScale_ = v; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(const Vector3& euler) { localRotation_ = Quaternion::Euler(euler); }

    // World values
    Vector3 position() const;
    void position(const Vector3& v);
    Quaternion rotation() const;
    void rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& euler) { rotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void forward(const Vector3& v) { rotation(Quaternion::LookRotation(v)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void right(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::right(), v)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void up(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::up(), v)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Points get scale, rotation and translation; directions rotation only; vectors scale and rotation.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Turns +z toward the point (nothing when the point is where the transform is).
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

private:
    friend class GameObject;
    friend struct detail::World;
    Transform() = default;
    Transform(const Transform& other);
    std::unique_ptr<Component> CloneComponent() const override;

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
