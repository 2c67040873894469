// The three string tables: language columns and their fallbacks, absent ids, "\n", both forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/NMStringTBL.h"
#include "tables/SIStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;
using L = SI_LANGUAGE_TYPE;

// Columns are the id, then Korean, English, Japanese, Spanish and the two Chinese texts. In row 20
// the text holds a backslash and an n, not a line break, and the English column has two of them.
// Row 7 exists but is empty, which must stay distinct from an absent id.
const std::vector<std::string> kNMRows = {
    TBLTestRow({"100", "kr", "en", "jp", "esp", "cn1", "cn2"}),
    TBLTestRow({"20", "A\\nB", "A\\nB\\n", "x", "x", "x", "x", "extra column"}),
    TBLTestRow({"7", "", "", "", "", "", ""}),
};
// The same layout without the Spanish column, so each row has five texts instead of six.
const std::vector<std::string> kSIRows = {
    TBLTestRow({"100", "kr", "en", "jp", "cn1", "cn2"}),
    TBLTestRow({"20", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"}),
};

// Encodes one binary row: the id, then each text with its length prefix. The row stores no count
// of texts, so the caller must pass six for NMStringTBL and five for SIStringTBL.
Bytes Row(std::uint32_t id, const std::vector<std::string>& texts) {
    engine::BinaryWriter writer(engine::Encoding::Unicode);
    writer.WriteUInt32(id);
    for (const std::string& text : texts) writer.WriteString(text);
    return writer.ToArray();
}

// Puts the 7-byte header before the rows. Nothing records the number of rows, so an empty list
// gives the header alone, which is a valid empty table.
Bytes Binary(std::initializer_list<Bytes> rows) {
    Bytes all = {0, 0, 0, 0, 'Z', 'R', 'X'};
    for (const Bytes& row : rows) all.insert(all.end(), row.begin(), row.end());
    return all;
}

// Serves both forms of the tables from memory. Two settings outside the tables steer the results:
// the option language and the LOAD_BIN_TBL flag of the source. Tests that depend on the flag set
// it themselves.
class StringTablesTest : public testing::Test {
protected:
    void SetUp() override {
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_KR);
        files.Text("TBL/NMStringTBL", kNMRows);
        files.Text("TBL/SIStringKRTBL", kSIRows);
        // In the binary rows for id 20 only the Korean text is filled, so a lookup of that id
        // gives the expected text only under the Korean option set above.
        files.Put("TBL_BIN/NMStringTBL", Binary({Row(100, {"kr", "en", "jp", "esp", "cn1", "cn2"}),
                                                 Row(20, {"A\\nB", "", "", "", "", ""})}));
        files.Put("TBL_BIN/SIStringKRTBL", Binary({Row(100, {"kr", "en", "jp", "cn1", "cn2"}),
                                                   Row(20, {"A\\nB", "", "", "", ""})}));
        files.Text("SISystemStringTBL", kNMRows);
    }
    // The language is static state that outlives the fixture. Without this reset, the next test in
    // the process would start with the last language set here.
    void TearDown() override { GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_KR); }

    TBLMemorySource files;
    ScopedTBLSource use{files};
};

// A binary load reads every column but keeps just one, chosen by the language at that moment. That
// is why new tables are loaded for each case, after the option is set.
TEST_F(StringTablesTest, BinaryFormKeepsTheColumnOfTheOptionLanguage) {
    struct Case {
        L language;
        std::string nm;
        std::string si;
    };
    // The fallbacks differ by table. With an unknown language such as 6 or -1, NMStringTBL takes
    // Korean and SIStringTBL takes English. SIStringTBL also takes English for Spanish, which it
    // has no column for.
    const std::vector<Case> cases = {
        {L::E_KR, "kr", "kr"},   {L::E_EN, "en", "en"},   {L::E_JP, "jp", "jp"},
        {L::E_ESP, "esp", "en"}, {L::E_CN1, "cn1", "cn1"}, {L::E_CN2, "cn2", "cn2"},
        {static_cast<L>(6), "kr", "en"}, {static_cast<L>(-1), "kr", "en"},
    };
    files.LOAD_BIN_TBL(true);
    for (const Case& c : cases) {
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(c.language);
        NMStringTBL nm;
        nm.LoadDataBin("TBL_BIN/NMStringTBL");
        SIStringTBL si;
        si.LoadDataBin("TBL_BIN/SIStringKRTBL");
        EXPECT_EQ(nm.m_StringTBL.At(100), c.nm) << static_cast<int>(c.language);
        EXPECT_EQ(si.m_StringTBL.At(100), c.si) << static_cast<int>(c.language);
        EXPECT_EQ(nm.FindString(100), c.nm);
        EXPECT_EQ(si.FindString(100), c.si);
        EXPECT_EQ(nm.m_StringPackTBL.Count(), 0);  // the binary form keeps no packs
        // The table keeps its load language: a later change of the option does not move it.
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_JP);
        EXPECT_EQ(nm.FindString(100), c.nm);
    }
}

