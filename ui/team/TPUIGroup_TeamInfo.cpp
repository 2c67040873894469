/*
 * Runs the team management screen: a horizontal strip with defence, batter, pitcher and equipment
 * pages, plus the popups for changing, comparing and levelling up cards. Button and toggle ids
 * arrive in the OnClick and OnValueChange overloads, which either pass them to the page concerned
 * or push a UI event that OnUIEvent picks up later. m_CurrPage decides which page answers for the
 * target card, and SetPage is where it changes. A changed home uniform delays leaving through
 * PageButton or Leave: the destination waits in m_NextPage until the image event has ended. Server
 * requests are sent after local checks on target, cost and swap kind.
 */
#include "ui/team/TPUIGroup_TeamInfo.h"

#include "cards/GameUtilCard.h"
#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/lobby/TPU_Tutorial.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using P = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;
using SLOT = PLAYERCARD_SLOT_TYPE;

constexpr int32_t Id(B b) { return static_cast<int32_t>(b); }
constexpr float kHideFadeTime = 0.2f;
// The lobby tutorial overlay's steps (TUTORIAL_UI_STEP) the team screen names.
constexpr int32_t kTutorialTeamInfoDesc3 = static_cast<int32_t>(TUTORIAL_UI_STEP::E_TEAMINFO_DESC3);
constexpr int32_t kTutorialUpgradePlayer2 = static_cast<int32_t>(TUTORIAL_UI_STEP::E_TEAMINFO_UPGRADE_PLAYER2);
constexpr int32_t kTutorialGoMain = static_cast<int32_t>(TUTORIAL_UI_STEP::E_GO_MAIN);

SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

// Reads 0 when there is no account, so callers can compare steps without a null check.
uint8_t TutorialStep() {
    const SD_GAME_ACCOUNT_INFO* account = Account();
    return account ? account->m_TutorialStep : 0;
}

TPU_Tutorial* Tutorial() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPU_Tutorial*>(ui->TUTORIAL_GUIDE()) : nullptr;
}

// Hands the overlay a screen position under an index, for pointing the player at a control. Does
// nothing when no tutorial overlay exists.
void Mark(int index, const Vector3& p) {
    if (TPU_Tutorial* tutorial = Tutorial()) tutorial->SetSelectPos(index, p.x, p.y, p.z);
}

void PushManager(E eEvent, uint32_t param = 0) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(eEvent, param);
}

void ShowObject(Transform* t, bool bShow) {
    // SetActive is called just when the state really changes, so repeated page switches don't
    // trigger it again.
    if (t && t->gameObject()->activeSelf() != bShow) t->gameObject()->SetActive(bShow);
}

}  // namespace

uint32_t TPUIGroup_TeamInfo::HomeUniformTblID() {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // 0 stands for no item manager; IsMakePhoto compares this value with the remembered one.
    return items ? items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME) : 0;
}

float TPUIGroup_TeamInfo::FadeTime() const {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    const float seconds = rules ? rules->GetData(ADJUST_RULE::eAR_SCRREN_FADE_TIME) : kFadeTime;
    // A table value replaces the built-in default, and a negative one is raised to zero: -0.5
    // gives 0, 0.3 stays 0.3.
    return seconds > 0.0f ? seconds : 0.0f;
}

