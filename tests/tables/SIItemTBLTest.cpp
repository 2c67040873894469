// The item table: the 15 columns and the 42-byte binary row, the lookup that logs a miss (but not
// id 0), the item kinds, the random item of a slot and the shared dictionary across reloads.
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

// id, grade, type, effect type, equipment slot; the other columns numbered after the id.
std::string Item(std::uint32_t id, int grade, int type, int effect, int equip) {
    // The remainder drops leading zeros: 20000002 gives "2", so its name id becomes 112 and its
    // description id 122.
    const std::string n = std::to_string(id % 1000);
    return TBLTestRow({std::to_string(id), std::to_string(grade), "11" + n, "12" + n, std::to_string(type), "1", "2",
                       "3", std::to_string(effect), "4", std::to_string(equip), "5", "6", "7", "8"});
}

// Loads seven items from text before each test into the rows that the static functions of
// SIItemTBL read. The tests change the files and load further tables, so each one starts again
// from this list.
class SIItemTBLTest : public testing::Test {
protected:
    void SetUp() override {
        // Three items have slot 9 and one has slot 10, for the random pick. The two items of type
        // 9 differ in their effect, 8 and 7, for the package check.
        files.Text("TBL/I", {Item(10000001, 1, 1, 0, 0), Item(20000001, 2, 6, 0, 9), Item(20000002, 3, 6, 0, 9),
                             Item(30000001, 1, 9, 8, 0), Item(30000002, 1, 9, 7, 0), Item(20000003, 4, 6, 0, 10),
                             Item(20000004, 1, 6, 0, 9)});
        ASSERT_TRUE(table.Initialize("TBL/I"));
    }
    TBLMemorySource files;
    ScopedTBLSource use{files};
    SIItemTBL table;
};

TEST_F(SIItemTBLTest, RowsInBothForms) {
    const SI_ITEM* item = SIItemTBL::GetItem(20000002);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_Grade, 3);
    EXPECT_EQ(item->m_NameStrID, 112u);
    EXPECT_EQ(item->m_DescStrID, 122u);
    EXPECT_EQ(item->m_Type, ITEM_TYPE::E_EQUIPPLAYER);
    EXPECT_EQ(item->m_EquipType, EQUIP_ITEM_TYPE::E_GLOVE);
    EXPECT_EQ(item->m_PartsID, 5u);
    EXPECT_EQ(item->m_PartsGroupID, 6u);
    EXPECT_EQ(item->m_IconFileName, 7u);
    EXPECT_EQ(item->m_ColorID, 8u);

    const auto bytes = TBLSavedBytes(table);
    ASSERT_EQ(bytes.size(), 7u + 7u * 42u);
    // Skips the 7 header bytes and takes the 42 bytes of the first row, which pins the order and
    // width of the fields.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 7, bytes.begin() + 49),
              TBLByteBuilder().U32(10000001).U8(1).U32(111).U32(121).U8(1).U8(1).U8(2).U32(3).U8(0).U32(4).U8(0)
                  .U32(5).U32(6).U32(7).U32(8).Bytes());
    files.Put("TBL_BIN/I", bytes);
    // Copied before bin loads, because the load works on the same shared list.
    const SIItemTBL::ItemList before = SIItemTBL::m_ItemList();
    SIItemTBL bin;
    bin.LoadDataBin("TBL_BIN/I");
    EXPECT_TRUE(SIItemTBL::m_ItemList() == before);

    // Two rows with the id 1 make the load fail; neither the first nor the last of them wins.
    files.Text("TBL/I", {Item(1, 1, 1, 0, 0), Item(1, 2, 1, 0, 0)});
    SIItemTBL duplicate;
    EXPECT_THROW(duplicate.Initialize("TBL/I"), TBLLoadError);
    // One byte less leaves the seventh row incomplete. This is an error, not a table of six rows.
    files.Put("TBL_BIN/I", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
    SIItemTBL cut;
    EXPECT_THROW(cut.LoadDataBin("TBL_BIN/I"), TBLLoadError);
}

