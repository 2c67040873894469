/*
 * Fills a class-wide dictionary of visible shop rows and answers queries by shop id, by store
 * product and by category group. Both loads drop hidden rows before they are stored, so the
 * queries need no display test. The queries are static and hand out pointers into the dictionary,
 * not copies, so a result is valid only while its row stays there.
 */
#include "tables/SIShopTBL.h"

#include <algorithm>

#include "tables/TBLLoadStats.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The categories a request selects: [first, last].
std::pair<int, int> CategoryRange(SHOP_BUY_CATEGORY category) {
    // A group value widens to its block of sub-categories. Any other value selects itself: 22
    // gives {22, 22}, so one range test serves both kinds of request.
    switch (category) {
        case SHOP_BUY_CATEGORY::E_EVENT: return {11, 12};
        case SHOP_BUY_CATEGORY::E_ITEM: return {21, 23};
        case SHOP_BUY_CATEGORY::E_EQUIP: return {31, 32};
        case SHOP_BUY_CATEGORY::E_EMBLEM: return {41, 43};
        case SHOP_BUY_CATEGORY::E_CHARGE: return {51, 53};
        case SHOP_BUY_CATEGORY::E_PLAYER: return {61, 61};
        default: {
            const int value = static_cast<int>(category);
            return {value, value};
        }
    }
}

}  // namespace

bool SIShopTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        SI_SHOP_ITEM row = TBLRows::ReadText<SI_SHOP_ITEM>(text);
        if (row.m_Display == 0) {
            TBLLoadStats::DropRow();  // hidden: not kept
            return;
        }
        // The key is copied out first so that it does not depend on row, which the next call hands
        // over to be moved from.
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_ShopItemList(), key, std::move(row), text);
    });
    return true;
}

void SIShopTBL::Destroy() {}

void SIShopTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ShopItemList()); }

void SIShopTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        SI_SHOP_ITEM row = TBLRows::ReadBinary<SI_SHOP_ITEM>(in);
        // SaveDataBin writes only what the dictionary holds, so after a load its output has no
        // hidden rows. The test here covers binary files that do contain them.
        if (row.m_Display == 0) {
            TBLLoadStats::DropRow();  // hidden: not kept
            return;
        }
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_ShopItemList(), key, std::move(row), in);
    });
}

const SI_SHOP_ITEM* SIShopTBL::GetItem(std::uint32_t shopID) { return m_ShopItemList().Find(shopID); }

// The dictionary is keyed by shop id, so this is a linear scan. Market and product id must both
// match; the same product id under another market is passed over.
const SI_SHOP_ITEM* SIShopTBL::GetProductItem(std::uint8_t marketType, const std::string& productID) {
    for (const auto& [id, row] : m_ShopItemList()) {
        if (row.m_Market == marketType && row.m_ProductID == productID) return &row;
    }
    return nullptr;
}

std::optional<std::vector<const SI_SHOP_ITEM*>> SIShopTBL::GetCategoryItemList(SHOP_BUY_CATEGORY category) {
    const auto [first, last] = CategoryRange(category);
    std::vector<const SI_SHOP_ITEM*> list;
    for (const auto& [id, row] : m_ShopItemList()) {
        // Both ends are inclusive: E_ITEM takes 21, 22 and 23.
        if (row.m_Category >= first && row.m_Category <= last) list.push_back(&row);
    }
    // Callers get nullopt instead of an empty list, so a list that is returned has at least one
    // row.
    if (list.empty()) return std::nullopt;
    // The sort must be stable to keep load order within a category: rows loaded as 23, 21 (first),
    // 21 (second) come out as 21 (first), 21 (second), 23.
    std::stable_sort(list.begin(), list.end(),
                     [](const SI_SHOP_ITEM* a, const SI_SHOP_ITEM* b) { return a->m_Category < b->m_Category; });
    return list;
}

}  // namespace ballpark
