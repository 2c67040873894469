#pragma once
// BBHitBallRoll: a second roll type, built on a start velocity vector, with a deceleration of 5 m/s^2.
// The flight models use BBThrowBallRoll; this type is kept as an alternative roll.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBBallItem.h"
#include "match/physics/IMPACT_RESULT.h"

namespace ballpark {

class BBHitBallRoll : public BBBallItem {
public:
    BBHitBallRoll() = default;

    float BStartTime() const { return m_fStartTIme; }
    float BImpactTime() const { return m_fStartTIme + m_fImpactTime; }
    const Vector3& BImpactPosition() const { return m_v3ImpactPos; }
    const Vector3& BImpactNormal() const { return m_v3ImpactNormal; }
    bool BImpactFense() const { return m_bImpactFense; }
    bool BActive() const { return m_bActive; }
    float BLiveTime() const { return m_fImpactTime; }

    void Initialize();
    // Returns an IMPACT_RESULT as int: 1 at the free stop, 4 at a fence.
    int Build(float fStartTime, const Vector3& v3StartPos, const Vector3& v3startVelocity);
    Vector3 CalcBallPosition(float fTime) const;
    Vector3 CalcGlobalPosition(float fTime) const { return CalcBallPosition(fTime - m_fStartTIme); }
    bool CheckRange(float fTime) const;
    int FindFirstImpact(float fEndTime, float& fTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal) const;
    // The earlier time at which the roll has run fDist metres; false beyond its stopping distance.
    bool Calc(float fDist, float& fTime) const;
    // Calc's time; an error line and 0 when it fails.
    float CalcReachTime(float fDist) const;
    float GetSpeed(float fTime) const;
    Vector3 GetTangentialVelocity(float fTime) const { return m_v3Direction * GetSpeed(fTime); }
    Vector3 GetNextVelocity() const;
    Vector3 GetReflectImpactPos() const { return m_v3ImpactPos + m_v3ImpactNormal * 0.01f; }
    // 0 at the start speed, (start speed - speed) / 5 below it, infinite above it.
    float GetTimeAtSpeed(float fSpeed) const;
    float GetDistance(float fTime) const { return m_fStartSpeed * fTime - 2.5f * fTime * fTime; }
    Vector2 GetPosition2D(float fTime) const;
    bool GetPositiontHeightAtXZ(const Vector2& v2GroundPos, float& fHeight) const;
    float GetMaxHeight() const { return m_v3StartPos.y; }
    float CalcImpactDistance() const { return Vector3::Distance(m_v3StartPos, m_v3ImpactPos); }

private:
    Vector3 m_v3StartPos = Vector3::zero();
    Vector3 m_v3StartVelocity = Vector3::zero();
    float m_fStartSpeed = 0.0f;
    Vector3 m_v3Direction = Vector3::zero();
    float m_fZeroTime = 0.0f;
    Vector3 m_v3ImpactPos = Vector3::zero();
    Vector3 m_v3ImpactNormal = Vector3::up();
    bool m_bActive = false;
    bool m_bImpactFense = false;
    float m_fStartTIme = 0.0f;
    float m_fImpactTime = 0.0f;
};

}  // namespace ballpark
