// The pitcher cards' repertoires: 44-byte rows and the helpers over the held pitches.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMPitchingStyleTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Pitches only in slots 2 (value -5) and 5 (value 80); slot 0 holds ball type 0.
NM_PITCHING_STYLE TwoPitches() {
    NM_PITCHING_STYLE style;
    style.m_UID = 4;
    // A slot is held only when its ball type is above 0, so the -1 in slot 1 counts as empty just
    // like 0.
    style.m_Pitch = {0, -1, 3, 0, 0, 6, 0, 0};
    // Empty slots have values too, so a helper that forgets to skip them gives a wrong sum.
    style.m_Value = {11, 12, -5, 13, 14, 80, 15, 16};
    return style;
}

TEST(NMPitchingStyleTBLTest, HeldPitchHelpers) {
    const NM_PITCHING_STYLE style = TwoPitches();
    // The order counts held slots only and the result is the slot index: the first held is slot 2,
    // the second slot 5.
    EXPECT_EQ(style.GetPitchByOrder(0), 2);
    EXPECT_EQ(style.GetPitchByOrder(1), 5);
    // An order without a pitch gives 0, which is also a valid slot index, so callers cannot tell
    // the two apart by the result.
    EXPECT_EQ(style.GetPitchByOrder(2), 0);
    EXPECT_EQ(style.GetPitchByOrder(-1), 0);
    EXPECT_EQ(style.GetFastballType(), 6);
    EXPECT_EQ(style.GetPitchingStyleCount(), 2);
    EXPECT_EQ(style.GetPitchType(3), 0);
    EXPECT_EQ(style.GetPitchType(5), 5);
    EXPECT_EQ(style.GetPitchType(8), 0);
    // Only the held slots add up: -5 + 80 = 75.
    EXPECT_EQ(style.GetTotalPitchingValue(), 75);
    EXPECT_FLOAT_EQ(style.CalcPitcherPitchValue(0), 11.0f);  // the first slot with id 0, held or not
    // The argument is a ball type, not a slot: type 6 sits in slot 5, whose value is 80.
    EXPECT_FLOAT_EQ(style.CalcPitcherPitchValue(6), 80.0f);
    EXPECT_FLOAT_EQ(style.CalcPitcherPitchValue(9), 0.0f);

    NM_PITCHING_STYLE copy;
    // The object it is called on receives the values of the argument, despite the name.
    copy.CopyTo(style);
    EXPECT_EQ(copy, style);
    copy.m_Pitch[0] = 1;
    // With slot 0 held the answer changes from 6 to 0.
    EXPECT_EQ(copy.GetFastballType(), 0);
}

TEST(NMPitchingStyleTBLTest, RepertoiresInBothForms) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {
        TBLTestRow({"10001", "1", "90", "2", "70", "0", "0", "4", "-60", "0", "0", "0", "0", "7", "50", "8", "127"})};
    test::ExpectBothForms<NMPitchingStyleTBL>(files, rows, [](NMPitchingStyleTBL& t) { return t.m_PlayerPitchTBL; }, 44, 1);
    NMPitchingStyleTBL table;
    table.Initialize("TBL/Test");
    const NM_PITCHING_STYLE* style = nullptr;
    ASSERT_TRUE(table.FindFromTBL(10001, style));
    EXPECT_EQ(style->m_Pitch[3], 4);
    EXPECT_EQ(style->m_Value[3], -60);
    // Slots 2, 4 and 5 hold type 0, which leaves five of eight. The negative value in slot 3 does
    // not make that slot empty.
    EXPECT_EQ(style->GetPitchingStyleCount(), 5);
    EXPECT_FALSE(table.FindFromTBL(1, style));
}

}  // namespace
}  // namespace ballpark
