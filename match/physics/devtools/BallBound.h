#pragma once
// Developer samples of the ball flight model. BallBoundCalc is one ballistic arc from a launch force
// and two angles; TBallBound is the same arc as a scene behaviour that flies its object along it.
// BallSam launches an object from a start point so that it lands on a destination at a given angle.
// Metres and seconds, y up.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class BallBoundCalc {
public:
    float m_fForce = 0.0f;
    float m_fVelocity = 0.0f;
    float m_fLRDegree = 0.0f;
    float m_fLHDegree = 0.0f;
    float m_fLHRadian = 0.0f;
    float m_fImpactTime = 0.0f;
    Quaternion m_qRotate = Quaternion::identity();
    Vector3 m_v3StartPos;
    Vector3 m_v3ImpactPos;
    bool m_bActive = false;
    bool m_bOverFence = false;
    bool m_bImpactFense = false;
    float m_fStartTIme = 0.0f;
    float m_fRate = 0.0f;
    float m_fRateTime = 0.0f;

    float BForce() const { return m_fForce; }
    // Also sets the speed: force / 0.149.
    void BForce(float value);
    bool BActive() const { return m_bActive; }
    float BRate() const { return m_fRate; }
    void BRate(float value) { m_fRate = value; }
    float BLRDegree() const { return m_fLRDegree; }
    // Also sets the turn about the vertical axis.
    void BLRDegree(float value);
    float BLHDegree() const { return m_fLHDegree; }
    // Also sets the radians.
    void BLHDegree(float value);
    const Quaternion& BRotate() const { return m_qRotate; }
    const Vector3& BStartPos() const { return m_v3StartPos; }
    void BStartPos(const Vector3& value) { m_v3StartPos = value; }
    bool BOverFence() const { return m_bOverFence; }
    float BStartTime() const { return m_fStartTIme; }
    void BStartTime(float value) { m_fStartTIme = value; }
    const Vector3& BImpactPosition() const { return m_v3ImpactPos; }
    // Start time + flight time.
    float BImpactTime() const { return m_fStartTIme + m_fImpactTime; }
    bool BImpactFense() const { return m_bImpactFense; }

    void Initialize();
    // Builds the arc: unless the force is already physical it becomes force × 2.71 / 160; the flight
    // time is the later root of the height reaching 0; the landing point follows. Returns false.
    bool BuildBall(bool bPhysical);
    Vector3 CalcBallPosition(float t) const;
    // The horizontal range.
    float CalcImpactDistance() const;
    // The point at an outer clock's time, the arc being played over m_fRateTime.
    Vector3 CalcGlobalPosition(float t) const;
};

class TBallBound : public Cloneable<TBallBound>, public BallBoundCalc {
public:
    float m_fActionTime = 0.0f;

    void Initialize();
    bool BuildBall(bool bPhysical);
    // While active: the action time grows by the smoothed frame time and, while within the played
    // time, the object stands on the arc, 0.02 above it.
    void Update() override;
};

class BallSam : public Cloneable<BallSam> {
public:
    Vector3 startPos;
    Vector3 destPos;
    float timer = 0.0f;
    Vector3 v3Velocity;

    void Start() override;
    // Aims from start at the angle (degrees) so that the flight passes the destination. A
    // destination that no speed reaches at that angle is refused: false, a warning line, and the
    // object stays at the start.
    bool Launch(const Vector3& start, const Vector3& destination, float angle);
    void Update() override;
};

}  // namespace ballpark
