/*
 * Holds four control points and evaluates the cubic Bezier curve through Bezier. One of the
 * Initialize overloads has to run before GetPoint or GetVelocity, since neither checks
 * m_bInitialize.
 */
#include "match/physics/B4Spline.h"

#include "match/physics/BBMath.h"
#include "match/physics/Bezier.h"

namespace ballpark {

// Copies m_ciNumPoint points with no null or length check, so the caller's array must hold at
// least that many.
void B4Spline::Initialize(const Vector3* v3PointList) {
    for (int i = 0; i < m_ciNumPoint; ++i) m_PointList[static_cast<std::size_t>(i)] = v3PointList[i];
    m_bInitialize = true;
}

void B4Spline::Initialize(const Vector3& v3StartPos, const Vector3& v3EndPos, float fRate1, float fRate2, bool bLeft) {
    const float side = bLeft ? -90.0f : 90.0f;
    const Vector3 dir = (v3EndPos - v3StartPos).normalized();
    // The inner control points start from the thirds of the chord: for a chord of length 30 they
    // sit 10 and 20 along it, before side and rate are applied.
    const float d = (v3EndPos - v3StartPos).magnitude() / 3.0f;
    m_PointList[0] = v3StartPos;
    m_PointList[1] = BBMath::CalcInversePosition(v3StartPos + dir * d, v3EndPos, side, fRate1);
    m_PointList[2] = BBMath::CalcInversePosition(v3StartPos + dir * (2.0f * d), v3EndPos, side, fRate2);
    m_PointList[3] = v3EndPos;
    m_bInitialize = true;
}

Vector3 B4Spline::Initialize(const Vector3& v3StartPos, const Vector3& v3EndPos, float fAdjustDist, float fRate1,
                             float fRate2, bool bLeft) {
    const float side = bLeft ? -90.0f : 90.0f;
    const float length = (v3EndPos - v3StartPos).magnitude();
    // The angle, in degrees, whose opposite side is fRate2 and adjacent side a third of the chord:
    // length 30 and fRate2 10 give 45.
    const float theta = Mathf::Atan(fRate2 / (length / 3.0f)) * BBMath::cfRad2Angle;
    const Vector3 back = (v3StartPos - v3EndPos).normalized();
    const Vector3 shifted =
        v3EndPos + Quaternion::AngleAxis(bLeft ? theta : -theta, Vector3::up()) * back * fAdjustDist;
    const Vector3 dir = (v3EndPos - v3StartPos).normalized();
    const float d = (shifted - v3StartPos).magnitude() / 3.0f;
    m_PointList[0] = v3StartPos;
    m_PointList[1] = BBMath::CalcInversePosition(v3StartPos + dir * d, shifted, side, fRate1);
    m_PointList[2] = BBMath::CalcInversePosition(v3StartPos + dir * (2.0f * d), shifted, side, fRate2);
    m_PointList[3] = shifted;
    m_bInitialize = true;
    // The curve ends here, fAdjustDist away from v3EndPos, so the caller needs this point to know
    // the real end.
    return shifted;
}

Vector3 B4Spline::GetPoint(float t) const {
    // One segment: the index is always 0 and the local parameter t itself (clamped by the curve).
    return Bezier::GetPoint(m_PointList[0], m_PointList[1], m_PointList[2], m_PointList[3], t >= 1.0f ? 1.0f : t);
}

Vector3 B4Spline::GetVelocity(float t) const {
    return Bezier::GetFirstDerivative(m_PointList[0], m_PointList[1], m_PointList[2], m_PointList[3],
                                      t >= 1.0f ? 1.0f : t);
}

}  // namespace ballpark
