#pragma once
// GeometryUtility: the box-against-planes test of culling.
//
//     Plane planes[6];  /* filled from a camera */
//     bool seen = GeometryUtility::TestPlanesAABB(planes, 6, bounds);
//
// A box passes when it lies inside or crosses the volume on the normal side of every plane: for each
// plane, the box corner farthest along the normal is on that side. (A box near an edge of the volume
// may pass while lying outside it, never the other way round.)
#include "engine/math/Plane.h"
#include "engine/render/Mesh.h"

namespace engine {

class GeometryUtility {
public:
    static bool TestPlanesAABB(const Plane* planes, int count, const Bounds& bounds);
};

}  // namespace engine
