/*
 * Keeps a per-context list of live colliders and intersects rays with boxes and triangle meshes.
 * Constructors add a collider to the list and the destructor takes it out, so ray casts can walk
 * it without owning anything. Each intersection first compares the transform's matrix with the
 * cached one and refreshes its derived data if that or the shape changed. Boxes then take the ray
 * into local space, while meshes keep world-space vertices and test the ray there. Both use the
 * same slab test, the box for its exact hit and the mesh for early rejection.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The colliders of the current context's scene. Colliders still in the scene when the context
// goes are destroyed with the scene, after this list: they find it made again, empty.
struct ColliderList {
    // Non-owning pointers; each entry is valid only because the collider's destructor removes it.
    std::vector<Collider*> colliders;
};

std::vector<Collider*>& Registry() { return EngineContext::Current().Get<ColliderList>().colliders; }

// Exact comparison, so the smallest transform change triggers a rebuild. A NaN element compares
// unequal even to itself, so such a matrix is rebuilt on every cast.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Slab test of a ray against an axis-aligned box. tEnter is the entry distance (negative when the
// origin lies inside), enterAxis the axis of the entry face (-1 when no slab bounds the ray) and
// enterSign the sign of that face's outward normal.
bool SlabTest(const Vector3& o, const Vector3& d, const Vector3& mn, const Vector3& mx, float& tEnter, float& tExit,
              int& enterAxis, float& enterSign) {
    // The interval starts unbounded and each axis narrows it. For a box from -1 to 1 on z, a ray
    // from z = -5 along +z gives t1 = 4, t2 = 6 and sign -1; from z = 5 along -z the raw values
    // are 6 and 4, so they swap and the sign becomes +1.
    tEnter = -Mathf::Infinity;
    tExit = Mathf::Infinity;
    enterAxis = -1;
    enterSign = 0.0f;
    for (int a = 0; a < 3; ++a) {
        const float oa = Axis(o, a);
        const float da = Axis(d, a);
        const float lo = Axis(mn, a);
        const float hi = Axis(mx, a);
        // A ray parallel to this slab either misses the box outright or is not limited by this
        // axis. Handling it here also avoids 0 / 0 when the origin lies exactly on a face.
        if (da == 0.0f) {
            if (oa < lo || oa > hi) return false;
            continue;
        }
        float t1 = (lo - oa) / da;
        float t2 = (hi - oa) / da;
        float sign = -1.0f;  // entering through the min face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = a;
            enterSign = sign;
        }
        if (t2 < tExit) tExit = t2;
        // Written as a negation so that a NaN bound counts as a miss.
        if (!(tEnter <= tExit)) return false;
    }
    // A negative exit distance means the whole box lies behind the origin.
    return tExit >= 0.0f;
}

}  // namespace

namespace detail {
const std::vector<Collider*>& ColliderRegistry() { return Registry(); }
}  // namespace detail

Collider::Collider() { Registry().push_back(this); }

// The copy registers itself as a new collider and leaves hasMatrix_ false, so its first SyncMatrix
// reports a change and its world data is rebuilt for its own transform.
Collider::Collider(const Collider& other) : Component(other), enabled_(other.enabled_) { Registry().push_back(this); }

// Erase-remove keeps the remaining colliders in order, which the tie-break of ray casts relies on.
// If the list has been made afresh and is empty, nothing is erased.
Collider::~Collider() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Collider::SyncMatrix(Matrix4x4& localToWorld) {
    localToWorld = transform()->localToWorldMatrix();
    if (hasMatrix_ && SameMatrix(localToWorld, cachedMatrix_)) return true;
    cachedMatrix_ = localToWorld;
    hasMatrix_ = true;
    return false;
}

// ---------------------------------------------------------------- BoxCollider

bool BoxCollider::IntersectRay(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                               Vector3& normal, int& triangleIndex) {
    Matrix4x4 m;
    // SyncMatrix has to stand on the left of the ||: it fills m, which the rebuild reads even when
    // only dirty_ is set.
    if (!SyncMatrix(m) || dirty_) {
        localToWorld_ = m;
        worldToLocal_ = Matrix4x4::Inverse(m);
        dirty_ = false;
    }
    const Vector3 o = worldToLocal_.MultiplyPoint3x4(origin);
    // The local direction is deliberately not normalised, so t stays a world distance. With a unit
    // box scaled by 2 on x, a ray from x = -5 along +x becomes origin -2.5 and direction 0.5; it
    // enters at -0.5, and t = 2 / 0.5 = 4, the world distance to the face at x = -1.
    const Vector3 d = worldToLocal_.MultiplyVector(direction);
    const Vector3 half(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f);
    float tEnter = 0.0f;
    float tExit = 0.0f;
    int axis = -1;
    float sign = 0.0f;
    if (!SlabTest(o, d, center_ - half, center_ + half, tEnter, tExit, axis, sign)) return false;
    if (axis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;  // inside, or too far
    Vector3 localNormal = Vector3::zero();
    if (axis == 0) localNormal.x = sign;
    if (axis == 1) localNormal.y = sign;
    if (axis == 2) localNormal.z = sign;
    // Normals transform with the inverse transpose.
    const Vector3 n(worldToLocal_.m00 * localNormal.x + worldToLocal_.m10 * localNormal.y + worldToLocal_.m20 * localNormal.z,
                    worldToLocal_.m01 * localNormal.x + worldToLocal_.m11 * localNormal.y + worldToLocal_.m21 * localNormal.z,
                    worldToLocal_.m02 * localNormal.x + worldToLocal_.m12 * localNormal.y + worldToLocal_.m22 * localNormal.z);
    distance = tEnter;
    // Scale in the matrix changes the normal's length, so it is made unit length again.
    normal = n.normalized();
    triangleIndex = -1;
    return true;
}

// ---------------------------------------------------------------- MeshCollider

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // All checks run before the members are touched, so a throw leaves the previous mesh in place.
    // IntersectRay relies on them to index the vertices without bounds checks.
    if (triangles.size() % 3 != 0) throw std::invalid_argument("MeshCollider: the index count is not a multiple of 3");
    for (int index : triangles)
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            throw std::invalid_argument("MeshCollider: a triangle index lies outside the vertex list");
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    dirty_ = true;
}

void MeshCollider::Rebuild(const Matrix4x4& localToWorld) {
    worldVertices_.resize(vertices_.size());
    // Starting from inverted infinite bounds lets the first vertex set both corners.
    boundsMin_ = Vector3::positiveInfinity();
    boundsMax_ = Vector3::negativeInfinity();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vector3 w = localToWorld.MultiplyPoint3x4(vertices_[i]);
        worldVertices_[i] = w;
        boundsMin_ = Vector3::Min(boundsMin_, w);
        boundsMax_ = Vector3::Max(boundsMax_, w);
    }
    dirty_ = false;
}

bool MeshCollider::IntersectRay(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                                Vector3& normal, int& triangleIndex) {
    Matrix4x4 m;
    if (!SyncMatrix(m) || dirty_) Rebuild(m);
    if (triangles_.empty()) return false;
    {
        float tEnter = 0.0f;
        float tExit = 0.0f;
        int axis = -1;
        float sign = 0.0f;
        if (!SlabTest(origin, direction, boundsMin_, boundsMax_, tEnter, tExit, axis, sign)) return false;
        // A negative tEnter is not rejected here: the origin may be inside the mesh's bounds and
        // still have triangles ahead.
        if (tEnter > maxDistance) return false;
    }
    bool found = false;
    float best = maxDistance;
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3& a = worldVertices_[static_cast<size_t>(triangles_[i])];
        const Vector3& b = worldVertices_[static_cast<size_t>(triangles_[i + 1])];
        const Vector3& c = worldVertices_[static_cast<size_t>(triangles_[i + 2])];
        const Vector3 e1 = b - a;
        const Vector3 e2 = c - a;
        const Vector3 n = Vector3::Cross(e1, e2);
        // Requiring a negative dot product keeps triangles whose normal faces the ray's origin;
        // the negated test also drops NaN.
        if (!(Vector3::Dot(direction, n) < 0.0f)) continue;  // back face, edge-on or degenerate
        // Moller-Trumbore.
        const Vector3 p = Vector3::Cross(direction, e2);
        const float det = Vector3::Dot(e1, p);
        if (det == 0.0f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = origin - a;
        // u and v are the hit's weights along e1 and e2. The point is inside the triangle when
        // both are non-negative and their sum is at most 1.
        const float u = Vector3::Dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = Vector3::Dot(e2, q) * inv;
        // Before the first hit, t equal to maxDistance is accepted; afterwards an equal t is
        // skipped, so the lower triangle index wins.
        if (!(t >= 0.0f) || t > best || (found && t == best)) continue;
        found = true;
        best = t;
        normal = n.normalized();
        triangleIndex = static_cast<int>(i / 3);
    }
    if (found) distance = best;
    return found;
}

}  // namespace engine
