#pragma once
// TBAE3DObject: the rendered body of a match player in action mode. It has no model, animator or
// IK, since there is no window to render them: it keeps its owner and the last motion asked for,
// stands at the origin facing +z and ignores moves, turns, names, equipment and animation
// parameters. Building it answers false (no model was built), and asking for an attachment point or
// attaching an object to one throws NotBuilt: the points belong to the model.
#include <string>

#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/TBAEObject.h"

namespace ballpark {

class TBAE3DObject : public TBAECacheObject, public TBAEObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    PLAYER_MOTION_TYPE LAST_MOTION() const override { return m_eLastMotion; }
    void LAST_MOTION(PLAYER_MOTION_TYPE value) override { m_eLastMotion = value; }
    OBJ_TYPE EOBJ_TYPE() const override { return OBJ_TYPE::eOT_3DOBJECT; }
    GameObject* OBJECT() override { return nullptr; }
    Animator* ANIMATOR() override { return nullptr; }
    ObjectFinder* OFINDER() override { return nullptr; }
    int LAST_MOTION_ID() const override { return m_LastMotionID; }
    void LAST_MOTION_ID(int value) override { m_LastMotionID = value; }
    bool Initialize(TBAEPlayer* tPlayer) override { m_TPlayer = tPlayer;
        return true; }
    void Destroy() override { m_TPlayer = nullptr;
        m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
        m_LastMotionID = 0; }
    void SetPosition(const Vector3&) override {}
    void LookAt(const Vector3&, bool) override {}
    void LookAtBack(const Vector3&, bool) override {}
    void LookDirection(const Vector3&, const Vector3&) override {}
    void LookAt(const Vector3&, float, bool) override {}
    void SetName(const std::string&) override {}
    void SetActive(bool, float) override {}
    bool BuildPlayerBasic(TBAEPlayer*, PITCHER_HAND) override { return false; }
    void BuildEquip(TBAEPlayer*, PITCHER_HAND) override {}
    void AttachObject(const std::string&, GameObject*) override { throw NotBuilt(kModel); }
    void ActiveEquip(ATTACH_EQUIP, bool) override {}
    std::string GetDummyName(DUMMY_TYPE, bool) override { throw NotBuilt(kModel); }
    Vector3 GetDummyPosition(DUMMY_TYPE, bool) override { throw NotBuilt(kModel); }
    void SetDummyPosition(DUMMY_TYPE, const Vector3&) override { throw NotBuilt(kModel); }
    void ApplyReposition(const Vector3&) override {}
    Vector3 GetReposition(const Vector3&) override { return Vector3::zero(); }
    Vector3 GetRotationAngle() override { return Vector3::zero(); }
    Vector3 GetForward() override { return Vector3(0.0f, 0.0f, 1.0f); }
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

    TBAEPlayer* OWNER() const { return m_TPlayer; }

private:
    static constexpr const char* kModel = "TBAE3DObject: the rendered body's model with its attachment points";
    TBAEPlayer* m_TPlayer = nullptr;
    PLAYER_MOTION_TYPE m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    int m_LastMotionID = 0;
};

}  // namespace ballpark