// Connects the panels to the template and fills the three card pages. The panels must be bound
// before the SetPage call at the end, because that call clears and refills the chosen page, moves
// the strip and selects the bottom bar entry.
void TPUIGroup_TeamInfo::BindUIObjects(Transform* root) {
    m_BG = root->Find("MMUnchange/BackGround");
    Transform* strip = root->Find("ContentsGroup");
    m_RTPosition = strip ? strip->gameObject()->GetComponent<UGUITweenRTPosition>() : nullptr;
    m_LineUpInfo.SetUIObject(root->Find("ContentsGroup/Root/DefenseLineUP"));
    m_LineUpInfo.FillData();
    m_BatterInfo.SetUIObject(root->Find("ContentsGroup/Root/BatterLineUp"));
    m_BatterInfo.FillData(m_InvenSortType);
    m_PitcherInfo.SetUIObject(root->Find("ContentsGroup/Root/PitcherLineUp"));
    m_PitcherInfo.FillData(m_InvenSortType);
    m_EquipInfo.SetUIObject(root->Find("ContentsGroup/Root/TeamEquip"));
    m_PopupMenu.SetUIObject(root->Find("PopupMenuGroup"));
    m_PopupMenu.SetActive(false);
    m_BottomBar.SetUIObject(root->Find("BottomMenu"));
    m_BottomBar.OnSelect(1);
    m_Pitcher_ChangePopup.SetUIObject(root->Find("PitcherChangePopup"));
    m_Pitcher_ChangePopup.SetActive(false);
    m_Batter_ChangePopup.SetUIObject(root->Find("BatterChangePopup"));
    m_Batter_ChangePopup.SetActive(false);
    m_Batter_AutoChangePopup.SetUIObject(root->Find("AutoBatterChangePopup"));
    m_Batter_AutoChangePopup.SetActive(false);
    // The baseline for IsMakePhoto: a uniform equipped after this point makes the ids differ, and
    // the next page change or exit then asks for a new image.
    m_PrevHomeUniformTblID = HomeUniformTblID();
    const TPUIManager* ui = TINFO::UI_MANAGER();
    // The page number stored in the manager picks the starting page. The customizing button stores
    // the current page there and Leave stores defence. Without a transition the strip is placed
    // directly and does not slide in.
    SetPage(static_cast<P>(ui ? ui->PREV_UI_PAGE() : 0), false);
}

void TPUIGroup_TeamInfo::CreateAction() {
    TPUIGroup::CreateAction();
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowLoadingGroup(false);
}

void TPUIGroup_TeamInfo::OnUIInitializeEnd() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(false);
    const uint8_t step = TutorialStep();
    // In the two tutorial steps the manager gets an event and the screen is not unlocked here; in
    // other steps input is opened at once.
    if (step == kTutorialChangeStep) {
        PushManager(E::eUE_TUTORIAL_CHANGE_PLAYER);
    } else if (step == kTutorialUpgradeStep) {
        PushManager(E::eUE_TUTORIAL_UPGRADE_PLAYER);
    } else {
        SetUILock(false);
    }
}

void TPUIGroup_TeamInfo::DestroyPreview() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup* current = ui ? ui->CURR_UI() : nullptr;
    // The preview survives when the customizing screen is the current group; in other cases it is
    // destroyed together with this screen.
    if (!current || current->UI_GROUP() != TPUI_GROUP::eTG_CUSTOMIZING) m_EquipInfo.Destroy();
}

void TPUIGroup_TeamInfo::Destroy() {
    // The preview goes first, while the root still exists; the base class tears the group down
    // afterwards.
    if (ROOT()) DestroyPreview();
    TPUIGroup::Destroy();
}

void TPUIGroup_TeamInfo::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    switch (eAction) {
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION:
            SetUILock(true);
            Fade(1.0f, 0.0f, kHideFadeTime);
            DestroyPreview();
            // Event parameters are unsigned integers, so the seconds are packed with
            // ConvUIParam2Float. The same time drives the fade, so the destroy action is timed to
            // match it.
            PushUIEvent(E::eUE_UI_HIDE_DESTROY_ACTION, ConvUIParam2Float(kHideFadeTime));
            break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION: {
            const UGUITweenRTPosition* slide = m_RTPosition.get();
            // The wait equals the strip's last slide time: kSlideTime after an animated page
            // change, 0 after a direct placement or when there is no tween.
            PushUIEvent(E::eUE_UI_HIDE_ACTION, ConvUIParam2Float(slide ? slide->duration : 0.0f));
            break;
        }
        default: break;
    }
}

