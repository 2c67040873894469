/*
 * Moves the screen between its pages and turns presses, toggles and text input into edits of the
 * ace's preview. SetPage sets the camera, the visible panel and the stance flag for a page, and
 * RefreshModel rebuilds the preview from the card. Edits wait in different places until a confirm
 * button sends them: the look in the preview's working copy, the digits in m_EditBackNo, the
 * picked gear in m_SelectItem. Steps that must wait, such as opening the back-name input, arrive
 * as UI events. The preview and both pages may be absent, so handlers test them before use.
 */
#include "ui/custom/TPUIGroup_Customizing.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ItemData.h"
#include "engine/math/Quaternion.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TPUIGroup_CreateTeam.h"
#include "ui/custom/TPU_CustomizingPersonalEquip.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using P = UI_CUSTOMIZING_PAGE;
using CI = COSTUME_INVENTORY;

int32_t Id(B b) { return static_cast<int32_t>(b); }

const SD_GAME_ACCOUNT_INFO* Account() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

PlayerCard* AceCard() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->ACE_PLAYERCARD() : nullptr;
}

void ShowMessage(uint32_t stringID) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(NMStringTBL::GetString(stringID), POPUP_CASE::ePC_SHOW_MESSAGE);
}

}  // namespace

// Defined here because the header only forward-declares the preview and equip page types: the
// unique_ptr members need the complete types to delete them.
TPUIGroup_Customizing::TPUIGroup_Customizing() = default;
TPUIGroup_Customizing::~TPUIGroup_Customizing() = default;

// Creates the pages and the preview that OnUIInitializeEnd relies on when it opens the main page.
// Only the team's data is copied into the preview here; the ace's model is built later, by
// SetPage.
void TPUIGroup_Customizing::BindUIObjects(Transform* root) {
    m_MainPage = std::make_unique<TPU_CustomizingMain>();
    m_MainPage->SetUIObject(root->Find("Main"));
    m_PersonalEquipPage = std::make_unique<TPU_CustomizingPersonalEquip>();
    m_PersonalEquipPage->SetUIObject(root->Find("PersonalEquip"));
    m_PlayerView = std::make_unique<TPageTeamLineUP>();
    m_PlayerView->Initialize();
    m_PlayerView->SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_MAIN, 1.0f);
    // A borrowed pointer, null when there is no card manager. The look and name answers set it
    // again to the card they updated.
    m_AcePlayerCard = AceCard();
    if (const SD_GAME_ACCOUNT_INFO* account = Account()) m_PlayerView->CopyCTCData(account->m_TCData);
    m_PlayerView->Show();
}

// Runs on eUE_UI_INITIALIZE_END. The face camera switched on here is switched off again when the
// hide-and-destroy action completes, so the two must stay paired.
void TPUIGroup_Customizing::OnUIInitializeEnd() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) {
        ui->SetActiveBG(false);
        ui->ShowLoadingGroup(false);
    }
    SetUILock(false);
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->SetACtiveFaceCamera(true);
    SetPage(P::E_MAIN);
}

void TPUIGroup_Customizing::Destroy() {
    TPUIGroup::Destroy();
    // The preview may already be gone, since Hide releases it on the hide-and-destroy action; the
    // test keeps it from being destroyed twice.
    if (m_PlayerView) m_PlayerView->Destroy();
    m_PlayerView.reset();
}

// Only the hide-and-destroy action releases the preview. After any other hide it stays, with its
// working copy.
void TPUIGroup_Customizing::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) {
        if (m_PlayerView) m_PlayerView->Destroy();
        m_PlayerView.reset();
    }
    TPUIGroup::Hide(eAction, uiParam);
}

// The old player goes first, then the card's look becomes the working copy, then the model and its
// choice groups are built. The card must have a COSTUME_INFO(), which is dereferenced untested.
// m_bAttacker must be set before the call, as BuildPlayer receives it here.
void TPUIGroup_Customizing::RefreshModel(const PlayerCard& card) {
    TPageTeamLineUP* view = m_PlayerView.get();
    if (!view) return;
    view->DestroyPlayer();
    view->CopyPCData(*card.COSTUME_INFO());
    const SD_GAME_ACCOUNT_INFO* account = Account();
    view->BuildPlayer(account ? account->m_TeamIndex : 0u, TEAM_TYPE::eTM_HOME, card, m_bAttacker);
    view->BuildCustomizeGroupData();
    view->BuildFaceGroupData(card.COSTUME_INFO()->m_SkinType);
}

void TPUIGroup_Customizing::RefreshPlayer() {
    if (m_AcePlayerCard) RefreshModel(*m_AcePlayerCard);
}

