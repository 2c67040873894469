#pragma once
// SIShopTBL: a second shop catalogue keyed by shop id, with its own category scheme (table 29,
// eTBL_SISHOP_TBL). Hidden rows (m_Display 0) are dropped in both forms; the rest sit in a
// class-wide dictionary in file order, which a new table object replaces.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "tables/SHOP_BUY_CATEGORY.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class SI_SHOP_ITEM {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_Category = 0;      // a sub-category value of SHOP_BUY_CATEGORY (11, 12, 21, ...)
    std::uint8_t m_SubCategory = 0;
    std::uint32_t m_ItemUID = 0;
    std::uint32_t m_ItemCount = 0;
    std::uint32_t m_NameID = 0;
    std::uint32_t m_DescID = 0;
    std::uint8_t m_BuyType = 0;
    std::uint32_t m_OriginalPrice = 0;
    std::uint32_t m_Price = 0;
    std::uint8_t m_DCType = 0;
    std::uint8_t m_DCRate = 0;
    std::uint8_t m_Display = 0;       // 0 hides the row
    std::uint32_t m_IconID = 0;
    std::uint8_t m_EventType = 0;
    std::uint32_t m_PartsGroupID = 0;
    std::uint8_t m_Market = 0;        // MARKET_TYPE
    std::string m_ProductID;
    std::uint8_t m_BuyLimit = 0;

    // The 19 fields in this order in both forms; 45 bytes plus the string in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Category)(m_SubCategory)(m_ItemUID)(m_ItemCount)(m_NameID)(m_DescID)(m_BuyType)(m_OriginalPrice)(
            m_Price)(m_DCType)(m_DCRate)(m_Display)(m_IconID)(m_EventType)(m_PartsGroupID)(m_Market)(m_ProductID)(
            m_BuyLimit);
    }
    bool operator==(const SI_SHOP_ITEM&) const = default;
};

class SIShopTBL : public TBLObject {
public:
    using ItemList = OrderedMap<std::uint32_t, SI_SHOP_ITEM>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static ItemList& m_ShopItemList() { return Rows::Get(); }

    // The row of a shop id, or nullptr.
    static const SI_SHOP_ITEM* GetItem(std::uint32_t shopID);
    // The first row in load order of that store and store product id, or nullptr.
    static const SI_SHOP_ITEM* GetProductItem(std::uint8_t marketType, const std::string& productID);
    // The rows of a category group (E_EVENT: 11 and 12, E_ITEM: 21 to 23, E_EQUIP: 31 and 32,
    // E_EMBLEM: 41 to 43, E_CHARGE: 51 to 53, E_PLAYER: 61; any other value: that category alone),
    // ordered by category with load order kept among equals; nothing when no row is selected.
    static std::optional<std::vector<const SI_SHOP_ITEM*>> GetCategoryItemList(SHOP_BUY_CATEGORY category);

private:
    using Rows = TBLStaticContainer<SIShopTBL, ItemList>;
    Rows m_Rows;
};

}  // namespace ballpark
