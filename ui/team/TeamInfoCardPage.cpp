/*
 * Keeps a team page's line-up slots and inventory list in step with a two-step card choice and
 * raises UI events for its steps. BindPage looks up the widgets, FillData loads the cards, and the
 * tap handlers filter their input before BuildSelect moves the target. Card states live in
 * m_EquipCardList and in the filler's entries; code changes the states first and then redraws the
 * covers from them. The two choices are raw pointers to such entries, so the target is dropped
 * before the inventory is emptied. BindPage has to come first, because it sizes both slot vectors.
 */
#include "ui/team/TeamInfoCardPage.h"

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/GameUtilText.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark {

namespace {

using S = LIST_CARD_STATE;
using B = BTC_TYPE;

constexpr int32_t Id(B b) { return static_cast<int32_t>(b); }

// A null root yields null, so one missing parent makes the lookups below it come back null instead
// of failing.
Transform* Child(Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = Child(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Tolerates a missing widget and skips SetActive when the object already has the wanted state, so
// repeated refreshes cause no needless activation.
void Show(Transform* t, bool bShow) {
    if (t && t->gameObject()->activeSelf() != bShow) t->gameObject()->SetActive(bShow);
}

}  // namespace

void TeamInfoCardPage::BindPage(Transform* root, const std::vector<std::string>& slotPaths, const std::string& titlePath) {
    m_RootObj = root;
    // Both vectors get one entry per path and share the index: m_EquipCardGroup[i] holds the
    // widgets of slot i, m_EquipCardList[i] its card and state. FillData and OnClick check the
    // range against the first and index the second, so the sizes must stay equal.
    m_EquipCardGroup.assign(slotPaths.size(), UITEAM_PLAYER());
    m_EquipCardList.assign(slotPaths.size(), Teaminfo_CardData());
    for (size_t i = 0; i < slotPaths.size(); ++i) {
        UITEAM_PLAYER& slot = m_EquipCardGroup[i];
        Transform* at = Child(root, slotPaths[i]);
        slot.m_RootObj = at;
        slot.m_Face.Bind(at, "ActiveGroup");
        slot.m_Title = Part<engine::Text>(at, titlePath);
        slot.m_Penalty = Child(at, "ActiveGroup/Image_Penalty");
        slot.m_CheckCover = Child(at, "ActiveGroup/Image_Check");
        slot.m_SelectCover = Child(at, "ActiveGroup/Image_Select");
        slot.m_InActiveCover = Child(at, "InActiveCover");
        slot.m_RemainGameCover = Child(at, "ActiveGroup/RemainGame");
        slot.m_RemainGameText = Part<engine::Text>(at, "ActiveGroup/RemainGame/Text");
        // Covers start hidden whatever the template shows; RefreshEquipCardItems later drives the
        // first three from the card state.
        Show(slot.m_CheckCover.get(), false);
        Show(slot.m_SelectCover.get(), false);
        Show(slot.m_InActiveCover.get(), false);
        Show(slot.m_RemainGameCover.get(), false);
        Show(slot.m_Face.ACE_MARK(), false);
    }
    m_CurSortName = Part<engine::Text>(root, "SortBtn/Text");
    // The list view and its row template come with the template; the filler is the page's own.
    Transform* list = Child(root, "InvenGroup/InvenCardFiller");
    // Without the list the line-up slots are still bound; the methods below test the filler for
    // null before using it.
    if (!list) return;
    GameObject* go = list->gameObject();
    InvenCardItemFiller* filler = go->GetComponent<InvenCardItemFiller>();
    // An existing filler is reused, so binding the same object again does not stack a second
    // component.
    if (!filler) filler = go->AddComponent<InvenCardItemFiller>();
    filler->listScrollRect = go->GetComponent<ListScrollRect>();
    if (Transform* row = Child(list, "RowTemplate")) {
        if (!row->gameObject()->GetComponent<InvenCardItem>()) row->gameObject()->AddComponent<InvenCardItem>();
        // The template row is switched off so that it does not show as a row itself; it only
        // serves as the filler's prefab.
        row->gameObject()->SetActive(false);
        filler->listItemPrefab = row->gameObject();
    }
    m_InvenCardListFiller = filler;
}

void TeamInfoCardPage::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

void TeamInfoCardPage::PushGroupEvent(UI_EVENT eEvent) const {
    // Without a manager or a current group the event is dropped silently, while the state changes
    // made by the caller stand.
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (eEvent == UI_EVENT::eUE_TEAM_INFO_OPEN_DETAIL_POPUP) {
        if (ui) ui->PushUIEvent(eEvent, 0);
        return;
    }
    if (TPUIGroup* group = ui ? ui->CURR_UI() : nullptr) group->PushUIEvent(eEvent, 0);
}

void TeamInfoCardPage::ClearData() {
    // Both pointers are reset before the filler is emptied, so neither is left aimed at a removed
    // entry. Slot states are not touched here; FillData rewrites them.
    m_TargetCardItem = nullptr;
    m_SelectCardItem = nullptr;
    m_eTargetSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    m_eSelectSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    if (InvenCardItemFiller* filler = m_InvenCardListFiller.get()) filler->Clear();
}

void TeamInfoCardPage::FillData(INVEN_SORT_TYPE eSort) {
    const PlayerCardManager::CardList starters = Starters();
    for (int i = 0; i < SLOT_COUNT(); ++i) {
        UITEAM_PLAYER& slot = m_EquipCardGroup[static_cast<size_t>(i)];
        // Fewer starters than slots is allowed: with 9 slots and 7 cards, slots 7 and 8 get a null
        // card, and OnClick refuses taps on them.
        PlayerCard* card = static_cast<size_t>(i) < starters.size() ? starters[static_cast<size_t>(i)] : nullptr;
        // Overwriting the whole entry also puts the slot back to E_NONE.
        m_EquipCardList[static_cast<size_t>(i)] = {m_Kind.m_EquipType, S::E_NONE, card,
                                                   slot.m_RootObj ? slot.m_RootObj->gameObject() : nullptr};
        slot.m_PlayerCard = card;
        if (!card) continue;
        slot.m_Face.Draw(*card, TeamCardFace::Style());
        DrawSlot(i);
    }
    RefreshEquipCardItems();
    FillInven(eSort);
}

void TeamInfoCardPage::FillInven(INVEN_SORT_TYPE eSort) {
    // Adds entries and clears none, so a refill has to empty the filler first, as
    // SortInvenCardList does.
    InvenCardItemFiller* filler = m_InvenCardListFiller.get();
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (filler && cards) {
        const PlayerCardManager::CardList inven = cards->GetInvenCardList(m_Kind.m_InvenType, eSort);
        for (PlayerCard* card : inven) filler->AddPlayerData({m_Kind.m_InvenType, S::E_NONE, card, nullptr});
        // Pads a short inventory: 4 cards give i = 4 and 5, so two empty entries follow; with 6 or
        // more cards the loop does not run.
        for (int i = static_cast<int>(inven.size()); i < kMinInvenEntries; ++i)
            filler->AddPlayerData({m_Kind.m_InvenType, S::E_FB_CARD_SLOT, nullptr, nullptr});
        filler->RefreshItems();
    }
    if (engine::Text* label = m_CurSortName.get()) label->text(GameUtilText::GetInvenSortName(eSort));
}

void TeamInfoCardPage::RefreshEquipCardItems() {
    for (int i = 0; i < SLOT_COUNT(); ++i) {
        const S state = m_EquipCardList[static_cast<size_t>(i)].m_eCardState;
        const UITEAM_PLAYER& slot = m_EquipCardGroup[static_cast<size_t>(i)];
        // E_SELECT shows the select cover, E_TARGET the select and check covers together,
        // E_INACTIVE the inactive cover, and other states none. Call this after changing a slot's
        // m_eCardState, or the screen keeps the old look.
        Show(slot.m_SelectCover.get(), state == S::E_SELECT || state == S::E_TARGET);
        Show(slot.m_CheckCover.get(), state == S::E_TARGET);
        Show(slot.m_InActiveCover.get(), state == S::E_INACTIVE);
    }
}

void TeamInfoCardPage::ResetStarters() {
    // Clears selection and greying alike but leaves m_TargetCardItem set; callers drop or replace
    // the target themselves.
    for (Teaminfo_CardData& e : m_EquipCardList) e.m_eCardState = S::E_NONE;
    RefreshEquipCardItems();
}

void TeamInfoCardPage::ResetInven() {
    if (InvenCardItemFiller* filler = m_InvenCardListFiller.get()) filler->UpdateInvenCardList(S::E_NONE, nullptr);
}

void TeamInfoCardPage::DropTarget() {
    // Writes E_NONE through the pointer before forgetting it, so the entry must still exist.
    // Redrawing and closing the menu are left to the caller.
    if (!m_TargetCardItem) return;
    m_TargetCardItem->m_eCardState = S::E_NONE;
    m_TargetCardItem = nullptr;
    m_eTargetSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
}

void TeamInfoCardPage::SortInvenCardList(INVEN_SORT_TYPE eSort) {
    if (m_TargetCardItem) {
        // Must precede Clear below, as the target may be an inventory entry. ResetStarters then
        // lifts any greying an armed target left on the slots; the inventory needs no reset
        // because it is rebuilt.
        DropTarget();
        ResetStarters();
        PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_POPUP_CLOSE);
    }
    if (InvenCardItemFiller* filler = m_InvenCardListFiller.get()) filler->Clear();
    FillInven(eSort);
}

void TeamInfoCardPage::ClearSelect() {
    // Unlike a cancel, this also forgets the second choice and raises no event.
    if (!m_TargetCardItem) return;
    DropTarget();
    if (m_SelectCardItem) m_SelectCardItem->m_eCardState = S::E_NONE;
    m_SelectCardItem = nullptr;
    m_eSelectSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    ResetStarters();
    ResetInven();
}

void TeamInfoCardPage::BuildSelect(Teaminfo_CardData* item, int32_t iButton) {
    // Cancel is handled before the null test because OnClick sends it with a null item.
    if (iButton == Id(B::eBTC_TEAM_INFO_CANCEL)) {
        if (!m_TargetCardItem) return;
        DropTarget();
        ResetStarters();
        ResetInven();
        PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_POPUP_CLOSE);
        return;
    }
    if (!item) return;
    const bool starter = IsStarter(item);
    const PLAYERCARD_SLOT_TYPE slot = starter ? m_Kind.m_StarterSlot : PLAYERCARD_SLOT_TYPE::ePCT_INVEN;
    if (!m_TargetCardItem) {
        m_TargetCardItem = item;
        item->m_eCardState = S::E_SELECT;
        m_eTargetSlotType = slot;
        if (starter) PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_POPUP_MENU_OPEN);
    } else if (item == m_TargetCardItem) {
        DropTarget();
        if (starter) PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_POPUP_CLOSE);
        ResetStarters();
        ResetInven();
        return;
    } else if (m_TargetCardItem->m_eCardState == S::E_TARGET) {
        // The target keeps E_TARGET and the second card's state is left alone. Pointer and slot
        // type are stored before the event is pushed, so that its handler can read the pair.
        m_SelectCardItem = item;
        m_eSelectSlotType = slot;
        const bool lineup = starter && m_eTargetSlotType == m_Kind.m_StarterSlot;
        PushGroupEvent(lineup ? UI_EVENT::eUE_TEAM_INFO_CHANGE_CARD : UI_EVENT::eUE_TEAM_INFO_OPEN_COMPARE_POPUP);
    } else {
        // The old target's side goes back to its plain state first.
        if (IsStarter(m_TargetCardItem)) {
            m_TargetCardItem->m_eCardState = S::E_NONE;
            ResetStarters();
        } else {
            m_TargetCardItem->m_eCardState = S::E_NONE;
            ResetInven();
        }
        // Marked only after the reset above: when both cards are in the line-up, ResetStarters
        // would otherwise wipe the E_SELECT just set on the new one.
        m_TargetCardItem = item;
        item->m_eCardState = S::E_SELECT;
        m_eTargetSlotType = slot;
        PushGroupEvent(starter ? UI_EVENT::eUE_TEAM_INFO_POPUP_MENU_OPEN : UI_EVENT::eUE_TEAM_INFO_POPUP_CLOSE);
    }
    RefreshEquipCardItems();
    if (InvenCardItemFiller* filler = m_InvenCardListFiller.get()) filler->RefreshItems();
}

