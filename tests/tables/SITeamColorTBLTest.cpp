// The team colour palette: 16-byte rows, opaque white for an absent id, alpha always 1.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamColorTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Runs two colours through both forms, compares the binary with bytes written out by hand, and
// then queries a freshly loaded table. GetColor always gives a usable colour, while FindFromTBL
// reports an absent id through the row pointer alone.
TEST(SITeamColorTBLTest, ColoursByIdWithAlphaOne) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"1", "0.5", "0.25", "1"}), TBLTestRow({"2", "0", "0", "0"})};
    const test::Bytes binary =
        test::ExpectBothForms<SITeamColorTBL>(files, rows, [](SITeamColorTBL& t) { return t.m_TeamColorListTBL; }, 16, 2);
    // Spells out each row as an id and three floats, 4 + 3 * 4 = 16 bytes. This pins the field
    // order, which a round trip alone would not notice changing.
    const test::Bytes expected = test::BinaryImage([](engine::BinaryWriter& w) {
        w.WriteUInt32(1);
        for (float v : {0.5f, 0.25f, 1.0f}) w.WriteSingle(v);
        w.WriteUInt32(2);
        for (int i = 0; i < 3; ++i) w.WriteSingle(0.0f);
    });
    EXPECT_EQ(binary, expected);

    SITeamColorTBL table;
    table.Initialize("TBL/Test");
    EXPECT_TRUE(table.GetColor(1).Equals(Color(0.5f, 0.25f, 1.0f, 1.0f)));
    EXPECT_TRUE(table.GetColor(2).Equals(Color(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(table.GetColor(3).Equals(Color(1.0f, 1.0f, 1.0f, 1.0f)));
    // Starts at a real row, so the null after the failed lookup proves that the call resets the
    // pointer.
    const SI_TEAM_COLOR_INFO* row = &table.m_TeamColorListTBL.At(1);
    EXPECT_TRUE(table.FindFromTBL(3, row));  // true, and no row
    EXPECT_EQ(row, nullptr);
    EXPECT_TRUE(table.FindFromTBL(2, row));
    EXPECT_EQ(row->m_UID, 2u);
    EXPECT_EQ(SI_TEAM_COLOR_INFO{}.m_GValue, 1.0f);
}

}  // namespace
}  // namespace ballpark
