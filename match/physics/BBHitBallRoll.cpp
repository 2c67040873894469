/*
 * Models a straight, evenly slowing roll in closed form. Build stores the start, derives the time
 * to a free stop and then looks for a fence on the way, which shortens the roll. Position, speed
 * and distance queries count time from the roll's start, while CheckRange takes the same clock as
 * Build's start time. The queries read what Build stored, so Build comes first.
 */
#include "match/physics/BBHitBallRoll.h"

#include <cmath>

#include "foundation/LOG_MANAGER.h"
#include "match/physics/BBMath.h"
#include "match/physics/QuadraticEquation.h"

namespace ballpark {

void BBHitBallRoll::Initialize() {
    m_v3StartPos = Vector3::zero();
    m_v3StartVelocity = Vector3::zero();
    m_fStartSpeed = 0.0f;
    m_v3Direction = Vector3::zero();
    m_fZeroTime = 0.0f;
    m_v3ImpactPos = Vector3::zero();
    m_v3ImpactNormal = Vector3::zero();
    m_bActive = false;
    m_bImpactFense = false;
    m_fStartTIme = 0.0f;
    m_fImpactTime = 0.0f;
}

int BBHitBallRoll::Build(float fStartTime, const Vector3& v3StartPos, const Vector3& v3startVelocity) {
    m_fStartTIme = fStartTime;
    m_v3StartPos = v3StartPos;
    m_v3StartVelocity = v3startVelocity;
    m_fStartSpeed = v3startVelocity.magnitude();
    // A ball at rest gets a zero direction and a zero stop time; dividing by its speed would
    // spread NaN into each later position.
    m_v3Direction = m_fStartSpeed > 0.0f ? v3startVelocity / m_fStartSpeed : Vector3::zero();
    m_fZeroTime = m_fStartSpeed > 0.0f ? m_fStartSpeed / BBMath::cfBallRollRecdution : 0.0f;
    m_bActive = true;
    // The search goes through CalcBallPosition and CalcReachTime, which read the start, direction,
    // speed and stop time, so those must be set before this call.
    const int result = FindFirstImpact(m_fZeroTime, m_fImpactTime, m_v3ImpactPos, m_v3ImpactNormal);
    m_bImpactFense = result == static_cast<int>(IMPACT_RESULT::eIR_IMPACT_FENSE);
    return result;
}

Vector3 BBHitBallRoll::CalcBallPosition(float fTime) const { return m_v3StartPos + m_v3Direction * GetDistance(fTime); }

bool BBHitBallRoll::CheckRange(float fTime) const {
    // m_fImpactTime is a duration from the roll's start, not a clock time, hence the sum.
    return m_fStartTIme <= fTime && fTime <= m_fStartTIme + m_fImpactTime;
}

int BBHitBallRoll::FindFirstImpact(float fEndTime, float& fTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal) const {
    const Vector3 end = CalcBallPosition(fEndTime);
    Vector3 hit;
    Vector3 normal;
    const MeshType* marker = BBMath::CalcIntersection(BBMath::ciMaskFence, m_v3StartPos, end, 0.1f, hit, normal);
    if (marker == nullptr || marker->m_MeshType != MESH_TYPE::eMT_FENCE) {
        fTime = fEndTime;
        v3ImpactPos = end;
        v3ImpactNormal = Vector3::up();
        return static_cast<int>(IMPACT_RESULT::eIR_IMPACT_GROUND);
    }
    // Measured along the ground, as for the other roll: the hit lies 0.1 m up.
    fTime = CalcReachTime(Vector2(hit.x - m_v3StartPos.x, hit.z - m_v3StartPos.z).magnitude());
    // The end point is taken from the roll equation instead of the ray's hit, which keeps it at
    // the roll's own height.
    v3ImpactPos = CalcBallPosition(fTime);
    v3ImpactNormal = normal;
    return static_cast<int>(IMPACT_RESULT::eIR_IMPACT_FENSE);
}

bool BBHitBallRoll::Calc(float fDist, float& fTime) const {
    const float stop = m_fZeroTime;
    // At 10 m/s the roll stops after 2 s and 10 x 2 - 2.5 x 4 = 10 m, so a longer distance is
    // refused here.
    if (std::isfinite(stop) && fDist > stop * m_fStartSpeed - 2.5f * stop * stop) {
        fTime = 0.0f;
        return false;
    }
    // Solves v t - 2.5 t^2 = d. At 10 m/s, 7.5 m gives 1 s and 3 s; the second lies past the stop
    // at 2 s, so the first is the answer.
    const QuadraticEquation qe(-2.5f, m_fStartSpeed, -fDist);
    float r1 = 0.0f;
    float r2 = 0.0f;
    const unsigned n = qe.Calc(0.0f, r1, r2);
    fTime = n == 0 ? 0.0f : r1;
    return n != 0;
}

float BBHitBallRoll::CalcReachTime(float fDist) const {
    float t = 0.0f;
    if (!Calc(fDist, t)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "BallRoll Calc Error!!");
        return 0.0f;
    }
    return t;
}

float BBHitBallRoll::GetSpeed(float fTime) const {
    // Capping the time at the stop keeps the speed from turning negative: 10 m/s after 3 s gives
    // 0, not -5.
    return m_fStartSpeed - BBMath::cfBallRollRecdution * Mathf::Min(fTime, m_fZeroTime);
}

Vector3 BBHitBallRoll::GetNextVelocity() const {
    // The rebound keeps 30 % of the speed left at the impact; after a free stop nothing is left to
    // reflect.
    return Vector3::Reflect(GetTangentialVelocity(m_fImpactTime), m_v3ImpactNormal) * 0.3f;
}

float BBHitBallRoll::GetTimeAtSpeed(float fSpeed) const {
    if (fSpeed == m_fStartSpeed) return 0.0f;
    if (fSpeed < m_fStartSpeed) return (m_fStartSpeed - fSpeed) / BBMath::cfBallRollRecdution;
    return Mathf::Infinity;
}

Vector2 BBHitBallRoll::GetPosition2D(float fTime) const {
    const Vector3 p = CalcBallPosition(fTime);
    return {p.x, p.z};
}

bool BBHitBallRoll::GetPositiontHeightAtXZ(const Vector2& /*v2GroundPos*/, float& fHeight) const {
    fHeight = 0.05f;
    return true;
}

}  // namespace ballpark
