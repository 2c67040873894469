// Equipment effects: four (type, value) pairs, 12 bytes a binary row.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIEquipEffectTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

TEST(SIEquipEffectTBLTest, PairsInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // Types and values alternate in the row, so 1, 10, 2, 20 must be split into types 1, 2 and
    // values 10, 20. The second row checks nothing but the row count.
    files.Text("TBL/E", {TBLTestRow({"7", "1", "10", "2", "20", "3", "30", "4", "40"}),
                         TBLTestRow({"8", "0", "0", "0", "0", "0", "0", "0", "0"})});
    SIEquipEffectTBL table;
    ASSERT_TRUE(table.Initialize("TBL/E"));
    const SI_EQUIP_EFFECT_INFO* effect = SIEquipEffectTBL::GetEquipEffectData(7);
    ASSERT_NE(effect, nullptr);
    // The extra parentheses keep the macro from splitting the array type and its list at the
    // commas.
    EXPECT_EQ(effect->m_Type, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(effect->m_Value, (std::array<std::uint8_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(SIEquipEffectTBL::GetEquipEffectData(9), nullptr);

    const auto bytes = TBLSavedBytes(table);
    ASSERT_EQ(bytes.size(), 7u + 2u * 12u);
    // The first row fills bytes 7 to 18: four for the id, then the four pairs, type before value.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 7, bytes.begin() + 19),
              TBLByteBuilder().U32(7).Raw({1, 10, 2, 20, 3, 30, 4, 40}).Bytes());
    files.Put("TBL_BIN/E", bytes);
    SIEquipEffectTBL bin;
    bin.LoadDataBin("TBL_BIN/E");
    // Both sides are dereferenced, so the rows are compared by content and not by address.
    EXPECT_EQ(*SIEquipEffectTBL::GetEquipEffectData(7), *effect);

    files.Text("TBL/E", {TBLTestRow({"7", "1", "256", "2", "20", "3", "30", "4", "40"})});  // a value is a byte
    SIEquipEffectTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/E"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
