#pragma once
// BBSpline: the pitch path: a smooth curve through a handful of given points (7 for a pitch, 4 for the
// presentation's blend-tree runs). The given points are turned into control points by a weight matrix
// of the spline data table, and each segment is sampled by its four weight curves; the curve is
// sampled by a rate 0..1 and can be turned by a rotation and moved to a start point.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class SISplineTBL;

class BBSpline {
public:
    static constexpr int ciSplineWeight = 256;
    static constexpr int kVertexCount = 101;

    BBSpline() = default;

    // Builds the n + 2 control points from the first n given points with the registry's spline data
    // table. n must be 4 to 10 (std::invalid_argument otherwise); a missing table is a
    // std::runtime_error. Returns true.
    bool Initialize(int numPoints, const Vector3* PointList);
    bool Initialize(int numPoints, const std::vector<Vector3>& PointList);
    // The same with the given weights.
    bool Initialize(int numPoints, const Vector3* PointList, const SISplineTBL& weights);

    // The point at a rate 0..1 before the rotation; (0, 0, 0) before initialisation. Rates of 1 and
    // above give the end of the last segment; rates below 0 count as 0.
    Vector3 FindSplinePoint(float fDelta) const;
    // FindSplinePoint, turned by the rotation and moved by the start point when the switch is on.
    Vector3 FindPosition(float fDelta) const;
    // rot x FindSplinePoint + start, whatever the switch.
    Vector3 FindPosition(const Quaternion& rot, const Vector3& v3StartPos, float fDelta) const;
    Vector3 FindABSPosition(float fDelta) const { return FindSplinePoint(fDelta); }
    // 101 samples at the rates 0, 0.01, ... (added in single precision while below 1), written into
    // the one buffer this spline owns; returns that buffer.
    const std::array<Vector3, kVertexCount>& BuildVertexList();
    // Drops both point lists; sampling afterwards gives (0, 0, 0).
    void Destroy();

    const Quaternion& Rotate() const { return m_Rotation; }
    void Rotate(const Quaternion& value) { m_Rotation = value; }
    const Vector3& StartPos() const { return m_v3StartPos; }
    void StartPos(const Vector3& value) { m_v3StartPos = value; }
    float Ratio() const { return m_fRatio; }
    void Ratio(float value) { m_fRatio = value; }
    void SetApplyRotate(bool value) { m_bApplyRotate = value; }
    bool GetApplyRotate() const { return m_bApplyRotate; }

    int m_numCtrlPoints = 0;
    int m_numOrigPoints = 0;
    Quaternion m_Rotation = Quaternion::identity();
    Vector3 m_v3StartPos = Vector3::zero();
    float m_fRatio = 0.0f;
    std::vector<Vector3> m_PointList;
    std::vector<Vector3> m_OrigPointList;
    bool bInitialize = false;
    bool m_bApplyRotate = false;
    Color m_GizmoColor = Color::red();
    std::array<Vector3, kVertexCount> m_v3VectorList{};

private:
    const SISplineTBL* m_Weights = nullptr;
};

}  // namespace ballpark
