/*
 * Turns the item manager's opened-pack list and package slots into single lines of text for the
 * runs to print. Names come from the data tables, and where a table or row is missing the line
 * falls back to the plain id or a "?". Nothing here changes the managers, so the texts can be
 * asked for at any point of a run.
 */
#include "app/PackContents.h"

#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::app {

std::string PackContents() {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* players = tables ? tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL) : nullptr;
    std::string text;
    // Without an item manager the loop goes over an empty list, and the result is "nothing".
    for (const PACK_ITEM_DATA& entry : items ? items->OPENED_PACK_ITEM_LIST() : std::vector<PACK_ITEM_DATA>{}) {
        if (!text.empty()) text += ", ";
        switch (entry.m_Type) {
            case ITEM_TYPE::E_MONEY: text += Format("{0:n0} gold", entry.m_Count); break;
            case ITEM_TYPE::E_CASH: text += Format("{0:n0} gems", entry.m_Count); break;
            case ITEM_TYPE::E_PLAYERCARD: {
                const NM_PLAYER_CARD_BASE* base = nullptr;
                // A card without a base row still gets its id and its new or held mark: "a card
                // (card 10234, one more)".
                if (players && players->FindFromTBL(entry.m_ItemID, base) && base)
                    text += base->m_Name + " (grade " + std::to_string(base->m_Grade) + ", ";
                else
                    text += "a card (";
                text += "card " + std::to_string(entry.m_ItemID) + (entry.m_NewItem ? ", new)" : ", one more)");
                break;
            }
            default: text += Enum<ITEM_TYPE>::ToString(entry.m_Type) + " item " + std::to_string(entry.m_ItemID); break;
        }
    }
    return text.empty() ? "nothing" : text;
}

std::string PackageBarText() {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!items) return "no item manager";
    std::string slots;
    for (std::int32_t i = 0; i < ItemManager::kRewardSlotCount; ++i) {
        const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(i);
        if (!slot || slot->m_ItemID == 0) continue;
        const SI_ITEM* row = SIItemTBL::GetItem(slot->m_ItemID);
        // The number is the slot's position and not a running count, so packages in the first and
        // third slots print as 1 and 3. The first entry brings its own leading space, as the label
        // ends at the colon.
        slots += (slots.empty() ? " " : ", ") + std::to_string(i + 1) + " " +
                 (row ? NMStringTBL::GetString(row->m_NameStrID) : "package " + std::to_string(slot->m_ItemID)) + " (" +
                 Enum<PACKAGE_SLOT_STATE>::ToString(slot->m_State) + ")";
    }
    std::string text = "reward slots:" + (slots.empty() ? std::string(" empty") : slots);
    if (const PACKAGE_SLOT_ITEM* freeBox = items->GetPackgeSlotInfo(ItemManager::kFreeSlotIndex))
        text += "; free box " + Enum<PACKAGE_SLOT_STATE>::ToString(freeBox->m_State);
    if (const PACKAGE_SLOT_ITEM* win = items->GetPackgeSlotInfo(ItemManager::kWinBallSlotIndex)) {
        // The goal comes from the table and the count from the slot; without the row the text
        // reads like "2/?".
        const NM_PACKAGE_OPEN_DATA* goal = NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_WINBALL, 1);
        text += "; win-ball box " + std::to_string(win->m_Count) + "/" + (goal ? std::to_string(goal->m_ConditionValue) : "?");
    }
    return text;
}

}  // namespace ballpark::app