TEST_F(SIItemTBLTest, GetItemLogsOnlyRealMisses) {
    engine::ConsoleCapture console;
    EXPECT_EQ(SIItemTBL::GetItem(0), nullptr);
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_EQ(SIItemTBL::GetItem(99), nullptr);
    EXPECT_EQ(console.Count(), 1u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "<color=red>GetItem not found itemID = 99</color>"));
}

TEST_F(SIItemTBLTest, ItemKinds) {
    struct Case {
        int type;
        bool equip, stack;
    };
    // Equipment is types 5 to 7 and stackable items are types 9 and 10. The neighbours 4, 8 and 11
    // belong to neither, which fixes both ends of each range.
    for (const Case& c : {Case{1, false, false}, Case{4, false, false}, Case{5, true, false}, Case{6, true, false},
                          Case{7, true, false}, Case{8, false, false}, Case{9, false, true}, Case{10, false, true},
                          Case{11, false, false}}) {
        // No table is involved: both checks work on an item that has only its type set.
        SI_ITEM item;
        item.m_Type = static_cast<ITEM_TYPE>(c.type);
        EXPECT_EQ(item.CheckEquipItem(), c.equip) << c.type;
        EXPECT_EQ(item.CheckStackItem(), c.stack) << c.type;
    }
    // A package needs type 9 together with effect 8. An id without a row, such as 5, gives false
    // and not an error.
    EXPECT_TRUE(SIItemTBL::IsPackageItem(30000001));
    EXPECT_FALSE(SIItemTBL::IsPackageItem(30000002));  // another effect
    EXPECT_FALSE(SIItemTBL::IsPackageItem(10000001));
    EXPECT_FALSE(SIItemTBL::IsPackageItem(5));
}

TEST_F(SIItemTBLTest, RandomEquipItemOfTheSlotOnly) {
    // A fixed seed makes the draws the same on each run, so the set below cannot change from one
    // run to the next.
    Random::InitState(9);
    std::set<std::uint32_t> gloves;
    // Comparing the whole set checks two things: no item of another slot is drawn, and each of the
    // three gloves can be drawn. Too few draws could miss a glove by chance.
    for (int i = 0; i < 200; ++i) gloves.insert(SIItemTBL::GetRandomEquipItem(EQUIP_ITEM_TYPE::E_GLOVE));
    EXPECT_EQ(gloves, (std::set<std::uint32_t>{20000001, 20000002, 20000004}));  // the last row included
    EXPECT_EQ(SIItemTBL::GetRandomEquipItem(EQUIP_ITEM_TYPE::E_BAT), 20000003u);
    // No item has this slot, and the result is then the id 0.
    EXPECT_EQ(SIItemTBL::GetRandomEquipItem(EQUIP_ITEM_TYPE::E_ARMBAND), 0u);
}

TEST_F(SIItemTBLTest, ANewTableReplacesTheSharedRowsAndOldRowsStayValid) {
    // Loaded after the table of the fixture, so kept points into the rows of old. It sits on the
    // heap, but it is not released before the end of the test, as kept is read last.
    auto old = std::make_unique<SIItemTBL>();
    ASSERT_TRUE(old->Initialize("TBL/I"));
    const SI_ITEM* kept = SIItemTBL::GetItem(20000001);
    ASSERT_NE(kept, nullptr);
    files.Text("TBL/I", {Item(40000001, 5, 7, 0, 0)});
    SIItemTBL fresh;
    ASSERT_TRUE(fresh.Initialize("TBL/I"));
    // One row, not eight: loading replaces the shared list and does not add to it.
    EXPECT_EQ(SIItemTBL::m_ItemList().Count(), 1);
    EXPECT_NE(SIItemTBL::GetItem(40000001), nullptr);
    EXPECT_EQ(kept->m_Grade, 2);  // still readable while the old table lives
}

}  // namespace
}  // namespace ballpark
