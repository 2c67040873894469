// Prohibited words (exact substrings) and the characters a name may hold, counted in UTF-16 units.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIProhibitWordTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

std::string U(char32_t c) {
    std::string text;
    engine::AppendUtf8(text, c);
    return text;
}

TEST(SIProhibitWordTBLTest, WordsLoadInBothFormsAndMatchAsSubstrings) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    files.Text("TBL/P", {TBLTestRow({"1", "bad"}), TBLTestRow({"2", "욕설"})});
    SIProhibitWordTBL table;
    ASSERT_TRUE(table.Initialize("TBL/P"));
    EXPECT_EQ(table.m_ProhibitWordTBL, (std::vector<std::string>{"bad", "욕설"}));
    EXPECT_TRUE(table.IsProhibitWord("verybadteam"));
    EXPECT_TRUE(table.IsProhibitWord("팀욕설팀"));
    EXPECT_FALSE(table.IsProhibitWord("BadTeam"));  // case-sensitive
    EXPECT_FALSE(table.IsProhibitWord(""));

    // The binary row is the word alone.
    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().Str("bad").Str("욕설").Bytes());
    files.Put("TBL_BIN/P", bytes);
    SIProhibitWordTBL bin;
    bin.LoadDataBin("TBL_BIN/P");
    EXPECT_EQ(bin.m_ProhibitWordTBL, table.m_ProhibitWordTBL);

    // The id column is parsed and must be a uint32.
    files.Text("TBL/P", {TBLTestRow({"x", "bad"})});
    SIProhibitWordTBL broken;
    EXPECT_THROW(broken.Initialize("TBL/P"), TBLLoadError);

    // An empty word occurs in every text.
    files.Text("TBL/P", {TBLTestRow({"1", "bad"}), TBLTestRow({"2", ""})});
    SIProhibitWordTBL empty;
    ASSERT_TRUE(empty.Initialize("TBL/P"));
    EXPECT_TRUE(empty.IsProhibitWord("anything"));
    EXPECT_TRUE(empty.IsProhibitWord(""));
}

TEST(SIProhibitWordTBLTest, ValidCharactersOfNames) {
    struct Case {
        std::string text;
        bool valid;
        bool valid2;
    };
    const std::vector<Case> cases = {
        {"", true, true},
        {"Team09", true, true},
        {"서울Bears1", true, true},
        {"ひらがなカタカナ", true, true},
        {"東京", true, true},
        {"a b", false, true},
        {"a.b", false, true},
        {"a-b", false, false},
        {"a_b", false, false},
        {"😀", false, false},             // a surrogate pair
        {"\xE3\x80", false, false},        // a cut UTF-8 sequence
        {U(0xAC00) + U(0xD7A3), true, true},   // Hangul syllables, both ends
        {U(0xD7A4), false, false},
        {U(0x3040) + U(0x30FF), true, true},   // kana, both ends
        {U(0x303F), false, false},
        {U(0x3100), false, false},
        {U(0x3300) + U(0x4DBF), true, true},
        {U(0x32FF), false, false},
        {U(0x4DC0), false, false},
        {U(0x4E00) + U(0x9FD5), true, true},
        {U(0x9FD6), false, false},
        {"/:@[`{", false, false},          // the neighbours of the digit and letter ranges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SIProhibitWordTBL::IsValidString(c.text), c.valid);
        EXPECT_EQ(SIProhibitWordTBL::IsValidString2(c.text), c.valid2);
    }
}

}  // namespace
}  // namespace ballpark
