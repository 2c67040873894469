#pragma once
// GeometryUtilityUser: a camera's six frustum planes (left, right, bottom, top, near, far), written
// into the caller's array with no allocation. Each plane is a row sum or difference of projection ×
// world-to-camera, normalised, its normal pointing into the view.
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "foundation/Engine.h"

namespace ballpark {

class GeometryUtilityUser {
public:
    static constexpr int kPlaneCount = 6;

    // planes must hold at least kPlaneCount entries.
    static void CalculateFrustumPlanes(const Camera& camera, Plane* planes);
};

}  // namespace ballpark
