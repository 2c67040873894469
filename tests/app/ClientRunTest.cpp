// The client's main job in process on the shipped data: the creation and registration order, the
// game status frame by frame up to play, then the main loop's steps; two clients side by side, on two
// threads and in turn on one, each printing what it prints alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/log/Verbose.h"
#include "foundation/DBManager.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

class ClientRunTest : public RegistryFixture {};

TEST_F(ClientRunTest, TheClientReachesPlayTwoFramesAfterLoadThenRunsItsMainLoop) {
    // The start-up trace is made of debug lines: the verbose setting (as --verbose gives every
    // client context) shows them.
    const bool wasVerbose = engine::IsVerbose();
    ::setenv("BALLPARK_VERBOSE", "1", 1);
    engine::SetVerbose(true);
    struct Restore {
        bool was;
        ~Restore() {
            ::unsetenv("BALLPARK_VERBOSE");
            engine::SetVerbose(was);
        }
    } restore{wasVerbose};
    app::CommandLine cl;
    cl.dataDir = dir.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    cl.frames = 6;
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    const std::string text = out.str();

    // The scene host's start-up, one line a step, in order.
    std::vector<std::string> order;
    for (const engine::LogLine& line : console.lines())
        if (line.level == engine::LogLevel::Info && line.text.rfind("QRB_9Zavedud: ", 0) == 0)
            order.push_back(line.text.substr(14));
    const std::vector<std::string> expected = {
        // creation
        "ResolutionManager -> TINFO.RES_MANAGER", "screen never sleeps", "WatchException", "R27_GLOBAL.Initilaize",
        "GAME_OPTION_MANAGER.Initialize", "TPUIManager -> TINFO.UI_MANAGER", "TPUDManager -> TINFO.UD_MANAGER",
        "TAccountManager -> TINFO.ACCOUNT", "QRB_9Zavedud -> R27_GLOBAL.TPLAY_MANAGER, TINFO.PMANAGER",
        "CameraManager -> TINFO.CAMMANAGER", "TimeScaleManager -> TINFO.TIME_SCALE",
        // scene start
        "TPUIManager.AddUIGroup(eTG_LOGO)", "NetworkClient -> TINFO.NET_CLIENT, packet interface",
        "TAccountManager.OpenAccountDB", "TPTimelineDirector -> TINFO.TL_DIRECTOR",
        "TimeScaleManager.SetFixedFrame(eFF_FRAME_25)",
        // after the patch, first step
        "R27_GLOBAL.After_Patch_Initilaize", "TMatchManager -> TINFO.TMATCH_MANAGER", "UmpireManager -> TINFO.UP_MANAGER",
        "TBE_Recorder -> TINFO.TBE_RECORDER", "TPM.Initilaize", "GroundManager -> TINFO.GROUND_MANAGER",
        "OptionManager.SetOptionSetting", "CustomizeSystem -> TINFO.CUST_SYSTEM", "EScoreBoard -> TINFO.ESCORE",
        "RTPlayManager -> TINFO.RTPLAY", "CameraManager.After_Patch_Initialize", "TimeScaleManager.After_Patch_Initialize",
        "TutorialManager -> TINFO.TUT_MANAGER", "SoundManager.PreLoad", "CrowdGroupManager -> TINFO.CROWD_MANAGER",
        "PitchTrack -> TINFO.PITCH_TRACK",
        "SIRuleDefineTBL.ApplyPhysicParameter",
        "QRB9_AI.Initilaize",
        // second step
        "AudioCache.LoadCommentaryAudio_EN", "CustomizeSystem.Initialize", "game status play"};
    EXPECT_EQ(order, expected);

    // The status, frame by frame: none, check_ver, patch, load, then play two frames after load.
    const std::regex line(R"(frame (\d+): status (\w+), after-patch step (\w+))");
    std::vector<std::string> statuses;
    int loadFrame = -1, playFrame = -1;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        const int frame = std::stoi((*it)[1]);
        const std::string status = (*it)[2];
        if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
        if (status == "load" && loadFrame < 0) loadFrame = frame;
        if (status == "play" && playFrame < 0) playFrame = frame;
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"none", "check_ver", "patch", "load", "play"})) << text;
    EXPECT_EQ(playFrame - loadFrame, 2) << text;
    EXPECT_NE(text.find("frame " + std::to_string(loadFrame) + ": status load, after-patch step awake"),
              std::string::npos);
    EXPECT_NE(text.find("frame " + std::to_string(loadFrame + 1) + ": status load, after-patch step start"),
              std::string::npos);
    EXPECT_NE(text.find("tables: 101 of 101 loaded"), std::string::npos);
    EXPECT_EQ(text.find("TBL_BIN/"), std::string::npos) << "the table list shows only with --tables";
    EXPECT_NE(text.find("main loop: 6 steps in "), std::string::npos) << text;
    EXPECT_NE(text.find("at the fixed step of 0.040 s, status play"), std::string::npos) << text;
}

