// Look items: the lists of one type in file order (positions are data), 17 bytes a binary row.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SICostumeItemTBL.h"

namespace ballpark {
namespace {

// Fields are id, type, part, a zero, and the id negated, so every row ends in a signed column
// whose value differs from its neighbours.
std::string Look(int id, int type, int part) {
    return TBLTestRow({std::to_string(id), std::to_string(type), std::to_string(part), "0", "-" + std::to_string(id)});
}

TEST(SICostumeItemTBLTest, ListsByTypeInFileOrder) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The hair rows (type 6) are split up by other types and the ids are unsorted, so a position
    // holds only if each list keeps file order.
    files.Text("TBL/C", {Look(61, 6, 601), Look(11, 1, 0), Look(62, 6, 602), Look(51, 5, 0), Look(63, 6, 603)});
    SICostumeItemTBL table;
    ASSERT_TRUE(table.Initialize("TBL/C"));
    const auto hairs = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR);
    ASSERT_EQ(hairs.size(), 3u);
    EXPECT_EQ(hairs[2]->m_UID, 63u);  // the third hair row of the file is position 2
    EXPECT_EQ(hairs[2]->m_PartsID, 603u);
    EXPECT_TRUE(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_WHITE_FACE).empty());
    EXPECT_EQ(SICostumeItemTBL::GetItem(51)->m_Type, COSTUME_ITEM_TYPE::E_BEARD);
    EXPECT_EQ(SICostumeItemTBL::GetItem(52), nullptr);

    const auto bytes = TBLSavedBytes(table);
    ASSERT_EQ(bytes.size(), 7u + 5u * 17u);
    // Row one fills bytes 7 to 23: 4 + 1 + 4 + 4 + 4 = 17. It is id 61, not the lowest id 11, so
    // saving keeps file order.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 7, bytes.begin() + 24),
              TBLByteBuilder().U32(61).U8(6).U32(601).U32(0).I32(-61).Bytes());
    files.Put("TBL_BIN/C", bytes);
    // A copy is needed: the list belongs to the class, and the binary load below fills the same
    // one.
    const SICostumeItemTBL::CostumeItemList before = SICostumeItemTBL::m_CostumeItemList();
    SICostumeItemTBL bin;
    bin.LoadDataBin("TBL_BIN/C");
    EXPECT_TRUE(SICostumeItemTBL::m_CostumeItemList() == before);
}

}  // namespace
}  // namespace ballpark
