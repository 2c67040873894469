#pragma once
// BSpline: a chain of cubic Bezier segments over a point list (points 3i to 3i + 3 make segment i).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class BSpline {
public:
    BSpline() = default;

    // Copies numPoints points into a new list; a negative count throws std::invalid_argument.
    bool Initialize(int numPoints, const Vector3* v3PointList);
    int CurveCount() const { return (static_cast<int>(m_PointList.size()) - 1) / 3; }

    // The curve needs at least four points (std::logic_error otherwise).
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).normalized(); }

    std::vector<Vector3> m_PointList;
    Color m_GizmoColor = Color::blue();

private:
    // Segment start index and local parameter for t.
    void Locate(float t, std::size_t& i, float& u) const;
};

}  // namespace ballpark
