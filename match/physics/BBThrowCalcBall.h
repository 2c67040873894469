#pragma once
// BBThrowCalcBall: a single-arc calculator (speed, elevation, start and rotation) kept by the ball
// manager as a scratch object.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class BBThrowCalcBall {
public:
    BBThrowCalcBall() = default;

    bool Initialize();
    // Speed = force / 0.149.
    bool AddForce(float fForce);
    Vector3 CalcNoWind(float fTime) const;
    Vector3 CalcPosition(float fTime) const;
    // The later root of the height equation.
    float CalcImpactTime(float fStartY, float fTargetY) const;
    // fTime = the time down to 0.02 m; the position at its absolute value.
    Vector3 CalcGroundImpactPos(float& fTime) const;
    float GetZPosTime(float fZPos) const;

    float BLHDegree() const { return m_fLHDegree; }
    void BLHDegree(float value) { m_fLHDegree = value; }
    const Vector3& BStartPos() const { return m_v3StartPos; }
    void BStartPos(const Vector3& value) { m_v3StartPos = value; }
    const Quaternion& BRotate() const { return m_qRotate; }
    void BRotate(const Quaternion& value) { m_qRotate = value; }

private:
    float m_fVelocity = 0.0f;
    float m_fLHDegree = 0.0f;
    Vector3 m_v3StartPos = Vector3::zero();
    float m_fImpactTime = 0.0f;
    Quaternion m_qRotate = Quaternion::identity();
};

}  // namespace ballpark