TEST_F(ClientRunTest, TheTablesOptionListsEveryTableLoadedAfterTheSummary) {
    app::CommandLine cl = app::ParseCommandLine({"--tables", "--frames", "1"});
    cl.dataDir = dir.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    const std::string text = out.str();
    const std::size_t summary = text.find("tables: 101 of 101 loaded");
    ASSERT_NE(summary, std::string::npos) << text;
    const std::regex row(R"(^ +\d+  TBL_BIN/\w+ +\d+ rows$)");
    std::istringstream lines(text.substr(summary));
    int rows = 0;
    for (std::string line; std::getline(lines, line);) rows += std::regex_match(line, row) ? 1 : 0;
    EXPECT_EQ(rows, 101) << text;
    EXPECT_THROW(app::ParseCommandLine({"--tables=yes"}), app::CommandLineError);
}


// Every file of the folder, by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = TestTempDir::Read(entry.path().string());
    return files;
}

// The key file goes after a first start: the next start stops with the reason and how to give the
// pass phrase, names the stored language, and leaves the databases and the options file as they were.
TEST_F(ClientRunTest, ALostKeyFileStopsTheNextStartAndChangesNoFile) {
    ::unsetenv(DBManager::kPassPhraseEnvironment);
    app::CommandLine cl;
    cl.dataDir = dir.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    cl.frames = 2;
    cl.language = "ja";
    std::ostringstream first;
    ASSERT_EQ(app::RunClient(cl, first), 0) << first.str();
    ASSERT_TRUE(std::filesystem::remove(dir / "db.key"));
    const std::map<std::string, std::string> before = FolderFiles(dir.str());
    ASSERT_TRUE(before.count("DataBase.db") && before.count("AccountInfo.db") && before.count("GameOption3"));

    cl.language.clear();
    std::ostringstream second;
    EXPECT_EQ(app::RunClient(cl, second), 1);
    const std::string text = second.str();
    EXPECT_NE(text.find("language E_JP"), std::string::npos) << text;
    EXPECT_NE(text.find("start-up failed: the key file '" + (dir / "db.key") + "' is missing"), std::string::npos)
        << text;
    EXPECT_NE(text.find("start with that pass phrase in BALLPARK_DB_PASSPHRASE"), std::string::npos) << text;
    EXPECT_EQ(FolderFiles(dir.str()), before);
}

// Two clients, each in a context of its own, playing the main job's whole match.
class ClientsSideBySideTest : public RegistryFixture {
protected:
    // The options of a run of one seed: a data folder of its own, the same path each time.
    app::CommandLine Options(uint32_t seed) const {
        app::CommandLine cl;
        cl.dataDir = dir / ("seed" + std::to_string(seed));
        cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
        cl.seed = seed;
        return cl;
    }
    // A first start: the folder emptied.
    void Fresh(uint32_t seed) const {
        std::filesystem::remove_all(Options(seed).dataDir);
        std::filesystem::create_directories(Options(seed).dataDir);
    }
    // The report of a run alone.
    std::string Alone(uint32_t seed) {
        Fresh(seed);
        std::ostringstream out;
        EXPECT_EQ(app::RunClient(Options(seed), out), 0) << out.str();
        return out.str();
    }
    // The report without what the wall clock decides: the tables' load time, and the frames the
    // patch flow takes (its web requests run beside the frame loop).
    static std::string Untimed(const std::string& report) {
        std::string text = std::regex_replace(report, std::regex(R"( rows in [0-9.]+ ms)"), " rows");
        text = std::regex_replace(text, std::regex(R"(frame [0-9]+: status)"), "frame N: status");
        return std::regex_replace(text, std::regex(R"(ready after [0-9]+ frames)"), "ready after N frames");
    }
};

