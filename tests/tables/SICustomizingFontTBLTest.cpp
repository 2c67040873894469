// Customisation fonts: the skipped column 0, the 18-byte row, the n-th row of a target.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SICustomizingFontTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

using F = FONT_TARGET_TYPE;

// The label goes into column 0, which is not read as a number: "not parsed" and an empty label
// both load. Font, target and space vary by row; the rest is fixed.
std::string Row(const std::string& label, int font, int target, int space) {
    return TBLTestRow({label, std::to_string(font), std::to_string(target), "20", "40", std::to_string(space), "-2"});
}

TEST(SICustomizingFontTBLTest, RowsOfATargetInFileOrder) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SICustomizingFontTBL>(files,
                                                {Row("Body 1", 0, 1, 1), Row("not parsed", 1, 2, 2), Row("", 2, 1, 3),
                                                 Row("Cap 2", 3, 2, 4)},
                                                [](SICustomizingFontTBL& t) { return t.m_CustomizingFontTBL; }, 18, 4);
    SICustomizingFontTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    // The index counts rows of the one target. Cap rows are file rows 1 and 3, so index 1 is the
    // row with font 3 and space 4.
    const CustomizingFontInfo* cap = table.GetFontInfo(F::E_CAP, 1);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->m_Font, EMBLEM_FONT::eEF_FONT4);
    EXPECT_EQ(cap->m_Space, 4);
    EXPECT_EQ(cap->m_YPos, -2);
    EXPECT_EQ(table.GetFontInfo(F::E_BODY, 1)->m_Space, 3);
    // Null is the answer for an index equal to the row count, for a target without rows and for a
    // negative index.
    EXPECT_EQ(table.GetFontInfo(F::E_CAP, 2), nullptr);
    EXPECT_EQ(table.GetFontInfo(F::E_BACKNAME, 0), nullptr);
    EXPECT_EQ(table.GetFontInfo(F::E_BODY, -1), nullptr);

    // 256 cut to a byte would be 0, a font number used above, so it has to fail instead of
    // wrapping.
    files.Text("TBL/Big", {Row("x", 256, 1, 0)});  // the font is one byte
    SICustomizingFontTBL big;
    EXPECT_THROW(big.Initialize("TBL/Big"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
