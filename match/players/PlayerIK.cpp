/*
 * Steers a player's head and one hand towards a target during the animator's IK pass. The Set and
 * Active methods store targets and flags, ActiveIKAnimation starts a timed fade of the weights,
 * and OnAnimatorIK advances that fade and passes the goals to the animator. The fade works on
 * m_DeltaValue, a scaled copy of the configured weights. ActiveIKCatchPos and StopIK put that copy
 * back to full strength, so a fade has to be started after the target is set.
 */
#include "match/players/PlayerIK.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/ObjectFinder.h"

namespace ballpark {

// Fills the working weights from the configured ones, so a target set before any fade is applied
// at full strength.
void PlayerIK::Awake() {
    useGUILayout(false);
    m_Animator = GetComponent<Animator>();
    ReSetAnimationWeight();
}

// Looks the catch point up early. If it is not found yet, ActiveIKCatchPos tries again.
void PlayerIK::Start() { FindCatchPoint(); }

// A found point is cached, and the search runs again once the cached one reads as null. The object
// finder is asked first, then the transform's own Find.
IKCatchPoint* PlayerIK::FindCatchPoint() {
    if (IKCatchPoint* point = m_IKCathPoint.get()) return point;
    GameObject* child = nullptr;
    if (ObjectFinder* finder = GetComponent<ObjectFinder>()) child = finder->FindObject("IKCatchPoint");
    if (!child)
        if (Transform* found = transform()->Find("IKCatchPoint")) child = found->gameObject();
    m_IKCathPoint = child ? child->GetComponent<IKCatchPoint>() : nullptr;
    return m_IKCathPoint.get();
}

// The order must match the Weight enumerators, because AppliedWeight uses them as indexes into
// this array and into m_DeltaValue.
std::array<float, PlayerIK::kWeightCount> PlayerIK::Configured() const {
    return {m_fLookAtWeight,      m_fLookAtBodyWeight,   m_fLAtHeadWeight,     m_fLookAtEyesWeight,
            m_fLookAtClampWeight, m_fHandPositionWeight, m_fHandRotationWeight};
}

void PlayerIK::ReSetAnimationWeight() { m_DeltaValue = Configured(); }

// Scales from the configured weight and not from the current one, so rounding does not build up.
// With a configured 0.8 and t = 0.25, enabling gives 0.2 and disabling gives 0.6.
void PlayerIK::Blend(bool bEnable, float t) {
    const std::array<float, kWeightCount> configured = Configured();
    for (int i = 0; i < kWeightCount; ++i)
        m_DeltaValue[i] = bEnable ? Mathf::Lerp(0.0f, configured[i], t) : Mathf::Lerp(configured[i], 0.0f, t);
}

// With m_bUseInspectorData set, the configured weights apply directly and a running fade has no
// visible effect.
float PlayerIK::AppliedWeight(Weight eWeight) const {
    return m_bUseInspectorData ? Configured()[eWeight] : m_DeltaValue[eWeight];
}

void PlayerIK::SetPlayerLookIK(Transform* tTarget) {
    m_LookTarget = tTarget;
    m_bActiveHeadLookIK = tTarget != nullptr;
    m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
}

// Exactly one hand is active afterwards; choosing one side switches the other off.
void PlayerIK::SetPlayerHandIK(Transform* tTarget, bool bLeft) {
    m_HandTarget = tTarget;
    m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    m_bActiveLeftHandIK = bLeft;
    m_bActiveRightHandIK = !bLeft;
}

void PlayerIK::ActiveIKCatchPos(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fWaitTime,
                                float fPlayTime, bool bLeft) {
    IKCatchPoint* point = FindCatchPoint();
    if (!point) return;
    Vector3 start = v3StartDelta;
    Vector3 end = v3EndDelta;
    // The offsets are given for the left hand, so the right hand mirrors them in x: 0.3 becomes
    // -0.3.
    if (!bLeft) {
        start.x = -start.x;
        end.x = -end.x;
    }
    point->IKStart(start, end, m_v2CatchPos.y, fWaitTime, fPlayTime);
    // The head and the hand both follow the point's transform, which is read again on each IK
    // pass, so they track it while it moves.
    m_LookTarget = point->transform();
    m_bActiveHeadLookIK = true;
    m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    SetPlayerHandIK(point->transform(), bLeft);
    ReSetAnimationWeight();
}

void PlayerIK::ActiveIKAnimation(IKACTIVE_TYPE eType, float fTime) {
    m_Timer.ACTIVE(true);
    m_IKAnimationTime = fTime;
    m_eIKActiveType = eType;
    ReSetAnimationWeight();
}

void PlayerIK::ActiveIKAnimation(IKACTIVE_TYPE eType, float fEnableTime, float fDiableTime) {
    ActiveIKAnimation(eType, fEnableTime);
    m_IKDiableTime = fDiableTime;
}

void PlayerIK::StopIK() {
    m_Timer.ACTIVE(false);
    // Tested before the flags are cleared. The reset undoes a faded-out state, so the next target
    // does not start at zero weight.
    if (m_bActiveHeadLookIK || m_bActiveLeftHandIK || m_bActiveRightHandIK) ReSetAnimationWeight();
    m_bActiveHeadLookIK = false;
    m_bActiveLeftHandIK = false;
    m_bActiveRightHandIK = false;
    m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    m_eIKActiveType = IKACTIVE_TYPE::eIKAT_DISABLE;
}

void PlayerIK::OnAnimatorIK(int /*layerIndex*/) {
    Animator* animator = m_Animator.get();
    if (!animator) return;
    // The blend comes first so that the goals use this pass's weights. In the other order, the
    // first pass of a fade-in would show full strength.
    UpdateBlend(Time::deltaTime());
    ApplyGoals(*animator);
}

void PlayerIK::UpdateBlend(float fDelta) {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + fDelta);
    const float elapsed = m_Timer.TIME();
    // A phase of 0 s counts as complete.
    const float t = m_IKAnimationTime > 0.0f ? elapsed / m_IKAnimationTime : 1.0f;
    switch (m_eIKActiveType) {
        case IKACTIVE_TYPE::eIKAT_ENABLE_DISABLE:
            // The second phase starts at Blend(false, 0), which equals the full configured
            // weights, so the hand-over has no jump. Its duration is m_IKDiableTime, and the timer
            // is activated again to measure it.
            if (elapsed > m_IKAnimationTime) {
                m_Timer.ACTIVE(true);
                m_eIKActiveType = IKACTIVE_TYPE::eIKAT_DISABLE;
                m_IKAnimationTime = m_IKDiableTime;
                Blend(false, 0.0f);
            } else {
                Blend(true, t);
            }
            break;
        case IKACTIVE_TYPE::eIKAT_ENABLE:
            // When its time is over, the enabling phase switches IK off; it does not hold the
            // pose. eIKAT_KEEP is the type that leaves the weights as they are.
            if (elapsed > m_IKAnimationTime) StopIK();
            else Blend(true, t);
            break;
        case IKACTIVE_TYPE::eIKAT_DISABLE:
            if (elapsed > m_IKAnimationTime) StopIK();
            else Blend(false, t);
            break;
        case IKACTIVE_TYPE::eIKAT_KEEP: break;
    }
}

