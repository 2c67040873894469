// The table registry: ids, names, classes, load order, both forms, reloads and the error paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/WatchException.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/SISplineTBL.h"
#include "tables/SIStringTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

// Runs TBLManager against fixture files held in memory or in a folder: names and classes by id, a
// full load in either form, lookups, reloads, saving and broken input. Tables load in ascending id
// order, so comparing FilledSlots with Range(0, n) shows where a load stopped. The bool given to
// Initilaize picks the form, and a ScopedTBLSource has to be alive while the manager loads or
// reloads. A text load fills m_StringPackTBL of the string tables and a binary load fills
// m_StringTBL, which is how the tests tell the forms apart.
TBL Id(int i) { return static_cast<TBL>(i); }

// The ids whose slot holds a table, in ascending order. A gap shows up in the comparison with
// Range, which a plain count would miss.
std::vector<int> FilledSlots(const TBLManager& tables) {
    std::vector<int> filled;
    for (int i = 0; i < TBL_COUNT; ++i) {
        if (tables.GetTable(Id(i))) filled.push_back(i);
    }
    return filled;
}

// Half open: Range(0, 59) is 0 to 58, the slots filled when table 59 fails, and Range(0, 0) is
// empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i < to; ++i) ids.push_back(i);
    return ids;
}

// The language is static state that outlives a test, so it is set before and after each one. The
// expected texts, such as "quit KR", are those of E_KR.
class TBLManagerTest : public testing::Test {
protected:
    void SetUp() override { GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR); }
    void TearDown() override { GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR); }
};

// Names are file paths without extension and cannot be derived from the id: eTBL_SIMATCH_GRADE_TBL
// reads NMLeagueGradeTBL, and eTBL_BATTER_AI_TBL reads SIQRB9BatterAITBL.
TEST_F(TBLManagerTest, IdsNamesAndClasses) {
    EXPECT_EQ(TBL_COUNT, 101);
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_SITEAM_COLOR), "TBL/SITeamColorTBL");
    EXPECT_EQ(TBLManager::GetBinName(TBL::eTBL_SITEAM_COLOR), "TBL_BIN/SITeamColorTBL");
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_SPLINE_DATA), "TBL/SISplineDataTBL");
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_SISTRING_TBL), "TBL/SIStringKRTBL");
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_GLOBAL_LANGUAGE_TBL), "TBL/SIPlayerName");
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_SITEAM_LEVELUP_TBL), "TBL/TeamLevelUp");
    EXPECT_EQ(TBLManager::GetBinName(TBL::eTBL_SIMATCH_GRADE_TBL), "TBL_BIN/NMLeagueGradeTBL");
    EXPECT_EQ(TBLManager::GetBinName(TBL::eTBL_NMSHOP_DAILY_PRODUCT_TBL), "TBL_BIN/NMDailyProductTBL");
    EXPECT_EQ(TBLManager::GetName(TBL::eTBL_BATTER_AI_TBL), "TBL/SIQRB9BatterAITBL");
    // One below the range, the first id past it and one far out: both ends are checked, and an
    // unknown id gives a fixed text or null instead of an exception.
    for (int bad : {-1, 101, 1000}) {
        EXPECT_EQ(TBLManager::GetName(Id(bad)), "NO_NAME");
        EXPECT_EQ(TBLManager::GetBinName(Id(bad)), "NO_NAME");
        EXPECT_EQ(TBLManager::BuildClass(Id(bad)), nullptr);
    }
    // The unique_ptr that BuildClass returns lives to the end of the statement, so the raw pointer
    // from get() is good for the cast but must not be kept.
    EXPECT_NE(dynamic_cast<SIMatchGradeTBL*>(TBLManager::BuildClass(TBL::eTBL_SIMATCH_GRADE_TBL).get()), nullptr);
    EXPECT_NE(dynamic_cast<SISplineTBL*>(TBLManager::BuildClass(TBL::eTBL_SPLINE_DATA).get()), nullptr);
    EXPECT_NE(dynamic_cast<NMStringTBL*>(TBLManager::BuildClass(TBL::eTBL_NMSTRING_TBL).get()), nullptr);
    // Every id builds its own class: 101 different classes.
    std::set<std::string> classes;
    for (int i = 0; i < TBL_COUNT; ++i) {
        const std::unique_ptr<TBLObject> table = TBLManager::BuildClass(Id(i));
        ASSERT_NE(table, nullptr) << i;
        const TBLObject& built = *table;
        // typeid of a reference to a polymorphic object gives the class that was built, not
        // TBLObject. If two ids shared a class, the set would end at 100.
        classes.insert(typeid(built).name());
    }
    EXPECT_EQ(classes.size(), 101u);
}

