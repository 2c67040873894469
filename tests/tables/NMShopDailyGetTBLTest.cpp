// Daily slot draw rules: the 21-field row and 63-byte binary row, the total weight computed in
// both loads, the weighted kind draw at its boundaries.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMShopDailyGetTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using K = SHOP_DAILY_PRODUCT_TYPE;

std::string Row(std::uint32_t uid, std::array<std::uint32_t, 6> rates) {
    std::vector<std::string> f = {std::to_string(uid)};
    for (int k = 0; k < 6; ++k) {
        f.push_back(std::to_string(k + 1));
        f.push_back(std::to_string(rates[k]));
        f.push_back(std::to_string(100 + k));
    }
    f.push_back("2");
    f.push_back("3");
    std::string row = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) row += std::string(TBL_FIELD_SEPARATOR) + f[i];
    return row;
}

// The first seed whose first draw from [0, total) is r (the draws go through engine::Random).
std::uint32_t SeedDrawing(int r, int total) {
    for (std::uint32_t seed = 1; seed < 200000; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, total) == r) return seed;
    }
    ADD_FAILURE() << "no seed draws " << r;
    return 0;
}

TEST(NMShopDailyGetTBLTest, RowsAndTotalWeightInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMShopDailyGetTBL>(files, {Row(1, {10, 0, 30, 0, 0, 60}), Row(2, {0, 0, 0, 0, 0, 0})},
                                             [](NMShopDailyGetTBL&) { return NMShopDailyGetTBL::m_DailyGetList(); }, 63, 2);
    const NM_SHOP_DAILY_GET* row = NMShopDailyGetTBL::GetItem(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_TotalRateValue, 100u);  // computed by the binary load too (not in the file)
    EXPECT_EQ(row->m_Type[5], 6);
    EXPECT_EQ(row->m_RandomGradeID[2], 102u);
    EXPECT_EQ(row->m_RandomCountID, 2u);
    EXPECT_EQ(row->m_GetMoneyType, 3);
    EXPECT_EQ(NMShopDailyGetTBL::GetItem(2)->m_TotalRateValue, 0u);
    EXPECT_EQ(NMShopDailyGetTBL::GetItem(3), nullptr);

    files.Text("TBL/Short", {Row(1, {1, 1, 1, 1, 1, 1}).substr(0, Row(1, {1, 1, 1, 1, 1, 1}).rfind(TBL_FIELD_SEPARATOR))});
    NMShopDailyGetTBL shortRow;
    EXPECT_THROW(shortRow.Initialize("TBL/Short"), TBLLoadError);
}

TEST(NMShopDailyGetTBLTest, WeightedKindAtItsBoundaries) {
    NM_SHOP_DAILY_GET row;
    row.m_Rate = {10, 0, 30, 0, 0, 60};
    row.ComputeTotalRate();
    struct Case {
        int r;
        K kind;
    };
    for (const Case& c : std::vector<Case>{{0, K::E_PLAYER}, {9, K::E_PLAYER}, {10, K::E_UNIFORM}, {39, K::E_UNIFORM},
                                           {40, K::E_EMBLEM}, {99, K::E_EMBLEM}}) {
        engine::Random::InitState(SeedDrawing(c.r, 100));
        EXPECT_EQ(row.GetRandomGetType(), c.kind) << c.r;
    }
    // Kinds of weight 0 never come, and each kind comes about as often as its weight says.
    engine::Random::InitState(20240611);
    std::array<int, 6> seen{};
    for (int i = 0; i < 3000; ++i) ++seen[static_cast<std::size_t>(row.GetRandomGetType())];
    EXPECT_EQ(seen[1] + seen[3] + seen[4], 0);
    EXPECT_NEAR(seen[0], 300, 90);
    EXPECT_NEAR(seen[2], 900, 150);
    EXPECT_NEAR(seen[5], 1800, 150);

    NM_SHOP_DAILY_GET none;
    none.ComputeTotalRate();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(none.GetRandomGetType(), K::E_PLAYER);  // every weight 0
}

}  // namespace
}  // namespace ballpark
