#pragma once
// Ray: a half line from an origin along a direction (kept unit length; a zero direction stays
// zero).
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const Vector3& from, const Vector3& along) : origin(from), direction(along.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