// Switches to a page in a fixed order: set the tween's start and time, refill the page, set the
// tween's end, show or hide background and model, play the tween, and record the page last.
// Calling it for the current page with a transition does nothing, while a call without one always
// runs, which BindUIObjects relies on for the first fill even if m_CurrPage already holds that
// page.
void TPUIGroup_TeamInfo::SetPage(UI_TEAMINFO_PAGE ePage, bool bTransition) {
    if (ePage == m_CurrPage && bTransition) return;
    UGUITweenRTPosition* slide = m_RTPosition.get();
    RectTransform* strip = slide ? slide->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (slide) {
        // Starting from where the strip is now means that a switch made during a running slide
        // continues from there and does not jump back.
        if (strip) slide->from = strip->anchoredPosition();
        slide->duration = bTransition ? kSlideTime : 0.0f;
    }
    // Stays empty for a page value outside the four cases, in which case the tween's end and the
    // strip's position are left alone.
    std::optional<float> target;
    bool background = true;
    switch (ePage) {
        case P::eUP_DEFENSE:
            m_LineUpInfo.ClearData();
            m_LineUpInfo.FillData();
            // The pages lie side by side, one kPageSpacing apart. With a spacing of s the strip
            // moves to s for defence, 0 for batters, -s for pitchers and -2s for equipment, so a
            // page further right needs a smaller value.
            target = kPageSpacing;
            break;
        case P::eUP_BATTER:
            m_BatterInfo.ClearData();
            m_BatterInfo.FillData(m_InvenSortType);
            target = 0.0f;
            break;
        case P::eUP_PITCHER:
            m_PitcherInfo.ClearData();
            m_PitcherInfo.FillData(m_InvenSortType);
            target = -kPageSpacing;
            break;
        case P::eUP_EQUIP:
            m_SelectItem = nullptr;  // the list is drawn anew
            m_EquipInfo.FillData();
            target = -2.0f * kPageSpacing;
            // The general background is hidden on the equipment page and shown on the others.
            background = false;
            break;
        default: break;
    }
    if (slide && target) slide->to = Vector2(*target, 0.0f);
    ShowObject(m_BG.get(), background);
    // Leaving the equipment page removes its model; staying on it or entering it keeps the one
    // FillData works with.
    if (ePage != P::eUP_EQUIP) m_EquipInfo.ClearModel();
    m_PopupMenu.SetActive(false);
    if (slide) {
        slide->enabled(true);
        slide->ResetToBeginning();
        slide->PlayForward();
        // A slide without a transition lands at once.
        if (!bTransition && strip && target) strip->anchoredPosition(Vector2(*target, 0.0f));
    }
    // CardPage, GetTargetCard and GetTargetCardData choose by this value, so from here on they
    // answer for the new page.
    m_CurrPage = ePage;
    m_BottomBar.OnSelect(static_cast<int32_t>(ePage));
}

void TPUIGroup_TeamInfo::NextSortType() {
    // Steps through four orders and wraps around: 0, 1, 2, 3, then (3 + 1) % 4 = 0 again.
    const int32_t next = (static_cast<int32_t>(m_InvenSortType) + 1) % 4;
    m_InvenSortType = static_cast<INVEN_SORT_TYPE>(next);
}

// Gives the shared interface of the batter and pitcher pages. Defence and equipment yield null, so
// callers must test the result before using it.
TeamInfoCardPage* TPUIGroup_TeamInfo::CardPage() {
    if (m_CurrPage == P::eUP_BATTER) return &m_BatterInfo;
    if (m_CurrPage == P::eUP_PITCHER) return &m_PitcherInfo;
    return nullptr;
}

// Unlike CardPage this covers the defence page too, so a card selected there can be levelled up as
// well. The equipment page has no target card.
PlayerCard* TPUIGroup_TeamInfo::GetTargetCard() const {
    switch (m_CurrPage) {
        case P::eUP_DEFENSE: return m_LineUpInfo.GetTargetPlayerCard();
        case P::eUP_BATTER: return m_BatterInfo.GetTargetPlayerCard();
        case P::eUP_PITCHER: return m_PitcherInfo.GetTargetPlayerCard();
        default: return nullptr;
    }
}

Teaminfo_CardData* TPUIGroup_TeamInfo::GetTargetCardData() {
    switch (m_CurrPage) {
        case P::eUP_DEFENSE: return m_LineUpInfo.GetTargetCard();
        case P::eUP_BATTER: return m_BatterInfo.GetTargetCard();
        case P::eUP_PITCHER: return m_PitcherInfo.GetTargetCard();
        default: return nullptr;
    }
}

// True from the moment another home uniform is equipped until the baseline is renewed at the end
// of image making.
bool TPUIGroup_TeamInfo::IsMakePhoto() const { return HomeUniformTblID() != m_PrevHomeUniformTblID; }

