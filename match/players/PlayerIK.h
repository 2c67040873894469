#pragma once
// PlayerIK: the inverse kinematics of one player or umpire figure, next to its animator: the head
// looks at a target and one hand reaches for a target (a scene node) or a point, with seven weights
// (look-at, body, head, eyes, clamp, hand position, hand rotation) that rise and fall over timed
// phases. In each IK pass of its animator it advances the blend by the frame's delta time and sets
// the animator's look-at and hand goals, which a renderer applies to the skeleton.
//
// Blend modes: eIKAT_ENABLE rises from 0 to the configured weights and stops; eIKAT_DISABLE falls
// to 0 and stops; eIKAT_ENABLE_DISABLE rises, then falls over the disable time, then stops;
// eIKAT_KEEP holds the configured weights until stopped. Stopping turns the head and both hands
// off.
//
// During a running catch the head and the glove hand follow the template's catch point (the child
// "IKCatchPoint"). The point is looked for when the component starts and again whenever a catch
// needs it, so a catch in the first moments of a figure's life still finds it; a template without
// one leaves the catch's targets as they were.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "match/players/IKACTIVE_TYPE.h"
#include "match/players/IKCatchPoint.h"
#include "match/players/IK_TYPE.h"

namespace ballpark {

class TBAEPlayer;

class PlayerIK : public Cloneable<PlayerIK>, public engine::AnimatorIKReceiver {
public:
    // The blended weights, in m_DeltaValue order.
    enum Weight : int { kLookAt, kBody, kHead, kEyes, kClamp, kHandPosition, kHandRotation, kWeightCount };

    PlayerIK() = default;
    PlayerIK(const PlayerIK&) = default;

    // Takes the animator of its object and starts from the configured weights.
    void Awake() override;
    // Looks for the catch point.
    void Start() override;
    // The blend update, then the goals; nothing without an animator.
    void OnAnimatorIK(int layerIndex) override;

    void SetPlayer(TBAEPlayer* tPlayer) { m_Player = tPlayer; }
    TBAEPlayer* PLAYER() const { return m_Player; }
    bool LOOL_IK() const { return m_bActiveHeadLookIK; }
    void LOOL_IK(bool value) { m_bActiveHeadLookIK = value; }

    // Look target; the head looks exactly when there is one.
    void SetPlayerLookIK(Transform* tTarget);
    // Hand target; the left hand on and the right off when bLeft, else the reverse.
    void SetPlayerHandIK(Transform* tTarget, bool bLeft);
    // The catch position; its y is the height at which the ball is caught.
    void SetIKCatchPos(const Vector2& v2Pos) { m_v2CatchPos = v2Pos; }
    // Starts the catch point on its path (the x of both offsets mirrored unless bLeft, the glove
    // hand being the left) and aims the head and the glove hand at it.
    void ActiveIKCatchPos(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fWaitTime, float fPlayTime,
                          bool bLeft);
    // Starts a blend of that mode whose phase lasts fTime; the blended weights restart from the
    // configured ones.
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fTime);
    // The same; the fall that follows an enable phase lasts fDiableTime.
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fEnableTime, float fDiableTime);
    // The blend stops, the head and both hands go off (the blended weights back to the configured
    // ones when any was on) and the target kinds go back to nodes.
    void StopIK();
    // Kept for the callers that ask; the IK stops only through StopIK and the blend's end.
    void CheckAndStopIK() {}
    // Blended weights = configured weights.
    void ReSetAnimationWeight();

    // The weights the goals take: the blended ones, or the configured ones with m_bUseInspectorData.
    float AppliedWeight(Weight eWeight) const;
    IKCatchPoint* CATCH_POINT() const { return m_IKCathPoint.get(); }

    Ref<Animator> m_Animator;
    bool m_bActiveHeadLookIK = false;
    bool m_bActiveLeftHandIK = false;
    bool m_bActiveRightHandIK = false;
    bool m_bUseInspectorData = false;
    Ref<Transform> m_LookTarget;
    Ref<Transform> m_HandTarget;
    float m_fLookAtWeight = 1.0f;
    float m_fLookAtBodyWeight = 0.33f;
    float m_fLAtHeadWeight = 1.0f;
    float m_fLookAtEyesWeight = 1.0f;
    float m_fLookAtClampWeight = 0.5f;
    float m_fHandPositionWeight = 0.5f;
    float m_fHandRotationWeight = 0.5f;
    CustomTimer m_Timer;
    float m_IKAnimationTime = 0.3f;
    float m_IKDiableTime = 0.3f;
    Vector3 m_v3IKHandPos;
    IK_TYPE m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    IK_TYPE m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    IKACTIVE_TYPE m_eIKActiveType = IKACTIVE_TYPE::eIKAT_DISABLE;
    std::array<float, kWeightCount> m_DeltaValue{};
    Ref<IKCatchPoint> m_IKCathPoint;
    Vector2 m_v2CatchPos;

private:
    std::array<float, kWeightCount> Configured() const;
    // Blended weight = lerp(from, to) of each configured weight at t (clamped to 0..1).
    void Blend(bool bEnable, float t);
    void UpdateBlend(float fDelta);
    void ApplyGoals(Animator& animator) const;
    IKCatchPoint* FindCatchPoint();

    TBAEPlayer* m_Player = nullptr;
};

}  // namespace ballpark
