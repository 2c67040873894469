/*
 * Evaluates flight paths as functions of elapsed time instead of stepping a velocity from frame to
 * frame. For the force-driven arc the setters fill in speed, radians and rotation, and the build
 * step derives flight time, landing point and playback length from them, so the setters, the rate
 * included, must run first. The aimed launch solves for its speed instead and marks a refusal by a
 * zero velocity.
 */
#include "match/physics/devtools/BallBound.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match/physics/BBMath.h"

namespace ballpark {

void BallBoundCalc::BForce(float value) {
    m_fForce = value;
    m_fVelocity = value / 0.149f;
}

void BallBoundCalc::BLRDegree(float value) {
    m_fLRDegree = value;
    m_qRotate = Quaternion::AngleAxis(value, Vector3::up());
}

void BallBoundCalc::BLHDegree(float value) {
    m_fLHDegree = value;
    m_fLHRadian = value * 0.017453292f;
}

void BallBoundCalc::Initialize() { *this = BallBoundCalc(); }

bool BallBoundCalc::BuildBall(bool bPhysical) {
    // The conversion overwrites the stored force, so a second call with false scales it again. A
    // force of 160 becomes 2.71, which gives about 18.2 m/s.
    if (!bPhysical) {
        m_fForce = m_fForce * 2.71f / 160.0f;
        m_fVelocity = m_fForce / 0.149f;
    }
    const float vy = m_fVelocity * std::sin(m_fLHRadian);
    const float r = std::sqrt(vy * vy + 19.62f * m_v3StartPos.y);
    // The larger root is the landing: from height 0 with vy 9.81 the roots are 2 s and 0 s.
    m_fImpactTime = std::fabs(std::max((vy + r) / 9.81f, (vy - r) / 9.81f));
    m_v3ImpactPos = CalcBallPosition(m_fImpactTime);
    m_bActive = true;
    m_fRateTime = m_fImpactTime * m_fRate;
    return false;
}

Vector3 BallBoundCalc::CalcBallPosition(float t) const {
    return m_v3StartPos + m_qRotate * BBMath::CalcBallPositionWithoutWind(t, m_fVelocity, m_fLHRadian);
}

float BallBoundCalc::CalcImpactDistance() const {
    return BBMath::CalcBallPositionWithoutWind(m_fImpactTime, m_fVelocity, m_fLHRadian).z;
}

Vector3 BallBoundCalc::CalcGlobalPosition(float t) const {
    // With start time 5, playback length 4 and flight time 2, clock time 7 is 1 s into the arc.
    return CalcBallPosition((t - m_fStartTIme) / m_fRateTime * m_fImpactTime);
}

void TBallBound::Initialize() {
    BallBoundCalc::Initialize();
    m_fActionTime = 0.0f;
}

bool TBallBound::BuildBall(bool bPhysical) {
    if (!bPhysical) {
        m_fForce = m_fForce * 2.71f / 160.0f;
        m_fVelocity = m_fForce / 0.149f;
    }
    m_fActionTime = 0.0f;
    // The force is already converted here, so true keeps the base from scaling it twice.
    return BallBoundCalc::BuildBall(true);
}

void TBallBound::Update() {
    if (!m_bActive) return;
    m_fActionTime += engine::Time::smoothDeltaTime();
    if (m_fActionTime > m_fRateTime) return;
    const Vector3 at = CalcBallPosition(m_fImpactTime * (m_fActionTime - m_fStartTIme) / m_fRateTime);
    transform()->position(at + Vector3(0.0f, 0.02f, 0.0f));
}

void BallSam::Start() { Launch(startPos, destPos, 10.0f); }

bool BallSam::Launch(const Vector3& start, const Vector3& destination, float angle) {
    startPos = start;
    destPos = destination;
    timer = 0.0f;
    v3Velocity = Vector3::zero();
    const float g = BBMath::cfGravity;  // the length of the scene's gravity (0, -9.81, 0)
    const Vector3 ground(destination.x - start.x, 0.0f, destination.z - start.z);
    const float d = ground.magnitude();
    const float a = angle * Mathf::Deg2Rad;
    const float rise = start.y - destination.y + d * std::tan(a);
    // Solves the height equation at distance d for the speed. At 45 degrees over 10 m of level
    // ground, rise is 10 and v about 9.9 m/s.
    const float v = 1.0f / std::cos(a) * std::sqrt(0.5f * g * d * d / rise);
    // Without a positive rise the straight launch line does not pass above the destination, so
    // gravity cannot bring the path down onto it. The negated test also rejects NaN.
    if (!(rise > 0.0f) || !std::isfinite(v)) {
        engine::Console::LogWarning("BallSam: no launch speed reaches the destination at " + std::to_string(angle) +
                                    " degrees");
        return false;
    }
    float heading = Vector3::Angle(Vector3::forward(), ground);
    // The angle carries no sign, so the x comparison picks the side to turn to.
    if (!(start.x < destination.x)) heading = -heading;
    v3Velocity = Quaternion::AngleAxis(heading, Vector3::up()) * Vector3(0.0f, v * std::sin(a), v * std::cos(a));
    return true;
}

void BallSam::Update() {
    timer += engine::Time::deltaTime();
    // A refused launch has no velocity: the object stays at the start.
    if (v3Velocity.Equals(Vector3::zero())) {
        transform()->position(startPos);
        return;
    }
    transform()->position(startPos + v3Velocity * timer + Vector3(0.0f, -4.9f * timer * timer, 0.0f));
}

}  // namespace ballpark