void TeamInfoCardPage::Arm() {
    if (!m_TargetCardItem) return;
    // E_TARGET is what BuildSelect tests to take the next tap on another card as the second choice
    // instead of a new target.
    m_TargetCardItem->m_eCardState = S::E_TARGET;
    if (IsStarter(m_TargetCardItem)) PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_POPUP_CLOSE);
    // ArmStarters works on the slots first and the refresh then turns their states into covers, so
    // the two must stay in this order.
    ArmStarters();
    RefreshEquipCardItems();
    if (InvenCardItemFiller* filler = m_InvenCardListFiller.get())
        filler->UpdateInvenCardList(S::E_INACTIVE, m_TargetCardItem);
}

void TeamInfoCardPage::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_TEAM_INFO_CARD_CHANGE: Arm(); break;
        case B::eBTC_TEAM_INFO_CARD_DETAIL:
            if (m_TargetCardItem) PushGroupEvent(UI_EVENT::eUE_TEAM_INFO_OPEN_DETAIL_POPUP);
            break;
        case B::eBTC_TEAM_INFO_CANCEL: BuildSelect(nullptr, iButton); break;
        default: break;
    }
}

void TeamInfoCardPage::OnClick(int32_t iButton, int32_t iValue) {
    if (iButton != m_Kind.m_SelectEquip || iValue < 0 || iValue >= SLOT_COUNT()) return;
    Teaminfo_CardData& slot = m_EquipCardList[static_cast<size_t>(iValue)];
    if (!slot.m_PlayerCard || slot.m_eCardState == S::E_INACTIVE) return;
    BuildSelect(&slot, iButton);
}

