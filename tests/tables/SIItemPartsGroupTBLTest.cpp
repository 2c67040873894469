// Item part groups: up to five parts of an item, 25 bytes a binary row.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIItemPartsGroupTBL.h"

namespace ballpark {
namespace {

// Loads two part groups from text, finds them by item id through a static lookup, then saves them
// and loads the bytes into a second table. An id without a group gives a null pointer.
TEST(SIItemPartsGroupTBLTest, GroupsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/G", {TBLTestRow({"5001", "1", "101", "102", "103", "104", "105"}),
                         TBLTestRow({"5002", "9", "201", "202", "0", "0", "0"})});
    SIItemPartsGroupTBL table;
    ASSERT_TRUE(table.Initialize("TBL/G"));
    const SI_ITEM_PARTS_GROUP_INFO* group = SIItemPartsGroupTBL::GetItemPartsGroupData(5002);
    ASSERT_NE(group, nullptr);
    // Unused places stay in the array as 0, so a reader of the parts has to skip zeros; the array
    // size does not tell how many parts there are.
    EXPECT_EQ(group->m_PartsItem, (std::array<std::uint32_t, 5>{201, 202, 0, 0, 0}));
    EXPECT_EQ(SIItemPartsGroupTBL::GetItemPartsGroupData(5003), nullptr);

    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().U32(5001).U8(1).U32(101).U32(102).U32(103).U32(104).U32(105)
                         .U32(5002).U8(9).U32(201).U32(202).U32(0).U32(0).U32(0).Bytes());
    files.Put("TBL_BIN/G", bytes);
    SIItemPartsGroupTBL bin;
    bin.LoadDataBin("TBL_BIN/G");
    // The lookup is static and asks the shared rows, not the bin object. Index 4 is the last of
    // the five parts, so a row read too short would show here.
    EXPECT_EQ(SIItemPartsGroupTBL::GetItemPartsGroupData(5001)->m_PartsItem[4], 105u);
}

}  // namespace
}  // namespace ballpark
