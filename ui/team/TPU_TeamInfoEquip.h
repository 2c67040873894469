#pragma once
// TPU_TeamInfoEquip: the team equipment page (eUP_EQUIP) of the team screen. It shows the team's
// ace in the 3D line-up preview (TPageTeamLineUP, view kind eUCR_CUSTOMIZING_MAIN) dressed for the
// side shown, the list of owned uniforms or emblems (EquipItem2ContentFiller on
// "InvenGroup/EquipItemFiller", its rows from "RowTemplate" below it, reporting choices as 418)
// and two toggle pairs: "MenuGroup/Menu0|1" (uniforms 420, emblems 421) and
// "BG/TeamTypeGroup/Menu0|1" (away 422, home 423). Turning a toggle on that is not already the
// kind or side shown rebuilds the preview and the list; turning one off does nothing.
//
// Each list update finds the equipped item again (EQUIPED_SLOT: the uniform's slot for the side
// shown, 1 home or 2 away, or the emblem's; 255 when none is found), so a slot found for another
// list or side never carries over. The kind and the side survive page changes in one screen life.
// The preview is rebuilt on every FillData and toggle change, dropped when another page shows
// (ClearModel) and destroyed with its scene objects by Destroy.
#include <cstdint>
#include <memory>

#include "data/ITEM_EQUIP_SLOT.h"
#include "data/ItemManager.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/EquipItem2ContentFiller.h"

namespace engine {
class Toggle;
}

namespace ballpark {

class ItemData;
class PlayerCard;
class TPageTeamLineUP;
struct SI_ITEM;

class TPU_TeamInfoEquip : public TPUIObject {
public:
    static constexpr uint8_t kNoSlot = 255;

    TPU_TeamInfoEquip();
    ~TPU_TeamInfoEquip() override;
    TPU_TeamInfoEquip(const TPU_TeamInfoEquip&) = delete;
    TPU_TeamInfoEquip& operator=(const TPU_TeamInfoEquip&) = delete;

    // The preview, the ace, the toggles (uniforms and home on) and the list's filler.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    void ClearData() {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_EQUIP; }

    // RefreshModel, then UpdateItemList.
    void FillData();
    // The ace built again in the preview, for the account's team and the side shown.
    void RefreshModel();
    // The list refilled from the item manager's list of the kind shown, and the equipped slot found.
    void UpdateItemList();
    // The preview's player destroyed.
    void ClearModel();
    // The preview destroyed with its scene objects (camera off); none afterwards.
    void Destroy();
    // The item at that index of the list last given to the filler; none outside it.
    ItemData* GetSelectedItem(int32_t index) const;
    // The preview wears the item row (nothing without a preview, a row or an ace).
    void ChangeParts(const SI_ITEM* item);
    // The four toggles 420-423.
    void OnValueChange(int32_t iControl, bool bOn);

    ITEM_EQUIP_SLOT CUR_SLOT_TYPE() const { return m_SlotType; }
    TEAM_TYPE SELECT_TEAM_TYPE() const { return m_SelectTeamType; }
    uint8_t EQUIPED_SLOT() const { return m_EquipedSlot < 0 ? kNoSlot : static_cast<uint8_t>(m_EquipedSlot); }
    EquipItem2ContentFiller* FILLER() const { return m_EquipItemsFiller.get(); }
    TPageTeamLineUP* PLAYER_VIEW() const { return m_PlayerView.get(); }

private:
    Ref<Transform> m_RootObj;
    // The ace card, looked up again at each rebuild (the card manager may have made its cards anew).
    PlayerCard* m_AcePlayerCard = nullptr;
    std::unique_ptr<TPageTeamLineUP> m_PlayerView;
    Ref<engine::Toggle> m_MenuGroup[2];
    Ref<engine::Toggle> m_TeamTypeGroup[2];
    Ref<EquipItem2ContentFiller> m_EquipItemsFiller;
    ITEM_EQUIP_SLOT m_SlotType = ITEM_EQUIP_SLOT::E_UNIFORM;
    TEAM_TYPE m_SelectTeamType = TEAM_TYPE::eTM_HOME;
    ItemManager::ItemList m_SortedItemList;
    int32_t m_EquipedSlot = -1;
};

}  // namespace ballpark
