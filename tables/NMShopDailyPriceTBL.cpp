/*
 * Loads and saves one class-wide price list, which GetPrice scans without needing a table object.
 */
#include "tables/NMShopDailyPriceTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMShopDailyPriceTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ShopDailyPriceList());
    return true;
}

void NMShopDailyPriceTBL::Destroy() {}

void NMShopDailyPriceTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ShopDailyPriceList()); }

void NMShopDailyPriceTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_ShopDailyPriceList()); }

std::uint32_t NMShopDailyPriceTBL::GetPrice(std::uint8_t itemType, std::uint8_t moneyType, std::uint8_t grade) {
    for (const NM_SHOP_DAILY_PRICE& line : m_ShopDailyPriceList()) {
        // The sum is an int, so itemType 255 looks for 256 and matches no line instead of wrapping
        // to 0.
        if (static_cast<int>(line.m_ItemType) != itemType + 1 || line.m_MoneyType != moneyType) continue;
        // The first matching line settles the answer: a bad grade gives 0 and later lines are not
        // tried. Grade 3 reads entry 2.
        if (grade < 1 || grade > line.m_Price.size()) return 0;
        return line.m_Price[grade - 1u];
    }
    return 0;
}

}  // namespace ballpark
