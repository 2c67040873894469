#pragma once
// TBAEUIPlayer: the 3D player shown outside matches (team equipment preview, customizing and
// create-team screens, and as a face-only figure in front of the face camera of the photo jobs).
// It takes a bare body from the body pool, dresses it through the dressing it shares with the match
// body (PlayerDressing: parts rebuilt on the body's bones, one part per ATTACH_EQUIP slot), prints
// the numbers, puts the team emblem and the back name on, shapes face and body, scales by height,
// places itself (on the mound surface inside the mound box) and plays motions by type.
//
//     TBAEUIPlayer model;
//     model.SetPlayerCard(&card);
//     model.CSDATA(card.COSTUME_INFO());
//     model.BuildPlayerByDisplay(*card.COSTUME_INFO(), true);
//     model.BuildEquipByDisplay(card, *card.COSTUME_INFO(), TEAM_TYPE::eTM_HOME, true, 0);
//     model.ApplyHeight(); model.ApplyBodyData(); model.ApplyFaceCostumeData();
//
// The part list comes from the item manager: the user's own card (a unique id) wears the user's
// outfit with the account's team settings; any other card wears the outfit of the team number from
// the create-team table, without team settings (so no front number and no custom emblem). A card
// without a back-name image keeps its back-name part bare. Destroy gives the body back to the body
// pool. Main thread only.
//
// TBAEUIPlayerMotionAI runs a timed script of motions and placements on the model, one step after
// another on the match clock (R27_GLOBAL::FIXED_TIME), once through.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "data/ItemManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PreLoadManager.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/DelayActive.h"
#include "match/players/PlayerDressing.h"
#include "match/players/SmoothRotator.h"
#include "match/players/TBA_STATUS.h"

namespace engine {
class Texture;
}

namespace ballpark {

class NMPlayerBaseTBL;
class PlayerCard;
class PlayerCostumeData;
class SIPlayerPartsItemTBL;
class SITeamColorTBL;
class SIUniformTBL;
class TBAEUIPlayer;

class TBAEUIPlayerMotionAI {
public:
    // One timed step: a motion played forced, or a move to a position.
    struct Step {
        TBA_STATUS m_eStatus = TBA_STATUS::eTBA_NONE;
        float m_fStartTime = 0.0f;
        float m_fTargetTime = 0.0f;
        PLAYER_MOTION_TYPE m_eMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
        Vector3 m_v3Pos;
    };

    void Initialize(TBAEUIPlayer* tPlayer) { m_tPlayer = tPlayer; }
    bool USE_MOTION_AI() const { return m_bUseMotionAI; }
    void USE_MOTION_AI(bool value) { m_bUseMotionAI = value; }

    void PushStatus(const Step& tStatus) { m_StatusList.push_back(tStatus); }
    std::optional<Step> PopStatus();
    void ClearStatus();
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, float fTime);
    void PlayerSetPosition(const Vector3& v3Pos);
    void BatterMotionAI(bool isLeft, int formType);
    void PitcherMotionAI();
    // The next step becomes current from now on the match clock and is entered; none stops the script.
    void NextTBAStatus();
    void OnEnterStatus(const Step& tStatus);
    void OnExitStatus(const Step&) {}
    // Goes on to the next step once the current one has reached its target time.
    void OnUpdate();
    void FixedUpdate() { OnUpdate(); }

    const std::optional<Step>& CURRENT() const { return m_TBAStatus; }
    std::size_t QUEUED() const { return m_StatusList.size(); }

private:
    std::deque<Step> m_StatusList;
    bool m_bUseMotionAI = false;
    TBAEUIPlayer* m_tPlayer = nullptr;
    std::optional<Step> m_TBAStatus;
};

class TBAEUIPlayer {
public:
    static constexpr int kEquipSlots = PlayerDressing::kEquipSlots;
    static constexpr int kMotionCount = 365;
    using PartsIDList = ItemManager::PartsIDList;

