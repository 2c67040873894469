// The shop catalogue: hidden rows dropped in both forms, the unread text columns, the product
// filter by kind and league level, store product lookups, the 43-byte binary row.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMShopTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using T = SHOP_PRODUCT_TYPE;

// The columns the tests vary; Row fills in the others. Initialised by position, so reordering
// members changes the meaning of every call: {1, 6} is a visible row of id 1 and stored type 6,
// with no league, store or product id.
struct Shop {
    std::uint32_t uid;
    int type;  // the kind plus one
    int visible = 1;
    int league = 0;
    int market = 0;
    std::string product = "";
    std::string unread = "";  // fields 11 to 13
};

// Produces all 20 fields in file order, counted from 0: visible is field 8, league 9, market 17
// and product 18. The fixed values differ enough for the field test to notice most mix-ups.
std::string Row(const Shop& s) {
    return TBLTestRow({std::to_string(s.uid), std::to_string(s.type), "40010001", "1", "3", "5500", "4.99", "600",
                       std::to_string(s.visible), std::to_string(s.league), "3", s.unread, s.unread, s.unread,
                       "1200001", "1201001", "7", std::to_string(s.market), s.product, "10"});
}

// Flattens a product list to its ids in list order. A missing list and an empty one both give an
// empty vector, so callers that care about the difference must check has_value themselves.
std::vector<std::uint32_t> Ids(const std::optional<std::vector<const NM_SHOP_ITEM*>>& list) {
    std::vector<std::uint32_t> ids;
    if (list) {
        for (const NM_SHOP_ITEM* row : *list) ids.push_back(row->m_UID);
    }
    return ids;
}

// The row list is reached through static functions, so a test sees the rows of the table object it
// built last. Each test therefore builds its own table before it queries.
class NMShopTBLTest : public testing::Test {
protected:
    // Must outlive use, which is constructed from it; members are destroyed in reverse order.
    TBLMemorySource files;
    ScopedTBLSource use{files};
};

TEST_F(NMShopTBLTest, FieldsByPositionAndTheUnreadColumns) {
    files.Text("TBL/Shop", {Row({1, 4, 1, 7, 1, "gem.pack", "anything at all"}), Row({2, 4, 1, 7, 1, "x"})});
    NMShopTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Shop"));
    const NM_SHOP_ITEM* a = NMShopTBL::GetItem(1);
    const NM_SHOP_ITEM* b = NMShopTBL::GetItem(2);
    ASSERT_TRUE(a && b);
    // The stored type keeps the file's value, one above the kind: 4 here is a package.
    EXPECT_EQ(a->m_Type, 4);
    EXPECT_EQ(a->m_ItemUID, 40010001u);
    EXPECT_EQ(a->m_MoneyType, 3);
    EXPECT_EQ(a->m_Price, 5500u);
    EXPECT_FLOAT_EQ(a->m_Price2, 4.99f);
    EXPECT_EQ(a->m_Price3, 600u);
    EXPECT_EQ(a->m_LeaugeLevel, 7);
    EXPECT_EQ(a->m_LimitValue, 3);
    EXPECT_EQ(a->m_NameStringID, 1200001u);
    EXPECT_EQ(a->m_DescStringID, 1201001u);
    EXPECT_EQ(a->m_IconID, 7u);
    EXPECT_EQ(a->m_MarketType, 1);
    EXPECT_EQ(a->m_ProductID, "gem.pack");
    EXPECT_EQ(a->m_Discount, 10);
    // Fields 11 to 13 are not read: whatever stands there, the row is the same.
    NM_SHOP_ITEM same = *b;
    // Only the id and product id are meant to differ, so once they are copied over, whole-row
    // equality shows that the filler text in row 1 left no trace.
    same.m_UID = 1;
    same.m_ProductID = "gem.pack";
    EXPECT_EQ(*a, same);
}

