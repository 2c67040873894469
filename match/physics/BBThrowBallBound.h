#pragma once
// BBThrowBallBound: one ballistic arc of a ball, from its start point to its first contact with the
// ground (the plane y = 0) or with a tagged stadium surface. It finds the contact point and time,
// shortens the arc when it ends on a wall, and hands the next arc its elevation and heading by
// reflection. No drag, no spin: the arc is a parabola under gravity.
//
// Clocks: physical time runs 0..T (m_fRealImpactTime); on the flight clock shared by all segments
// of one flight the arc covers [m_fStartTime, m_fStartTime + T * rate] (rate 1 for a batted ball,
// 1.3 for a thrown ball).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBBallItem.h"
#include "match/physics/IMPACT_RESULT.h"
#include "match/physics/MeshType.h"

namespace ballpark {

class BBThrowBallBound : public BBBallItem {
public:
    BBThrowBallBound() = default;

    // ---------------------------------------------------------------- properties
    float BForce() const { return m_fForce; }
    // Also sets the launch speed, force / 0.149, and marks the force as not yet converted.
    void BForce(float value);
    bool BActive() const { return m_bActive; }
    void BActive(bool value) { m_bActive = value; }
    float BLRDegree() const { return m_fLRDegree; }
    // Also sets the rotation about the vertical axis.
    void BLRDegree(float value);
    float BLHDegree() const { return m_fLHDegree; }
    // Also sets the radians.
    void BLHDegree(float value);
    const Quaternion& BRotate() const { return m_qRotate; }
    const Vector3& BStartPos() const { return m_v3StartPos; }
    void BStartPos(const Vector3& value) { m_v3StartPos = value; }
    float BStartTime() const { return m_fStartTime; }
    void BStartTime(float value) { m_fStartTime = value; }
    const Vector3& BImpactPosition() const { return m_v3ImpactPos; }
    void BImpactPosition(const Vector3& value) { m_v3ImpactPos = value; }
    // Flight-clock time of the contact.
    float BImpactTime() const { return m_fStartTime + m_fRateImpactTime; }
    float BHomeRunImpactTime() const { return m_fStartTime + m_fRateHomeRunImpactTime; }
    bool BOverFence() const { return m_bOverFence; }
    bool BImpactFense() const { return m_bImpactFense; }
    float BVelocity() const { return m_fVelocity; }
    float BRealImpactTime() const { return m_fRealImpactTime; }
    float BRateImpactTime() const { return m_fRateImpactTime; }
    float BBallRate() const { return m_fBallRate; }

    // ---------------------------------------------------------------- build
    // Builds the arc from the force, angles, start point and start time already set and returns an
    // IMPACT_RESULT as int; writes the next arc's elevation and heading. A force not flagged as
    // physical is converted (once: building again without setting the force keeps it).
    int BuildBall(bool bPhysicForce, float fRate, float& fILHDegree, float& fILRDegree, bool bUseFenceIntersection);
    // Ground contact point and physical time T (NaN when the arc never comes down).
    void CalcBallImpactPos(Vector3& position, float& time) const;
    // World position at a physical time.
    Vector3 CalcBallPosition(float fTime) const;
    // World position at a flight-clock time.
    Vector3 CalcGlobalPosition(float fTime) const;
    bool CheckRange(float fTime) const;
    bool CheckOverRange(float fTime) const;
    float LiveTime() const { return m_fStartTime + m_fRateImpactTime; }
    // Horizontal distance covered by the arc.
    float CalcImpactDistance() const;
    // Physical time to cover a horizontal distance, and the same on the flight clock.
    float InCalcBallReachTIme(float fDistance) const;
    float RateCalcBallReachTIme(float fDistance) const;
    void CalcBoundMaxY(Vector3& position, float& time) const;
    float CalcMaxBoudPositionY() const;
    // Place at a height: the later root, NaN when the arc never reaches it.
    Vector3 CalcRateReachYPosition(float fY, float& fTime) const;
    void CalcPosResource(const Vector3& v3SPos, const Vector3& v3EPos, float fPickAdjust, float& fPickDist,
                         float& fTime) const;
    MeshType* FindMeshTypeWithLoop(int layerMask, float fStartTime, float fEndTime, int count, Vector3& v3RayDir,
                                   Vector3& v3ImpactPos, Vector3& v3ImpactNormal) const;
    int FindFenceImpact(float& fLHDegree, float& fLRDegree);
    int FindImpact(float& fLHDegree, float& fLRDegree);
    void SetRealImpactTime(float fRealImpactTime);
    void SetHomeRunImpactTime(float fHomeRunImpactTime);
    void Initialize();

    // The older single-pass search; an alternative to FindFenceImpact / FindImpact that the flight
    // builder does not use.
    int CalcIntersection(float& fLHDegree, float& fLRDegree);
    float RSTime() const { return m_fRSTime; }
    float RETime() const { return m_fRETime; }

private:
    // Next angles for a ground contact: the descent chord over the last tenth of the arc reflected
    // about straight up.
    void GroundFinish(float& fLHDegree, float& fLRDegree) const;
    // Re-times the arc to the point: T' = horizontal distance(start, point) / (v cos LH), absolute
    // when asked; the contact point becomes the arc's position at T'.
    void ReTimeTo(const Vector3& point, bool absolute);
    float HorizontalSpeed() const;
    static float HorizontalDistance(const Vector3& a, const Vector3& b);
    MeshType* CalcHeightInterSection(Vector3& point) const;
    MeshType* CalcRayPos(float& tf, Vector3& point, Vector3& normal);
    MeshType* DetailInterSection(int layerMask, float s, float e, Vector3& point, Vector3& normal,
                                 Vector3& dir) const;
    MeshType* CalcDetailInterSection3(float s, float e, Vector3& point, Vector3& normal, Vector3& dir) const;
    MeshType* CalcDetailInterSection2(float s, float e, Vector3& point, Vector3& normal, Vector3& dir) const;

    float m_fForce = 0.0f;
    float m_fVelocity = 0.0f;
    float m_fLRDegree = 0.0f;
    float m_fLHDegree = 0.0f;
    float m_fLHRadian = 0.0f;
    float m_fRateImpactTime = 0.0f;
    float m_fRealImpactTime = 0.0f;
    float m_fRateHomeRunImpactTime = 0.0f;
    Quaternion m_qRotate = Quaternion::identity();
    Vector3 m_v3StartPos = Vector3::zero();
    Vector3 m_v3ImpactPos = Vector3::zero();
    bool m_bActive = false;
    bool m_bOverFence = false;
    bool m_bImpactFense = false;
    float m_fStartTime = 0.0f;
    float m_fBallRate = 1.0f;
    float m_fRSTime = 0.0f;
    float m_fRETime = 0.0f;
    bool m_bForceConverted = false;
};

}  // namespace ballpark