TEST_F(ClientsSideBySideTest, TheCameraTraceAddsALineForEachShotAndChangesNothingElse) {
    const std::string plain = Alone(3);
    EXPECT_EQ(plain.find("camera: "), std::string::npos);
    Fresh(3);
    app::CommandLine cl = Options(3);
    cl.cameraTrace = true;
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    const std::string traced = out.str();
    const std::regex shot(R"(camera: eCT_\w+, shot \d+ \(eCA_(INSTANCE|LERP)\)\n)");
    const auto shots = std::distance(std::sregex_iterator(traced.begin(), traced.end(), shot), std::sregex_iterator());
    EXPECT_GT(shots, 0) << traced;
    EXPECT_EQ(Untimed(std::regex_replace(traced, shot, "")), Untimed(plain));
    EXPECT_TRUE(app::ParseCommandLine({"--camera-trace"}).cameraTrace);
    EXPECT_THROW(app::ParseCommandLine({"--camera-trace=1"}), app::CommandLineError);
}

// The screen dumps of a report (--ui-dump): each "ui: " heading with the frame number as N, then its
// indented tree.
std::string ScreenDumps(const std::string& report) {
    std::istringstream lines(report);
    std::string dumps;
    bool inDump = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ui: ", 0) == 0) {
            dumps += std::regex_replace(line, std::regex(R"(^ui: frame [0-9]+)"), "ui: frame N") + "\n";
            inDump = true;
        } else if (inDump && line.rfind("  ", 0) == 0) {
            dumps += line + "\n";
        } else {
            inDump = false;
        }
    }
    return dumps;
}

TEST_F(ClientsSideBySideTest, TheScreenDumpFollowsTheTitlesRoadTheSameOnEveryRun) {
    std::string dumps[2];
    for (std::string& dump : dumps) {
        Fresh(3);
        app::CommandLine cl = Options(3);
        cl.frames = 0;
        cl.dumpUi = true;
        std::ostringstream out;
        ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
        dump = ScreenDumps(out.str());
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    // The title as it opens (an offline run names no main server, so no connect and no popup), the
    // patch step, the loading, the title ready with its start button, then the title closed for the
    // offline job.
    std::vector<std::string> headings;
    std::istringstream lines(dumps[0]);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ui: ", 0) == 0) headings.push_back(line);
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "ui: frame N, status none, screen eTG_LOGO; groups eTG_LOGO",
                            "ui: frame N, status patch, screen eTG_LOGO, the patch; groups eTG_LOGO",
                            "ui: frame N, status load, screen eTG_LOGO; groups eTG_LOGO",
                            "ui: frame N, status play, screen eTG_LOGO, start button; groups eTG_LOGO",
                            "ui: frame N, status play, screen none; groups none",
                        }))
        << dumps[0];
    // Until the start button shows the title's headings come without a dump (its opening fade, the
    // patch, the loading); then it stands faded in and open for input, with its version and prompt.
    const std::size_t ready = dumps[0].find("start button; groups eTG_LOGO\n");
    ASSERT_NE(ready, std::string::npos) << dumps[0];
    const std::string before = dumps[0].substr(0, ready);
    EXPECT_EQ(before.find("\n  "), std::string::npos) << before;
    const std::size_t body = dumps[0].find('\n', ready) + 1;
    const std::string title = dumps[0].substr(body, dumps[0].find("ui: ", body) - body);
    EXPECT_NE(title.find("    UIGroupLogo\n      Frame\n"), std::string::npos) << title;
    EXPECT_EQ(title.find("interactable=false"), std::string::npos) << title;
    EXPECT_NE(title.find("VersionText text=\"Ver. 20240101\""), std::string::npos) << title;
    EXPECT_NE(title.find("Text text=\"Touch the screen to start\""), std::string::npos) << title;

    Fresh(3);
    app::CommandLine plain = Options(3);
    plain.frames = 0;
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(plain, out), 0) << out.str();
    // Without the option each screen prints its name as it opens, and no dump.
    EXPECT_EQ(ScreenDumps(out.str()), "");
    EXPECT_NE(out.str().find("\nscreen: eTG_LOGO\n"), std::string::npos) << out.str();
    EXPECT_TRUE(app::ParseCommandLine({"--ui-dump"}).dumpUi);
    EXPECT_THROW(app::ParseCommandLine({"--ui-dump=yes"}), app::CommandLineError);
    EXPECT_THROW(app::ParseCommandLine({"--dump-ui"}), app::CommandLineError) << "one name for the option";
}

