#pragma once
// TBAE3DObject: the rendered body of a match player in action mode and on every playback: a player
// model in the scene with its animation controller (Animator), child finder (ObjectFinder), timed
// turning (SmoothRotator), IK requests (PlayerIK) and delayed show and hide (DelayActive). It places
// the model (never above the ground, on the mound surface inside the mound box), turns it at once or
// smoothly, plays motions by their state hash from the animation name table (the three blend motions
// by state name), reads the dummy nodes of the model's skeleton (throwing and catching hands, pelvis,
// shadow) and sets the IK of each motion from the motion IK table. Nothing is drawn: the IK pass that
// turns the requests into a pose is the presentation's.
//
// The model comes from the model cache (R27_GLOBAL::CACHE_MANAGER) by the owner's field role, with
// the pitchers' override by delivery and the batters' by batting form. BuildEquip dresses it in the
// match's order through the dressing shared with the lobby player model (PlayerDressing): the look
// (team side, part list, team customising data, emblem, back-name pictures) comes from the layers
// above through MatchBodyLookOutlet; a card whose part list cannot be chosen gets its team number's
// table list there. With team customising data the back name is the card's stored picture or else
// the rendered back name of his costume (the lobby model leaves it bare); without, it is the scene's
// texture cache entry of the costume back name, or no back-name part when the match has no scene
// objects. A body whose motion looks at the ball registers its IK under the owner's role, so each
// new ball re-aims it. The level-of-detail pass over the small parts is present but nothing runs it.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PreLoadManager.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/DelayActive.h"
#include "match/players/PlayerDressing.h"
#include "match/players/PlayerIK.h"
#include "match/players/SmoothRotator.h"
#include "match/players/TBAEObject.h"

namespace engine {
class Camera;
}

namespace ballpark {

class CompactTeamCustomizingData;
class PlayerCard;
class PlayerCostumeData;
class SIAnimationNameData;
struct MatchBodyLook;

class TBAE3DObject : public TBAECacheObject, public TBAEObject {
public:
    static constexpr int kEquipSlots = static_cast<int>(ATTACH_EQUIP::eAE_MAX);

    TBAE3DObject() = default;
    TBAE3DObject(const TBAE3DObject&) = delete;
    TBAE3DObject& operator=(const TBAE3DObject&) = delete;

    // ---- pooled object
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return m_BaseObject.get(); }

    // ---- body
    PLAYER_MOTION_TYPE LAST_MOTION() const override { return m_eLastMotion; }
    void LAST_MOTION(PLAYER_MOTION_TYPE value) override { m_eLastMotion = value; }
    OBJ_TYPE EOBJ_TYPE() const override { return OBJ_TYPE::eOT_3DOBJECT; }
    GameObject* OBJECT() override { return m_BaseObject.get(); }
    // Takes the model and, from it, its controller, child finder, rotator, IK and delayed show,
    // then hands the owner to the IK.
    void OBJECT(GameObject* value);
    Animator* ANIMATOR() override { return m_BAnimator.get(); }
    ObjectFinder* OFINDER() override { return m_ObjectFinder.get(); }
    int LAST_MOTION_ID() const override { return m_eLastMotionSNameID; }
    void LAST_MOTION_ID(int value) override { m_eLastMotionSNameID = value; }

