/*
 * Models a ball slowing down along a straight ground run. BuildBall turns force into speed, stop
 * time and heading, then CalcIntersection looks for a fence-layer surface between the start and
 * the free stop; a hit shortens m_fImpactTime and moves m_v3ImpactPos. The position queries all go
 * through CalcBallPos, which reads that stored state, so BuildBall comes first. Initialize clears
 * the state, including the fence flag, which BuildBall does not reset.
 */
#include "match/physics/BBThrowBallRoll.h"

#include "match/physics/BBMath.h"

namespace ballpark {

int BBThrowBallRoll::BuildBall(float fForce, float fStartTIme, float fLRDegree, const Vector3& v3StartPos,
                               float& fILHDegree, float& fILRDegree) {
    m_v3StartPos = v3StartPos;
    m_fVelocity = fForce / BBMath::cfBallMass;
    // Speed drops by 1.5 m/s each second: 6 m/s stops after 4 s and 12 m. CalcIntersection may
    // shorten this, so it has to run last.
    m_fImpactTime = m_fVelocity / 1.5f;
    m_qRotate = Quaternion::AngleAxis(fLRDegree, Vector3::up());
    m_fStartTIme = fStartTIme;
    m_v3ImpactPos = CalcBallPos(m_fImpactTime);
    m_bActive = true;
    return CalcIntersection(fILHDegree, fILRDegree);
}

Vector3 BBThrowBallRoll::CalcBallPos(float fTime) const {
    // The parabola turns back after the stop time and nothing clamps it here, so keep fTime within
    // 0 and the stop time.
    const float s = m_fVelocity * fTime - 0.75f * fTime * fTime;
    return m_v3StartPos + m_qRotate * Vector3(0.0f, BBMath::cfBallImpactY, s);
}

bool BBThrowBallRoll::CheckRange(float fTime) const {
    // Takes flight-clock time, unlike CalcBallPos, and includes both ends.
    return m_fStartTIme <= fTime && fTime <= m_fStartTIme + m_fImpactTime;
}

float BBThrowBallRoll::CalcReachTime(float fDist) const {
    // Takes the earlier root of fDist = v * t - 0.75 * t^2. At 6 m/s, 9 m gives d = 36 - 27 = 9
    // and t = (6 - 3) / 1.5 = 2 s.
    float d = m_fVelocity * m_fVelocity - 3.0f * fDist;
    if (d < 0.0f) d = 0.0f;  // beyond the stopping distance: the stop time
    return (m_fVelocity - Mathf::Sqrt(d)) / 1.5f;
}

int BBThrowBallRoll::CalcIntersection(float& fLHDegree, float& fLRDegree) {
    // Relies on m_fImpactTime still being the free stop time; after a hit it is shorter, and a
    // second call would search only that far.
    const Vector3 stop = CalcBallPos(m_fImpactTime);
    Vector3 hit;
    Vector3 normal;
    const MeshType* marker = CalcGroundInterSection(m_v3StartPos, stop, 0.1f, hit, normal);
    if (marker == nullptr) {
        fLHDegree = 0.0f;
        fLRDegree = 0.0f;
        return static_cast<int>(IMPACT_RESULT::eIR_NONE);
    }
    // Other mesh types on the fence layer end the roll as well, but leave this flag alone.
    if (marker->m_MeshType == MESH_TYPE::eMT_FENCE) m_bImpactFense = true;
    Vector3 out;
    BBMath::CalcReflectAngle(stop - m_v3StartPos, hit, normal, fLHDegree, fLRDegree, out);
    // The run is measured along the ground: the hit lies 0.1 m up while the roll rides at its own height.
    const float dx = hit.x - m_v3StartPos.x;
    const float dz = hit.z - m_v3StartPos.z;
    m_fImpactTime = CalcReachTime(Mathf::Sqrt(dx * dx + dz * dz));
    m_v3ImpactPos = CalcBallPos(m_fImpactTime);
    return static_cast<int>(IMPACT_RESULT::eIR_IMPACT_MESH);
}

MeshType* BBThrowBallRoll::CalcGroundInterSection(const Vector3& v3StartPos, const Vector3& v3EndPos,
                                                  float fInitHeight, Vector3& v3ISPos, Vector3& v3Normal) const {
    // A nonzero height replaces y at both ends, which makes the search level; zero keeps the
    // heights passed in.
    if (fInitHeight != 0.0f)
        return WorldInterSection(BBMath::ciMaskFence, Vector3(v3StartPos.x, fInitHeight, v3StartPos.z),
                                 Vector3(v3EndPos.x, fInitHeight, v3EndPos.z), v3ISPos, v3Normal);
    return WorldInterSection(BBMath::ciMaskFence, v3StartPos, v3EndPos, v3ISPos, v3Normal);
}

MeshType* BBThrowBallRoll::WorldInterSection(int layerMask, const Vector3& v3StartPos, const Vector3& v3EndPos,
                                             Vector3& v3InterSectPos, Vector3& v33Normal) const {
    return BBMath::WorldInterSection(layerMask, v3StartPos, v3EndPos, v3InterSectPos, v33Normal);
}

void BBThrowBallRoll::Initialize() {
    m_fVelocity = 0.0f;
    m_v3StartPos = Vector3::zero();
    m_v3ImpactPos = Vector3::zero();
    m_qRotate = Quaternion::identity();
    m_bActive = false;
    m_bImpactFense = false;
    m_fStartTIme = 0.0f;
    m_fImpactTime = 0.0f;
}

}  // namespace ballpark
