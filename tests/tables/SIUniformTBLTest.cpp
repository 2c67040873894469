// The uniform colours: 32-byte rows, colour ids by slot, a found flag that is always true.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIUniformTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads one uniform row in both forms and reads its four colour ids by slot. Slots follow column
// order, so the ids 11 to 14 show that the name colour sits third, ahead of the third number
// colour.
TEST(SIUniformTBLTest, ColourIdsBySlot) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"600101", "1", "2", "-3", "11", "12", "13", "14"})};
    test::ExpectBothForms<SIUniformTBL>(files, rows, [](SIUniformTBL& t) { return t.m_UniformTBL; }, 32, 1);
    SIUniformTBL table;
    table.Initialize("TBL/Test");
    const SI_UNIFORM_INFO* uniform = nullptr;
    ASSERT_TRUE(table.FindFromTBL(600101, uniform));
    EXPECT_EQ(uniform->GetColor(DEF_COLOR::eDC_NUMBER1), 11u);
    EXPECT_EQ(uniform->GetColor(DEF_COLOR::eDC_NUMBER2), 12u);
    EXPECT_EQ(uniform->GetColor(DEF_COLOR::eDC_NAME), 13u);
    EXPECT_EQ(uniform->GetColor(DEF_COLOR::eDC_NUMBER3), 14u);
    EXPECT_THROW(uniform->GetColor(static_cast<DEF_COLOR>(4)), std::out_of_range);
    EXPECT_EQ(uniform->m_FLNumerIdx, -3);
    // The return value does not tell a hit from a miss. A caller must test the pointer, which a
    // miss resets to null even when it held an earlier row.
    EXPECT_TRUE(table.FindFromTBL(1, uniform));
    EXPECT_EQ(uniform, nullptr);
}

}  // namespace
}  // namespace ballpark
