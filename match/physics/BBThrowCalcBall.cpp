/*
 * Computes a drag-free arc in a local frame where z runs forward and y up, then rotates it and
 * adds the start position. Elevation is kept in degrees and converted at each use; speed,
 * elevation, start and rotation must be set before the queries.
 */
#include "match/physics/BBThrowCalcBall.h"

#include "match/physics/BBMath.h"

namespace ballpark {

bool BBThrowCalcBall::Initialize() {
    m_fVelocity = 0.0f;
    m_fLHDegree = 0.0f;
    m_v3StartPos = Vector3::zero();
    m_fImpactTime = 0.0f;
    m_qRotate = Quaternion::identity();
    return true;
}

bool BBThrowCalcBall::AddForce(float fForce) {
    m_fVelocity = fForce / BBMath::cfBallMass;
    return true;
}

Vector3 BBThrowCalcBall::CalcNoWind(float fTime) const {
    const float lh = m_fLHDegree * BBMath::cfRadian;
    // 4.905 is half of 9.81 m/s^2, the gravity term of the height.
    return {0.0f, m_fVelocity * Mathf::Sin(lh) * fTime - 4.905f * fTime * fTime, m_fVelocity * Mathf::Cos(lh) * fTime};
}

Vector3 BBThrowCalcBall::CalcPosition(float fTime) const { return m_v3StartPos + m_qRotate * CalcNoWind(fTime); }

float BBThrowCalcBall::CalcImpactTime(float fStartY, float fTargetY) const {
    return BBMath::CalcImpactTime(fStartY, fTargetY, m_fVelocity, m_fLHDegree * BBMath::cfRadian);
}

Vector3 BBThrowCalcBall::CalcGroundImpactPos(float& fTime) const {
    fTime = CalcImpactTime(m_v3StartPos.y, 0.02f);
    return CalcPosition(Mathf::Abs(fTime));
}

float BBThrowCalcBall::GetZPosTime(float fZPos) const {
    // Forward speed is constant, so 20 m at 40 m/s and 0 degrees takes 0.5 s. The forward speed
    // must not be zero.
    return fZPos / (m_fVelocity * Mathf::Cos(m_fLHDegree * BBMath::cfRadian));
}

}  // namespace ballpark
