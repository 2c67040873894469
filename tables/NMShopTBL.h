#pragma once
// NMShopTBL: the shop catalogue (table 78, eTBL_NMSHOP_TBL): every product the shop screens show,
// the store product id of the real-money ones, prices in three currencies, the daily-shop slots and
// the packages. Hidden rows (m_Visible 0) are dropped in both forms; the rest sit in a class-wide
// dictionary by shop id, in file order, which a new table object replaces.
//
//     const NM_SHOP_ITEM* item = NMShopTBL::GetItem(shopID);
//     auto packages = NMShopTBL::GetProductList(SHOP_PRODUCT_TYPE::E_PACKAGE, leagueLevel);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "tables/SHOP_PRODUCT_TYPE.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_SHOP_ITEM {
public:
    std::uint32_t m_UID = 0;           // shop id, the key
    std::uint8_t m_Type = 0;           // SHOP_PRODUCT_TYPE plus one
    std::uint32_t m_ItemUID = 0;       // package: the package item; daily: a NMShopDailyGetTBL row
    std::uint32_t m_ItemCount = 0;
    std::uint8_t m_MoneyType = 0;      // SHOP_SELL_TYPE
    std::uint32_t m_Price = 0;         // gold or gems; real money: Korean won
    float m_Price2 = 0;                // real money: US dollars (also the revenue reported)
    std::uint32_t m_Price3 = 0;        // real money: Japanese yen
    std::uint8_t m_Visible = 0;        // 0 hides the row
    std::uint8_t m_LeaugeLevel = 0;
    std::uint8_t m_LimitValue = 0;     // bought this many times or more: sold out
    std::uint32_t m_NameStringID = 0;
    std::uint32_t m_DescStringID = 0;
    std::uint32_t m_IconID = 0;        // "UIPrefabs/Texture/ShopItemIcon/{0}"
    std::uint8_t m_MarketType = 0;     // MARKET_TYPE
    std::string m_ProductID;           // store product id
    std::uint8_t m_Discount = 0;       // percent

    // Text: 20 fields, 11 to 13 not read. Binary: the 17 fields, 43 bytes plus the string.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Type)(m_ItemUID)(m_ItemCount)(m_MoneyType)(m_Price)(m_Price2)(m_Price3)(m_Visible)(m_LeaugeLevel)(
            m_LimitValue);
        io.Skip(3);
        io(m_NameStringID)(m_DescStringID)(m_IconID)(m_MarketType)(m_ProductID)(m_Discount);
    }
    bool operator==(const NM_SHOP_ITEM&) const = default;
};

class NMShopTBL : public TBLObject {
public:
    using ItemList = OrderedMap<std::uint32_t, NM_SHOP_ITEM>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // The kept rows in load order (hidden rows were never kept).
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The class-wide rows.
    static ItemList& m_ShopItemList() { return Rows::Get(); }

    // The row of a shop id, or nullptr.
    static const NM_SHOP_ITEM* GetItem(std::uint32_t shopID);
    // The first row in load order with that store product id, or nullptr.
    static const NM_SHOP_ITEM* GetProductItem(const std::string& productID);
    // The same, also matching the store.
    static const NM_SHOP_ITEM* GetProductItem(std::uint8_t marketType, const std::string& productID);
    // The rows of a kind in load order: league-up and package rows of that league level only, gem
    // rows of the Google store only, every row of the other kinds; nothing (not an empty list) when
    // no row is selected.
    static std::optional<std::vector<const NM_SHOP_ITEM*>> GetProductList(SHOP_PRODUCT_TYPE type,
                                                                          std::uint8_t leagueLevel);
    static bool ExistProduct(SHOP_PRODUCT_TYPE type, std::uint8_t leagueLevel);

private:
    using Rows = TBLStaticContainer<NMShopTBL, ItemList>;
    Rows m_Rows;
};

}  // namespace ballpark
