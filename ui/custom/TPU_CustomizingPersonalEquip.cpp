/*
 * Fills a list with the user's items for one equip slot and keeps the change button in step with
 * the selected entry. SetUIObject prepares the list's filler and row template. UpdateItemList then
 * fetches the items, hands them to the filler, finds the worn one and updates the button. The list
 * index ties these together: the filler's selection, the worn index and GetSelectedItem all refer
 * to positions in m_SortedItemList.
 */
#include "ui/custom/TPU_CustomizingPersonalEquip.h"

#include "data/ItemData.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/custom/EquipItemContentFiller.h"

namespace ballpark {

void TPU_CustomizingPersonalEquip::SetUIObject(Transform* root) {
    m_RootObj = root;
    Transform* button = root ? root->Find("ChangeBtn") : nullptr;
    m_ChangeBtn = button ? button->gameObject()->GetComponent<engine::Button>() : nullptr;
    m_ChangeBtnSpr = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    // The list view and its row template come with the template; the filler is the page's own.
    Transform* list = root ? root->Find("InvenGroup/EquipItemFiller") : nullptr;
    // The button is already bound at this point, so a template without the list view still gets
    // its button updated.
    if (!list) return;
    GameObject* go = list->gameObject();
    EquipItemContentFiller* filler = go->GetComponent<EquipItemContentFiller>();
    // An existing filler is reused, so binding the same object again adds no second component.
    if (!filler) filler = go->AddComponent<EquipItemContentFiller>();
    filler->listScrollRect = go->GetComponent<ListScrollRect>();
    filler->BTEventString = "eBTC_PERSONAL_EQUIP_SELECT";
    filler->AllowControls({BTC_TYPE::eBTC_PERSONAL_EQUIP_SELECT});
    if (Transform* row = list->Find("RowTemplate")) {
        if (!row->gameObject()->GetComponent<EquipItem>()) row->gameObject()->AddComponent<EquipItem>();
        // The row serves only as the pattern for list entries, so it is hidden itself.
        row->gameObject()->SetActive(false);
        filler->listItemPrefab = row->gameObject();
    }
    m_EquipItemsFiller = filler;
}

EquipItemContentFiller* TPU_CustomizingPersonalEquip::FILLER() const { return m_EquipItemsFiller.get(); }

void TPU_CustomizingPersonalEquip::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_CustomizingPersonalEquip::UpdateItemList(ITEM_EQUIP_SLOT slot) {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    m_SortedItemList = items ? items->GetItemList(slot) : ItemManager::ItemList{};
    if (EquipItemContentFiller* filler = m_EquipItemsFiller.get()) {
        filler->SetDataList(m_SortedItemList);
        filler->RefreshItems();
        filler->GoToListItem(0);
    }
    // A list without a worn item has no slot: the one of an earlier list never carries over.
    m_EquipedSlot = -1;
    m_EquipedSlotIndex = -1;
    for (std::size_t i = 0; i < m_SortedItemList.size(); ++i) {
        const ItemData* item = m_SortedItemList[i];
        // An equip slot of 0 means not worn. With slots 0, 3, 0 the result is slot 3 at index 1;
        // if several items are worn, the last one in the list is kept.
        if (!item || item->ITEM_INFO().m_EquipSlot == 0) continue;
        m_EquipedSlot = item->ITEM_INFO().m_EquipSlot;
        m_EquipedSlotIndex = static_cast<int32_t>(i);
    }
    const EquipItemContentFiller* filler = m_EquipItemsFiller.get();
    // Has to follow the search, since the button compares against m_EquipedSlotIndex. Without a
    // filler the worn index is passed in, which leaves the button disabled.
    UpdateChangeBtn(filler ? filler->SELECTED_INDEX() : m_EquipedSlotIndex);
}

void TPU_CustomizingPersonalEquip::UpdateChangeBtn(int32_t index) {
    // With nothing worn the stored index is -1, so index 0 enables the button and -1 disables it.
    const bool same = index == m_EquipedSlotIndex;
    if (engine::Button* button = m_ChangeBtn.get()) button->interactable(!same);
    if (engine::Image* image = m_ChangeBtnSpr.get()) image->color(GameUtil::HexToColor(same ? kSameColor : kChangeColor));
}

ItemData* TPU_CustomizingPersonalEquip::GetSelectedItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_SortedItemList.size())) return nullptr;
    return m_SortedItemList[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
