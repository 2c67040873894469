// The tables inside the start-up sequence: R27_GLOBAL::After_Patch_Initilaize loads the registry
// through the resource facade, the strings follow a language change, and a broken table file ends
// the start-up through the exception watcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/NMStringTBL.h"
#include "tables/SIStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

using L = SI_LANGUAGE_TYPE;

class TableStartupTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_KR);
        AddRegistryTextFiles(files);
        AddRegistryBinaryFiles(files);
        AddSystemStringFile(files);
    }
    void TearDown() override {
        Reset();
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_KR);
    }
    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
        engine::Resources::Reset();
    }

    // The built-in resources hold the files; the scene holds the resource facade.
    DataReadManager* Start(bool loadBin) {
        WriteFilesToFolder(files, builtin.str());
        engine::Resources::root(builtin.str());
        DataReadManager* facade = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        facade->LOAD_BIN_TBL(loadBin);
        return facade;
    }

    TBLMemorySource files;
    test::TestTempDir builtin{"tbl-builtin"};
};

TEST_F(TableStartupTest, RegistryLoadsThroughTheResourceFacadeInBothForms) {
    for (bool loadBin : {true, false}) {
        SCOPED_TRACE(loadBin);
        Reset();
        Start(loadBin);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables->LoadBin(), loadBin);
        for (int i = 0; i < TBL_COUNT; ++i) EXPECT_NE(tables->GetTable(static_cast<TBL>(i)), nullptr) << i;
        EXPECT_EQ(NMStringTBL::GetString(1101379), "quit KR");
        EXPECT_EQ(NMStringTBL::GetString(20), "A\nB");
        EXPECT_EQ(NMStringTBL::GetString(123456), "123456");
        EXPECT_EQ(SIStringTBL::GetString(7), "pack KR");
        EXPECT_EQ(SIStringTBL::GetString(123456), "none");
        EXPECT_EQ(TINFO::si_string()->GetString(1101351), "sys KR");
    }
}

TEST_F(TableStartupTest, LanguageChangeReloadsTheLobbyStringsOnly) {
    Start(true);
    ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(L::E_ESP);
    // Before the reload both registry tables still answer in the start-up language.
    EXPECT_EQ(NMStringTBL::GetString(1101379), "quit KR");
    EXPECT_EQ(TINFO::si_string()->GetString(1101351), "sys ESP");  // the system strings follow at once
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_NMSTRING_TBL));
    EXPECT_EQ(NMStringTBL::GetString(1101379), "quit ESP");
    EXPECT_EQ(SIStringTBL::GetString(7), "pack KR");  // table 12 keeps the language of start-up
}

TEST_F(TableStartupTest, StringsBeforeTheRegistryExistAnswerAsAbsent) {
    EXPECT_EQ(NMStringTBL::GetString(1101379), "1101379");
    EXPECT_EQ(SIStringTBL::GetString(7), "none");
}

TEST_F(TableStartupTest, StringFileOverrideReadsTheAppDataFolder) {
    const test::TestTempDir appData("tbl-appdata");
    struct RestoreDataPath {
        std::string previous = engine::Application::persistentDataPath();
        ~RestoreDataPath() { engine::Application::persistentDataPath(previous); }
    } restore;
    engine::Application::persistentDataPath(appData.str());
    Start(false);
    ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    R27_GLOBAL::OPTION_MANAGER()->USE_FILE_LOAD_STRING_TBL(true);
    engine::File::WriteAllText(appData / "NMStringTBL.txt", TBLTestRow({"5", "file KR", "", "", "", "", ""}));
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_NMSTRING_TBL));
    EXPECT_EQ(NMStringTBL::GetString(5), "file KR");
    EXPECT_EQ(NMStringTBL::GetString(1101379), "1101379");
    // A missing file is a load error naming it (and the slot stays empty).
    engine::File::Delete(appData / "NMStringTBL.txt");
    try {
        R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_NMSTRING_TBL);
        ADD_FAILURE();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(e.table().find("NMStringTBL.txt"), std::string::npos);
    }
    EXPECT_EQ(R27_GLOBAL::TBL_MANAGER()->GetTable(TBL::eTBL_NMSTRING_TBL), nullptr);
}

// The post-patch set-up runs as one guarded step: the table error goes to the exception watcher,
// whose message names the table and the line or offset, and the set-up stops there.
TEST_F(TableStartupTest, BrokenTableFileEndsTheStartUpThroughTheExceptionWatcher) {
    struct Case {
        bool loadBin;
        TBL table;
        std::string message;
    };
    files.Text("TBL/NMStringTBL", {TBLTestRow({"1", "a", "b", "c", "d", "e", "f"}), TBLTestRow({"2", "a", "b", "c"})});
    files.Put("TBL_BIN/SIItemTBL", std::vector<std::uint8_t>{0, 0, 0});
    const std::vector<Case> cases = {
        {false, TBL::eTBL_NMSTRING_TBL, "table TBL/NMStringTBL, line 2, field 4: the row has 4 field(s), field 4 is missing"},
        {true, TBL::eTBL_SIITEM_TBL, "table TBL_BIN/SIItemTBL, offset 0: the data ends inside the 7-byte header (3 bytes in all)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadBin);
        Reset();
        Start(c.loadBin);
        WatchException watcher;
        engine::ConsoleCapture console;
        try {
            R27_GLOBAL::After_Patch_Initilaize();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, e);
        }
        EXPECT_TRUE(watcher.CheckHasException());
        EXPECT_EQ(watcher.ExceptionString(), c.message);
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Exception = " + c.message));
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        ASSERT_NE(tables, nullptr);
        const int failed = static_cast<int>(c.table);
        EXPECT_NE(tables->GetTable(static_cast<TBL>(failed - 1)), nullptr);
        EXPECT_EQ(tables->GetTable(c.table), nullptr);
        EXPECT_EQ(tables->GetTable(TBL::eTBL_BATTER_AI_TBL), nullptr);
        EXPECT_EQ(R27_GLOBAL::PLAYERCARD_MANAGER(), nullptr);  // the rest of the set-up was skipped
    }
}

}  // namespace
}  // namespace ballpark
