#pragma once
// BBThrowBallRoll: the ball rolling along the ground after its last bounce arc: a straight run along a
// heading with a constant deceleration of 1.5 m/s^2 until it stops, 0.02 m above its start height.
// When the run meets a fence-layer surface the roll ends there and reflects. A roll runs at physical
// speed on the flight clock whatever the ball rate.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBBallItem.h"
#include "match/physics/IMPACT_RESULT.h"
#include "match/physics/MeshType.h"

namespace ballpark {

class BBThrowBallRoll : public BBBallItem {
public:
    BBThrowBallRoll() = default;

    float BStartTime() const { return m_fStartTIme; }
    // Flight-clock time of the end.
    float BImpactTime() const { return m_fStartTIme + m_fImpactTime; }
    const Vector3& BImpactPos() const { return m_v3ImpactPos; }
    bool BImpactFense() const { return m_bImpactFense; }
    bool BActive() const { return m_bActive; }
    const Vector3& BStartPos() const { return m_v3StartPos; }
    float BVelocity() const { return m_fVelocity; }
    // The roll's duration.
    float BDuration() const { return m_fImpactTime; }

    // Builds the roll (the force is physical) and returns an IMPACT_RESULT as int: 0 when it stops
    // freely, 3 when it meets a fence-layer surface; the out angles are those after the reflection
    // (0 and 0 when it stops freely).
    int BuildBall(float fForce, float fStartTIme, float fLRDegree, const Vector3& v3StartPos, float& fILHDegree,
                  float& fILRDegree);
    // World position fTime seconds after the roll's start.
    Vector3 CalcBallPos(float fTime) const;
    // World position at a flight-clock time.
    Vector3 CalcGlobalPosition(float fTime) const { return CalcBallPos(fTime - m_fStartTIme); }
    bool CheckRange(float fTime) const;
    // Seconds after the start at which the roll has run fDist metres; the stop time beyond its reach.
    float CalcReachTime(float fDist) const;
    int CalcIntersection(float& fLHDegree, float& fLRDegree);
    MeshType* CalcGroundInterSection(const Vector3& v3StartPos, const Vector3& v3EndPos, float fInitHeight,
                                     Vector3& v3ISPos, Vector3& v3Normal) const;
    MeshType* WorldInterSection(int layerMask, const Vector3& v3StartPos, const Vector3& v3EndPos,
                                Vector3& v3InterSectPos, Vector3& v33Normal) const;
    void Initialize();

private:
    float m_fVelocity = 0.0f;
    Vector3 m_v3StartPos = Vector3::zero();
    Quaternion m_qRotate = Quaternion::identity();
    Vector3 m_v3ImpactPos = Vector3::zero();
    bool m_bActive = false;
    bool m_bImpactFense = false;
    float m_fStartTIme = 0.0f;
    float m_fImpactTime = 0.0f;
};

}  // namespace ballpark
