#include "app/PackContents.h"

#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::app {

std::string PackContents() {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* players = tables ? tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL) : nullptr;
    std::string text;
    for (const PACK_ITEM_DATA& entry : items ? items->OPENED_PACK_ITEM_LIST() : std::vector<PACK_ITEM_DATA>{}) {
        if (!text.empty()) text += ", ";
        switch (entry.m_Type) {
            case ITEM_TYPE::E_MONEY: text += Format("{0:n0} gold", entry.m_Count); break;
            case ITEM_TYPE::E_CASH: text += Format("{0:n0} gems", entry.m_Count); break;
            case ITEM_TYPE::E_PLAYERCARD: {
                const NM_PLAYER_CARD_BASE* base = nullptr;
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

}  // namespace ballpark::app