TEST(CommandLineTest, TheRealTimeModePlaysItsOwnRunAlone) {
    const app::CommandLine cl = app::ParseCommandLine({"--mode", "realtime", "--seed", "3", "--ui-dump"});
    EXPECT_EQ(cl.mode, "realtime");
    EXPECT_EQ(cl.seed, 3u);
    // It starts its own battle room and plays to the game end, headless.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--mode", "realtime", "--server"},
                                                 std::vector<std::string>{"--mode", "realtime", "--frames", "5"},
                                                 std::vector<std::string>{"--mode", "realtime", "--window"},
                                                 std::vector<std::string>{"--mode", "real-time"}}) {
        SCOPED_TRACE(bad.back());
        EXPECT_THROW(app::ParseCommandLine(bad), app::CommandLineError);
    }
}

TEST_F(ClientsSideBySideTest, TwoMatchesOnTwoThreadsPrintWhatEachPrintsAlone) {
    const std::string alone3 = Alone(3), alone8 = Alone(8);
    ASSERT_NE(alone3.find("result: "), std::string::npos) << alone3;
    ASSERT_NE(Untimed(alone3), Untimed(alone8));

    Fresh(3);
    Fresh(8);
    std::ostringstream out3, out8;
    int rc3 = -1, rc8 = -1;
    // Each thread's console lines go to a capture of its own, so that the two threads share nothing
    // but what the clients themselves might (which the thread sanitizer then sees).
    auto run = [this](uint32_t seed, std::ostringstream& out, int& rc) {
        engine::EngineContext own;
        engine::EngineContext::Scope scope(own);
        engine::ConsoleCapture lines;
        rc = app::RunClient(Options(seed), out);
    };
    std::thread first([&] { run(3, out3, rc3); });
    std::thread second([&] { run(8, out8, rc8); });
    first.join();
    second.join();
    EXPECT_EQ(rc3, 0);
    EXPECT_EQ(rc8, 0);
    EXPECT_EQ(Untimed(out3.str()), Untimed(alone3));
    EXPECT_EQ(Untimed(out8.str()), Untimed(alone8));
}

TEST_F(ClientsSideBySideTest, TwoClientsRunInTurnFrameByFrameOnOneThreadPlayTheirOwnMatches) {
    const std::string alone3 = Alone(3), alone8 = Alone(8);
    Fresh(3);
    Fresh(8);
    std::ostringstream out3, out8;
    app::Client home, away;
    ASSERT_TRUE(home.Start(Options(3), out3)) << out3.str();
    ASSERT_TRUE(away.Start(Options(8), out8)) << out8.str();
    std::unique_ptr<app::MatchJob> match3, match8;
    {
        ClientContext::Scope scope(home.Context());
        match3 = std::make_unique<app::MatchJob>(*home.Session(), 3);
        ASSERT_TRUE(match3->Start());
    }
    {
        ClientContext::Scope scope(away.Context());
        match8 = std::make_unique<app::MatchJob>(*away.Session(), 8);
        ASSERT_TRUE(match8->Start());
    }
    // One frame of each in turn, until both are over.
    bool more3 = true, more8 = true;
    int frames = 0;
    while (more3 || more8) {
        if (more3) {
            ClientContext::Scope scope(home.Context());
            more3 = match3->Step();
        }
        if (more8) {
            ClientContext::Scope scope(away.Context());
            more8 = match8->Step();
        }
        ASSERT_LT(++frames, 1000000);
    }
    {
        ClientContext::Scope scope(home.Context());
        EXPECT_EQ(match3->Finish(), 0);
        match3.reset();
    }
    {
        ClientContext::Scope scope(away.Context());
        EXPECT_EQ(match8->Finish(), 0);
        match8.reset();
    }
    EXPECT_EQ(Untimed(out3.str()), Untimed(alone3));
    EXPECT_EQ(Untimed(out8.str()), Untimed(alone8));
}

}  // namespace
}  // namespace ballpark::test
