#pragma once
// TPUIGroup_TeamInfo (eTG_TEAM_INFO, template "UIPrefabs/UpperUIGroupTeamInfo"): the team screen.
// Four pages side by side on a strip ("ContentsGroup"): the defence line-up, the batters, the
// pitchers and the team equipment (920 units apart: the strip slides to x 920, 0, -920, -1840),
// a bottom bar that switches them, the card popup menu, the batter and pitcher compare popups and
// the automatic-change popup. It opens on the UI manager's PREV_UI_PAGE (rebuilding that page even
// when it is the batter page it starts on) and sends the team-card requests of the pages' choices.
//
// The swap router: the pages push 159 (open the card menu at the target), 160 (close it), 161
// (send the swap) and 164 (open the compare popup, only for a card change) on this group's queue.
// A pitcher swap that the rest rule forbids (GameUtilCard::IsChangeCard) sends nothing and keeps
// both choices.
//
// The UI lock (the root canvas group not interactable): on at creation, on every request, on a
// hide with destruction and from the lobby tutorial; off at the end of the opening fade (not for a
// tutorial user at steps 3 and 4, whom the overlay drives), on 30 and on every answer before its
// body is read.
//
// The photo gate: leaving the pages 0-2 by a page button, or the screen by 398, while the equipped
// home uniform differs from the one at the last photo pass (IsMakePhoto) asks the UI manager for
// the photo job (165) and goes on to the stored page on its end (166). The equipment button never
// starts one. Leaving with 398 resets PREV_UI_PAGE to the defence page first, and a line-up whose
// positions do not fit (PlayerCardManager::CheckBatterPosition) keeps the user here (1100106).
//
// The equipment page: 418 chooses an item (the preview wears it) and 419 asks to equip it, a
// uniform into the slot the page found worn for the side shown, an emblem by its id. 419 does
// nothing before 418 chose an item in the list shown (each refill of the list forgets the choice),
// nor for a uniform while the page found none worn. The equipment answers rebuild the page, and
// the preview survives the screen only while the customizing screen is current.
#include <cstdint>
#include <optional>

#include "foundation/Engine.h"
#include "foundation/INVEN_SORT_TYPE.h"
#include "foundation/POPUP_CASE.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/team/TPU_TeamInfoBatter.h"
#include "ui/team/TPU_TeamInfoBottomBar.h"
#include "ui/team/TPU_TeamInfoChangePopups.h"
#include "ui/team/TPU_TeamInfoEquip.h"
#include "ui/team/TPU_TeamInfoLineUp.h"
#include "ui/team/TPU_TeamInfoPitcher.h"
#include "ui/team/TPU_TeamInfoPopupMenu.h"

namespace ballpark {

class ItemData;
class UGUITweenRTPosition;

class TPUIGroup_TeamInfo : public TPUIGroup {
public:
    enum class UI_TEAMINFO_PAGE : int32_t { eUP_EXIT = -1, eUP_DEFENSE = 0, eUP_BATTER = 1, eUP_PITCHER = 2, eUP_EQUIP = 3 };
    static constexpr float kPageSpacing = 920.0f;
    static constexpr float kSlideTime = 0.1f;
    static constexpr uint32_t kMisfitStringID = 1100106;
    static constexpr uint32_t kNoGoldStringID = 1100105;
    static constexpr uint32_t kNothingToChangeStringID = 1101346;
    static constexpr uint8_t kTutorialChangeStep = 3;
    static constexpr uint8_t kTutorialUpgradeStep = 4;
    static constexpr uint8_t kTutorialDoneStep = 5;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_TEAM_INFO; }
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    void SetPage(UI_TEAMINFO_PAGE ePage, bool bTransition);
    void NextSortType();
    PlayerCard* GetTargetCard() const;
    Teaminfo_CardData* GetTargetCardData();
    bool IsMakePhoto() const;
    bool CheckPlayerLevelup() const;
    void AutoChange();

