#include "match/players/PlayerIK.h"

namespace ballpark {

void PlayerIK::ReSetAnimationWeight() {
    m_Ramp.fLookAtWeight = m_fLookAtWeight;
    m_Ramp.fLookAtBodyWeight = m_fLookAtBodyWeight;
    m_Ramp.fLAtHeadWeight = m_fLAtHeadWeight;
    m_Ramp.fLookAtEyesWeight = m_fLookAtEyesWeight;
    m_Ramp.fLookAtClampWeight = m_fLookAtClampWeight;
    m_Ramp.fHandPositionWeight = m_fHandPositionWeight;
    m_Ramp.fHandRotationWeight = m_fHandRotationWeight;
}

void PlayerIK::ActiveIKAnimation(IKACTIVE_TYPE eType, float fTime) { ActiveIKAnimation(eType, fTime, fTime); }

void PlayerIK::ActiveIKAnimation(IKACTIVE_TYPE eType, float fEnableTime, float fDisableTime) {
    m_Ramp.bActive = true;
    m_Ramp.eType = eType;
    m_Ramp.fEnableTime = fEnableTime;
    m_Ramp.fDisableTime = fDisableTime;
    ReSetAnimationWeight();
}

void PlayerIK::ActiveIKCatchPos(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fWaitTime,
                                float fPlayTime, bool bLeft) {
    m_CatchPath.bActive = true;
    m_CatchPath.v3StartDelta = bLeft ? v3StartDelta : Vector3(-v3StartDelta.x, v3StartDelta.y, v3StartDelta.z);
    m_CatchPath.v3EndDelta = bLeft ? v3EndDelta : Vector3(-v3EndDelta.x, v3EndDelta.y, v3EndDelta.z);
    m_CatchPath.fWaitTime = fWaitTime;
    m_CatchPath.fPlayTime = fPlayTime;
    m_CatchPath.bLeft = bLeft;
    m_bActiveHeadLookIK = true;
    m_eHeadIKType = IK_TYPE::eIKT_POSITION;
    m_eHandIKType = IK_TYPE::eIKT_POSITION;
    m_bActiveLeftHandIK = bLeft;
    m_bActiveRightHandIK = !bLeft;
}

void PlayerIK::SetPlayerLookIK(Transform* tTarget) {
    m_LookTarget = tTarget;
    m_bActiveHeadLookIK = tTarget != nullptr;
}

void PlayerIK::SetPlayerHandIK(Transform* tTarget, bool bLeft) {
    m_HandTarget = tTarget;
    m_bActiveLeftHandIK = bLeft;
    m_bActiveRightHandIK = !bLeft;
}

void PlayerIK::StopIK() {
    m_Ramp.bActive = false;
    m_CatchPath.bActive = false;
    const bool anyOn = m_bActiveHeadLookIK || m_bActiveLeftHandIK || m_bActiveRightHandIK;
    m_bActiveHeadLookIK = false;
    m_bActiveLeftHandIK = false;
    m_bActiveRightHandIK = false;
    if (anyOn) ReSetAnimationWeight();
    m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
}

}  // namespace ballpark