TEST_F(TBLManagerTest, GetTableOutsideTheIdsOrBeforeLoadingIsNothing) {
    TBLManager tables;
    EXPECT_EQ(tables.GetTable(TBL::eTBL_SICAMERA_TBL), nullptr);
    TBLMemorySource files;
    AddRegistryBinaryFiles(files);
    ScopedTBLSource use(files);
    ASSERT_TRUE(tables.Initilaize(true));
    EXPECT_NE(tables.GetTable(TBL::eTBL_SICAMERA_TBL), nullptr);
    // Checked after a full load, so null here comes from the range check and not from an empty
    // slot.
    EXPECT_EQ(tables.GetTable(Id(-1)), nullptr);
    EXPECT_EQ(tables.GetTable(Id(101)), nullptr);
    // A checked conversion to another class gives nothing.
    EXPECT_EQ(tables.GetTable<SIStringTBL>(TBL::eTBL_NMSTRING_TBL), nullptr);
    EXPECT_NE(tables.GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL), nullptr);
}

// A table's own binary loader leaves it empty without its file, but the registry refuses the file's
// absence: the load ends there with an error naming the file.
TEST_F(TBLManagerTest, BinaryFormStopsAtAMissingFileNamingIt) {
    struct Case {
        const char* remove;  // nullptr: every file is missing
        std::vector<int> filled;
        const char* message;
    };
    // With no files at all the load stops at slot 0. Table 36 needs several language files: with
    // _JP gone, having _KR does not fill the slot.
    const Case cases[] = {
        {nullptr, {}, "table TBL_BIN/SICameraTBL: the table file is missing"},
        {"TBL_BIN/SIHelpTBL", Range(0, 59), "table TBL_BIN/SIHelpTBL: the table file is missing"},
        {"TBL_BIN/SIPlayerName_JP", Range(0, 36), "table TBL_BIN/SIPlayerName_JP: the table file is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TBLMemorySource files;
        if (c.remove) {
            AddRegistryBinaryFiles(files);
            // Guards the test itself: a misspelt name would remove nothing and the load would go
            // through.
            ASSERT_TRUE(files.Has(c.remove));
            files.Remove(c.remove);
        }
        ScopedTBLSource use(files);
        TBLManager tables;
        try {
            tables.Initilaize(true);
            ADD_FAILURE() << "loaded";
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(FilledSlots(tables), c.filled);
    }
}

TEST_F(TBLManagerTest, TextFormStopsAtAMissingSplineResource) {
    TBLMemorySource files;
    AddRegistryTextFiles(files);
    files.Remove("TBL/SISplineDataTBL");
    ScopedTBLSource use(files);
    TBLManager tables;
    // Unlike a missing binary file, a missing spline text ends the load with false and no
    // exception, so a caller has to check the result as well as catch.
    EXPECT_FALSE(tables.Initilaize(false));
    // The spline table is slot 1, so slot 0 alone was filled. The braces make a list of one
    // element, 0, not an empty one.
    EXPECT_EQ(FilledSlots(tables), std::vector<int>{0});
}

TEST_F(TBLManagerTest, WholeRegistryLoadsFromTheTextFormAndFromTheBinaryForm) {
    TBLMemorySource text;
    AddRegistryTextFiles(text);
    {
        ScopedTBLSource use(text);
        TBLManager tables;
        ASSERT_TRUE(tables.Initilaize(false));
        EXPECT_EQ(FilledSlots(tables), Range(0, 101));
        EXPECT_EQ(tables.GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL)->m_StringPackTBL.Count(), 2);
        EXPECT_EQ(tables.GetTable<SIStringTBL>(TBL::eTBL_SISTRING_TBL)->m_StringPackTBL.Count(), 2);
    }
    TBLMemorySource binary;
    AddRegistryBinaryFiles(binary);
    ScopedTBLSource use(binary);
    TBLManager tables;
    ASSERT_TRUE(tables.Initilaize(true));
    EXPECT_EQ(FilledSlots(tables), Range(0, 101));
    EXPECT_EQ(tables.GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL)->m_StringTBL.At(1101379), "quit KR");
    EXPECT_EQ(tables.GetTable<SIStringTBL>(TBL::eTBL_SISTRING_TBL)->m_StringTBL.At(7), "pack KR");
}

