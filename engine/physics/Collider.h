#pragma once
// Colliders of the static collision world: boxes and triangle meshes, placed as components on scene
// objects. A collider takes part in ray casts while it is enabled, its object is in the scene (not a
// template) and active in the hierarchy; the object's layer (0..31) is what a layer mask selects.
//
//     GameObject* wall = GameObject::Create("Fence");
//     wall->layer(10);
//     auto* box = wall->AddComponent<BoxCollider>();
//     box->center({0, 1.5f, 0});
//     box->size({20, 3, 0.3f});
//
// Geometry is given in the object's local space and follows its transform (position, rotation and
// scale of the whole parent chain). The world-space form is cached per collider and rebuilt when the
// transform changes, so moving a collider is allowed but a static world is the cheap case.
//
// Hit rules (see Physics::Raycast): a box is met only from outside (a ray that starts inside it does
// not see it); a mesh triangle is met only on its front face. The front face of the triangle (a, b, c)
// is the side its normal Cross(b - a, c - a) points to: seen from the front, a, b, c run clockwise.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics;
class Collider;

namespace detail {
// Every collider that exists, in creation order (the tie-break order of ray casts).
const std::vector<Collider*>& ColliderRegistry();
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value) { enabled_ = value; }

protected:
    Collider();
    Collider(const Collider& other);

    // Ray against this collider in world space: direction of unit length, hits with 0 <= t <= maxDistance.
    // On a hit writes the distance, the unit surface normal and the triangle index (-1 for a box).
    virtual bool IntersectRay(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                              Vector3& normal, int& triangleIndex) = 0;

    // True when the cached world form matches the transform's current matrix; else stores it and
    // returns false so the caller rebuilds.
    bool SyncMatrix(Matrix4x4& localToWorld);

private:
    friend class Physics;

    bool enabled_ = true;
    bool hasMatrix_ = false;
    Matrix4x4 cachedMatrix_;
};

// An oriented box: centre and size in local space (the size's sign is ignored).
class BoxCollider final : public Cloneable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vector3 center() const { return center_; }
    void center(const Vector3& value) {
        center_ = value;
        dirty_ = true;
    }
    Vector3 size() const { return size_; }
    void size(const Vector3& value) {
        size_ = value;
        dirty_ = true;
    }

protected:
    bool IntersectRay(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                      Vector3& normal, int& triangleIndex) override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
    bool dirty_ = true;
    Matrix4x4 worldToLocal_;
    Matrix4x4 localToWorld_;
};

// A triangle mesh: vertices in local space and three vertex indices per triangle.
class MeshCollider final : public Cloneable<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    // Replaces the mesh. Throws std::invalid_argument when the index count is not a multiple of three
    // or an index lies outside the vertex list.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

protected:
    bool IntersectRay(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                      Vector3& normal, int& triangleIndex) override;

private:
    void Rebuild(const Matrix4x4& localToWorld);

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool dirty_ = true;
    std::vector<Vector3> worldVertices_;
    Vector3 boundsMin_;
    Vector3 boundsMax_;
};

}  // namespace engine