bool TPUIGroup_TeamInfo::CheckPlayerLevelup() const {
    const PlayerCard* card = GetTargetCard();
    if (!card) return false;
    const SD_GAME_ACCOUNT_INFO* account = Account();
    const int32_t cost = card->GetUpgradeCost();
    // A cost of 500 passes with 500 points and fails with 499. The sign is tested before the cast,
    // since -1 would become 4294967295 as an unsigned number. A missing account also counts as too
    // few points and leads to the message below.
    if (account && cost >= 0 && account->m_Point >= static_cast<uint32_t>(cost)) return true;
    if (TPUIManager* ui = TINFO::UI_MANAGER())
        ui->ShowPopup(NMStringTBL::GetString(kNoGoldStringID), POPUP_CASE::ePC_TEAMCARD_NOT_GOLD);
    return false;
}

void TPUIGroup_TeamInfo::AutoChange() {
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // The list must be calculated before the emptiness test, which would otherwise judge the
    // result of an earlier call. An empty list, or no card manager, ends in the message and not in
    // the popup.
    if (cards) cards->CalcAutoSwapBatterCardList();
    if (cards && !cards->AUTO_SWAP_CARD_LIST().empty()) {
        m_Batter_AutoChangePopup.SetActive(true);
        m_Batter_AutoChangePopup.FillData();
        return;
    }
    ShowPopupString(kNothingToChangeStringID, POPUP_CASE::ePC_SHOW_MESSAGE);
}

void TPUIGroup_TeamInfo::ShowPopupString(uint32_t stringID, POPUP_CASE ePopupCase) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(NMStringTBL::GetString(stringID), ePopupCase);
}

void TPUIGroup_TeamInfo::PageButton(UI_TEAMINFO_PAGE ePage) {
    if (!IsMakePhoto()) {
        SetPage(ePage, true);
        return;
    }
    // The wanted page is parked here because the image is made first; eUE_TEAM_INFO_MAKE_IMAGE_END
    // then performs the switch.
    m_NextPage = ePage;
    PushManager(E::eUE_TEAM_INFO_MAKE_IMAGE_START);
}

// Closes the screen through two gates. Batters in unsuitable positions stop it with a message, and
// a changed home uniform sends it through image making first. The start page for the next visit is
// reset to defence before either gate, so it is reset even when the player stays.
void TPUIGroup_TeamInfo::Leave() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (ui) ui->PREV_UI_PAGE(static_cast<uint8_t>(P::eUP_DEFENSE));
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (cards && !cards->CheckBatterPosition()) {
        ShowPopupString(kMisfitStringID, POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH);
        return;
    }
    if (IsMakePhoto()) {
        // eUP_EXIT is a marker and not a page to show: the end of image making closes the screen
        // when it finds it.
        m_NextPage = P::eUP_EXIT;
        PushManager(E::eUE_TEAM_INFO_MAKE_IMAGE_START);
        return;
    }
    PushManager(E::eUE_TEAM_LINEUP_CLOSE);
}

void TPUIGroup_TeamInfo::LevelUpTarget() {
    const PlayerCard* card = GetTargetCard();
    // The affordability check comes last because it can open a popup, which should not happen for
    // an empty slot or a card with id 0.
    if (card && card->UNIQUE_ID() != 0 && CheckPlayerLevelup()) _REQ_TEAMCARD_LEVELUP(card->UNIQUE_ID());
}

