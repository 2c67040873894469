// The second shop catalogue: hidden rows dropped in both forms, the category groups and their stable
// order, the store product lookup, the 45-byte binary row.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIShopTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using C = SHOP_BUY_CATEGORY;

// Builds one row of 19 columns. The defaults give a visible row with market 0 and no product id;
// the fixed columns carry the values that the field checks below expect.
std::string Row(std::uint32_t uid, int category, int display = 1, int market = 0, const std::string& product = "") {
    return TBLTestRow({std::to_string(uid), std::to_string(category), "1", "40010001", "2", "1200001", "1201001", "1",
                       "1000", "900", "1", "10", std::to_string(display), "5", "0", "0", std::to_string(market), product,
                       "3"});
}

// Flattens a category list to ids in list order. An absent list and an empty one both give an
// empty result, so a caller that cares about the difference has to check has_value itself.
std::vector<std::uint32_t> Ids(const std::optional<std::vector<const SI_SHOP_ITEM*>>& list) {
    std::vector<std::uint32_t> ids;
    if (list) {
        for (const SI_SHOP_ITEM* row : *list) ids.push_back(row->m_UID);
    }
    return ids;
}

class SIShopTBLTest : public testing::Test {
protected:
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(SIShopTBLTest, FieldsAndBothForms) {
    test::ExpectBothForms<SIShopTBL>(files, {Row(1, 21), Row(2, 61, 0), Row(3, 53, 1, 1, "coin")},
                                     [](SIShopTBL&) { return SIShopTBL::m_ShopItemList(); });
    // Row 2 has display 0 and is missing after the load, so GetItem(2) below finds nothing either.
    EXPECT_EQ(SIShopTBL::m_ShopItemList().Keys(), (std::vector<std::uint32_t>{1, 3}));
    const SI_SHOP_ITEM* row = SIShopTBL::GetItem(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Category, 53);
    EXPECT_EQ(row->m_ItemUID, 40010001u);
    EXPECT_EQ(row->m_OriginalPrice, 1000u);
    EXPECT_EQ(row->m_Price, 900u);
    EXPECT_EQ(row->m_DCRate, 10);
    EXPECT_EQ(row->m_IconID, 5u);
    EXPECT_EQ(row->m_ProductID, "coin");
    EXPECT_EQ(row->m_BuyLimit, 3);
    EXPECT_EQ(SIShopTBL::GetProductItem(1, "coin"), row);
    // The product lookup needs market and product id to match together: "coin" exists under market
    // 1 only.
    EXPECT_EQ(SIShopTBL::GetProductItem(0, "coin"), nullptr);
    EXPECT_EQ(SIShopTBL::GetItem(2), nullptr);

    // Row sizes: 45 bytes plus the string ("coin": 1 + 8).
    files.Text("TBL/One", {Row(1, 21)});
    SIShopTBL one;
    one.Initialize("TBL/One");
    // A 7-byte header, the 45 fixed bytes and 1 byte for the empty product string, 53 in all. With
    // "coin" the row alone would take 45 + 9 = 54.
    EXPECT_EQ(test::WrittenBinary(one).size(), 7u + 46u);
}

TEST_F(SIShopTBLTest, CategoryGroupsInCategoryOrderKeepingLoadOrder) {
    // The categories arrive out of order, and id 9 is a hidden row of category 21 that no group
    // may show.
    files.Text("TBL/Shop", {Row(1, 23), Row(2, 21), Row(3, 22), Row(4, 21), Row(5, 12), Row(6, 11), Row(7, 42),
                            Row(8, 43), Row(9, 21, 0), Row(10, 52)});
    SIShopTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Shop"));
    struct Case {
        C category;
        std::vector<std::uint32_t> ids;
    };
    // E_ITEM gathers categories 21 to 23: ids 2 and 4 share 21 and keep their load order, then
    // come 3 (22) and 1 (23). E_ITEM_CONSUMABLES takes 21 alone. In the same way E_EMBLEM covers
    // 42 and 43, and E_EMBLEM_TEAMLOGO just 42.
    const std::vector<Case> cases = {
        {C::E_ITEM, {2, 4, 3, 1}},  {C::E_EVENT, {6, 5}},  {C::E_EMBLEM, {7, 8}},
        {C::E_EMBLEM_TEAMLOGO, {7}}, {C::E_CHARGE, {10}},  {C::E_PLAYER, {}},
        {C::E_EQUIP, {}},           {C::E_ITEM_CONSUMABLES, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        const auto list = SIShopTBL::GetCategoryItemList(c.category);
        EXPECT_EQ(Ids(list), c.ids);
        // A group without rows answers with no list at all, not an empty one, so callers must test
        // the optional before using it.
        EXPECT_EQ(list.has_value(), !c.ids.empty());
    }
}

TEST_F(SIShopTBLTest, ShortRowsAndDuplicatesAreErrors) {
    std::string shortRow = Row(2, 21);
    // Cuts off the last separator and the field behind it, which leaves 18 of the 19 columns.
    shortRow = shortRow.substr(0, shortRow.rfind(TBL_FIELD_SEPARATOR));
    files.Text("TBL/Short", {Row(1, 21), shortRow});
    SIShopTBL a;
    EXPECT_THROW(a.Initialize("TBL/Short"), TBLLoadError);
    // The categories differ, but the id alone is the key, so the second row is a duplicate.
    files.Text("TBL/Dup", {Row(1, 21), Row(1, 22)});
    SIShopTBL b;
    EXPECT_THROW(b.Initialize("TBL/Dup"), TBLLoadError);
    // A hidden duplicate is no duplicate: it never enters the dictionary.
    files.Text("TBL/HiddenDup", {Row(1, 21), Row(1, 22, 0)});
    SIShopTBL c;
    EXPECT_NO_THROW(c.Initialize("TBL/HiddenDup"));
}

}  // namespace
}  // namespace ballpark
