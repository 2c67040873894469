/*
 * Runs the equipment page by keeping a 3D preview of the ace in step with a list of owned items.
 * SetUIObject must come first, since it creates the preview and binds the toggles and the filler.
 * After that, FillData and OnValueChange both go through RefreshModel and UpdateItemList, which
 * read the shared m_SlotType and m_SelectTeamType. GetSelectedItem indexes the list that
 * UpdateItemList stored. ClearModel empties the preview but leaves it usable, while Destroy ends
 * it until SetUIObject runs again.
 */
#include "ui/team/TPU_TeamInfoEquip.h"

#include <string>

#include "cards/PlayerCardManager.h"
#include "data/ItemData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/team/EquipItem2ContentFiller.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
// Values of m_EquipSlot that mark a uniform as worn at home or away; UpdateItemList compares
// against the one for the side shown.
constexpr uint8_t kHomeSlot = 1, kAwaySlot = 2;

const SD_GAME_ACCOUNT_INFO* Account() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

engine::Toggle* ToggleAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Toggle>() : nullptr;
}

void SetOn(engine::Toggle* toggle, bool bOn) {
    if (toggle) toggle->isOn(bOn);
}

PlayerCard* AceCard() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->ACE_PLAYERCARD() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because unique_ptr needs the
// complete TPageTeamLineUP to delete it and the header only forward-declares that type.
TPU_TeamInfoEquip::TPU_TeamInfoEquip() = default;

TPU_TeamInfoEquip::~TPU_TeamInfoEquip() = default;

void TPU_TeamInfoEquip::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_PlayerView = std::make_unique<TPageTeamLineUP>();
    m_PlayerView->Initialize();
    m_PlayerView->SetViewRect(UIVIEW_CAMERA_RECTTYPE::eUCR_CUSTOMIZING_MAIN, 1.0f);
    m_AcePlayerCard = AceCard();
    if (const SD_GAME_ACCOUNT_INFO* account = Account()) m_PlayerView->CopyCTCData(account->m_TCData);
    m_PlayerView->Show();
    for (int i = 0; i < 2; ++i) {
        m_MenuGroup[i] = ToggleAt(root, "MenuGroup/Menu" + std::to_string(i));
        m_TeamTypeGroup[i] = ToggleAt(root, "BG/TeamTypeGroup/Menu" + std::to_string(i));
    }
    // The toggles start out matching the members' initial values, uniforms and home; note that
    // index 1 of the team pair is home, not index 0.
    SetOn(m_MenuGroup[0].get(), true);
    SetOn(m_MenuGroup[1].get(), false);
    SetOn(m_TeamTypeGroup[0].get(), false);
    SetOn(m_TeamTypeGroup[1].get(), true);
    // The list view and its row template come with the template; the filler is the page's own.
    Transform* list = root ? root->Find("InvenGroup/EquipItemFiller") : nullptr;
    // Without the list object m_EquipItemsFiller is not set here; the preview still works, and
    // UpdateItemList checks the filler before using it.
    if (!list) return;
    GameObject* go = list->gameObject();
    EquipItem2ContentFiller* filler = go->GetComponent<EquipItem2ContentFiller>();
    // A filler already on the object is reused, so binding the same object again does not stack a
    // second one.
    if (!filler) filler = go->AddComponent<EquipItem2ContentFiller>();
    filler->listScrollRect = go->GetComponent<ListScrollRect>();
    filler->BTEventString = "eBTC_TEAM_INFO_EQUIP_SELECT";
    filler->AllowControls({B::eBTC_TEAM_INFO_EQUIP_SELECT});
    if (Transform* row = list->Find("RowTemplate")) {
        // The template gets its EquipItem2 before it becomes the prefab, so rows made from it can
        // carry the component. It is then hidden so that it does not show as a row itself.
        if (!row->gameObject()->GetComponent<EquipItem2>()) row->gameObject()->AddComponent<EquipItem2>();
        row->gameObject()->SetActive(false);
        filler->listItemPrefab = row->gameObject();
    }
    m_EquipItemsFiller = filler;
}

void TPU_TeamInfoEquip::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_TeamInfoEquip::FillData() {
    RefreshModel();
    UpdateItemList();
}

