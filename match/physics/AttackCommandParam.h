#pragma once
// AttackCommandParam: the batting side's commands for the current pitch: the swing type and a
// forced hit.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/CP_SWING_TYPE.h"

namespace ballpark {

class AttackCommandParam {
public:
    void Initialize() {
        m_bForceHit = false;
        m_v3ForceHitPos = Vector3::zero();
        m_fForceLH = m_fForceLR = m_fForcePower = 0.0f;
    }
    void SetForceHit(const Vector3& position, float lh, float lr, float force) {
        m_bForceHit = true;
        m_v3ForceHitPos = position;
        m_fForceLH = lh;
        m_fForceLR = lr;
        m_fForcePower = force;
    }
    bool IS_FORCE_HIT() const { return m_bForceHit; }
    // The swing the batting side chose for the pitch.
    CP_SWING_TYPE SWING_TYPE() const { return m_eSwingType; }
    void SWING_TYPE(CP_SWING_TYPE value) { m_eSwingType = value; }

private:
    CP_SWING_TYPE m_eSwingType = CP_SWING_TYPE::eCST_NONE;
    bool m_bForceHit = false;
    Vector3 m_v3ForceHitPos = Vector3::zero();
    float m_fForceLH = 0.0f;
    float m_fForceLR = 0.0f;
    float m_fForcePower = 0.0f;
};

}  // namespace ballpark
