#pragma once
// TBAEAIObject: the headless body of a match player in engine mode: a position, a facing and the
// last motion asked for. Nothing is drawn or animated, and it keeps no clock: the timeline players
// time motions themselves. Facing changes are always immediate. Pooled as eCT_TBAE_AIOBJECT.
#include "engine/math/Quaternion.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/TBAEObject.h"

namespace ballpark {

class TBAEAIObject : public TBAECacheObject, public TBAEObject {
public:
    TBAEAIObject() = default;

    // ---- pooled object
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return m_v3Position; }
    GameObject* GetBaseObject() override { return nullptr; }

    // ---- body
    PLAYER_MOTION_TYPE LAST_MOTION() const override { return m_eLastMotion; }
    void LAST_MOTION(PLAYER_MOTION_TYPE value) override { m_eLastMotion = value; }
    OBJ_TYPE EOBJ_TYPE() const override { return OBJ_TYPE::eOT_AIOBJECT; }
    GameObject* OBJECT() override { return nullptr; }
    Animator* ANIMATOR() override { return nullptr; }
    ObjectFinder* OFINDER() override { return nullptr; }
    int LAST_MOTION_ID() const override { return m_eLastMotionSNameID; }
    void LAST_MOTION_ID(int value) override { m_eLastMotionSNameID = value; }

    bool Initialize(TBAEPlayer* tPlayer) override;
    // Back to the constructed state: no owner, at the origin facing +z, no last motion.
    void Destroy() override;
    // y is kept at or below the ground; inside the mound box the point drops onto the mound surface.
    void SetPosition(const Vector3& v3Pos) override;
    void LookAt(const Vector3& v3Pos, bool bSmooth = false) override;
    void LookAtBack(const Vector3& v3Pos, bool bSmooth = false) override;
    void LookDirection(const Vector3&, const Vector3&) override {}
    void LookAt(const Vector3& v3Pos, float fDur, bool bLeft) override;
    void SetName(const std::string&) override {}
    void SetActive(bool, float) override {}
    bool BuildPlayerBasic(TBAEPlayer*, PITCHER_HAND) override { return true; }
    void BuildEquip(TBAEPlayer*, PITCHER_HAND) override {}
    void AttachObject(const std::string&, GameObject*) override {}
    void ActiveEquip(ATTACH_EQUIP, bool) override {}
    // "LThrow"/"RThrow", "LCatch"/"RCatch" by side; "NO_NAME" for the other kinds.
    std::string GetDummyName(DUMMY_TYPE eDType, bool bLeft) override;
    // The throwing hand from the throw-and-catch row of the last motion's clip, turned by the facing;
    // 1.5 m above the body without one; the zero vector for every other kind.
    Vector3 GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) override;
    void SetDummyPosition(DUMMY_TYPE, const Vector3&) override {}
    void ApplyReposition(const Vector3& v3Pos) override;
    // The offset turned by the facing, without the position.
    Vector3 GetReposition(const Vector3& v3Pos) override { return m_Rotation * v3Pos; }
    Vector3 GetRotationAngle() override { return m_Rotation.eulerAngles(); }
    Quaternion GetRotation() override { return m_Rotation; }
    void SetRotation(const Quaternion& qRotation) override { m_Rotation = qRotation; }
    Vector3 GetForward() override { return m_Rotation * Vector3(0.0f, 0.0f, 1.0f); }
    void LastSample(PLAYER_MOTION_TYPE ePMType) override { m_eLastMotion = ePMType; }
    void PlayAnimation(PLAYER_MOTION_TYPE ePMotionType, float, float) override { m_eLastMotion = ePMotionType; }
    void PlayAnimationForce(PLAYER_MOTION_TYPE ePMotionType, float, float) override { m_eLastMotion = ePMotionType; }
    void PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float, float) override { m_eLastMotion = ePMotionType; }
    void PlayAnimationForceRandom(PLAYER_MOTION_TYPE ePMotionType) override { m_eLastMotion = ePMotionType; }
    void PlayAnimation(const std::string&) override {}
    void AnimatorParam(const std::string&, bool) override {}
    void AnimatorParam(const std::string&, float) override {}
    void CrossFade(PLAYER_MOTION_TYPE, float, float) override {}
    void ForceAnimationUpdate(float) override {}
    void SetIKCatchPos(const Vector2&) override {}
    void SetPlayerLookIK(Transform*, bool) override {}
    void SetPlayerHandIK(Transform*, bool) override {}
    void SetPlayerHandIK(const Vector3&, bool) override {}
    void StopIK() override {}
    void ActiveIKAnimation(IKACTIVE_TYPE, float) override {}
    void PlayLegacyAnimation(const std::string&) override {}
    void ForceUpdate() override {}
    void UpdateObject() override {}

    Vector3 VectorRotate(const Vector3& v) const { return m_Rotation * v; }
    Vector3 VectorInvRotate(const Vector3& v) const { return Quaternion::Inverse(m_Rotation) * v; }

    TBAEPlayer* OWNER() const { return m_TPlayer; }
    const Quaternion& ROTATION() const { return m_Rotation; }

private:
    TBAEPlayer* m_TPlayer = nullptr;
    Vector3 m_v3Position = Vector3::zero();
    PLAYER_MOTION_TYPE m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    int m_eLastMotionSNameID = 0;
    Quaternion m_Rotation = Quaternion::identity();
};

}  // namespace ballpark
