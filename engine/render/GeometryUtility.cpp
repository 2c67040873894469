#include "engine/render/GeometryUtility.h"

#include <cmath>

namespace engine {

bool GeometryUtility::TestPlanesAABB(const Plane* planes, int count, const Bounds& bounds) {
    for (int i = 0; i < count; ++i) {
        const Vector3& n = planes[i].normal;
        const float reach = bounds.extents.x * std::fabs(n.x) + bounds.extents.y * std::fabs(n.y) +
                            bounds.extents.z * std::fabs(n.z);
        // NaN in a plane or the box fails the test.
        if (!(planes[i].GetDistanceToPoint(bounds.center) + reach >= 0.0f)) return false;
    }
    return true;
}

}  // namespace engine
