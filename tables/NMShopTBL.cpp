/*
 * Loads the shop rows into one class-wide dictionary and answers lookups by shop id, by store
 * product id or by kind. Both loaders drop hidden rows before adding, so no lookup has to test
 * visibility. The lookups return pointers into the dictionary, which must not be kept once the
 * rows are replaced.
 */
#include "tables/NMShopTBL.h"

#include "tables/MARKET_TYPE.h"
#include "tables/TBLLoadStats.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The one rule for which rows a kind shows, shared by GetProductList and ExistProduct so that the
// two agree.
bool Selected(const NM_SHOP_ITEM& row, SHOP_PRODUCT_TYPE type, std::uint8_t leagueLevel) {
    if (static_cast<int>(row.m_Type) != static_cast<int>(type) + 1) return false;
    switch (type) {
        case SHOP_PRODUCT_TYPE::E_LEAGUE_UP:
        case SHOP_PRODUCT_TYPE::E_PACKAGE:
            // The level must be equal, not merely reached: a package row of level 3 is left out at
            // level 4.
            return row.m_LeaugeLevel == leagueLevel;
        case SHOP_PRODUCT_TYPE::E_GEM:
            return row.m_MarketType == static_cast<std::uint8_t>(MARKET_TYPE::E_GOOGLE);
        default:
            return true;
    }
}

}  // namespace

bool NMShopTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        NM_SHOP_ITEM row = TBLRows::ReadText<NM_SHOP_ITEM>(text);
        if (row.m_Visible == 0) {
            TBLLoadStats::DropRow();  // hidden: not kept
            return;
        }
        // The key is copied first because the row is moved from in the next call.
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_ShopItemList(), key, std::move(row), text);
    });
    return true;
}

void NMShopTBL::Destroy() {}

void NMShopTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ShopItemList()); }

void NMShopTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        NM_SHOP_ITEM row = TBLRows::ReadBinary<NM_SHOP_ITEM>(in);
        // The same test as in the text load, so both forms keep the same rows.
        if (row.m_Visible == 0) {
            TBLLoadStats::DropRow();  // hidden: not kept
            return;
        }
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_ShopItemList(), key, std::move(row), in);
    });
}

const NM_SHOP_ITEM* NMShopTBL::GetItem(std::uint32_t shopID) { return m_ShopItemList().Find(shopID); }

const NM_SHOP_ITEM* NMShopTBL::GetProductItem(const std::string& productID) {
    for (const auto& [id, row] : m_ShopItemList()) {
        // The store is not compared, so when two stores share a product id the row loaded first
        // wins.
        if (row.m_ProductID == productID) return &row;
    }
    return nullptr;
}

const NM_SHOP_ITEM* NMShopTBL::GetProductItem(std::uint8_t marketType, const std::string& productID) {
    for (const auto& [id, row] : m_ShopItemList()) {
        if (row.m_MarketType == marketType && row.m_ProductID == productID) return &row;
    }
    return nullptr;
}

std::optional<std::vector<const NM_SHOP_ITEM*>> NMShopTBL::GetProductList(SHOP_PRODUCT_TYPE type,
                                                                          std::uint8_t leagueLevel) {
    std::vector<const NM_SHOP_ITEM*> list;
    for (const auto& [id, row] : m_ShopItemList()) {
        if (Selected(row, type, leagueLevel)) list.push_back(&row);
    }
    if (list.empty()) return std::nullopt;
    return list;
}

bool NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE type, std::uint8_t leagueLevel) {
    // Stops at the first selected row and builds no list, which makes it the cheaper test when
    // only presence matters.
    for (const auto& [id, row] : m_ShopItemList()) {
        if (Selected(row, type, leagueLevel)) return true;
    }
    return false;
}

}  // namespace ballpark