void TPUIGroup_TeamInfo::OnClick(int32_t iButton) {
    TeamInfoCardPage* page = CardPage();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_SHOP_BUY_PLAYERCARD:
            if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_SHOP_BUY_PLAYERCARD();
            break;
        case B::eBTC_TEAM_INFO_2_MAIN: Leave(); break;
        case B::eBTC_TEAM_INFO_DEFENSE: PageButton(P::eUP_DEFENSE); break;
        case B::eBTC_TEAM_INFO_BATTER: PageButton(P::eUP_BATTER); break;
        case B::eBTC_TEAM_INFO_PITCHER: PageButton(P::eUP_PITCHER); break;
        // Goes straight to SetPage, without the uniform check that the other three page buttons
        // make.
        case B::eBTC_TEAM_INFO_TEAMEQUIP: SetPage(P::eUP_EQUIP, true); break;
        case B::eBTC_TEAM_INFO_LINEUP_DETAIL: m_LineUpInfo.OnClick(iButton); break;
        case B::eBTC_TEAM_INFO_CANCEL:
        case B::eBTC_TEAM_INFO_CARD_DETAIL:
        case B::eBTC_TEAM_INFO_CARD_CHANGE:
            if (page) page->OnClick(iButton);
            break;
        case B::eBTC_TEAM_INFO_SORT_INVEN:
            if (!page) break;
            NextSortType();
            // The new order is kept in m_InvenSortType, so the other card page uses it too when
            // SetPage next fills it.
            page->SortInvenCardList(m_InvenSortType);
            break;
        case B::eBTC_TEAM_INFO_AUTO_CHANGE:
            if (m_CurrPage == P::eUP_BATTER) AutoChange();
            break;
        case B::eBTC_TEAM_INFO_CHANGE_CONFIRM:
            if (m_CurrPage == P::eUP_PITCHER) m_Pitcher_ChangePopup.SetActive(false);
            if (m_CurrPage == P::eUP_BATTER) m_Batter_ChangePopup.SetActive(false);
            // The swap is not made here but when this event is handled, in SwapRequest, which
            // reads target and selection again. The selection must therefore not be cleared on
            // confirming.
            PushUIEvent(E::eUE_TEAM_INFO_CHANGE_CARD, 0);
            break;
        case B::eBTC_TEAM_INFO_CHANGE_CANCEL:
            if (m_CurrPage == P::eUP_PITCHER) {
                m_Pitcher_ChangePopup.SetActive(false);
                // On the pitcher page the cancel id also goes to the page itself before the
                // selection is cleared; the batter page just clears it.
                m_PitcherInfo.OnClick(iButton);
                m_PitcherInfo.ClearSelect();
            } else if (m_CurrPage == P::eUP_BATTER) {
                m_Batter_ChangePopup.SetActive(false);
                m_BatterInfo.ClearSelect();
            }
            break;
        case B::eBTC_TEAM_INFO_AUTO_CHANGE_CONFIRM: _REQ_TEAMCARD_AUTO_SWAP(); break;
        case B::eBTC_TEAM_INFO_AUTO_CHANGE_CANCEL: m_Batter_AutoChangePopup.SetActive(false); break;
        case B::eBTC_TEAM_INFO_EQUIP_CHANGE:
            if (!m_SelectItem) break;  // 418 has chosen nothing yet
            // The slot kind shown on the equipment page decides the request: uniforms are swapped,
            // emblems are equipped, and other kinds send nothing.
            if (m_EquipInfo.CUR_SLOT_TYPE() == ITEM_EQUIP_SLOT::E_UNIFORM) _REQ_ITEM_SWAP();
            if (m_EquipInfo.CUR_SLOT_TYPE() == ITEM_EQUIP_SLOT::E_EMBLEM) _REQ_EMBLEM_ITEM_EQUIP();
            break;
        case B::eBTC_TEAM_INFO_RECORD_OPEN: PushManager(E::eUE_TEAM_INFO_RECORD_POPUP_OPEN); break;
        case B::eBTC_DETAIL_POPUP_UPGRADE: LevelUpTarget(); break;
        case B::eBTC_DETAIL_POPUP_CUSTOMIZING:
            // Remembers the page, so that a newly created team screen opens on it again in
            // BindUIObjects.
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PREV_UI_PAGE(CUR_TEAMINFO_PAGE());
            break;
        case B::eBTC_DETAIL_POPUP_TOOLTIP_CLOSE:
            // The detail popup never becomes the current group, so its tooltip ids arrive here and
            // are passed on if it is open.
            if (TPUIManager* ui = TINFO::UI_MANAGER())
                if (TPUIGroup* detail = ui->FindUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL)) detail->OnClick(iButton);
            break;
        default:
            // Tests a range of ids, so the tutorial buttons must stay numbered between these two;
            // one outside would go to the base class.
            if (iButton >= Id(B::eBTC_TUTORIAL_NEXT_STEP) && iButton <= Id(B::eBTC_TUTORIAL_GO_MAIN)) {
                TutorialButton(iButton);
                break;
            }
            TPUIGroup::OnClick(iButton);
            break;
    }
}

