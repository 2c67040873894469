#pragma once
// B4Spline: one cubic Bezier segment of four points that bends a player's run to the left or right of
// the straight line between two points. Every match player owns one.
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class B4Spline {
public:
    static constexpr int m_ciNumPoint = 4;

    B4Spline() = default;

    bool Initialized() const { return m_bInitialize; }
    int CurveCount() const { return (m_ciNumPoint - 1) / 3; }

    // Copies the first four points.
    void Initialize(const Vector3* v3PointList);
    // Start, two side points at the thirds (fRate1, fRate2 metres to the left or right), end.
    void Initialize(const Vector3& v3StartPos, const Vector3& v3EndPos, float fRate1, float fRate2, bool bLeft);
    // The same toward an end shifted by fAdjustDist; returns the shifted end.
    Vector3 Initialize(const Vector3& v3StartPos, const Vector3& v3EndPos, float fAdjustDist, float fRate1,
                       float fRate2, bool bLeft);

    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).normalized(); }
    // Marks the curve unset; the points stay.
    void Destroy() { m_bInitialize = false; }

    std::array<Vector3, m_ciNumPoint> m_PointList{};
    Color m_GizmoColor = Color::blue();
    bool m_bInitialize = false;
};

}  // namespace ballpark