    bool Initialize(TBAEPlayer* tPlayer) override;
    // Forgets the components and the owner, no last motion, the part slots emptied, and the model
    // destroyed at once.
    void Destroy() override;
    void SetPosition(const Vector3& v3Pos) override;
    void SetPositionForce(const Vector3& v3Pos) { SetPosition(v3Pos); }
    // At the body's own height; smoothly through the rotator, or at once (ending a running turn).
    void LookAt(const Vector3& v3Pos, bool bSmooth = false) override;
    // Faces away from the point; at once it leaves a running turn going.
    void LookAtBack(const Vector3& v3Pos, bool bSmooth = false) override;
    void LookDirection(const Vector3&, const Vector3&) override {}
    void LookAt(const Vector3& v3Pos, float fDur, bool bLeft) override;
    void SetName(const std::string& strName) override;
    void SetActive(bool bActive, float fDelay) override;
    // The model by the owner's field role (no model for a role beyond the runners); true.
    bool BuildPlayerBasic(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) override;
    // Dresses the model in the match's order, then height, body and face shapes (the pitcher hand is
    // not used). Nothing without a model, a card or a look (logged).
    void BuildEquip(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) override;
    void AttachObject(const std::string& eFObject, GameObject* child) override;
    void ActiveEquip(ATTACH_EQUIP eAEquip, bool bActive) override;
    std::string GetDummyName(DUMMY_TYPE eDType, bool bLeft) override;
    // The world position of the dummy node; the zero vector for eDT_NONE or a node the model lacks.
    Vector3 GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) override;
    // Moves the shadow node; other kinds are ignored.
    void SetDummyPosition(DUMMY_TYPE eDType, const Vector3& v3Pos) override;
    void ApplyReposition(const Vector3& v3Pos) override;
    // A world point: the position plus the offset turned by the facing.
    Vector3 GetReposition(const Vector3& v3Pos) override;
    Vector3 GetRotationAngle() override;
    Quaternion GetRotation() override;
    void SetRotation(const Quaternion& qRotation) override;
    Vector3 GetForward() override;
    // The motion's last pose.
    void LastSample(PLAYER_MOTION_TYPE ePMType) override;
    void LastSample(Animator* animtor, PLAYER_MOTION_TYPE ePMType);
    void PlayAnimation(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) override {
        PlayAnimationAll(ePMotionType, fSpeedRate, fStartRate, false, false);
    }
    void PlayAnimationForce(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) override {
        PlayAnimationAll(ePMotionType, fSpeedRate, fStartRate, true, false);
    }
    void PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) override {
        PlayAnimationAll(ePMotionType, fSpeedRate, fStartRate, true, false);
    }
    void PlayAnimationForceRandom(PLAYER_MOTION_TYPE ePMotionType) override {
        PlayAnimationAll(ePMotionType, 1.0f, 0.0f, true, true);
    }
    void PlayAnimation(const std::string& strMotion) override;
    void AnimatorParam(const std::string& szParam, bool bValue) override;
    void AnimatorParam(const std::string& szParam, float fValue) override;
    void CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate) override;
    void ForceAnimationUpdate(float fDelta) override;
    void SetIKCatchPos(const Vector2& v2Pos) override;
    void SetPlayerLookIK(Transform* HeadLookObj, bool bHead) override;
    void SetPlayerHandIK(Transform* HandObj, bool bLeft) override;
    void SetPlayerHandIK(const Vector3& v3HandPos, bool bLeft) override;
    void StopIK() override;
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fDelay) override;
    void PlayLegacyAnimation(const std::string& animName) override;
    // Advances a delayed show or hide.
    void ForceUpdate() override;
    void UpdateObject() override {}

    // ---- model choice
    // An attacker bats as against an over-arm right-hander; otherwise the pitcher model. True.
    bool BuildPlayerByDisplay(const PlayerCard& cardInfo, bool bAttacker);
    // The right-handed fielder's model. True.
    bool BuildPlayerByPhoto();
    void CreateCatcherBasic(const PlayerCard& cardInfo);
    // By throwing hand, with the override of the card's delivery.
    void CreatePitcherBasic(const PlayerCard& cardInfo);
    // By the card's batting hand.
    void CreateRunnerBasic(const PlayerCard& cardInfo);
    // By the side he bats from against that pitcher hand (a switch hitter bats left against a
    // right-hander), with the override of his batting form.
    void CreateBatterBasic(const PlayerCard& cardInfo, PITCHER_HAND pHand);

    // ---- dressing
    // The match's two orders on a look (a fielder's emblem is his team's, kept after the first).
    void AttachDefenderItem(const PlayerCard& cardInfo, const MatchBodyLook& look);
    void AttachAttackerItem(const PlayerCard& cardInfo, SIPLAYER_ROLE ePRole, const MatchBodyLook& look);
    // A costume display from a part list and TCDATA (logged and nothing without it): uniform,
    // numbers, logos and back name, the emblem when the team uses its own, then the rest.
    void AttachCostumePlayerItem(const PlayerCard& cardInfo, const GameUtil::PartsIDList& partsIDList,
                                 TEAM_TYPE teamType);
    // A photo model wears nothing more; true.
    bool AttachPhotoItem(const PlayerCard&) { return true; }
    // Both front numbers off; the part into the left or right one, painted with the number in the
    // body uniform's eDC_NUMBER1; then the body shape again.
    void RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE attachType, uint32_t bodyPartsID, uint32_t fNumberPartsID,
                            uint8_t backNo);

    // ---- level of detail of the small parts (nothing runs it)
    // Near when the model's height on the camera's screen is more than 0.13 of the screen, seen
    // from the front when the model faces the camera (80 degrees or more between their forwards);
    // nothing when neither the feet nor the head are on screen or without a camera (the main game
    // camera lives above the players, so it is handed in).
    void UpdateSceenPosition(const engine::Camera* mainCamera);
    void ActiveNearLODObject(bool bFront);
    void ActiveFarLODObject(bool bFront);

    // The common play routine: type -1 plays nothing; a hidden model only records the motion.
    void PlayAnimationAll(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate, bool bFroce,
                          bool bRandPos);
    // The IK set-up of a motion from the motion IK table (nothing without a row).
    void ApplyIKData(int32_t animID, const SIAnimationNameData& data);
    void ApplyLookIK(const SIAnimationNameData& data);
    void ApplyLookHandRecvIK(const SIAnimationNameData& data);

    // The part in a slot, or none; a part stored in a slot (the body-shape slots also join the body
    // list).
    GameObject* GetAttachedEquip(ATTACH_EQUIP eAEquip) const { return m_Dressing.GetAttachedEquip(eAEquip); }
    void RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part) { m_Dressing.RegistEquip(eAEquip, part); }
    GameObject* AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip) {
        return m_Dressing.AttachItem(prefabName, eAEquip);
    }
    void DetachEquip(ATTACH_EQUIP eAEquip) { m_Dressing.DetachEquip(eAEquip); }
    void DetachCustomizingItems();
    void DetachFrontNumbers();
    const std::vector<Ref<GameObject>>& BODY_LIST() const { return m_Dressing.BODY_LIST(); }
    // Size and shape from CSDATA, or from the owner's card costume when none is set.
    void ApplyHeight();
    void ApplyBodyData();
    void ApplyFaceCostumeData();

    // A costume that overrides the card's, and the team customising data of a costume display.
    PlayerCostumeData* CSDATA() const { return m_CSData; }
    void CSDATA(PlayerCostumeData* value) { m_CSData = value; }
    CompactTeamCustomizingData* TCDATA() const { return m_TCData; }
    void TCDATA(CompactTeamCustomizingData* value) { m_TCData = value; }

    TBAEPlayer* OWNER() const { return m_TPlayer; }
    SmoothRotator* ROTATOR() const { return m_SmoothRotator.get(); }
    PlayerIK* IK() const { return m_PlayerIK.get(); }

