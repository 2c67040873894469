#pragma once
// BBHitBallBound: a second bounce-arc type, built on a start velocity vector (and an extra
// acceleration) instead of a force and two angles, with the quadratic solver. The flight models use
// BBThrowBallBound; this type is kept as an alternative arc.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBBallItem.h"
#include "match/physics/IMPACT_RESULT.h"
#include "match/physics/MeshType.h"
#include "match/physics/QuadraticEquation.h"

namespace ballpark {

class BBHitBallBound : public BBBallItem {
public:
    BBHitBallBound() = default;

    const Vector3& BImpactPosition() const { return m_v3ImpactPos; }
    const Vector3& BImpactNormal() const { return m_v3ImpactNormal; }
    float BStartTime() const { return m_fStartTime; }
    float BImpactTime() const { return m_fStartTime + m_fRateImpactTime; }
    bool BActive() const { return m_bActive; }
    bool BImpactFense() const { return m_bImpactFense; }
    bool BOverFence() const { return m_bOverFence; }
    float BRealImpactTime() const { return m_fRealImpactTime; }

    void Initialize();
    // Returns an IMPACT_RESULT as int; 0 (and inactive) when the height equation has no two roots.
    int BuildBall(float fStartTIme, const Vector3& v3StartPos, const Vector3& v3startVelocity,
                  const Vector3& m_v3OFVelocity, bool bUseEForce, bool UseFenseIntersection);
    // Position at a physical time; the height never below 0.05.
    Vector3 CalcBallPosition(float fTime) const;
    Vector3 CalcGlobalPosition(float fTime) const;
    bool CheckRange(float fTime) const;
    bool CheckOverRange(float fTime) const;
    float LiveTime() const { return m_fStartTime + m_fRateImpactTime; }
    void SetRealImpactTime(float fRealImpactTime);

    int FindFenceImpact(float fEndTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal);
    int FindImpact(float fEndTime, Vector3& v3ImpactPos, Vector3& v3ImpactNormal);
    MeshType* FindMeshTypeWithLoop(int layerMask, float fStartTime, float fEndTime, int count, Vector3& v3ImpactPos,
                                   Vector3& v3ImpactNormal) const;
    void CalcPosResource(const Vector3& v3SPos, const Vector3& v3EPos, float fPickAdjust, float& fPickDist,
                         float& fTime) const;

    // The next arc's start velocity for a contact result; (0, 1, 0) after an error line for others.
    Vector3 GetNextVelocity(int eResult, float fStartLHValue) const;
    Vector3 GetTangentialVelocity(float fTime) const;
    Vector3 GetInstantaneousVelocity(float fTime) const;
    Vector3 GetReflectImpactPos() const { return m_v3ImpactPos + m_v3ImpactNormal * 0.01f; }
    float GetMaxHeight() const;
    float GetDistance(float fTime) const;
    Vector2 GetPosition2D(float fTime) const;
    float CalcImpactDistance() const { return Vector3::Distance(m_v3StartPos, m_v3ImpactPos); }
    // The single root, or the larger of two, or -1.
    float GetTimeForReachingDistanceX(float fDistance) const;
    float GetTimeForReachingDistanceZ(float fDistance) const;
    bool GetZPositionForAGivenX(float fX, float& fZ) const;
    bool GetXPositionForAGivenZ(float fZ, float& fX) const;
    bool GetPositiontHeightAtXZ(const Vector2& v2GroundPos, float& fHeight) const;
    Vector3 CalcRateReachYPosition(float fY, float& fTime) const;
    float CalcBallReachTImeWithZeroZ(float fDistance) const;
    bool GetQECalc(float fDistance, float& fTime) const;
    float CalcRateBallReachTIme(float fDistanceZ) const { return GetTimeForReachingDistanceZ(fDistanceZ); }

    static Vector3 LimitToMaximumHeight(const Vector3& start, const Vector3& velocity, float height);
    static Vector3 GetLaunchVelocity(const Vector3& start, const Vector3& target, const Vector2& horizontalVelocity);
    static Vector3 GetLaunchVelocity(const Vector3& start, const Vector3& target, float fMinTime, float fMaxSpeed);

private:
    int Contact(const MeshType* marker, const Vector3& point, const Vector3& normal, bool afterWall);
    int EndAt(float fEndTime, int result);
    float HorizontalSpeed() const { return m_v2HVelocity.magnitude(); }

    Vector3 m_v3StartPos = Vector3::zero();
    Vector2 m_v2HVelocity = Vector2::zero();
    Vector3 m_v3Accel = Vector3::zero();
    float m_fSVerticalVelocity = 0.0f;
    float m_fStartTime = 0.0f;
    float m_fRateImpactTime = 0.0f;
    float m_fRealImpactTime = 0.0f;
    float m_fBallRate = 1.0f;
    Vector3 m_v3ImpactPos = Vector3::zero();
    Vector3 m_v3ImpactNormal = Vector3::up();
    bool m_bActive = false;
    bool m_bOverFence = false;
    bool m_bImpactFense = false;
    bool m_bUsEOForce = false;
    QuadraticEquation m_QE;
};

}  // namespace ballpark
