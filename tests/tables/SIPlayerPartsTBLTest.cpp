// The player part lists outside the registry: 38 columns, 152 bytes, and a lookup that reports a miss.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIPlayerPartsTBL.h"

namespace ballpark {
namespace {

// Builds one row for id 42, loads it as text, reads it through FindFromTBL and GetEquip, then
// sends it through the saved binary form and compares the two tables.
TEST(SIPlayerPartsTBLTest, RowsAndLookups) {
    std::string row = "42";
    // Slot s holds s - 1, so the 33 equip columns run from -1 to 31 and a shifted column shows up
    // as a wrong number.
    for (int slot = 0; slot < 33; ++slot) row += "\xE3\x86\x8D" + std::to_string(slot - 1);
    for (int value : {1, 2, 3, 4}) row += "\xE3\x86\x8D" + std::to_string(value);
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/P", {row});
    SIPlayerPartsTBL table;
    ASSERT_TRUE(table.Initialize("TBL/P"));
    const SI_PLAYER_PARTS_INFO* parts = nullptr;
    ASSERT_TRUE(table.FindFromTBL(42, parts));
    EXPECT_EQ(parts->GetEquip(ITEM_EQUIP::eIE_BODY_H), -1);
    EXPECT_EQ(parts->GetEquip(ITEM_EQUIP::eIE_HELMET_LOGO), 31);
    EXPECT_THROW(parts->GetEquip(ITEM_EQUIP::eIE_MAX), std::out_of_range);
    EXPECT_EQ(parts->m_FormHit, 1u);
    EXPECT_EQ(parts->m_NameTextureUID, 4u);
    EXPECT_FALSE(table.FindFromTBL(43, parts));  // a miss is reported as one
    EXPECT_EQ(parts, nullptr);

    const auto bytes = TBLSavedBytes(table);
    // Seven header bytes, then 38 columns of four bytes: 38 x 4 = 152.
    ASSERT_EQ(bytes.size(), 7u + 152u);
    files.Put("TBL_BIN/P", bytes);
    SIPlayerPartsTBL bin;
    bin.LoadDataBin("TBL_BIN/P");
    EXPECT_TRUE(bin.m_PlayerPartsTBL == table.m_PlayerPartsTBL);
}

}  // namespace
}  // namespace ballpark