void TPUIGroup_Customizing::RefreshBackname() {
    if (m_PlayerView && m_AcePlayerCard) m_PlayerView->RefreshBackName(*m_AcePlayerCard);
}

// Points the camera at a part of the player. With no turn given the model keeps its present
// rotation; a turn of 180 shows its back, where the name and number are.
void TPUIGroup_Customizing::Frame(UIVIEW_CAMERA_RECTTYPE eType, std::optional<float> turn) {
    if (!m_PlayerView) return;
    m_PlayerView->SetViewRect(eType, 1.0f);
    if (turn) m_PlayerView->SetRotate(Quaternion::Euler(0.0f, *turn, 0.0f));
}

void TPUIGroup_Customizing::SetPage(UI_CUSTOMIZING_PAGE ePage) {
    m_CurrPage = ePage;
    // The live back-name picture ends with its page.
    if (ePage != P::E_BACKNAME && m_PlayerView) m_PlayerView->EndBackNameLive();
    TPU_CustomizingMain* main = m_MainPage.get();
    TPU_CustomizingPersonalEquip* equip = m_PersonalEquipPage.get();
    switch (ePage) {
        case P::E_MAIN: {
            if (main) main->SetActive(true);
            if (equip) equip->SetActive(false);
            // Cleared before RefreshModel below, which passes it to BuildPlayer; clearing it later
            // would rebuild the model with the bat page's value.
            m_bAttacker = false;
            // The next digit starts a new number instead of being appended to the last one.
            m_StartBackNo = false;
            if (main) main->SetPage(ePage);
            Frame(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_MAIN, 0.0f);
            if (!m_AcePlayerCard) break;
            RefreshModel(*m_AcePlayerCard);
            const PlayerCostumeData& look = *m_AcePlayerCard->COSTUME_INFO();
            // The indices are asked for after RefreshModel, so they match the card's look and not
            // a dropped edit.
            if (main && m_PlayerView)
                main->FillData(static_cast<int>(look.m_SkinType), m_PlayerView->FindFaceIndex(), m_PlayerView->FindHairIndex(),
                               m_PlayerView->FindBreadIndex(), look.m_BackName);
            break;
        }
        case P::E_EQUIP_GLOVE:
        case P::E_EQUIP_BAT: {
            const bool bat = ePage == P::E_EQUIP_BAT;
            Frame(bat ? UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_FOCUS_BAT : UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_FOCUS_GLOVE,
                  std::nullopt);
            if (equip) {
                // FillData takes no slot argument, so the slot type is set before it.
                equip->SetEquipSlotType(bat ? ITEM_EQUIP_SLOT::E_BAT : ITEM_EQUIP_SLOT::E_GLOVE);
                equip->SetActive(true);
                equip->FillData();
            }
            // Forgets a pick from an earlier visit. Until a new item is picked, _REQ_ITEM_SWAP
            // returns without sending.
            m_SelectItem = nullptr;
            if (main) main->SetActive(false);
            m_bAttacker = bat;
            if (m_AcePlayerCard) RefreshModel(*m_AcePlayerCard);
            break;
        }
        case P::E_BACKNO:
            if (main) main->SetPage(ePage);
            Frame(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f);
            break;
        case P::E_BACKNAME:
            if (main) main->SetPage(ePage);
            // The live picture starts from the text already in the input, or from an empty one
            // without a main page.
            if (m_PlayerView) m_PlayerView->EditBackNameLive(main ? main->CUR_INPUT_TEXT() : std::string());
            Frame(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f);
            // Starts a wait of kFadeTime, which OnUpdate counts; the END event that follows
            // activates the input.
            PushUIEvent(UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_START, ConvUIParam2Float(kFadeTime));
            break;
        case P::E_HAIR:
        case P::E_SKIN:
            if (main) {
                main->SetActive(true);
                main->SetPage(ePage);
            }
            // No rebuild follows here, unlike on the equip pages, so unconfirmed look edits
            // survive a switch between skin and hair.
            m_bAttacker = false;
            Frame(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_FOCUS_FACE, 0.0f);
            break;
    }
}

