#pragma once
// TeamInfoCardPage: what the batter page and the pitcher page of the team screen share: the line-up
// slots drawn with the card face, the inventory list (InvenCardItemFiller) sorted by the screen's
// sort type with at least six entries, and the selection machine that turns taps into the screen's
// UI events.
//
// Selection: the target T is the first choice, S the second. A tap on a line-up slot (406 / 408
// with the slot) or an inventory entry (407 / 409 with the index):
//
//     no T                      T = it (E_SELECT); 159 for a line-up card (the card menu)
//     tap on T                  T dropped, both lists reset; 160 for a line-up card
//     T selected, another card  the new card becomes T; 159 (line-up) or 160 (inventory)
//     T armed (E_TARGET)        S = it; two line-up cards: 161 (the swap at once), else 164 (compare)
//
// 411 arms T (its card menu closes with 160 for a line-up card) and greys what cannot take part,
// 410 asks the UI manager for the detail popup (162), 404 drops T (160). A tap on a greyed slot or
// entry, on an empty entry or outside the slots is ignored. Events go to the current UI group's
// queue, 162 to the UI manager's.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/PlayerCardManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/INVEN_SORT_TYPE.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/InvenCardItemFiller.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

class TeamInfoCardPage : public TPUIObject {
public:
    static constexpr int kMinInvenEntries = 6;

    // One line-up slot's widgets and card.
    struct UITEAM_PLAYER {
        Ref<Transform> m_RootObj;
        PlayerCard* m_PlayerCard = nullptr;
        TeamCardFace m_Face;
        Ref<engine::Text> m_Title;  // the batter's position text, the pitcher's next-match label
        Ref<Transform> m_Penalty;
        Ref<Transform> m_CheckCover;
        Ref<Transform> m_SelectCover;
        Ref<Transform> m_InActiveCover;
        Ref<Transform> m_RemainGameCover;
        Ref<engine::Text> m_RemainGameText;
    };

    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}

    // Target and second card none, both slot kinds -1, the inventory list emptied.
    void ClearData();
    // The line-up slots and the inventory sorted by the type.
    void FillData(INVEN_SORT_TYPE eSort);
    // Drops T (160 when there was one) and refills the inventory in the new order; S stays.
    void SortInvenCardList(INVEN_SORT_TYPE eSort);
    // After a level-up: the card into T and its drawing redrawn.
    void RefreshTargetCard(PlayerCard* card);
    // Both choices dropped and both lists reset.
    void ClearSelect();
    void RefreshEquipCardItems();

    void OnClick(int32_t iButton);
    void OnClick(int32_t iButton, int32_t iValue);
    void OnValueChange(int32_t iControl, int32_t iValue);

    virtual PLAYERCARD_SWAP_TYPE CalcSwapType() const = 0;
    PLAYERCARD_SLOT_TYPE TARGET_SLOTTYPE() const { return m_eTargetSlotType; }
    PLAYERCARD_SLOT_TYPE SELECT_SLOTTYPE() const { return m_eSelectSlotType; }
    Teaminfo_CardData* GetTargetCard() const { return m_TargetCardItem; }
    PlayerCard* GetTargetPlayerCard() const { return m_TargetCardItem ? m_TargetCardItem->m_PlayerCard : nullptr; }
    PlayerCard* GetSelectPlayerCard() const { return m_SelectCardItem ? m_SelectCardItem->m_PlayerCard : nullptr; }

    int SLOT_COUNT() const { return static_cast<int>(m_EquipCardGroup.size()); }
    const UITEAM_PLAYER& SLOT(int i) const { return m_EquipCardGroup[static_cast<size_t>(i)]; }
    Teaminfo_CardData& SLOT_DATA(int i) { return m_EquipCardList[static_cast<size_t>(i)]; }
    InvenCardItemFiller* FILLER() const { return m_InvenCardListFiller.get(); }
    engine::Text* SORT_NAME() const { return m_CurSortName.get(); }

protected:
    struct Kind {
        PLAYERCARD_SLOT_TYPE m_StarterSlot;
        LIST_CARD_TYPE m_EquipType;
        LIST_CARD_TYPE m_InvenType;
        int32_t m_SelectEquip;   // 406 / 408
        int32_t m_SelectInven;   // 407 / 409
    };
    explicit TeamInfoCardPage(const Kind& kind) : m_Kind(kind) {}

    // Binds the slots at the paths, their widgets, the sort label and the inventory list; the
    // slot's title text lies at `titlePath`.
    void BindPage(Transform* root, const std::vector<std::string>& slotPaths, const std::string& titlePath);
    // The line-up cards in slot order.
    virtual PlayerCardManager::CardList Starters() const = 0;
    // The slot's own marks after its card face.
    virtual void DrawSlot(int slot) = 0;
    // The greying of the line-up slots when T is armed.
    virtual void ArmStarters() = 0;

    void PushGroupEvent(UI_EVENT eEvent) const;
    void ResetStarters();
    void ResetInven();
    bool IsStarter(const Teaminfo_CardData* item) const { return item && item->m_eCardType == m_Kind.m_EquipType; }

    Kind m_Kind;
    Ref<Transform> m_RootObj;
    std::vector<UITEAM_PLAYER> m_EquipCardGroup;
    std::vector<Teaminfo_CardData> m_EquipCardList;
    Ref<InvenCardItemFiller> m_InvenCardListFiller;
    Teaminfo_CardData* m_TargetCardItem = nullptr;
    Teaminfo_CardData* m_SelectCardItem = nullptr;
    PLAYERCARD_SLOT_TYPE m_eTargetSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    PLAYERCARD_SLOT_TYPE m_eSelectSlotType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    Ref<engine::Text> m_CurSortName;

private:
    void BuildSelect(Teaminfo_CardData* item, int32_t iButton);
    void FillInven(INVEN_SORT_TYPE eSort);
    void Arm();
    void DropTarget();
};

}  // namespace ballpark
