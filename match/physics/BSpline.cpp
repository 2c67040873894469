/*
 * Maps one parameter t in 0..1 over the whole chain to a segment and a local parameter, then lets
 * Bezier evaluate that segment's four points. Neighbouring segments share an end point, so a full
 * chain has 3n + 1 points.
 */
#include "match/physics/BSpline.h"

#include <cmath>
#include <stdexcept>

#include "match/physics/Bezier.h"

namespace ballpark {

bool BSpline::Initialize(int numPoints, const Vector3* v3PointList) {
    if (numPoints < 0) throw std::invalid_argument("BSpline: negative point count");
    m_PointList.assign(v3PointList, v3PointList + numPoints);
    return true;
}

void BSpline::Locate(float t, std::size_t& i, float& u) const {
    const int count = static_cast<int>(m_PointList.size());
    if (count < 4) throw std::logic_error("BSpline: a curve needs at least four points");
    // At t = 1 the general formula would start a segment at the last point and read past the list.
    // Otherwise, 7 points and t = 0.75 give v = 1.5, so i = 3 and u = 0.5.
    if (t >= 1.0f) {
        i = static_cast<std::size_t>(count - 4);
        u = 1.0f;
        return;
    }
    const int c = (count - 1) / 3;
    const float v = Mathf::Clamp01(t) * static_cast<float>(c);
    const float whole = std::trunc(v);
    i = static_cast<std::size_t>(3 * static_cast<int>(whole));
    u = v - whole;
}

Vector3 BSpline::GetPoint(float t) const {
    std::size_t i = 0;
    float u = 0.0f;
    Locate(t, i, u);
    return Bezier::GetPoint(m_PointList[i], m_PointList[i + 1], m_PointList[i + 2], m_PointList[i + 3], u);
}

Vector3 BSpline::GetVelocity(float t) const {
    std::size_t i = 0;
    float u = 0.0f;
    Locate(t, i, u);
    // This derivative is taken by the local parameter u, not by t.
    return Bezier::GetFirstDerivative(m_PointList[i], m_PointList[i + 1], m_PointList[i + 2], m_PointList[i + 3], u);
}

}  // namespace ballpark
