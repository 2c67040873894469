#pragma once
// TPU_CustomizingPersonalEquip: the customizing screen's equipment page (template child
// "PersonalEquip"): the grid of the user's gloves or bats ("InvenGroup/EquipItemFiller", an
// EquipItemContentFiller the page puts on the template's list view and its "RowTemplate") and the
// equip button "ChangeBtn", enabled and orange for an entry other than the worn one, disabled and
// grey for the worn one.
//
// The worn item's slot and index are found anew at every list update: a list without a worn item
// has none (kNoSlot, 255), so the screen sends no equip request for it.
#include <cstdint>

#include "data/ITEM_EQUIP_SLOT.h"
#include "data/ItemManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class EquipItemContentFiller;
class ItemData;

class TPU_CustomizingPersonalEquip : public TPUIObject {
public:
    static constexpr uint8_t kNoSlot = 255;
    static constexpr const char* kSameColor = "7d899a";
    static constexpr const char* kChangeColor = "F98806";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_CUSTOMIZING_PERSONAL_EQUIP; }
    void ClearData() {}

    void SetEquipSlotType(ITEM_EQUIP_SLOT slot) { m_pSlotType = slot; }
    void FillData() { UpdateItemList(m_pSlotType); }
    // The worn item's equip slot as one byte; kNoSlot while none is found.
    uint8_t EQUIPED_SLOT() const { return m_EquipedSlot < 0 ? kNoSlot : static_cast<uint8_t>(m_EquipedSlot); }
    int32_t EQUIPED_SLOT_INDEX() const { return m_EquipedSlotIndex; }
    ITEM_EQUIP_SLOT SLOT_TYPE() const { return m_pSlotType; }
    void UpdateItemList(ITEM_EQUIP_SLOT slot);
    void UpdateChangeBtn(int32_t index);
    // The user's item at the list index; none outside the items (the padding included).
    ItemData* GetSelectedItem(int32_t index) const;

    EquipItemContentFiller* FILLER() const;
    engine::Button* CHANGE_BUTTON() const { return m_ChangeBtn.get(); }
    engine::Image* CHANGE_BUTTON_IMAGE() const { return m_ChangeBtnSpr.get(); }
    GameObject* ROOT() const { return m_RootObj ? m_RootObj->gameObject() : nullptr; }

private:
    Ref<Transform> m_RootObj;
    Ref<EquipItemContentFiller> m_EquipItemsFiller;
    ITEM_EQUIP_SLOT m_pSlotType = ITEM_EQUIP_SLOT::E_GLOVE;
    ItemManager::ItemList m_SortedItemList;
    Ref<engine::Button> m_ChangeBtn;
    Ref<engine::Image> m_ChangeBtnSpr;
    int32_t m_EquipedSlot = -1;
    int32_t m_EquipedSlotIndex = -1;
};

}  // namespace ballpark
