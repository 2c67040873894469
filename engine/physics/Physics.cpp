/*
 * Finds the nearest collider hit by a ray. Invalid input is rejected first, then the registry is
 * walked in creation order, filtering by state and layer before each collider's own intersection
 * test. The result is filled in only when a hit beats the best so far.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hitInfo) {
    // Cleared before any early return, so a miss never leaves an old hit in the caller's struct.
    hitInfo = RaycastHit{};
    // The negated comparison rejects NaN as well as negative lengths, while infinity passes.
    if (!Finite(origin) || !Finite(direction) || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f) return false;
    // As unsigned, AllLayers (-1) has every bit set.
    const unsigned mask = static_cast<unsigned>(layerMask);

    bool found = false;
    float best = maxDistance;
    for (Collider* c : detail::ColliderRegistry()) {
        if (!c->enabled() || !c->alive()) continue;
        GameObject* go = c->gameObject();
        if (go == nullptr || go->isTemplate() || !go->activeInHierarchy()) continue;
        if ((mask & (1u << static_cast<unsigned>(go->layer()))) == 0u) continue;
        float t = 0.0f;
        Vector3 n;
        int tri = -1;
        // Passing best as the limit lets later colliders discard farther geometry early. A hit at
        // exactly best can still come back, hence the tie check below.
        if (!c->IntersectRay(origin, dir, best, t, n, tri)) continue;
        if (found && !(t < best)) continue;  // the earlier collider keeps a tie
        found = true;
        best = t;
        hitInfo.point = origin + dir * t;
        hitInfo.normal = n;
        hitInfo.distance = t;
        hitInfo.collider = c;
        hitInfo.triangleIndex = tri;
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit);
}

int Physics::colliderCount() { return static_cast<int>(detail::ColliderRegistry().size()); }

}  // namespace engine
