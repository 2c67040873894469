// The growth types: 22-byte rows of fourteen growth bytes.
#include <gtest/gtest.h>

#include "foundation/PlayerTypes.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads two growth rows from text, checks that the binary form agrees, and looks rows up by id.
// Each row is two 4-byte numbers and fourteen single bytes, hence 22.
TEST(NMPlayerEnchantTBLTest, GrowthRowsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The largest byte value stands in the last growth column of row 1, and row 5 has its only 2
    // in the sixth, so a shifted column shows.
    const std::vector<std::string> rows = {
        TBLTestRow({"1", "1100300", "2", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "255"}),
        TBLTestRow({"5", "1100304", "0", "0", "0", "0", "0", "2", "1", "1", "1", "0", "0", "0", "0", "0"})};
    test::ExpectBothForms<NMPlayerEnchantTBL>(files, rows, [](NMPlayerEnchantTBL& t) { return t.m_PlayerEnchantTBL; }, 22, 2);
    NMPlayerEnchantTBL table;
    table.Initialize("TBL/Test");
    const NM_PLAYER_ENCHANT_DATA* row = nullptr;
    ASSERT_TRUE(table.FindFromTBL(5, row));
    EXPECT_EQ(row->m_StringID, 1100304u);
    EXPECT_EQ(row->m_EnchantData[static_cast<int>(NMPLAYER_ENCHANT_TYPE::E_CONTROL)], 2);
    ASSERT_TRUE(table.FindFromTBL(1, row));
    EXPECT_EQ(row->m_EnchantData[static_cast<int>(NMPLAYER_ENCHANT_TYPE::E_PITCH8)], 255);
    // The pointer held row 1 until here; a miss has to null it.
    EXPECT_FALSE(table.FindFromTBL(2, row));
    EXPECT_EQ(row, nullptr);
}

}  // namespace
}  // namespace ballpark
