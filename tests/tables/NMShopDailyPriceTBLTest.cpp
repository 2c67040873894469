// Daily prices: the unread field 0, the 42-byte row, the first line of a kind and currency.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMShopDailyPriceTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Row(const std::string& first, int kindPlusOne, int money, std::uint32_t base) {
    std::vector<std::string> f = {first, std::to_string(kindPlusOne), std::to_string(money)};
    for (std::uint32_t g = 1; g <= 10; ++g) f.push_back(std::to_string(base * g));
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

TEST(NMShopDailyPriceTBLTest, FirstLineOfKindAndCurrency) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const test::Bytes binary = test::ExpectBothForms<NMShopDailyPriceTBL>(
        files, {Row("Cards for gold", 1, 1, 1000), Row("", 1, 2, 10), Row("x", 3, 1, 2000), Row("again", 1, 1, 7)},
        [](NMShopDailyPriceTBL&) { return NMShopDailyPriceTBL::m_ShopDailyPriceList(); }, 42, 4);
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(0, 1, 1), 1000u);   // field 3 of the first matching line
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(0, 1, 10), 10000u);
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(0, 2, 3), 30u);
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(2, 1, 2), 4000u);   // kind 2 (uniform) is stored as 3
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(2, 2, 2), 0u);      // no such line
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(0, 1, 0), 0u);      // grades outside 1 to 10
    EXPECT_EQ(NMShopDailyPriceTBL::GetPrice(0, 1, 11), 0u);

    // Field 0 is ignored entirely: other text there loads the same list.
    files.Text("TBL/Other", {Row("1", 1, 1, 1000), Row("2", 1, 2, 10), Row("3", 3, 1, 2000), Row("4", 1, 1, 7)});
    NMShopDailyPriceTBL other;
    other.Initialize("TBL/Other");
    EXPECT_EQ(test::WrittenBinary(other), binary);
}

}  // namespace
}  // namespace ballpark