void TPUIGroup_Customizing::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_CUSTOMIZING_GLOVE_EQUIP: SetPage(P::E_EQUIP_GLOVE); break;
        case B::eBTC_CUSTOMIZING_BAT_EQUIP: SetPage(P::E_EQUIP_BAT); break;
        case B::eBTC_CUSTOMIZING_BACKNAME: SetPage(P::E_BACKNAME); break;
        case B::eBTC_CUSTOMIZING_BACKNO: SetPage(P::E_BACKNO); break;
        case B::eBTC_CUSTOMIZING_SKIN: SetPage(P::E_SKIN); break;
        case B::eBTC_CUSTOMIZING_HAIR: SetPage(P::E_HAIR); break;
        case B::eBTC_CUSTOMIZING_2MAIN: SetPage(P::E_MAIN); break;
        case B::eBTC_CUSTOMIZING_CHANGE_POSITION:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) {
                ui->FindAndAddUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
                ui->SetSiblingIndex(TPUI_GROUP::eTG_CHANGE_POSITION, 10001);
                ui->SetCurrentUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION);
            }
            break;
        // A locked screen has a request on its way: the press is dropped.
        case B::eBTC_CUSTOMIZING_CONFIRM_SKIN:
        case B::eBTC_CUSTOMIZING_CONFIRM_HAIR:
            if (!IsLocked()) _REQ_TEAMCARD_CUSTOMIZE();
            break;
        case B::eBTC_CUSTOMIZING_CONFIRM_BACKNAME: {
            if (IsLocked() || !m_AcePlayerCard || !m_MainPage) break;
            const std::string name = m_MainPage->CUR_INPUT_TEXT();
            // CheckName gives 0 for an acceptable name, otherwise the ID of the message to show.
            if (const uint32_t refused = TPUIGroup_CreateTeam::CheckName(name)) {
                ShowMessage(refused);
                break;
            }
            // The one input serves as both player name and back name; the number is sent unchanged
            // from the card.
            _REQ_TEAMCARD_CUSTOMIZE_NAME(*m_AcePlayerCard, name, name, m_AcePlayerCard->COSTUME_INFO()->m_BackNo);
            break;
        }
        case B::eBTC_CUSTOMIZING_CONFIRM_BACKNO: {
            if (IsLocked() || !m_AcePlayerCard) break;
            // Negative means the number was cleared and no digit has been entered since.
            if (m_EditBackNo < 0) {
                ShowMessage(kNoBackNoString);
                break;
            }
            const PlayerCostumeData& look = *m_AcePlayerCard->COSTUME_INFO();
            // Both names are sent unchanged from the card. The cast loses nothing, as digit entry
            // keeps the number within 0 to 99.
            _REQ_TEAMCARD_CUSTOMIZE_NAME(*m_AcePlayerCard, look.m_PlayerName, look.m_BackName, static_cast<uint8_t>(m_EditBackNo));
            break;
        }
        case B::eBTC_CUSTOMIZING_CLEAR_BACKNO:
            // -1 marks "no number". Resetting m_StartBackNo as well makes the next digit replace
            // it; otherwise a 5 would give -1 * 10 + 5 = -5.
            m_EditBackNo = -1;
            m_StartBackNo = false;
            if (m_PlayerView) m_PlayerView->RefreshBackNumber(m_EditBackNo);
            break;
        case B::eBTC_PERSONAL_EQUIP_CONFIRM:
            if (!IsLocked()) _REQ_ITEM_SWAP();
            break;
        default: break;  // the debug log facade writes nothing
    }
}

// Builds the back number digit by digit: 4, 7, 2 gives 4, then 47, then 47 % 10 = 7 and 7 * 10 + 2
// = 72. A leading zero vanishes: 0 then 5 gives 5.
void TPUIGroup_Customizing::OnClick(int32_t iButton, int32_t iValue) {
    if (static_cast<B>(iButton) != B::eBTC_CUSTOMIZING_SELECT_BACKNO) return;  // the debug log facade writes nothing
    if (iValue < 0 || iValue > 9) return;  // a digit key passes 0-9
    if (!m_StartBackNo) {
        m_EditBackNo = iValue;
        m_StartBackNo = true;
    } else {
        // The number keeps the last two digits entered.
        if (m_EditBackNo >= 10) m_EditBackNo %= 10;
        m_EditBackNo = m_EditBackNo * 10 + iValue;
    }
    if (m_PlayerView) m_PlayerView->RefreshBackNumber(m_EditBackNo);
}

void TPUIGroup_Customizing::OnValueChange(int32_t iControl, bool bOn) {
    // A toggle going off is ignored; the one going on carries the new choice.
    if (bOn) SelectLook(iControl);
}

