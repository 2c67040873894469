// The card looks: the file order of the equipment columns and the 36-byte row.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

TEST(NMPlayerLookTBLTest, EquipmentColumnsInFileOrder) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {
        TBLTestRow({"10001", "2", "3", "4", "5", "1815", "40", "1", "0", "2", "101", "102", "103", "104", "105"})};
    const test::Bytes binary =
        test::ExpectBothForms<NMPlayerLookTBL>(files, rows, [](NMPlayerLookTBL& t) { return t.m_PlayerBaseTBL; }, 36, 1);
    NMPlayerLookTBL table;
    table.Initialize("TBL/Test");
    const NM_PLAYER_LOOK* look = nullptr;
    ASSERT_TRUE(table.FindFromTBL(10001, look));
    EXPECT_EQ(look->m_Skin, CS_SKIN_TYPE::E_WHITE);
    EXPECT_EQ(look->m_Beard, 5);
    EXPECT_EQ(look->m_BattingForm, 2);
    EXPECT_EQ(look->m_BatItemID, 101u);
    EXPECT_EQ(look->m_AttackGloveItemID, 102u);
    EXPECT_EQ(look->m_ArmbandItemID, 103u);
    EXPECT_EQ(look->m_GloveItemID, 104u);
    EXPECT_EQ(look->m_GogglesItemID, 105u);
    EXPECT_FLOAT_EQ(look->HeightRate(), 0.5f);
    // The binary row keeps the file order too: the armband right after the batting glove.
    EXPECT_EQ(binary[7 + 4], 2);  // skin, one byte
    EXPECT_EQ(binary[7 + 16 + 8], 103);

    files.Text("TBL/Bad", {TBLTestRow({"1", "3", "0", "0", "0", "1700", "0", "0", "0", "0", "0", "0", "0", "0"})});
    NMPlayerLookTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);  // 14 fields
}

}  // namespace
}  // namespace ballpark