private:
    void PlayWithID(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate, bool bFroce, bool bRandPos,
                    const SIAnimationNameData& data);
    void PlayWithName(PLAYER_MOTION_TYPE ePMotionType, int32_t animID, float fSpeedRate, bool bFroce, bool bRandPos,
                      const SIAnimationNameData* data);
    // The motion's row of the animation name table, or none.
    const SIAnimationNameData* AnimationRow(PLAYER_MOTION_TYPE ePMotionType, int32_t& animID) const;
    // The ball the IK looks at: false when the player holds it himself (his IK is stopped).
    bool LookTarget(Transform*& target);
    // The IK in the look-IK registry's slot of the owner's role, or out of it.
    void RegistLookIK();
    void UnRegistLookIK();
    // The owner's card throws left-handed.
    bool IsLeftDefender() const;
    // The model of that kind from the model cache (none without a cache).
    void TakeModel(PLDATA_TYPE eKind);
    // The team's emblem where its settings use it (the cap logo tinted by the cap part's uniform),
    // and the back name.
    void DressTeamLook(const PlayerCard& cardInfo, const MatchBodyLook& look, uint32_t uniformUID, uint32_t capPartID);
    // The back name without team customising data: the scene texture cache's picture of the
    // costume back name in eDC_NUMBER1, or the part detached when the match has no scene objects.
    void ApplyCachedBackName(const PlayerCard& cardInfo, uint32_t uniformUID);
    PlayerDressing::DressOrder Order(const PlayerCard& cardInfo, const MatchBodyLook& look) const;
    // Faces the model along the direction at once (a zero direction keeps the facing).
    void Face(const Vector3& v3Dir);

    Ref<GameObject> m_BaseObject;
    Ref<ObjectFinder> m_ObjectFinder;
    Ref<SmoothRotator> m_SmoothRotator;
    Ref<PlayerIK> m_PlayerIK;
    Ref<DelayActive> m_DelayActive;
    Ref<Animator> m_BAnimator;
    TBAEPlayer* m_TPlayer = nullptr;
    PLAYER_MOTION_TYPE m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    int m_eLastMotionSNameID = 0;
    // The costume the shape comes from: CSDATA, else the owner's card's; none without either.
    const PlayerCostumeData* Costume() const;

    PlayerDressing m_Dressing;
    PlayerCostumeData* m_CSData = nullptr;
    CompactTeamCustomizingData* m_TCData = nullptr;
};

}  // namespace ballpark
