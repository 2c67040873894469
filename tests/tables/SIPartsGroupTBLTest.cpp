// Team uniform sets: 16 columns, 61 bytes, the slot items and the first set of an emblem number.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIPartsGroupTBL.h"

namespace ballpark {
namespace {

// Loads three uniform sets, looks them up by set id and by team number, and checks that the saved
// bytes load back to equal rows. The helper numbers the item in each slot as id * 100 + slot, so a
// value shows both its set and its slot: 1213 is slot 13 of set 12.
std::string Set(int id, int teamNo) {
    std::string row = std::to_string(id) + "\xE3\x86\x8D" + std::to_string(teamNo);
    for (int slot = 0; slot < 14; ++slot) row += "\xE3\x86\x8D" + std::to_string(id * 100 + slot);
    return row;
}

TEST(SIPartsGroupTBLTest, SetsAndEmblems) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/S", {Set(11, 1), Set(12, 2), Set(13, 1)});
    SIPartsGroupTBL table;
    ASSERT_TRUE(table.Initialize("TBL/S"));
    const SI_PARTS_GROUP_INFO* set = nullptr;
    ASSERT_TRUE(table.FindFromTBL(12, set));
    EXPECT_EQ(set->GetEquip(TEAM_ITEM_EQUIP::E_BODY_H), 1200u);
    EXPECT_EQ(set->GetEquip(TEAM_ITEM_EQUIP::E_HELMET_LOGO), 1213u);
    EXPECT_THROW(set->GetEquip(TEAM_ITEM_EQUIP::E_MAX), std::out_of_range);
    EXPECT_FALSE(table.FindFromTBL(14, set));
    // The pointer still held set 12 before this lookup, so a failed search must clear it.
    EXPECT_EQ(set, nullptr);

    ASSERT_TRUE(table.GetEmblemData(1, set));
    EXPECT_EQ(set->m_UID, 11u);  // the first of the two sets of team 1
    // No set has team 3, and the pointer left from team 1 must be cleared here too.
    EXPECT_FALSE(table.GetEmblemData(3, set));
    EXPECT_EQ(set, nullptr);

    const auto bytes = TBLSavedBytes(table);
    // The 61 bytes of a row fit fifteen 4-byte numbers and one single byte for its 16 columns.
    ASSERT_EQ(bytes.size(), 7u + 3u * 61u);
    files.Put("TBL_BIN/S", bytes);
    SIPartsGroupTBL bin;
    bin.LoadDataBin("TBL_BIN/S");
    EXPECT_TRUE(bin.m_PartsGroupTBL == table.m_PartsGroupTBL);
}

}  // namespace
}  // namespace ballpark