TEST_F(TBLManagerTest, SaveBinDataWritesWhatTheBinaryFormReadsBack) {
    const ballpark::test::TestTempDir temp("tbl-save");
    const std::filesystem::path dir = temp.path();
    TBLMemorySource text;
    AddRegistryTextFiles(text);
    {
        ScopedTBLSource use(text);
        TBLManager tables;
        ASSERT_TRUE(tables.Initilaize(false));
        tables.SaveBinData(dir.string());
    }
    EXPECT_TRUE(engine::File::Exists((dir / "TBL_BIN/NMStringTBL.txt").string()));
    EXPECT_TRUE(engine::File::Exists((dir / "TBL_BIN/SIPlayerName_CN.txt").string()));
    // The per-language table writes suffixed files alone; the bare name is just their stem.
    EXPECT_FALSE(engine::File::Exists((dir / "TBL_BIN/SIPlayerName.txt").string()));
    EXPECT_EQ(engine::File::Length((dir / "TBL_BIN/SISplineDataTBL.txt").string()), 5596);

    // The folder the writer filled loads as the binary form; files are found under their name + ".txt".
    TBLFolderSource folder(dir.string());
    ScopedTBLSource use(folder);
    TBLManager tables;
    ASSERT_TRUE(tables.Initilaize(true));
    EXPECT_EQ(FilledSlots(tables), Range(0, 101));
    const auto* strings = tables.GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL);
    // The keys come unsorted, 1101379 before 20, so the row order has to survive both the save and
    // the load.
    EXPECT_EQ(strings->m_StringTBL.Keys(), (std::vector<std::uint32_t>{1101379, 20}));
    // A backslash and an n, two characters: the escape is carried as written and not turned into a
    // line break.
    EXPECT_EQ(strings->m_StringTBL.At(20), "A\\nB");
    EXPECT_EQ(tables.GetTable<SISplineTBL>(TBL::eTBL_SPLINE_DATA)->RawImage().size(), 5596u);
}

// Loading the binary fixtures and writing them again gives the same files: each table re-encodes its
// rows.
TEST_F(TBLManagerTest, BinaryFilesWrittenAfterABinaryLoadAreTheFilesRead) {
    TBLMemorySource files;
    AddRegistryBinaryFiles(files);
    ScopedTBLSource use(files);
    TBLManager tables;
    ASSERT_TRUE(tables.Initilaize(true));
    const ballpark::test::TestTempDir temp("tbl-bin");
    const std::filesystem::path dir = temp.path();
    tables.SaveBinData(dir.string());
    // Slots 12 and 75 hold the two string tables, 1 the spline table and 36 the per-language
    // names, the four left out below.
    for (int i = 0; i < TBL_COUNT; ++i) {
        // The strings write from text packs, the spline table copies its text file, 36 has four files.
        if (i == 12 || i == 75 || i == 1 || i == 36) continue;
        const std::string name = TBLManager::GetBinName(Id(i));
        EXPECT_EQ(engine::File::ReadAllBytes((dir / (name + ".txt")).string()), files.Files().at(name)) << name;
    }
}

// Initilaize on a loaded manager returns true, keeps the tables and stores the new form, which
// takes effect at the next ReloadTBL.
TEST_F(TBLManagerTest, SecondInitilaizeLoadsNothingButChangesTheFormOfLaterReloads) {
    TBLMemorySource files;
    AddRegistryBinaryFiles(files);
    // Both forms can share one source because their names start with TBL_BIN/ and TBL/. The reload
    // below needs the text files.
    AddRegistryTextFiles(files);
    ScopedTBLSource use(files);
    TBLManager tables;
    ASSERT_TRUE(tables.Initilaize(true));
    TBLObject* before = tables.GetTable(TBL::eTBL_NMSTRING_TBL);
    EXPECT_TRUE(tables.Initilaize(false));
    EXPECT_EQ(tables.GetTable(TBL::eTBL_NMSTRING_TBL), before);
    EXPECT_FALSE(tables.LoadBin());
    ASSERT_TRUE(tables.ReloadTBL(TBL::eTBL_NMSTRING_TBL));
    const auto* reloaded = tables.GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL);
    // The old table is still alive, so its address cannot have been used again and a different
    // pointer means a new object.
    EXPECT_NE(reloaded, before);
    EXPECT_EQ(reloaded->m_StringPackTBL.Count(), 2);  // the text form
    EXPECT_EQ(reloaded->m_StringTBL.Count(), 0);
    // The old table stays valid for code that kept it; its Destroy cleared the binary texts.
    EXPECT_EQ(static_cast<NMStringTBL*>(before)->m_StringTBL.Count(), 0);
}

