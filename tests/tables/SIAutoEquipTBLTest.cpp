// Automatic equipment: a uniform pick among the rows of the type and team number, none otherwise.
#include <gtest/gtest.h>

#include <map>

#include "engine/random/Random.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIAutoEquipTBL.h"

namespace ballpark {
namespace {

// Checks that equipment is picked at random among the rows matching both item type and team
// number, and that no match gives null. The rows are then saved and loaded back from binary to
// show that both forms hold the same list.
TEST(SIAutoEquipTBLTest, PicksAmongTheMatchingRows) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The first column may be a word, empty or a number; it is not read as a key and does not
    // reach the binary form.
    files.Text("TBL/A", {TBLTestRow({"row", "9", "0", "101"}), TBLTestRow({"", "9", "1", "102"}),
                         TBLTestRow({"3", "10", "0", "103"}), TBLTestRow({"4", "9", "0", "104"})});
    SIAutoEquipTBL table;
    ASSERT_TRUE(table.Initialize("TBL/A"));
    Random::InitState(12);
    std::map<std::uint32_t, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[table.GetData(EQUIP_ITEM_TYPE::E_GLOVE, 0)->m_EquipItemID];
    ASSERT_EQ(counts.size(), 2u);
    // Two rows match, so about 500 picks each are expected.
    EXPECT_GT(counts[101], 400);
    EXPECT_GT(counts[104], 400);
    EXPECT_EQ(table.GetData(EQUIP_ITEM_TYPE::E_GLOVE, 1)->m_EquipItemID, 102u);
    EXPECT_EQ(table.GetData(EQUIP_ITEM_TYPE::E_BAT, 0)->m_EquipItemID, 103u);

    // The generator state is taken before the failed lookups, so an extra draw, which would shift
    // later random results, is noticed.
    const Random::State before = Random::state();
    EXPECT_EQ(table.GetData(EQUIP_ITEM_TYPE::E_BAT, 1), nullptr);
    EXPECT_EQ(table.GetData(EQUIP_ITEM_TYPE::E_ARMBAND, 0), nullptr);
    EXPECT_EQ(Random::state(), before);  // nothing matched, nothing drawn

    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().U8(9).U8(0).U32(101).U8(9).U8(1).U32(102).U8(10).U8(0).U32(103)
                         .U8(9).U8(0).U32(104).Bytes());
    files.Put("TBL_BIN/A", bytes);
    SIAutoEquipTBL bin;
    bin.LoadDataBin("TBL_BIN/A");
    EXPECT_EQ(bin.m_AutoEquipDataList, table.m_AutoEquipDataList);
}

}  // namespace
}  // namespace ballpark