TEST_F(NMShopTBLTest, HiddenRowsAreDroppedInBothForms) {
    // The hidden row 3 shares its id with the visible row 3 after it: only visible ids must be unique.
    const std::vector<std::string> rows = {Row({1, 6}), Row({3, 6, 0}), Row({3, 6, 1}), Row({4, 5, 0, 0, 1})};
    // The fixed fields take 43 bytes and the empty product id one more for its length. Two of the
    // four rows survive, so two are written.
    const test::Bytes binary = test::ExpectBothForms<NMShopTBL>(
        files, rows, [](NMShopTBL&) { return NMShopTBL::m_ShopItemList(); }, 43 + 1, 2);
    EXPECT_EQ(NMShopTBL::m_ShopItemList().Keys(), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(NMShopTBL::GetItem(4), nullptr);
    // Row 4 is a gem with a store set, so being hidden is the only thing that keeps it out.
    EXPECT_FALSE(NMShopTBL::ExistProduct(T::E_GEM, 0));

    // A hidden row in a binary file is dropped as well.
    files.Put("TBL_BIN/Hidden", test::BinaryImage([](engine::BinaryWriter& w) {
                  w.WriteUInt32(9); w.WriteByte(5); w.WriteUInt32(0); w.WriteUInt32(0); w.WriteByte(3);
                  w.WriteUInt32(0); w.WriteSingle(0); w.WriteUInt32(0);
                  w.WriteByte(0);  // m_Visible
                  w.WriteByte(0); w.WriteByte(0); w.WriteUInt32(0); w.WriteUInt32(0); w.WriteUInt32(0);
                  w.WriteByte(1); w.WriteString("gem"); w.WriteByte(0);
              }));
    NMShopTBL hidden;
    hidden.LoadDataBin("TBL_BIN/Hidden");
    // Rows 1 and 3 of the earlier load are gone too, since the list now belongs to this new
    // object.
    EXPECT_EQ(NMShopTBL::m_ShopItemList().Count(), 0);
}

// The league level matters only for some kinds. Packages and league-up rows need an exact match,
// while gems, daily rows and gold ignore it; gems must also name a store.
TEST_F(NMShopTBLTest, ProductFilterByKindAndLeagueLevel) {
    files.Text("TBL/Shop", {
                               Row({10, 5, 1, 3, 1}),   // gem, Google
                               Row({11, 5, 1, 0, 0}),   // gem of no store: never listed
                               Row({12, 5, 0, 0, 1}),   // hidden gem
                               Row({20, 4, 1, 7}),      // package, league 7
                               Row({21, 4, 1, 6}),      // package, league 6
                               Row({30, 3, 1, 2}),      // daily rows, any league
                               Row({31, 3, 1, 9}),
                               Row({40, 2, 1, 7}),      // league-up, league 7
                               Row({50, 6, 1, 1}),      // gold
                           });
    NMShopTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Shop"));
    struct Case {
        T type;
        int league;
        std::vector<std::uint32_t> ids;
    };
    // Package level 0 finds nothing because 0 is no wildcard here, unlike gold, where row 50 of
    // league 1 is listed for 0. The last two cases are a kind without rows and a value outside the
    // kinds used.
    const std::vector<Case> cases = {
        {T::E_GEM, 0, {10}},          {T::E_GEM, 9, {10}},        {T::E_DAILY, 7, {30, 31}},
        {T::E_PACKAGE, 7, {20}},      {T::E_PACKAGE, 6, {21}},    {T::E_PACKAGE, 0, {}},
        {T::E_LEAGUE_UP, 7, {40}},    {T::E_LEAGUE_UP, 6, {}},    {T::E_GOLD, 0, {50}},
        {T::E_EVENT, 7, {}},          {static_cast<T>(40), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto list = NMShopTBL::GetProductList(c.type, static_cast<std::uint8_t>(c.league));
        EXPECT_EQ(Ids(list), c.ids);
        EXPECT_EQ(list.has_value(), !c.ids.empty());  // nothing, not an empty list
        // ExistProduct has to agree with GetProductList in each case, or a caller could be told of
        // products it then can't list.
        EXPECT_EQ(NMShopTBL::ExistProduct(c.type, static_cast<std::uint8_t>(c.league)), !c.ids.empty());
    }
}

TEST_F(NMShopTBLTest, StoreProductLookupsTakeTheFirstRowInLoadOrder) {
    // Row 7 comes before row 5, so an answer taken in id order would differ from one in load
    // order.
    files.Text("TBL/Shop", {Row({7, 5, 1, 0, 0, "gem.80"}), Row({5, 5, 1, 0, 1, "gem.80"}), Row({6, 5, 1, 0, 1, "gem.200"})});
    NMShopTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Shop"));
    EXPECT_EQ(NMShopTBL::GetProductItem("gem.80")->m_UID, 7u);
    // Asking for store 1 skips row 7, whose market is 0, and reaches the next row with the same
    // product id.
    EXPECT_EQ(NMShopTBL::GetProductItem(1, "gem.80")->m_UID, 5u);
    // The product exists, but only for market 1; both values have to match.
    EXPECT_EQ(NMShopTBL::GetProductItem(0, "gem.200"), nullptr);
    EXPECT_EQ(NMShopTBL::GetProductItem("none"), nullptr);
    EXPECT_EQ(NMShopTBL::GetItem(99), nullptr);
}

TEST_F(NMShopTBLTest, ANewTableObjectReplacesTheClassRowsAndOldRowsStayValid) {
    files.Text("TBL/Shop", {Row({1, 6})});
    // Held by pointer so that it stays alive beside the second table; kept points into its rows.
    auto first = std::make_unique<NMShopTBL>();
    ASSERT_TRUE(first->Initialize("TBL/Shop"));
    const NM_SHOP_ITEM* kept = NMShopTBL::GetItem(1);
    ASSERT_NE(kept, nullptr);
    // Construction alone switches the static lookups to the new, still empty rows, before anything
    // is loaded.
    NMShopTBL second;  // a reload builds a new object
    EXPECT_EQ(NMShopTBL::GetItem(1), nullptr);
    EXPECT_EQ(kept->m_Type, 6);  // the old object keeps its rows alive
}

// Messages count lines from 1 and fields from 0.
TEST_F(NMShopTBLTest, BadRowsNameTableAndLine) {
    struct Case {
        std::vector<std::string> rows;
        std::string where;
    };
    std::string shortRow = Row({2, 6});
    // Cuts at the last separator, so the discount, field 19, is the first one missing.
    shortRow = shortRow.substr(0, shortRow.rfind(TBL_FIELD_SEPARATOR));  // 19 fields
    // The type 300 doesn't fit its byte and is reported as field 1. A two-field row fails at field
    // 2, the first absent one. A duplicate id concerns the whole row, so its message names no
    // field.
    const std::vector<Case> cases = {
        {{Row({1, 6}), shortRow}, "line 2, field 19"},
        {{Row({1, 6}), Row({1, 6})}, "line 2: duplicate id 1"},
        {{Row({1, 300})}, "line 1, field 1"},
        {{TBLTestRow({"1", "2"})}, "line 1, field 2"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same path, so the expected table name stays the same.
        files.Text("TBL/Shop", c.rows);
        NMShopTBL table;
        try {
            table.Initialize("TBL/Shop");
            // Reached only when the load did not throw.
            ADD_FAILURE() << c.where;
        } catch (const TBLLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("table TBL/Shop, " + c.where), std::string::npos) << e.what();
        }
    }
    // A binary row cut inside its string.
    test::Bytes cut = test::ExpectBothForms<NMShopTBL>(files, {Row({1, 6, 1, 0, 0, "abc"})},
                                                       [](NMShopTBL&) { return NMShopTBL::m_ShopItemList(); });
    // The row ends with the string and one discount byte. Dropping three bytes removes the
    // discount, c and b, leaving a length of 3 with one character behind it.
    cut.resize(cut.size() - 3);
    files.Put("TBL_BIN/Cut", cut);
    NMShopTBL table;
    EXPECT_THROW(table.LoadDataBin("TBL_BIN/Cut"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
