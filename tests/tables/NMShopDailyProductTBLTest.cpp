// Daily products: the 15-byte row, the filter by kind, grade and league level, the uniform draw
// through engine::Random that can return every qualifying row, and the exclusion of picked rows.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMShopDailyProductTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Row(std::uint32_t uid, int kindPlusOne, std::uint32_t item, int grade, int league) {
    return TBLTestRow({std::to_string(uid), std::to_string(kindPlusOne), std::to_string(item), std::to_string(grade), "100",
                       std::to_string(league)});
}

std::set<std::uint32_t> Draws(std::uint8_t type, std::uint8_t grade, std::uint8_t league, int times = 200) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < times; ++i) seen.insert(NMShopDailyProductTBL::GetRandomProductIDByFilter(type, grade, league));
    return seen;
}

class NMShopDailyProductTBLTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(4242);
        files.Text("TBL/P", {
                                Row(1, 3, 50010001, 2, 1),  // uniforms of grade 2
                                Row(2, 3, 50010002, 2, 3),
                                Row(3, 3, 50010003, 2, 4),
                                Row(4, 2, 40010001, 2, 1),  // a package of grade 2
                                Row(5, 3, 50010004, 3, 1),  // another grade
                                Row(6, 5, 60090001, 2, 1),  // gloves, one item listed twice
                                Row(7, 5, 60090001, 2, 1),
                            });
        ASSERT_TRUE(table.Initialize("TBL/P"));
    }

    TBLMemorySource files;
    ScopedTBLSource use{files};
    NMShopDailyProductTBL table;
};

TEST_F(NMShopDailyProductTBLTest, BothFormsAndTheFilter) {
    test::ExpectBothForms<NMShopDailyProductTBL>(files, {Row(1, 3, 50010001, 2, 1), Row(2, 2, 40010001, 1, 0)},
                                                 [](NMShopDailyProductTBL&) { return NMShopDailyProductTBL::m_DailyProductList(); },
                                                 15, 2);
    NM_SHOP_DAILY_PRODUCT row;
    row.m_Type = 3;
    row.m_Grade = 2;
    row.m_LeaugeLv = 3;
    struct Case {
        int type, grade, league;
        bool pass;
    };
    for (const Case& c : std::vector<Case>{{2, 2, 3, true}, {2, 2, 0, true}, {2, 2, 9, true}, {2, 2, 2, false},
                                           {3, 2, 3, false}, {2, 3, 3, false}}) {
        EXPECT_EQ(row.Filter(static_cast<std::uint8_t>(c.type), static_cast<std::uint8_t>(c.grade),
                             static_cast<std::uint8_t>(c.league)),
                  c.pass)
            << c.type << "/" << c.grade << "/" << c.league;
    }
    row.m_ISPick = true;
    EXPECT_FALSE(row.Filter(2, 2, 3));
}

TEST_F(NMShopDailyProductTBLTest, DrawsEveryQualifyingRowAndNothingElse) {
    EXPECT_EQ(Draws(2, 2, 0), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));  // league level 0: any
    EXPECT_EQ(Draws(2, 2, 3), (std::set<std::uint32_t>{50010001, 50010002}));            // leaves out level 4
    EXPECT_EQ(Draws(2, 2, 1), (std::set<std::uint32_t>{50010001}));
    EXPECT_EQ(Draws(1, 2, 1), (std::set<std::uint32_t>{40010001}));  // type 1 reads rows of m_Type 2
    EXPECT_EQ(Draws(0, 2, 1), (std::set<std::uint32_t>{0}));         // nothing qualifies
    EXPECT_EQ(Draws(2, 9, 0), (std::set<std::uint32_t>{0}));
}

TEST_F(NMShopDailyProductTBLTest, PickedProductsAreLeftOutUntilResetPick) {
    NMShopDailyProductTBL::SetProductPick(12345);  // no such product: nothing happens
    NMShopDailyProductTBL::SetProductPick(50010002);
    NMShopDailyProductTBL::SetProductPick(60090001);
    EXPECT_EQ(Draws(2, 2, 0), (std::set<std::uint32_t>{50010001, 50010003}));
    // Only the first row of a product id listed twice is marked.
    EXPECT_TRUE(NMShopDailyProductTBL::m_DailyProductList().At(6).m_ISPick);
    EXPECT_FALSE(NMShopDailyProductTBL::m_DailyProductList().At(7).m_ISPick);
    EXPECT_EQ(Draws(4, 2, 0), (std::set<std::uint32_t>{60090001}));
    // The drawn product itself stays eligible: a slot pool of one gives it every time.
    EXPECT_EQ(Draws(2, 2, 1, 5), (std::set<std::uint32_t>{50010001}));

    NMShopDailyProductTBL::ResetPick();
    EXPECT_EQ(Draws(2, 2, 0), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));
}

}  // namespace
}  // namespace ballpark
