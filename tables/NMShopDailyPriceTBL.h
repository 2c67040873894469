#pragma once
// NMShopDailyPriceTBL: the daily shop's prices per offer kind, currency and grade (table 82,
// eTBL_NMSHOP_DAILY_PRICE_TBL). A class-wide list in file order (no key), replaced by a new table
// object; the first line of a kind and currency wins.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class NM_SHOP_DAILY_PRICE {
public:
    std::uint8_t m_ItemType = 0;   // the kind plus one
    std::uint8_t m_MoneyType = 0;  // SHOP_SELL_TYPE
    std::array<std::uint32_t, 10> m_Price{};  // entry g - 1: the price at grade g

    // Text: 13 fields, field 0 not read. Binary: 42 bytes, nothing for the unread field.
    template <class IO>
    void Serialize(IO& io) {
        io.Skip();
        io(m_ItemType)(m_MoneyType)(m_Price);
    }
    bool operator==(const NM_SHOP_DAILY_PRICE&) const = default;
};

class NMShopDailyPriceTBL : public TBLObject {
public:
    using PriceList = std::vector<NM_SHOP_DAILY_PRICE>;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static PriceList& m_ShopDailyPriceList() { return Rows::Get(); }

    // The price at the grade on the first line of the kind (itemType + 1) and currency; 0 when no
    // line matches or the grade lies outside 1 to 10.
    static std::uint32_t GetPrice(std::uint8_t itemType, std::uint8_t moneyType, std::uint8_t grade);

private:
    using Rows = TBLStaticContainer<NMShopDailyPriceTBL, PriceList>;
    Rows m_Rows;
};

}  // namespace ballpark
