#pragma once
// TPageTeamLineUP: the 3D preview behind the team screens: one dressed lobby player model
// (TBAEUIPlayer) standing on the turntable of the preview group "UIPlayerGroup", filmed by the UI
// view camera (CameraManager::VCAMERA) into a texture the screen shows. The team equipment page
// shows the ace in it, the customizing screen edits the ace's look and equipment live, and the
// create-team screen shows a random ace as a pitcher of a chosen team.
//
//     TPageTeamLineUP page;
//     page.Initialize();
//     page.CopyCTCData(account.m_TCData);
//     page.SetRenderTexture(preview->target());     // preview: an engine::RenderTextureImage
//     page.SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_TEAM_EQUIP, 1.0f);
//     page.Show();
//     page.DestroyPlayer();
//     page.CopyPCData(*ace.COSTUME_INFO());
//     page.BuildPlayer(account.m_TeamIndex, TEAM_TYPE::eTM_HOME, ace, true);
//     page.GetPCData().m_ArmbandType = CS_ARMBAND::E_LEFT;  page.ChangeArmband();
//     ...
//     page.Destroy();
//
// The page holds working copies of the look (m_PCData, the model's CSDATA) and of the team
// customizing record (m_CTCData, the model's TCDATA); edits go to the working copy and are
// re-applied to the model slot by slot. It keeps its own copy of the part list the model was
// dressed from (the lobby build: the item manager's customising list and its look alternatives;
// the create-team build: the list the dressing wears), so a part-list query made elsewhere never
// changes what a later live change reads.
//
// Pages alive at the same time share one preview group (Initialize takes an active
// "UIPlayerGroup" when there is one): the group counts the pages that use it, and the last page's
// Destroy removes it. A build first removes the page's earlier model, so one player is shown at a
// time. Indexes into the look lists and the face values are checked: an index outside a list gives
// 0 (or -1 for the Find operations), a face value outside the ten changes nothing.
//
// A missing group template, or one without "Cube", "Player" or the turntable's SpinWithMouse, is a
// load error naming it (LOG_MANAGER); the page then has no group. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/CHANGE_PARTS_ITEM_TYPE.h"
#include "data/ItemManager.h"
#include "tables/ItemTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"
#include "foundation/SpinWithMouse.h"
#include "foundation/TEAM_TYPE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/ATTACH_EQUIP.h"
#include "presentation/camera/UIViewCameraManager.h"
#include "tables/PlayerCostumeData.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace ballpark {

class PlayerCard;
class TBAEUIPlayer;
struct SI_ITEM;
struct SI_ITEM_PARTS_GROUP_INFO;

class TPageTeamLineUP {
public:
    using PartsIDList = ItemManager::PartsIDList;
    using CostumePartsList = ItemManager::CostumePartsList;
    static constexpr const char* kGroupName = "UIPlayerGroup";
    static constexpr const char* kGroupTemplate = "UIPrefabs/UIPlayerGroup";
    // A batter's hand part from this id on is skin-coloured: a skin change takes the skin's hands.
    static constexpr uint32_t kSkinHandPartsID = 30000001;

    TPageTeamLineUP();
    // Destroy, when the page still holds a group or a model.
    ~TPageTeamLineUP();
    TPageTeamLineUP(const TPageTeamLineUP&) = delete;
    TPageTeamLineUP& operator=(const TPageTeamLineUP&) = delete;

    // ---- set-up and view
    // The preview group (shared or instantiated), its backdrop, turntable and spin input; the view
    // camera at (0, 1.28, -7.36) facing +z and on; empty working copies. False (logged) when the
    // group cannot be made.
    bool Initialize();
    void Show();
    void Hide();
    void SetRenderTexture(RenderTexture* tex);
    void SetViewRect(UIVIEW_CAMERA_RECTTYPE eType, float fRate);
    // The turntable's local rotation.
    void SetRotate(const Quaternion& rot);
    void SetInterActableMouseInput(bool bAct);
    // The camera off (the back-name maker's live camera too, when this page turned it on), the
    // model destroyed, this page's use of the group given up (the last user removes it) and the
    // group forgotten.
    void Destroy();
    void DestroyPlayer();

    // ---- working copies
    void CopyCTCData(const CompactTeamCustomizingData& CTCData) { m_CTCData.CopyData(CTCData); }
    CompactTeamCustomizingData& GetCTCData() { return m_CTCData; }
    void CopyPCData(const PlayerCostumeData& PCData) { m_PCData.CopyData(PCData); }
    PlayerCostumeData& GetPCData() { return m_PCData; }
    // The skin, hair and beard item ids in table order.
    void BuildCustomizeGroupData();
    // The face item ids of a skin colour; a skin outside the three gives an empty list.
    void BuildFaceGroupData(CS_SKIN_TYPE eFaceType);
    // The index-th id of the kind's list; 0 for another kind or an index outside the list.
    uint32_t GetCostumeItemID(COSTUME_INVENTORY type, int index) const;
    // The position of the working copy's face, hair or beard item in its list; -1 when absent.
    int FindFaceIndex() const;
    int FindHairIndex() const;
    int FindBreadIndex() const;

