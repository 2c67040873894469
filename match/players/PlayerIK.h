#pragma once
// PlayerIK: the inverse-kinematics requests of one player model: where the head looks and the hands
// reach (a scene node or a point), which of them are on, the seven weights, the weight ramp asked for
// and the running-catch path. The rendered body writes them as its motions ask; the presentation's
// IK pass is what turns them into a pose, so nothing here moves a bone.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "match/players/IKACTIVE_TYPE.h"
#include "match/players/IK_TYPE.h"

namespace ballpark {

class TBAEPlayer;

class PlayerIK : public Cloneable<PlayerIK> {
public:
    PlayerIK() = default;
    PlayerIK(const PlayerIK&) = default;

    // Binds the IK to its entity.
    void SetPlayer(TBAEPlayer* tPlayer) { m_TPlayer = tPlayer; }
    TBAEPlayer* PLAYER() const { return m_TPlayer; }
    // The seven current weights become the ramp's start weights.
    void ReSetAnimationWeight();
    // Starts a weight ramp of that kind, its clock restarted and its weights reset.
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fTime);
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fEnableTime, float fDisableTime);
    // The catch point whose height the next running-catch IK uses.
    void SetIKCatchPos(const Vector2& v2Pos) { m_v2IKCatchPos = v2Pos; }
    // Starts the catch-point path (the x of both deltas mirrored unless bLeft) and aims the head and
    // the hand of that side at the catch point.
    void ActiveIKCatchPos(const Vector3& v3StartDelta, const Vector3& v3EndDelta, float fWaitTime, float fPlayTime,
                          bool bLeft);
    // Head target; the head looks exactly when there is one.
    void SetPlayerLookIK(Transform* tTarget);
    // Hand target; that hand on, the other off.
    void SetPlayerHandIK(Transform* tTarget, bool bLeft);
    // Ramp stopped, head and hands off (the ramp weights reset when any was on), kinds back to nodes.
    void StopIK();

    // ---- the requests, as the presentation reads them
    Ref<Transform> m_LookTarget;
    bool m_bActiveHeadLookIK = false;
    IK_TYPE m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    Ref<Transform> m_HandTarget;
    IK_TYPE m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    bool m_bActiveLeftHandIK = false;
    bool m_bActiveRightHandIK = false;
    Vector3 m_v3IKHandPos;
    float m_fLookAtWeight = 0.0f;
    float m_fLookAtBodyWeight = 0.0f;
    float m_fLAtHeadWeight = 0.0f;
    float m_fLookAtEyesWeight = 0.0f;
    float m_fLookAtClampWeight = 0.0f;
    float m_fHandPositionWeight = 0.0f;
    float m_fHandRotationWeight = 0.0f;

    // The ramp: whether one runs, its kind, its times and its start weights.
    struct Ramp {
        bool bActive = false;
        IKACTIVE_TYPE eType = IKACTIVE_TYPE::eIKAT_DISABLE;
        float fEnableTime = 0.0f;
        float fDisableTime = 0.0f;
        float fLookAtWeight = 0.0f;
        float fLookAtBodyWeight = 0.0f;
        float fLAtHeadWeight = 0.0f;
        float fLookAtEyesWeight = 0.0f;
        float fLookAtClampWeight = 0.0f;
        float fHandPositionWeight = 0.0f;
        float fHandRotationWeight = 0.0f;
    };
    const Ramp& RAMP() const { return m_Ramp; }
    // The running-catch path.
    struct CatchPath {
        bool bActive = false;
        Vector3 v3StartDelta;
        Vector3 v3EndDelta;
        float fWaitTime = 0.0f;
        float fPlayTime = 0.0f;
        bool bLeft = false;
    };
    const CatchPath& CATCH_PATH() const { return m_CatchPath; }
    const Vector2& IK_CATCH_POS() const { return m_v2IKCatchPos; }

private:
    TBAEPlayer* m_TPlayer = nullptr;
    Ramp m_Ramp;
    CatchPath m_CatchPath;
    Vector2 m_v2IKCatchPos;
};

}  // namespace ballpark