void TPUIGroup_TeamInfo::OnClick(int32_t iButton, int32_t iValue) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_TEAM_INFO_LINEUP_SELECT: m_LineUpInfo.OnClick(iButton, iValue); break;
        case B::eBTC_TEAM_INFO_BATTER_SELECT_EQUIP: m_BatterInfo.OnClick(iButton, iValue); break;
        case B::eBTC_TEAM_INFO_PITCHER_SELECT_EQUIP: m_PitcherInfo.OnClick(iButton, iValue); break;
        case B::eBTC_DETAIL_POPUP_SELECT_STAT:
        case B::eBTC_DETAIL_POPUP_SELECT_PITCH:
            if (TPUIManager* ui = TINFO::UI_MANAGER())
                if (TPUIGroup* detail = ui->FindUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL)) detail->OnClick(iButton, iValue);
            break;
        // The base handler takes the id alone, so the value is lost for unknown buttons.
        default: TPUIGroup::OnClick(iButton); break;
    }
}

void TPUIGroup_TeamInfo::OnValueChange(int32_t iControl, bool bOn) {
    if (iControl < Id(B::eBTC_TEAM_INFO_SELECT_UNIFORM) || iControl > Id(B::eBTC_TEAM_INFO_SELECT_HOME)) return;
    // Kind and side are read before the call, since it may change them; comparing afterwards shows
    // whether the list is a different one.
    const ITEM_EQUIP_SLOT kind = m_EquipInfo.CUR_SLOT_TYPE();
    const TEAM_TYPE side = m_EquipInfo.SELECT_TEAM_TYPE();
    m_EquipInfo.OnValueChange(iControl, bOn);
    // A new list forgets the item chosen in the one before.
    if (kind != m_EquipInfo.CUR_SLOT_TYPE() || side != m_EquipInfo.SELECT_TEAM_TYPE()) m_SelectItem = nullptr;
}

void TPUIGroup_TeamInfo::OnValueChange(int32_t iControl, int32_t iValue) {
    switch (static_cast<B>(iControl)) {
        case B::eBTC_TEAM_INFO_BATTER_SELECT_INVEN: m_BatterInfo.OnValueChange(iControl, iValue); break;
        case B::eBTC_TEAM_INFO_PITCHER_SELECT_INVEN: m_PitcherInfo.OnValueChange(iControl, iValue); break;
        case B::eBTC_TEAM_INFO_CARD_DETAIL:
            // The defence page is no TeamInfoCardPage and needs its own call; CardPage is null
            // there, so the id is not handled twice.
            if (m_CurrPage == P::eUP_DEFENSE) m_LineUpInfo.OnClick(iControl);
            if (TeamInfoCardPage* page = CardPage()) page->OnClick(iControl);
            break;
        case B::eBTC_TEAM_INFO_CARD_CHANGE:
            if (TeamInfoCardPage* page = CardPage()) page->OnClick(iControl);
            break;
        case B::eBTC_TEAM_INFO_EQUIP_SELECT:
            // An index without an item leaves null here: the preview keeps its parts and the
            // change button does nothing.
            m_SelectItem = m_EquipInfo.GetSelectedItem(iValue);
            if (m_SelectItem) m_EquipInfo.ChangeParts(m_SelectItem->ITEM_DATA_INFO());
            break;
        default: break;
    }
}

// The four start events carry a time in seconds as their parameter. While one is current,
// PassedTime waits that long before the matching end event follows.
void TPUIGroup_TeamInfo::OnUpdate() {
    TPUIGroup::OnUpdate();
    switch (CUI_EVENT()) {
        case E::eUE_LINEUP_2BATTER_START: PassedTime(GetUIParam2Float(), E::eUE_LINEUP_2BATTER_END, 0); break;
        case E::eUE_LINEUP_2PITCHER_START: PassedTime(GetUIParam2Float(), E::eUE_LINEUP_2PITCHER_END, 0); break;
        case E::eUE_LINEUP_2DEFENSE_START: PassedTime(GetUIParam2Float(), E::eUE_LINEUP_2DEFENSE_END, 0); break;
        case E::eUE_LINEUP_2INVEN_BATTER_START:
            PassedTime(GetUIParam2Float(), E::eUE_LINEUP_2INVEN_BATTER_END, 0);
            break;
        default: break;
    }
}