void TeamInfoCardPage::OnValueChange(int32_t iControl, int32_t iValue) {
    if (iControl != m_Kind.m_SelectInven) return;
    InvenCardItemFiller* filler = m_InvenCardListFiller.get();
    Teaminfo_CardData* entry = filler ? filler->GetInvenCardItem(iValue) : nullptr;
    if (!entry || !entry->m_PlayerCard || entry->m_eCardState == S::E_FB_CARD_SLOT ||
        entry->m_eCardState == S::E_INACTIVE)
        return;
    BuildSelect(entry, iControl);
}

void TeamInfoCardPage::RefreshTargetCard(PlayerCard* card) {
    if (!m_TargetCardItem || !card) return;
    m_TargetCardItem->m_PlayerCard = card;
    if (!IsStarter(m_TargetCardItem)) {
        if (InvenCardItemFiller* filler = m_InvenCardListFiller.get()) filler->RefreshItems();
        return;
    }
    for (int i = 0; i < SLOT_COUNT(); ++i) {
        UITEAM_PLAYER& slot = m_EquipCardGroup[static_cast<size_t>(i)];
        // The slot is found by UNIQUE_ID and not by pointer, since the card passed in may be
        // another object for the same card. The slot then takes the new pointer; without a match
        // no slot is redrawn.
        if (!slot.m_PlayerCard || slot.m_PlayerCard->UNIQUE_ID() != card->UNIQUE_ID()) continue;
        slot.m_PlayerCard = card;
        slot.m_Face.DrawLevelAndCount(*card, TeamCardFace::Style());
        DrawSlot(i);
        return;
    }
}

}  // namespace ballpark