// Each table is loaded once, before the loop. Changing the option afterwards changes the answers,
// because a text load keeps all languages in a pack and the lookup picks one.
TEST_F(StringTablesTest, TextFormKeepsEveryLanguageAndChoosesAtEachLookup) {
    struct Case {
        L language;
        std::string nm;
        std::string si;
    };
    // An unknown language falls back to English in all three tables here, while the binary form of
    // NMStringTBL falls back to Korean.
    const std::vector<Case> cases = {
        {L::E_KR, "kr", "kr"},   {L::E_EN, "en", "en"},   {L::E_JP, "jp", "jp"},
        {L::E_ESP, "esp", "en"}, {L::E_CN1, "cn1", "cn1"}, {L::E_CN2, "cn2", "cn2"},
        {static_cast<L>(9), "en", "en"},
    };
    files.LOAD_BIN_TBL(false);
    NMStringTBL nm;
    ASSERT_TRUE(nm.Initialize("TBL/NMStringTBL"));
    SIStringTBL si;
    ASSERT_TRUE(si.Initialize("TBL/SIStringKRTBL"));
    SISystemStringTBL system;
    system.Load();
    EXPECT_EQ(si.m_StringPackTBL.At(100).m_stringESP, "");  // no Spanish column
    EXPECT_EQ(nm.m_StringPackTBL.Keys(), (std::vector<std::uint32_t>{100, 20, 7}));
    for (const Case& c : cases) {
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(c.language);
        EXPECT_EQ(nm.FindString(100), c.nm) << static_cast<int>(c.language);
        EXPECT_EQ(si.FindString(100), c.si) << static_cast<int>(c.language);
        EXPECT_EQ(system.GetString(100), c.nm) << static_cast<int>(c.language);
    }
}

// For an absent id NMStringTBL and SISystemStringTBL return the id as text, while SIStringTBL
// returns the word none. The first two also turn a written backslash-n into a real line break;
// SIStringTBL does not.
TEST_F(StringTablesTest, AbsentIdsAndLineBreaks) {
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        files.LOAD_BIN_TBL(binary);
        NMStringTBL nm;
        SIStringTBL si;
        if (binary) {
            nm.LoadDataBin("TBL_BIN/NMStringTBL");
            si.LoadDataBin("TBL_BIN/SIStringKRTBL");
        } else {
            nm.Initialize("TBL/NMStringTBL");
            si.Initialize("TBL/SIStringKRTBL");
        }
        EXPECT_EQ(nm.FindString(123456), "123456");
        EXPECT_EQ(si.FindString(123456), "none");
        EXPECT_EQ(nm.FindString(20), "A\nB");
        EXPECT_EQ(si.FindString(20), "A\\nB");  // the older table shows the text as it stands
    }
    // The loop leaves the binary flag on, yet the system table still answers from its text rows:
    // its load and lookup do not depend on that flag.
    SISystemStringTBL system;
    system.Load();
    EXPECT_EQ(system.GetString(123456), "123456");
    EXPECT_EQ(system.GetString(20), "A\nB");
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_EN);
    // Both breaks are converted, the one at the end of the text included.
    EXPECT_EQ(system.GetString(20), "A\nB\n");
    // A present but empty text comes back empty; the id is returned only when there is no row.
    EXPECT_EQ(system.GetString(7), "");
}

// The flag decides which container a lookup reads: packs when off, single texts when on. After a
// text load the single texts are empty, so turning the flag on makes id 100 look absent. The flag
// must match the form that was loaded.
TEST_F(StringTablesTest, LookupFollowsTheFacadeFlagNotTheFormLoaded) {
    files.LOAD_BIN_TBL(false);
    NMStringTBL nm;
    nm.Initialize("TBL/NMStringTBL");
    SIStringTBL si;
    si.Initialize("TBL/SIStringKRTBL");
    EXPECT_EQ(nm.FindString(100), "kr");
    files.LOAD_BIN_TBL(true);
    EXPECT_EQ(nm.FindString(100), "100");
    EXPECT_EQ(si.FindString(100), "none");
}