    TBAEUIPlayer();
    TBAEUIPlayer(const TBAEUIPlayer&) = delete;
    TBAEUIPlayer& operator=(const TBAEUIPlayer&) = delete;

    GameObject* OBJECT() const { return m_BaseObject.get(); }
    // The body and its animator, finder, rotator and delayed activation.
    void OBJECT(GameObject* value);
    const PlayerCostumeData* CSDATA() const { return m_CSData; }
    void CSDATA(const PlayerCostumeData* value) { m_CSData = value; }
    const CompactTeamCustomizingData* TCDATA() const { return m_TCData; }
    void TCDATA(const CompactTeamCustomizingData* value) { m_TCData = value; }
    void SetPlayerCard(const PlayerCard* card) { m_PlayerCard = card; }
    const PlayerCard* GetPlayerCard() const { return m_PlayerCard; }
    Animator* ANIMATOR() const { return m_BAnimator.get(); }
    PLDATA_TYPE BODY_KIND() const { return m_eBodyKind; }

    // ---- body
    bool BuildPlayerByDisplay(const PlayerCostumeData& csData, bool bAttacker);
    bool BuildPlayerByFace();
    // The batting side by the pitcher hand (a switch hitter bats left against hands 0 to 2), the
    // body of that side and the batting form's override.
    void CreateBatterBasic(const PlayerCostumeData& csData, PITCHER_HAND pHand);
    void CreatePitcherBasic(const PlayerCostumeData& csData);

    // ---- dressing
    void BuildEquipByDisplay(const PlayerCard& cardInfo, const PlayerCostumeData& csData, TEAM_TYPE teamType,
                             bool bAttacker, uint8_t teamNo);
    void AttachAttackerItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData, TEAM_TYPE teamType,
                            uint8_t teamNo);
    void AttachDefenderItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData, TEAM_TYPE teamType,
                            uint8_t teamNo);
    // The same from a given part list and team settings (none: no front number, no custom emblem).
    void AttachAttackerItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData, TEAM_TYPE teamType,
                            const PartsIDList& list, const CompactTeamCustomizingData* tc);
    void AttachDefenderItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData, TEAM_TYPE teamType,
                            const PartsIDList& list, const CompactTeamCustomizingData* tc);
    // The part list the display dressing (BuildEquipByDisplay) wears, and in tc its team settings
    // (none: no front number, no custom emblem); an empty list without an item manager.
    PartsIDList DisplayPartsList(const PlayerCard& cardInfo, TEAM_TYPE teamType, bool bAttacker, uint8_t teamNo,
                                 const CompactTeamCustomizingData** tc = nullptr) const;
    bool AttachFaceItem();
    void AttachFaceItem(const PartsIDList& list);
    GameObject* AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip) {
        return m_Dressing.AttachItem(prefabName, eAEquip);
    }
    // The part of a part id through its parts-item row's template (nothing for 0 or a missing row).
    GameObject* AttachPart(uint32_t partID, ATTACH_EQUIP eAEquip) { return m_Dressing.AttachPart(partID, eAEquip); }
    void RegistEquip(ATTACH_EQUIP eAEquip, GameObject* go) { m_Dressing.RegistEquip(eAEquip, go); }
    GameObject* GetAttachedEquip(ATTACH_EQUIP eAEquip) const { return m_Dressing.GetAttachedEquip(eAEquip); }
    void DetachEquip(ATTACH_EQUIP eAEquip) { m_Dressing.DetachEquip(eAEquip); }
    void DetachCustomizingItems();
    const std::vector<Ref<GameObject>>& BODY_LIST() const { return m_Dressing.BODY_LIST(); }

    void RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE attachType, uint32_t bodyPartsID, uint32_t fNumberPartsID);
    // A negative number is built as 0 and drawn fully transparent.
    void RefreshBackNumber(int backNo, uint32_t bodyPartsID);
    void RefreshBackName(uint32_t partID, const PlayerCard& playerCard);
    void AttachBackNameTexture(const std::shared_ptr<Texture>& tex);

    // ---- shape and size (CSDATA, or the card's costume for height and body)
    void ApplyFaceCostumeData();
    void ApplyBodyData();
    void ApplyHeight();

    // ---- placement
    void SetParent(Transform* tr);
    void SetPosition(const Vector3& v3Pos);
    void SetPositionForce(const Vector3& v3Pos);
    void LookAt(const Vector3& v3Pos);

    // ---- motions
    void BuildMotionList(bool bAttack);
    void ClearMotionData() { m_MotionList.fill(0); }
    int32_t GetMotionData(PLAYER_MOTION_TYPE ePMType) const;
    void PlayAnimation(PLAYER_MOTION_TYPE type) { PlayAnimationAll(type, 1.0f, false, false); }
    void PlayAnimationForce(PLAYER_MOTION_TYPE type) { PlayAnimationAll(type, 1.0f, true, false); }
    void PlayAnimationAll(PLAYER_MOTION_TYPE ePMotionType, float fRate, bool bFroce, bool bRandPos);
    // Seconds the motion's clip lasts: its length after its start rate; 0 without a clip row.
    float GetMotionTime(PLAYER_MOTION_TYPE ePMType) const;
    PLAYER_MOTION_TYPE LAST_MOTION() const { return m_eLastMotion; }
    int32_t LAST_MOTION_ID() const { return m_eLastMotionSNameID; }
    void BatterMotionAI();
    void PitcherMotionAI();
    void FixedUpdate() { m_MotionAI.FixedUpdate(); }
    TBAEUIPlayerMotionAI& MOTION_AI() { return m_MotionAI; }

    // Drops the components, empties the slots, and gives the body (with every part on it) back to
    // the body pool.
    void Destroy();