    // ---- building
    // The lobby build from the user's team index: the team's default parts refreshed, the
    // customising part list and its look alternatives copied, the model built and dressed from the
    // working copy, on the turntable at the origin facing the camera, shaped and scaled.
    void BuildPlayer(uint32_t teamIndex, TEAM_TYPE eTeamType, const PlayerCard& Player, bool bAttack);
    // The create-team build, dressed from the create-team table's team teamNo; the page keeps the
    // list the dressing wears.
    void BuildPlayer(uint8_t teamNo, TEAM_TYPE eTeamType, const PlayerCard& Player, bool bAttack);
    // The model built again from the remembered card, side and batter flag, as the user's own
    // team's, from the part lists the page holds.
    void RebuidPlayer();

    // ---- live changes (nothing without a model)
    void ChangeCostumeItem(COSTUME_INVENTORY type, bool bRandom);
    void ChangeParts(const SI_ITEM& itemData, const PlayerCard& cardInfo);
    void ChangeUnderShirts();
    void ChangePants();
    void ChangeGoggles();
    void ChangeArmband();
    void ChangeGuards();
    void SetFaceValue(CS_FACE_VALUE eType, float fValue);
    void RefreshBackName(const PlayerCard& playerCard);
    void RefreshBackNumber(int backNo);
    void AttachBackNameTexture(const std::shared_ptr<Texture>& tex);
    // Starts the back-name maker (TINFO's customisation system) on the text and dresses the model's
    // back in the maker's live picture, so each typed change shows on the shirt. Nothing without
    // the customisation system; the picture stays off a rebuilt model. The maker's camera stays on
    // until EndBackNameLive or Destroy.
    void EditBackNameLive(const std::string& text);
    // Turns off the back-name maker's camera that EditBackNameLive turned on (the screen leaves its
    // name page); nothing otherwise. The shirt keeps the picture as it was last drawn.
    void EndBackNameLive();
    void RefreshFrontNumber(TEAM_TYPE eTType, FRONT_NUMBER_ATTACH_TYPE eType, const PartsIDList& partsIDList);
    void SetAvtiveAttachObject(ATTACH_EQUIP eAEquip, bool bActive);
    // Warns (LOG_MANAGER) on an empty slot.
    void SetEquipTexture(ATTACH_EQUIP eAEquip, const std::shared_ptr<Texture>& tex);
    void PlayAnimation(PLAYER_MOTION_TYPE eMotionType);
    void ApplyHeight();
    void ApplyBodyData();

    // ---- state
    GameObject* ROOT() const { return m_Root.get(); }
    GameObject* SPINER() const { return m_Spiner.get(); }
    GameObject* BG() const { return m_BG.get(); }
    SpinWithMouse* SPIN_INPUT() const { return m_SpinMouseInput.get(); }
    TBAEUIPlayer* SELECT_PLAYER() const { return m_SelectPlayer.get(); }
    bool IS_ATTACKER() const { return m_bAttacker; }
    TEAM_TYPE TEAM_SIDE() const { return m_eTeamType; }
    const PartsIDList& PARTS_LIST() const { return m_PlayerPartsIDList; }
    const CostumePartsList& COSTUME_PARTS_LIST() const { return m_CostumePartsIDList; }
    const std::vector<uint32_t>& FACE_GROUP() const { return m_FaceGroupUID; }

private:
    // Steps 4 to 7 of a build: the model made, dressed, placed and shaped.
    void MakePlayer(uint8_t teamNo);
    // The skin group of the working copy's skin item, or none.
    const SI_ITEM_PARTS_GROUP_INFO* SkinGroup() const;
    uint32_t& Entry(ITEM_EQUIP entry) { return m_PlayerPartsIDList[static_cast<std::size_t>(entry)]; }
    uint32_t Costume(CHANGE_PARTS_ITEM_TYPE entry) const { return m_CostumePartsIDList[static_cast<std::size_t>(entry)]; }
    // The slot's part replaced by the part of an id (the slot emptied for 0).
    void Replace(ATTACH_EQUIP eAEquip, uint32_t partID);
    // The same through the parts-item table's folder, which falls back to "ItemA/{id}".
    void ReplaceByFolder(ATTACH_EQUIP eAEquip, uint32_t partID);
    // A worn choice puts the look's alternative on (into the part list too) and keeps the slot's
    // part when the look has none; a choice not worn takes the slot off.
    void Wear(bool bWorn, CHANGE_PARTS_ITEM_TYPE eCostume, ITEM_EQUIP eEntry, ATTACH_EQUIP eAEquip);
    bool IsLeftHitter() const;
    bool IsLeftDefender() const;

    Ref<GameObject> m_Root;
    Ref<GameObject> m_Spiner;
    Ref<GameObject> m_BG;
    Ref<SpinWithMouse> m_SpinMouseInput;
    std::unique_ptr<TBAEUIPlayer> m_SelectPlayer;
    bool m_bAttacker = false;
    bool m_bBackNameLive = false;  // this page turned the back-name maker's camera on
    TEAM_TYPE m_eTeamType = TEAM_TYPE::eTM_HOME;
    CompactTeamCustomizingData m_CTCData;
    PlayerCostumeData m_PCData;
    const PlayerCard* m_PlayerCard = nullptr;
    std::vector<uint32_t> m_SkinGroupUID;
    std::vector<uint32_t> m_HairGroupUID;
    std::vector<uint32_t> m_FaceGroupUID;
    std::vector<uint32_t> m_BreadGroupUID;
    PartsIDList m_PlayerPartsIDList{};
    CostumePartsList m_CostumePartsIDList{};
    std::string m_strPlayerName;
};

}  // namespace ballpark
