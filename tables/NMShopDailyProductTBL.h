#pragma once
// NMShopDailyProductTBL: the products a daily shop slot can offer, by kind, grade and league level
// (table 79, eTBL_NMSHOP_DAILY_PRODUCT_TBL, file "NMDailyProductTBL"). Class-wide dictionary by row
// id, replaced by a new table object. The picked flags mark products left out of the draw (the
// shop manager marks those the user owns); they are the table's only state after loading.
//
//     NMShopDailyProductTBL::ResetPick();
//     std::uint32_t itemID = NMShopDailyProductTBL::GetRandomProductIDByFilter(kind, grade, leagueLevel);
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_SHOP_DAILY_PRODUCT {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_Type = 0;        // the kind (SHOP_DAILY_PRODUCT_TYPE) plus one
    std::uint32_t m_ProductID = 0;  // the product's item id
    std::uint8_t m_Grade = 0;
    std::uint32_t m_RateValue = 0;  // kept; the draw is uniform
    std::uint8_t m_LeaugeLv = 0;    // the lowest league level that is offered the product
    bool m_ISPick = false;          // not in the files: excluded from the draw

    // 6 fields; 15 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Type)(m_ProductID)(m_Grade)(m_RateValue)(m_LeaugeLv);
    }
    // The draw's row test: not picked, of the kind (type + 1), of the grade, and offered at the
    // league level (every level when leagueLv is 0).
    bool Filter(std::uint8_t type, std::uint8_t grade, std::uint8_t leagueLv) const;

    bool operator==(const NM_SHOP_DAILY_PRODUCT&) const = default;
};

class NMShopDailyProductTBL : public TBLObject {
public:
    using ProductList = OrderedMap<std::uint32_t, NM_SHOP_DAILY_PRODUCT>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static ProductList& m_DailyProductList() { return Rows::Get(); }

    // Clears every picked flag.
    static void ResetPick();
    // Marks the first row in load order with that product id (later rows of the id stay unmarked).
    static void SetProductPick(std::uint32_t itemID);
    // Draws one of the qualifying rows (NM_SHOP_DAILY_PRODUCT::Filter) uniformly through
    // engine::Random and returns its product id; 0 when no row qualifies. The drawn product itself
    // is left unmarked.
    static std::uint32_t GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade, std::uint8_t leagueLv);

private:
    using Rows = TBLStaticContainer<NMShopDailyProductTBL, ProductList>;
    Rows m_Rows;
};

}  // namespace ballpark
