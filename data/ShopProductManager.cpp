#include "data/ShopProductManager.h"

#include "data/ItemManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMShopDailyProductTBL.h"

namespace ballpark {

std::uint32_t ShopProductManager::GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade,
                                                             std::uint8_t leagueLv) {
    // Without an item manager the user owns nothing to leave out.
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) {
        for (ITEM_EQUIP_SLOT slot : {ITEM_EQUIP_SLOT::E_UNIFORM, ITEM_EQUIP_SLOT::E_GLOVE, ITEM_EQUIP_SLOT::E_BAT,
                                     ITEM_EQUIP_SLOT::E_EMBLEM}) {
            for (const ItemData* item : items->GetItemList(slot))
                NMShopDailyProductTBL::SetProductPick(item->ITEM_INFO().m_tblID);
        }
    }
    return NMShopDailyProductTBL::GetRandomProductIDByFilter(type, grade, leagueLv);
}

}  // namespace ballpark
