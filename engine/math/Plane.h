#pragma once
// Plane: the points p with Dot(normal, p) + distance = 0; the normal's side is the positive side.
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    // True when the point is on the normal's side (on the plane counts as that side).
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) >= 0.0f; }
};

}  // namespace engine
