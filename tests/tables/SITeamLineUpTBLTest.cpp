// The world line-ups: the kind counted from 1 in the text form and from 0 in the 112-byte binary
// row, unsigned positions in the text form, and the message for ids above 2000020.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamLineUpTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLText.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Builds long line-up rows, loads them in both forms and checks how kinds and positions are
// converted on the way. LineUp writes the id, nine batters as card, kind and level, nine
// positions, then three pitchers like the batters, 46 fields in all. Its two optional arguments
// alter only the first batter's kind and position, which is how the last test makes its bad rows.
std::string LineUp(std::uint32_t id, const std::string& firstKind = "1", const std::string& firstPosition = "2") {
    std::vector<std::string> f = {std::to_string(id)};
    for (int b = 0; b < 9; ++b) {
        f.push_back(std::to_string(100 + b));
        f.push_back(b == 0 ? firstKind : "4");
        f.push_back("10");
    }
    for (int b = 0; b < 9; ++b) f.push_back(b == 0 ? firstPosition : std::to_string(b + 1));
    for (int p = 0; p < 3; ++p) {
        f.push_back(std::to_string(200 + p));
        f.push_back("7");
        f.push_back("30");
    }
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

TEST(SITeamLineUpTBLTest, KindFromOneInTextAndFromZeroInBinary) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const test::Bytes binary = test::ExpectBothForms<SITeamLineUpTBL>(
        files, {LineUp(2000001), LineUp(2000021, "1", "4294967295")}, [](SITeamLineUpTBL&) { return SITeamLineUpTBL::TeamLineUpTBL(); }, 112, 2);
    // Byte 15 comes after the 7-byte header, the 4-byte id and the 4-byte card. Kind 1 in the text
    // is stored as 0.
    EXPECT_EQ(binary[7 + 4 + 4], 0);  // the first batter's kind byte
    // A batter takes 6 bytes, so this is the second one's kind: 4 in the text, 3 here.
    EXPECT_EQ(binary[7 + 4 + 6 + 4], 3);

    SITeamLineUpTBL table;
    table.Initialize("TBL/Test");
    engine::ConsoleCapture console;
    const SI_TEAM_LINEUP_INFO* lineUp = nullptr;
    ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(2000001, lineUp));
    EXPECT_EQ(lineUp->m_StartingBatter[0].m_Kind, PLAYERCARD_KIND::E_F_GRADE);
    EXPECT_EQ(lineUp->m_StartingBatter[8].m_CardID, 108u);
    EXPECT_EQ(lineUp->m_BatterPosition[0], DEF_POSITION::ePDP_CATCHER);
    EXPECT_EQ(lineUp->m_StartingPitcher[2].m_Kind, PLAYERCARD_KIND::E_S_GRADE);
    EXPECT_EQ(lineUp->m_StartingPitcher[2].m_Level, 30);
    // Id 2000020 is absent but not above the limit, so the miss stays silent.
    EXPECT_FALSE(SITeamLineUpTBL::FindFromTBL(2000020, lineUp));
    EXPECT_EQ(console.Count(), 0u);

    ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(2000021, lineUp));  // logged, then found
    // The text value 4294967295 has all 32 bits set, the pattern of -1, and is read as no
    // position.
    EXPECT_EQ(lineUp->m_BatterPosition[0], DEF_POSITION::ePDP_NONE);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "<color=red>SITeamLineUpTBL FindFromTBL teamID = 2000021</color>"));
}

TEST(SITeamLineUpTBLTest, BadLineUpRows) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    std::string shortRow = LineUp(1);
    // Drops the last field, which leaves 45 of 46.
    shortRow.erase(shortRow.rfind(TBL_FIELD_SEPARATOR));
    // Kind 256 is refused even though 256 - 1 would fit in a byte. Position -1 is refused because
    // the text is read as unsigned, and 4294967296 is one more than 32 bits can hold.
    for (const std::string& row : {shortRow, LineUp(1, "256"), LineUp(1, "1", "-1"), LineUp(1, "1", "4294967296")}) {
        files.Text("TBL/Bad", {row});
        SITeamLineUpTBL table;
        EXPECT_THROW(table.Initialize("TBL/Bad"), TBLLoadError);
    }
}

}  // namespace
}  // namespace ballpark
