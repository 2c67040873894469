#pragma once
// Bezier: the cubic Bezier point and first derivative; t is clamped to 0..1.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class Bezier final {
public:
    Bezier() = delete;
    static Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    static Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                      float t);
};

}  // namespace ballpark
