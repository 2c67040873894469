#pragma once
// TPU_TeamInfoEquip: the team equipment page (eUP_EQUIP) of the team screen. Not built yet: the
// page's uniform and emblem lists and its 3D preview come later. Until then the page shows one
// line, "The team equipment page is not built" ("NotBuilt" below the page root), offers no item
// (GetSelectedItem gives none, so the change button 419 has nothing to send) and knows no worn
// uniform's slot (EQUIPED_SLOT 255, the value before any is found).
#include <cstdint>

#include "data/ITEM_EQUIP_SLOT.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class ItemData;
struct SI_ITEM;

class TPU_TeamInfoEquip : public TPUIObject {
public:
    static constexpr const char* kNotBuiltText = "The team equipment page is not built";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_EQUIP; }

    // Shows the not-built line.
    void FillData();
    void ClearModel() {}
    void Destroy() {}
    ITEM_EQUIP_SLOT CUR_SLOT_TYPE() const { return ITEM_EQUIP_SLOT::E_UNIFORM; }
    uint8_t EQUIPED_SLOT() const { return 255; }
    ItemData* GetSelectedItem(int32_t /*index*/) const { return nullptr; }
    void ChangeParts(const SI_ITEM* /*item*/) {}
    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) {}

private:
    Ref<Transform> m_RootObj;
};

}  // namespace ballpark