void PlayerIK::ApplyGoals(Animator& animator) const {
    if (m_bActiveHeadLookIK)
        if (Transform* target = m_LookTarget.get()) {
            animator.SetLookAtPosition(target->position());
            animator.SetLookAtWeight(AppliedWeight(kLookAt), AppliedWeight(kBody), AppliedWeight(kHead),
                                     AppliedWeight(kEyes), AppliedWeight(kClamp));
        }
    const auto hand = [&](bool bOn, engine::AvatarIKGoal goal) {
        if (!bOn) return;
        if (m_eHandIKType == IK_TYPE::eIKT_POSITION) {
            animator.SetIKPosition(goal, m_v3IKHandPos);
            animator.SetIKRotation(goal, Quaternion::identity());
        } else if (Transform* target = m_HandTarget.get()) {
            animator.SetIKPosition(goal, target->position());
            animator.SetIKRotation(goal, target->rotation());
        } else {
            // Without a target no weights are written either, so the hand is not pulled towards a
            // stale position.
            return;
        }
        animator.SetIKPositionWeight(goal, AppliedWeight(kHandPosition));
        animator.SetIKRotationWeight(goal, AppliedWeight(kHandRotation));
    };
    hand(m_bActiveLeftHandIK, engine::AvatarIKGoal::LeftHand);
    hand(m_bActiveRightHandIK, engine::AvatarIKGoal::RightHand);
}

}  // namespace ballpark
