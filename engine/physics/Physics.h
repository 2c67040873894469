#pragma once
// Physics: ray casts against the static collision world (the colliders of engine/physics/Collider.h).
//
//     RaycastHit hit;
//     if (Physics::Raycast(origin, direction, 150.0f, 1 << 10, hit)) {
//         auto* marker = hit.collider->GetComponent<MyMarker>();   // game data on the hit object
//     }
//
// Semantics, fixed:
// - The direction need not be unit length (it is normalised); a direction of length 1e-5 or less, a
//   negative or NaN length, or a non-finite origin or direction meets nothing.
// - The nearest hit along the ray wins; a hit at exactly maxDistance counts. On equal distances the
//   collider created first wins (then the lower triangle index), so results never depend on memory.
// - Only colliders whose object's layer bit is set in layerMask take part.
// - No hit from inside a box collider; mesh triangles are hit on their front faces only.
// Main thread only.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point = Vector3::zero();
    Vector3 normal = Vector3::zero();
    float distance = 0.0f;
    // The collider met; nullptr when nothing was hit.
    Collider* collider = nullptr;
    // The triangle of a mesh collider, -1 for a box.
    int triangleIndex = -1;

    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics final {
public:
    Physics() = delete;

    static constexpr int AllLayers = -1;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        RaycastHit& hitInfo);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);

    // Colliders that currently exist (enabled or not), for diagnostics and tests.
    static int colliderCount();
};

}  // namespace engine
