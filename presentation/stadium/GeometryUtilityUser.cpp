#include "presentation/stadium/GeometryUtilityUser.h"

#include <cmath>

#include "engine/context/EngineContext.h"

namespace ballpark {

namespace {

// The two scratch rows of the plane extraction, kept by the client (several clients may run side by
// side on threads of their own); made on first use, so the extraction allocates nothing after it.
struct FrustumScratch {
    float m_RootVector[4] = {};
    float m_ComVector[4] = {};
};
FrustumScratch& S() { return EngineContext::Current().Get<FrustumScratch>(); }

void SetPlane(Plane& plane, float a, float b, float c, float d) {
    const float length = std::sqrt(a * a + b * b + c * c);
    plane.normal = Vector3(a / length, b / length, c / length);
    plane.distance = d / length;
}

}  // namespace

void GeometryUtilityUser::CalculateFrustumPlanes(const Camera& camera, Plane* planes) {
    const Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
    float* root = S().m_RootVector;
    float* row = S().m_ComVector;
    for (int c = 0; c < 4; ++c) root[c] = m(3, c);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) row[c] = m(r, c);
        SetPlane(planes[r * 2], root[0] + row[0], root[1] + row[1],
                 root[2] + row[2], root[3] + row[3]);
        SetPlane(planes[r * 2 + 1], root[0] - row[0], root[1] - row[1],
                 root[2] - row[2], root[3] - row[3]);
    }
}

}  // namespace ballpark