// The old player is destroyed before the ace is looked up, so a team without an ace leaves the
// preview empty rather than showing the previous card. Without an account the player is built for
// team index 0.
void TPU_TeamInfoEquip::RefreshModel() {
    TPageTeamLineUP* view = m_PlayerView.get();
    if (!view) return;
    view->DestroyPlayer();
    m_AcePlayerCard = AceCard();
    const PlayerCard* ace = m_AcePlayerCard;
    if (!ace) return;
    view->CopyPCData(*ace->COSTUME_INFO());
    const SD_GAME_ACCOUNT_INFO* account = Account();
    view->BuildPlayer(account ? account->m_TeamIndex : 0u, m_SelectTeamType, *ace, false);
    view->BuildCustomizeGroupData();
    view->BuildFaceGroupData(ace->COSTUME_INFO()->m_SkinType);
    view->Show();
}

// m_SortedItemList and the filler receive the same list in the same order, which is what lets
// GetSelectedItem turn a row index back into an item.
void TPU_TeamInfoEquip::UpdateItemList() {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    m_SortedItemList = items ? items->GetItemList(m_SlotType) : ItemManager::ItemList{};
    if (EquipItem2ContentFiller* filler = m_EquipItemsFiller.get()) {
        filler->SetDataList(m_SortedItemList, m_SelectTeamType);
        filler->RefreshItems();
        filler->GoToListItem(0);
    }
    // Reset before the search, so that EQUIPED_SLOT reports kNoSlot when nothing in the new list
    // matches.
    m_EquipedSlot = -1;
    const uint8_t sideSlot = m_SelectTeamType == TEAM_TYPE::eTM_HOME ? kHomeSlot : kAwaySlot;
    for (const ItemData* item : m_SortedItemList) {
        if (!item) continue;
        const uint8_t slot = item->ITEM_INFO().m_EquipSlot;
        // An emblem counts as equipped in whatever non-zero slot it has; a uniform must sit in the
        // slot of the side shown. With home shown, uniforms in slots 0, 2 and 1 give 1; with away
        // shown, they give 2.
        if (m_SlotType == ITEM_EQUIP_SLOT::E_EMBLEM ? slot != 0 : slot == sideSlot) m_EquipedSlot = slot;
    }
}

void TPU_TeamInfoEquip::ClearModel() {
    if (TPageTeamLineUP* view = m_PlayerView.get()) view->DestroyPlayer();
}

// The view's own Destroy runs before the pointer is released. A second call finds no view and
// returns, as RefreshModel, ClearModel and ChangeParts also do.
void TPU_TeamInfoEquip::Destroy() {
    if (!m_PlayerView) return;
    m_PlayerView->Destroy();
    m_PlayerView.reset();
}

ItemData* TPU_TeamInfoEquip::GetSelectedItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_SortedItemList.size())) return nullptr;
    return m_SortedItemList[static_cast<size_t>(index)];
}

void TPU_TeamInfoEquip::ChangeParts(const SI_ITEM* item) {
    TPageTeamLineUP* view = m_PlayerView.get();
    if (view && item && m_AcePlayerCard) view->ChangeParts(*item, *m_AcePlayerCard);
}

// Only the toggle being switched on acts, so a change of pair causes one rebuild, not two.
// Choosing the kind or side already shown returns before the costly preview rebuild.
void TPU_TeamInfoEquip::OnValueChange(int32_t iControl, bool bOn) {
    if (!bOn) return;
    switch (static_cast<B>(iControl)) {
        case B::eBTC_TEAM_INFO_SELECT_UNIFORM:
        case B::eBTC_TEAM_INFO_SELECT_EMBLEM: {
            const ITEM_EQUIP_SLOT kind =
                iControl == static_cast<int32_t>(B::eBTC_TEAM_INFO_SELECT_UNIFORM) ? ITEM_EQUIP_SLOT::E_UNIFORM : ITEM_EQUIP_SLOT::E_EMBLEM;
            if (kind == m_SlotType) return;
            m_SlotType = kind;
            RefreshModel();
            UpdateItemList();
            break;
        }
        case B::eBTC_TEAM_INFO_SELECT_AWAY:
        case B::eBTC_TEAM_INFO_SELECT_HOME: {
            const TEAM_TYPE side = iControl == static_cast<int32_t>(B::eBTC_TEAM_INFO_SELECT_AWAY) ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME;
            if (side == m_SelectTeamType) return;
            m_SelectTeamType = side;
            RefreshModel();
            UpdateItemList();
            if (EquipItem2ContentFiller* filler = m_EquipItemsFiller.get()) filler->RefreshItems();
            break;
        }
        default: break;
    }
}

}  // namespace ballpark