private:
    void PlayWithName(PLAYER_MOTION_TYPE ePMotionType, const std::string& name, float fRate, bool bFroce, bool bRandPos);
    void PlayWithID(PLAYER_MOTION_TYPE ePMotionType, int32_t nameID, float fRate, bool bFroce, bool bRandPos);
    void TakeBody(PLDATA_TYPE eKind);
    const PlayerCostumeData* Costume() const;
    // The shared dressing order of the card from the list (the lobby wears no catcher's gear, and
    // its batter always his guards).
    static PlayerDressing::DressOrder Order(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                            TEAM_TYPE teamType, const PartsIDList& list,
                                            const CompactTeamCustomizingData* tc);
    void ApplyEmblem(const PlayerCard& cardInfo, const CompactTeamCustomizingData* tc, uint32_t uniformUID,
                     uint32_t capPartID);
    void ApplyStoredBackName(const PlayerCard& cardInfo, uint32_t uniformUID);

    Ref<GameObject> m_BaseObject;
    Ref<ObjectFinder> m_ObjectFinder;
    Ref<SmoothRotator> m_SmoothRotator;
    Ref<DelayActive> m_DelayActive;
    Ref<Animator> m_BAnimator;
    const PlayerCostumeData* m_CSData = nullptr;
    const CompactTeamCustomizingData* m_TCData = nullptr;
    PlayerDressing m_Dressing;
    const PlayerCard* m_PlayerCard = nullptr;
    PLAYER_MOTION_TYPE m_eLastMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    int32_t m_eLastMotionSNameID = 0;
    std::array<int32_t, kMotionCount> m_MotionList{};
    TBAEUIPlayerMotionAI m_MotionAI;
    PLDATA_TYPE m_eBodyKind = PLDATA_TYPE::ePLT_MAX;
    const NMPlayerBaseTBL* m_PlayerBaseTBL = nullptr;
    const SIPlayerPartsItemTBL* m_PartsItemTBL = nullptr;
    const SITeamColorTBL* m_TeamColorTBL = nullptr;
    const SIUniformTBL* m_TeamUniformTBL = nullptr;
};

}  // namespace ballpark