TEST_F(TBLManagerTest, ReloadNeedsALoadedSlot) {
    TBLManager tables;
    // Reloading replaces a table and does not load a first one. An empty slot here and an id past
    // the end below both give std::logic_error.
    EXPECT_THROW(tables.ReloadTBL(TBL::eTBL_NMSTRING_TBL), std::logic_error);
    TBLMemorySource files;
    AddRegistryBinaryFiles(files);
    ScopedTBLSource use(files);
    ASSERT_TRUE(tables.Initilaize(true));
    EXPECT_THROW(tables.ReloadTBL(Id(101)), std::logic_error);
    EXPECT_TRUE(tables.ReloadTBL(TBL::eTBL_SICAMERA_TBL));
}

// A broken file ends the load at its table: the slots before it stay filled, that slot and every
// later one stay empty, and the error, handed to the exception watcher, names the table and the place.
TEST_F(TBLManagerTest, BrokenFilesEndTheLoadWithAnErrorNamingTableAndPlace) {
    // One broken file, the error it leads to and the slot where the load stops. Empty bytes mean
    // that the file is taken away instead of replaced.
    struct Case {
        const char* what;
        bool binary;
        std::string file;
        std::vector<std::uint8_t> bytes;
        int table;
        // Searched for inside the watcher's text, so it may stop early, as the one ending in
        // "offset " does.
        std::string message;
    };
    std::vector<std::uint8_t> cut;
    {
        TBLMemorySource binary;
        AddRegistryBinaryFiles(binary);
        cut = binary.Files().at("TBL_BIN/NMStringTBL");
        cut.resize(cut.size() - 1);
    }
    const std::vector<Case> cases = {
        {"a bad number", false, "TBL/NMStringTBL",
         TBLTestBytes(TBLTestLines({TBLTestRow({"1", "a", "b", "c", "d", "e", "f"}),
                                    TBLTestRow({"x2", "a", "b", "c", "d", "e", "f"})})),
         75, "table TBL/NMStringTBL, line 2, field 0: \"x2\" is not a uint32"},
        {"a short line", false, "TBL/SIStringKRTBL",
         TBLTestBytes(TBLTestLines({TBLTestRow({"1", "a", "b"})})), 12, "table TBL/SIStringKRTBL, line 1, field 3"},
        {"a duplicate id", false, "TBL/NMStringTBL",
         TBLTestBytes(TBLTestLines({TBLTestRow({"5", "a", "b", "c", "d", "e", "f"}), TBLTestRow({"6", "", "", "", "", "", ""}),
                                    TBLTestRow({"5", "a", "b", "c", "d", "e", "f"})})),
         75, "table TBL/NMStringTBL, line 3: duplicate id 5"},
        {"a cut binary row", true, "TBL_BIN/NMStringTBL", cut, 75, "table TBL_BIN/NMStringTBL, offset "},
        {"a missing text file", false, "TBL/SIHelpTBL", {}, 59, "table TBL/SIHelpTBL: the text resource is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBLMemorySource files;
        if (c.binary) AddRegistryBinaryFiles(files); else AddRegistryTextFiles(files);
        if (c.bytes.empty()) files.Remove(c.file); else files.Put(c.file, c.bytes);
        ScopedTBLSource use(files);
        TBLManager tables;
        WatchException watcher;
        // Starts before the load and SetException, so that the error line looked for below is
        // captured.
        engine::ConsoleCapture console;
        try {
            tables.Initilaize(c.binary);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, e);
        }
        EXPECT_TRUE(watcher.CheckHasException());
        EXPECT_NE(watcher.ExceptionString().find(c.message), std::string::npos) << watcher.ExceptionString();
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Exception = " + c.message));
        EXPECT_EQ(FilledSlots(tables), Range(0, c.table));
    }
}

}  // namespace
}  // namespace ballpark
