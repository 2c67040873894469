/*
 * Turns n given points into n + 2 control points with a weight matrix, then samples the curve by
 * blending four neighbouring control points with tabulated weights. The two shorter Initialize
 * overloads both lead to the one that takes the table, and it has to succeed before sampling gives
 * anything but the origin. The spline keeps only a pointer to that table, so the table must
 * outlive it.
 */
#include "match/physics/BBSpline.h"

#include <stdexcept>
#include <string>

#include "foundation/R27_GLOBAL.h"
#include "tables/SISplineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

bool BBSpline::Initialize(int numPoints, const Vector3* PointList) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SISplineTBL* weights = tables ? tables->GetTable<SISplineTBL>(TBL::eTBL_SPLINE_DATA) : nullptr;
    if (weights == nullptr) throw std::runtime_error("BBSpline: the spline data table is not loaded");
    return Initialize(numPoints, PointList, *weights);
}

bool BBSpline::Initialize(int numPoints, const std::vector<Vector3>& PointList) {
    // A negative count is compared as 0, since casting it to an unsigned type would wrap to a huge
    // size. The count itself is passed on unchanged.
    if (PointList.size() < static_cast<std::size_t>(numPoints < 0 ? 0 : numPoints))
        throw std::invalid_argument("BBSpline: fewer points given than named");
    return Initialize(numPoints, PointList.data());
}

bool BBSpline::Initialize(int numPoints, const Vector3* PointList, const SISplineTBL& weights) {
    const std::span<const float> g = weights.GetRapGTable(numPoints);
    if (g.empty() || PointList == nullptr)
        throw std::invalid_argument("BBSpline: no weight table for " + std::to_string(numPoints) +
                                    " points (4 to 10 are supported)");
    // Sampling reads entries j and j + 1 with j up to 255, hence 257 entries.
    if (weights.SPPosition0.size() < 257 || weights.SPPosition3.size() < 257)
        throw std::runtime_error("BBSpline: the spline data table holds no sample curves");
    const int n = numPoints;
    m_numCtrlPoints = n + 2;
    m_numOrigPoints = n;
    m_OrigPointList.assign(PointList, PointList + n);
    m_PointList.assign(static_cast<std::size_t>(n + 2), Vector3::zero());
    for (int i = 0; i < n; ++i) {
        Vector3 q = Vector3::zero();
        for (int k = 0; k < n; ++k) {
            // The matrix is stored row by row: with n = 4, row 1 and point 2 read g[6]. The result
            // goes to slot i + 1, leaving slots 0 and n + 1 for the ends.
            const float w = g[static_cast<std::size_t>(i * n + k)];
            const Vector3& p = PointList[k];
            q.x += w * p.x;
            q.y += w * p.y;
            q.z += w * p.z;
        }
        m_PointList[static_cast<std::size_t>(i + 1)] = q;
    }
    // The end slots copy computed control points, so this must follow the loop. With n = 4, slot 0
    // takes slot 2 and slot 5 takes slot 3.
    m_PointList[0] = m_PointList[2];
    m_PointList[static_cast<std::size_t>(n + 1)] = m_PointList[static_cast<std::size_t>(n - 1)];
    m_Weights = &weights;
    bInitialize = true;
    return true;
}

Vector3 BBSpline::FindSplinePoint(float fDelta) const {
    // The size test also covers a destroyed spline, because Destroy empties the lists but leaves
    // bInitialize set.
    if (!bInitialize || m_Weights == nullptr || m_PointList.size() < 4) return Vector3::zero();
    const int n = m_numOrigPoints;
    int s = 0;
    int j = 0;
    float a = 0.0f;
    if (fDelta >= 1.0f) {
        s = m_numCtrlPoints - 4;
        // Index 255 with a full blend lands on entry 256, the end of the curve, without reading
        // past it.
        j = 255;
        a = 1.0f;
    } else {
        const float t = fDelta >= 0.0f ? fDelta : 0.0f;  // below 0 (or NaN) counts as 0
        // The whole part of u picks the segment and the fraction picks the table entry. With n = 7
        // and t = 0.26, u = 1.56, so s = 1, f = 143.36, j = 143 and a = 0.36.
        const float u = static_cast<float>(n - 1) * t;
        s = static_cast<int>(u);
        const float f = (u - static_cast<float>(s)) * static_cast<float>(ciSplineWeight);
        j = static_cast<int>(f);
        a = f - static_cast<float>(j);
        if (s > m_numCtrlPoints - 4) {  // a rate just below 1 that rounds up to the last knot
            s = m_numCtrlPoints - 4;
            j = 255;
            a = 1.0f;
        }
    }
    const std::vector<float>* columns[4] = {&m_Weights->SPPosition0, &m_Weights->SPPosition1, &m_Weights->SPPosition2,
                                            &m_Weights->SPPosition3};
    float w[4];
    for (int k = 0; k < 4; ++k) {
        const std::vector<float>& c = *columns[k];
        const float c0 = c[static_cast<std::size_t>(j)];
        const float c1 = c[static_cast<std::size_t>(j + 1)];
        w[k] = c0 + a * (c1 - c0);
    }
    const std::size_t i = static_cast<std::size_t>(s);
    // The columns pair with the control points in reverse: column 3 weighs the first of the four.
    return m_PointList[i] * w[3] + m_PointList[i + 1] * w[2] + m_PointList[i + 2] * w[1] + m_PointList[i + 3] * w[0];
}

Vector3 BBSpline::FindPosition(float fDelta) const {
    const Vector3 p = FindSplinePoint(fDelta);
    if (!m_bApplyRotate) return p;
    return m_Rotation * p + m_v3StartPos;
}

Vector3 BBSpline::FindPosition(const Quaternion& rot, const Vector3& v3StartPos, float fDelta) const {
    return rot * FindSplinePoint(fDelta) + v3StartPos;
}

const std::array<Vector3, BBSpline::kVertexCount>& BBSpline::BuildVertexList() {
    std::size_t index = 0;
    // The index test keeps the write inside the buffer however the rounded sums of 0.01 fall. A
    // later call overwrites the samples a caller still refers to.
    for (float rate = 0.0f; rate < 1.0f && index < m_v3VectorList.size(); rate += 0.01f)
        m_v3VectorList[index++] = FindPosition(rate);
    return m_v3VectorList;
}

void BBSpline::Destroy() {
    m_PointList.clear();
    m_OrigPointList.clear();
}

}  // namespace ballpark