// Loading both forms into one table fills both containers, so the counts show which one Destroy
// empties. The three packs from the text load remain.
TEST_F(StringTablesTest, DestroyClearsTheBinaryTextsOnly) {
    NMStringTBL nm;
    nm.Initialize("TBL/NMStringTBL");
    nm.LoadDataBin("TBL_BIN/NMStringTBL");
    nm.Destroy();
    EXPECT_EQ(nm.m_StringTBL.Count(), 0);
    EXPECT_EQ(nm.m_StringPackTBL.Count(), 3);
}

// SaveDataBin writes from the packs, in file order 100, 20, 7 and not sorted by id. The surplus
// column of row 20 is dropped, and backslash-n is written as the two characters it was read as.
TEST_F(StringTablesTest, WritersWriteEveryPackInLoadOrderAndNeedATextLoad) {
    const ballpark::test::TestTempDir dir("tbl-strings");
    NMStringTBL nm;
    nm.Initialize("TBL/NMStringTBL");
    nm.SaveDataBin(dir / "nm.txt");
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "nm.txt"),
              Binary({Row(100, {"kr", "en", "jp", "esp", "cn1", "cn2"}),
                      Row(20, {"A\\nB", "A\\nB\\n", "x", "x", "x", "x"}), Row(7, {"", "", "", "", "", ""})}));
    SIStringTBL si;
    si.Initialize("TBL/SIStringKRTBL");
    si.SaveDataBin(dir / "si.txt");
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "si.txt"),
              Binary({Row(100, {"kr", "en", "jp", "cn1", "cn2"}), Row(20, {"A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})}));
    // The written file loads back to the texts of the packs.
    files.Put("TBL_BIN/Back", engine::File::ReadAllBytes(dir / "nm.txt"));
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_EN);
    NMStringTBL back;
    back.LoadDataBin("TBL_BIN/Back");
    EXPECT_EQ(back.m_StringTBL.Keys(), (std::vector<std::uint32_t>{100, 20, 7}));
    // The container holds the raw text. Line breaks are converted in FindString, so they do not
    // show here.
    EXPECT_EQ(back.m_StringTBL.At(20), "A\\nB\\n");
    // After a binary load there are no packs: the header alone.
    back.SaveDataBin(dir / "empty.txt");
    EXPECT_EQ(engine::File::ReadAllBytes(dir / "empty.txt"), Binary({}));
}

TEST_F(StringTablesTest, BrokenRowsAreLoadErrors) {
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"short", TBLTestRow({"1", "kr", "en", "jp", "esp", "cn1"})},
        {"bad id", TBLTestRow({"-1", "kr", "en", "jp", "esp", "cn1", "cn2"})},
        {"blank", ""},
    };
    for (const auto& [what, row] : broken) {
        SCOPED_TRACE(what);
        files.Text("TBL/NMStringTBL", {kNMRows[0], row, kNMRows[2]});
        NMStringTBL nm;
        try {
            nm.Initialize("TBL/NMStringTBL");
            ADD_FAILURE();
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), "TBL/NMStringTBL");
            // A result of 0 from rfind with start 0 means that the position begins with this text,
            // whatever field detail follows.
            EXPECT_EQ(e.where().rfind("line 2", 0), 0u) << e.what();
        }
        EXPECT_EQ(nm.m_StringPackTBL.Count(), 1);  // the rows before it stay
    }
    // The Korean text is first and present, but the load still fails: all six texts of a row must
    // be read to reach the next row, even though one is kept.
    files.Put("TBL_BIN/NMStringTBL", Binary({Row(1, {"a", "b", "c", "d", "e"})}));  // one string short
    NMStringTBL nm;
    EXPECT_THROW(nm.LoadDataBin("TBL_BIN/NMStringTBL"), TBLLoadError);
}

// A missing resource is an error for this table, not an empty table. After the failed load a
// lookup still works and treats each id as absent.
TEST_F(StringTablesTest, SystemStringsNeedTheirBuiltInResource) {
    files.Remove("SISystemStringTBL");
    SISystemStringTBL system;
    try {
        system.Load();
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), "SISystemStringTBL");
    }
    EXPECT_EQ(system.GetString(100), "100");

    files.Text("SISystemStringTBL", {kNMRows[0], kNMRows[0]});  // a duplicate id
    SISystemStringTBL duplicate;
    EXPECT_THROW(duplicate.Load(), TBLLoadError);
    EXPECT_EQ(duplicate.GetString(100), "kr");  // the rows read so far stay
}

}  // namespace
}  // namespace ballpark