    // The requests (each locks the screen) and the answers (each unlocks it before its body).
    void _REQ_TEAMCARD_SWAP(PlayerCard* first, PLAYERCARD_SLOT_TYPE firstSlot, PlayerCard* second,
                            PLAYERCARD_SLOT_TYPE secondSlot, PLAYERCARD_SWAP_TYPE eSwap);
    void _REQ_TEAMCARD_AUTO_SWAP();
    void _REQ_TEAMCARD_LEVELUP(uint32_t cardID);
    void _REQ_ITEM_SWAP();
    void _REQ_EMBLEM_ITEM_EQUIP();
    void ANS_TEAMCARD_SWAP();
    void ANS_TEAMCARD_AUTO_SWAP();
    void ANS_TEAMCARD_LEVELUP();
    void ANS_ITEM_EQUIP();
    void ANS_EMBLEM_ITEM_EQUIP();

    uint8_t CUR_TEAMINFO_PAGE() const { return static_cast<uint8_t>(m_CurrPage); }
    UI_TEAMINFO_PAGE CURR_PAGE() const { return m_CurrPage; }
    INVEN_SORT_TYPE SORT_TYPE() const { return m_InvenSortType; }
    Transform* RECT_TR() const { return ROOT(); }
    TPU_TeamInfoLineUp& LINEUP() { return m_LineUpInfo; }
    TPU_TeamInfoBatter& BATTER() { return m_BatterInfo; }
    TPU_TeamInfoPitcher& PITCHER() { return m_PitcherInfo; }
    TPU_TeamInfoPopupMenu& POPUP_MENU() { return m_PopupMenu; }
    TPU_TeamInfoEquip& EQUIP() { return m_EquipInfo; }
    const ItemData* SELECT_ITEM() const { return m_SelectItem; }
    TPU_TeamInfoBottomBar& BOTTOM_BAR() { return m_BottomBar; }
    TPU_TeamInfoBatterChangePopup& BATTER_POPUP() { return m_Batter_ChangePopup; }
    TPU_TeamInfoPitcherChangePopup& PITCHER_POPUP() { return m_Pitcher_ChangePopup; }
    TPU_TeamInfoAutoChangePopup& AUTO_POPUP() { return m_Batter_AutoChangePopup; }
    bool PENDING() const { return m_Pending.has_value(); }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;
    float FadeTime() const override;

private:
    // The swap a sent request waits for: its answer must echo these cards.
    struct PendingSwap {
        uint32_t m_FirstID = 0;
        uint32_t m_SecondID = 0;
    };
    void OnUIInitializeEnd();
    void PageButton(UI_TEAMINFO_PAGE ePage);
    void Leave();
    void SwapRequest();
    void ComparePopup();
    void LevelUpTarget();
    void TutorialButton(int32_t iButton);
    // The page of the batter and pitcher buttons (1 or 2); none on the others.
    TeamInfoCardPage* CardPage();
    // A reader's failure: the network-error popup, the screen usable, nothing changed.
    void AnswerUnreadable(const char* answer, const std::exception& e);
    void ShowPopupString(uint32_t stringID, POPUP_CASE ePopupCase);
    void ShowPopupResult(uint32_t stringID, uint8_t result, POPUP_CASE ePopupCase);
    void RefillAfterSwap(bool lineupToo);
    // The preview's scene objects go unless the customizing screen (which shows it) is current.
    void DestroyPreview();
    static uint32_t HomeUniformTblID();

    Ref<Transform> m_BG;
    Ref<UGUITweenRTPosition> m_RTPosition;
    TPU_TeamInfoLineUp m_LineUpInfo;
    TPU_TeamInfoBatter m_BatterInfo;
    TPU_TeamInfoPitcher m_PitcherInfo;
    TPU_TeamInfoEquip m_EquipInfo;
    TPU_TeamInfoPopupMenu m_PopupMenu;
    TPU_TeamInfoBottomBar m_BottomBar;
    TPU_TeamInfoPitcherChangePopup m_Pitcher_ChangePopup;
    TPU_TeamInfoBatterChangePopup m_Batter_ChangePopup;
    TPU_TeamInfoAutoChangePopup m_Batter_AutoChangePopup;
    UI_TEAMINFO_PAGE m_CurrPage = UI_TEAMINFO_PAGE::eUP_BATTER;
    INVEN_SORT_TYPE m_InvenSortType = INVEN_SORT_TYPE::E_GRADE_DOWN;
    ItemData* m_SelectItem = nullptr;
    UI_TEAMINFO_PAGE m_NextPage = UI_TEAMINFO_PAGE::eUP_BATTER;
    uint32_t m_PrevHomeUniformTblID = 0;
    std::optional<PendingSwap> m_Pending;
};

}  // namespace ballpark