void TPUIGroup_TeamInfo::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); break;
        case E::eUE_TEAM_INFO_POPUP_MENU_OPEN:
            // The menu opens for a target on the batter or pitcher page; on the other pages, or
            // with nothing chosen, the event has no effect.
            if (TeamInfoCardPage* page = CardPage())
                if (const Teaminfo_CardData* target = page->GetTargetCard()) {
                    m_PopupMenu.SetActive(true);
                    m_PopupMenu.SetMenuType(*target, true);
                }
            break;
        case E::eUE_TEAM_INFO_POPUP_CLOSE: m_PopupMenu.SetActive(false); break;
        case E::eUE_TEAM_INFO_CHANGE_CARD: SwapRequest(); break;
        case E::eUE_TEAM_INFO_OPEN_COMPARE_POPUP: ComparePopup(); break;
        case E::eUE_TEAM_INFO_MAKE_IMAGE_END:
            if (m_NextPage == P::eUP_EXIT) {
                PushManager(E::eUE_TEAM_LINEUP_CLOSE);
                break;
            }
            // The new uniform becomes the baseline before the switch. Without this IsMakePhoto
            // would stay true and the next page button would start image making again.
            m_PrevHomeUniformTblID = HomeUniformTblID();
            SetPage(m_NextPage, true);
            break;
        case E::eUE_DETAIL_POPUP_UPGRADE_ANI_END:
            if (TutorialStep() == kTutorialDoneStep)
                if (TPU_Tutorial* tutorial = Tutorial()) tutorial->Step14_ActiveFingerObject();
            break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

// Turns the page's target and selection into a swap request. It sends nothing unless a card page
// is current, the page reports a swap kind and both cards exist. Pitchers must also pass
// IsChangeCard.
void TPUIGroup_TeamInfo::SwapRequest() {
    TeamInfoCardPage* page = CardPage();
    if (!page) return;
    const PLAYERCARD_SWAP_TYPE kind = page->CalcSwapType();
    if (kind == PLAYERCARD_SWAP_TYPE::ePST_NONE) return;
    PlayerCard* first = page->GetTargetPlayerCard();
    PlayerCard* second = page->GetSelectPlayerCard();
    if (!first || !second) return;
    if (page == &m_PitcherInfo && !GameUtilCard::IsChangeCard(first, second)) return;  // the rest forbids it
    _REQ_TEAMCARD_SWAP(first, page->TARGET_SLOTTYPE(), second, page->SELECT_SLOTTYPE(), kind);
}

void TPUIGroup_TeamInfo::ComparePopup() {
    TeamInfoCardPage* page = CardPage();
    if (!page || page->CalcSwapType() != PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD) return;
    const bool pitcher = page == &m_PitcherInfo;
    const SLOT lineup = pitcher ? SLOT::ePCT_START_PITCHER : SLOT::ePCT_START_BATTER;
    PlayerCard* target = page->GetTargetPlayerCard();
    PlayerCard* select = page->GetSelectPlayerCard();
    const PlayerCard* starter = nullptr;
    const PlayerCard* other = nullptr;
    // The popup wants the starter first, whichever card was picked first. With a bench card as
    // target and a lineup card as selection, starter is the selection and other is the target.
    if (page->TARGET_SLOTTYPE() == lineup) {
        starter = target;
        other = select;
    } else if (page->SELECT_SLOTTYPE() == lineup) {
        starter = select;
        other = target;
    }
    if (pitcher) {
        m_Pitcher_ChangePopup.SetActive(true);
        // FillData takes references, so both pointers must be set before they are dereferenced.
        if (starter && other) m_Pitcher_ChangePopup.FillData(*starter, *other);
    } else {
        m_Batter_ChangePopup.SetActive(true);
        if (starter && other) m_Batter_ChangePopup.FillData(*starter, *other);
    }
}