// Finds the range the control ID lies in and uses its offset from the first ID as the choice's
// index, so FACE3 is index 2. This needs the IDs of each range to be consecutive. The edits go
// into the preview's own look by reference, which _REQ_TEAMCARD_CUSTOMIZE later sends; the card is
// untouched.
void TPUIGroup_Customizing::SelectLook(int32_t iControl) {
    TPageTeamLineUP* view = m_PlayerView.get();
    if (!view) return;
    PlayerCostumeData& look = view->GetPCData();
    if (iControl >= Id(B::eBTC_CUSTOMIZING_SELECT_SKIN1) && iControl <= Id(B::eBTC_CUSTOMIZING_SELECT_SKIN3)) {
        const int index = iControl - Id(B::eBTC_CUSTOMIZING_SELECT_SKIN1);
        look.m_SkinType = static_cast<CS_SKIN_TYPE>(index);
        look.Inventory(CI::eCI_SKIN) = view->GetCostumeItemID(CI::eCI_SKIN, index);
        // The faces depend on the skin, so their group is rebuilt before face 0 is looked up. A
        // skin change thus resets the face to the first of the new group.
        view->BuildFaceGroupData(look.m_SkinType);
        look.Inventory(CI::eCI_FACE) = view->GetCostumeItemID(CI::eCI_FACE, 0);
        view->ChangeCostumeItem(CI::eCI_SKIN, false);
        if (m_MainPage) m_MainPage->SelectSkin(index, view->FindFaceIndex());
    } else if (iControl >= Id(B::eBTC_CUSTOMIZING_SELECT_FACE1) && iControl <= Id(B::eBTC_CUSTOMIZING_SELECT_FACE10)) {
        look.Inventory(CI::eCI_FACE) = view->GetCostumeItemID(CI::eCI_FACE, iControl - Id(B::eBTC_CUSTOMIZING_SELECT_FACE1));
        view->ChangeCostumeItem(CI::eCI_FACE, false);
    } else if (iControl >= Id(B::eBTC_CUSTOMIZING_SELECT_HAIR1) && iControl <= Id(B::eBTC_CUSTOMIZING_SELECT_HAIR4)) {
        look.Inventory(CI::eCI_HAIR) = view->GetCostumeItemID(CI::eCI_HAIR, iControl - Id(B::eBTC_CUSTOMIZING_SELECT_HAIR1));
        view->ChangeCostumeItem(CI::eCI_HAIR, false);
    } else if (iControl >= Id(B::eBTC_CUSTOMIZING_SELECT_BEARD1) && iControl <= Id(B::eBTC_CUSTOMIZING_SELECT_BEARD4)) {
        look.Inventory(CI::eCI_BEARD) = view->GetCostumeItemID(CI::eCI_BEARD, iControl - Id(B::eBTC_CUSTOMIZING_SELECT_BEARD1));
        view->ChangeCostumeItem(CI::eCI_BEARD, false);
    }
}

// iValue is the pick's index in the equip page's list. The item is kept for _REQ_ITEM_SWAP and
// tried on in the preview if it has a table row; the change button is updated even when nothing
// was found.
void TPUIGroup_Customizing::OnValueChange(int32_t iControl, int32_t iValue) {
    if (static_cast<B>(iControl) != B::eBTC_PERSONAL_EQUIP_SELECT || !m_PersonalEquipPage) return;
    m_SelectItem = m_PersonalEquipPage->GetSelectedItem(iValue);
    if (m_SelectItem && m_PlayerView && m_AcePlayerCard)
        if (const SI_ITEM* row = m_SelectItem->ITEM_DATA_INFO()) m_PlayerView->ChangeParts(*row, *m_AcePlayerCard);
    m_PersonalEquipPage->UpdateChangeBtn(iValue);
}

void TPUIGroup_Customizing::OnValueChange(int32_t iControl, const std::string& /*text*/) {
    if (static_cast<B>(iControl) != B::eBTC_CUSTOMIZING_EDIT_BACKNAME) return;
    // The text is read back from the main page's input, not taken from the parameter.
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM())
        customize->SetBacknameText(m_MainPage ? m_MainPage->CUR_INPUT_TEXT() : std::string());
}

void TPUIGroup_Customizing::OnUpdate() {
    // While the wait before back-name input runs, the base class update is skipped.
    if (CUI_EVENT() == UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_START) {
        PassedTime(GetUIParam2Float(), UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_END, 0);
        return;
    }
    TPUIGroup::OnUpdate();
}

void TPUIGroup_Customizing::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case UI_EVENT::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->SetACtiveFaceCamera(false);
            TPUIGroup::OnUIEvent(eEvent, uiParam);
            break;
        case UI_EVENT::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); break;
        case UI_EVENT::eUI_CUSTOMIZING_EDIT_BACKNAME_END:
            if (m_MainPage) m_MainPage->ActivateInput();
            break;
        // Pushed by accepted look and name answers after a short delay. The answer has already
        // written the card, so the rebuild in SetPage shows the new look. The equip answer calls
        // SetPage directly instead.
        case UI_EVENT::eUI_CUSTOMIZING_END:
            if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->DestroyFaceObj();
            SetPage(P::E_MAIN);
            break;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); break;
    }
}

}  // namespace ballpark
