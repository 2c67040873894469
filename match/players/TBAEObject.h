#pragma once
// TBAEObject: the body of a match player as its entity drives it, whichever body it is: the rendered
// body (a model on screen, action mode) or the headless body (a place and a facing, engine mode).
// It holds no data. Vectors are metres in the field frame, angles degrees.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/DUMMY_TYPE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/IKACTIVE_TYPE.h"
#include "match/players/OBJ_TYPE.h"

namespace ballpark {

class ObjectFinder;
class TBAEPlayer;

class TBAEObject {
public:
    virtual ~TBAEObject() = default;

    // The last motion type asked for; ePMT_NONE when none.
    virtual PLAYER_MOTION_TYPE LAST_MOTION() const = 0;
    virtual void LAST_MOTION(PLAYER_MOTION_TYPE value) = 0;
    virtual OBJ_TYPE EOBJ_TYPE() const = 0;
    // The player model, its animation controller and its child finder; none for a headless body.
    virtual GameObject* OBJECT() = 0;
    virtual Animator* ANIMATOR() = 0;
    virtual ObjectFinder* OFINDER() = 0;
    virtual int LAST_MOTION_ID() const = 0;
    virtual void LAST_MOTION_ID(int value) = 0;

    // Binds the owner; true.
    virtual bool Initialize(TBAEPlayer* tPlayer) = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(const Vector3& v3Pos) = 0;
    virtual Vector3 GetPosition() = 0;
    virtual void LookAt(const Vector3& v3Pos, bool bSmooth = false) = 0;
    virtual void LookAtBack(const Vector3& v3Pos, bool bSmooth = false) = 0;
    virtual void LookDirection(const Vector3& v3Pos, const Vector3& v3LookPos) = 0;
    // A timed turn toward the point over fDur seconds, turning side by bLeft.
    virtual void LookAt(const Vector3& v3Pos, float fDur, bool bLeft) = 0;
    virtual void SetName(const std::string& strName) = 0;
    virtual void SetActive(bool bActive, float fDelay) = 0;
    virtual bool BuildPlayerBasic(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) = 0;
    virtual void BuildEquip(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) = 0;
    virtual void AttachObject(const std::string& eFObject, GameObject* child) = 0;
    virtual void ActiveEquip(ATTACH_EQUIP eAEquip, bool bActive) = 0;
    virtual std::string GetDummyName(DUMMY_TYPE eDType, bool bLeft) = 0;
    virtual Vector3 GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) = 0;
    virtual void SetDummyPosition(DUMMY_TYPE eDType, const Vector3& v3Pos) = 0;
    // Moves by an offset given in the body's own frame (turned by its facing).
    virtual void ApplyReposition(const Vector3& v3Pos) = 0;
    virtual Vector3 GetReposition(const Vector3& v3Pos) = 0;
    virtual Vector3 GetRotationAngle() = 0;
    // The body's world rotation (identity when it has none to turn), and its setting.
    virtual Quaternion GetRotation() = 0;
    virtual void SetRotation(const Quaternion& qRotation) = 0;
    virtual Vector3 GetForward() = 0;
    virtual void LastSample(PLAYER_MOTION_TYPE ePMType) = 0;
    virtual void PlayAnimation(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) = 0;
    virtual void PlayAnimationForce(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) = 0;
    virtual void PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) = 0;
    virtual void PlayAnimationForceRandom(PLAYER_MOTION_TYPE ePMotionType) = 0;
    virtual void PlayAnimation(const std::string& strMotion) = 0;
    virtual void AnimatorParam(const std::string& szParam, bool bValue) = 0;
    virtual void AnimatorParam(const std::string& szParam, float fValue) = 0;
    virtual void CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate) = 0;
    virtual void ForceAnimationUpdate(float fDelta) = 0;
    virtual void SetIKCatchPos(const Vector2& v2Pos) = 0;
    virtual void SetPlayerLookIK(Transform* HeadLookObj, bool bHead) = 0;
    virtual void SetPlayerHandIK(Transform* HandObj, bool bLeft) = 0;
    virtual void SetPlayerHandIK(const Vector3& v3HandPos, bool bLeft) = 0;
    virtual void StopIK() = 0;
    virtual void ActiveIKAnimation(IKACTIVE_TYPE eType, float fDelay) = 0;
    virtual void PlayLegacyAnimation(const std::string& animName) = 0;
    // Advances a delayed show or hide; once per fixed step.
    virtual void ForceUpdate() = 0;
    virtual void UpdateObject() = 0;
};

}  // namespace ballpark