// Replays the player's actions for the guided tour by calling the batter page's ordinary handlers
// with the ids real buttons would send. Most cases then push the next-step event and mark where
// the overlay should point next.
void TPUIGroup_TeamInfo::TutorialButton(int32_t iButton) {
    TPU_Tutorial* tutorial = Tutorial();
    auto next = [] { PushManager(E::eUE_TUTORIAL_NEXT_STEP); };
    switch (static_cast<B>(iButton)) {
        case B::eBTC_TUTORIAL_NEXT_STEP:
            next();
            if (tutorial && tutorial->CURRENT_STEP() == kTutorialTeamInfoDesc3)
                Mark(3, m_BatterInfo.GetInvenFirstCardPos());
            break;
        case B::eBTC_TUTORIAL_CHANGE_SELECT_INVEN:
            // Value 0 chooses the first inventory card, the one whose position was marked in the
            // step before.
            m_BatterInfo.OnValueChange(Id(B::eBTC_TEAM_INFO_BATTER_SELECT_INVEN), 0);
            next();
            Mark(4, m_BatterInfo.GetInvenFirstCardPos("MenuGroup/Menu0"));
            break;
        case B::eBTC_TUTORIAL_CHANGE_SELECT_EQUIP:
            m_BatterInfo.OnClick(Id(B::eBTC_TEAM_INFO_CARD_CHANGE));
            next();
            Mark(0, m_BatterInfo.GetTutorialChangeCardPos());
            Mark(5, m_BatterInfo.GetInvenFirstCardPos());
            break;
        case B::eBTC_TUTORIAL_CHANGE_POPUP:
            // Selects the lineup card to be replaced, as if it had been tapped; the index comes
            // from the batter page.
            m_BatterInfo.OnClick(Id(B::eBTC_TEAM_INFO_BATTER_SELECT_EQUIP), m_BatterInfo.GetTutorialChangeCardIndex());
            next();
            break;
        case B::eBTC_TUTORIAL_CHANGE_CONFIRM:
            // Does what the ordinary confirm button does on the batter page, but pushes no
            // next-step event itself.
            m_Batter_ChangePopup.SetActive(false);
            PushUIEvent(E::eUE_TEAM_INFO_CHANGE_CARD, 0);
            break;
        case B::eBTC_TUTORIAL_CHANGE_END:
            next();
            Mark(1, m_BatterInfo.GetTutorialAceCardPos());
            break;
        case B::eBTC_TUTORIAL_UPGRADE_SELECT_ACE:
            m_BatterInfo.OnClick(Id(B::eBTC_TEAM_INFO_BATTER_SELECT_EQUIP), m_BatterInfo.GetTutorialAceCardIndex());
            if (const Teaminfo_CardData* ace = m_BatterInfo.GetTutorialAceCard()) {
                m_PopupMenu.SetMenuType(*ace, true);
                Mark(2, m_PopupMenu.GetInfoBtPos());
            } else {
                // Without an ace record there is no menu to point at, so the mark falls back to
                // the ace's card position.
                Mark(2, m_BatterInfo.GetTutorialAceCardPos());
            }
            next();
            break;
        case B::eBTC_TUTORIAL_UPGRADE_INFO:
            m_BatterInfo.OnClick(Id(B::eBTC_TEAM_INFO_CARD_DETAIL));
            if (tutorial) tutorial->SetActive_TutorialUI(kTutorialUpgradePlayer2, false);
            break;
        case B::eBTC_TUTORIAL_UPGRADE_CONFIRM:
            // CheckPlayerLevelup looks at the current page's target while the id comes from the
            // batter page, so both mean the same card as long as the batter page is current.
            if (const PlayerCard* card = m_BatterInfo.GetTargetPlayerCard(); card && card->UNIQUE_ID() != 0)
                if (CheckPlayerLevelup()) _REQ_TEAMCARD_LEVELUP(card->UNIQUE_ID());
            next();
            break;
        case B::eBTC_TUTORIAL_UPGRADE_CLOSE:
            if (TPUIManager* ui = TINFO::UI_MANAGER())
                ui->HideUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
            next();
            break;
        case B::eBTC_TUTORIAL_GO_MAIN:
            // Closes directly and does not pass through Leave, so neither the position check nor
            // image making takes place here.
            PushManager(E::eUE_TEAM_LINEUP_CLOSE);
            if (TAccountManager* account = TINFO::ACCOUNT()) account->SetTutorialStep(kTutorialDoneStep);
            if (tutorial) tutorial->SetActive_TutorialUI(kTutorialGoMain, false);
            break;
        default: break;
    }
}

}  // namespace ballpark
