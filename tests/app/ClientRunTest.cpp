// The client's main job in process on the shipped data: the creation and registration order, the
// game status frame by frame up to play, then the main loop's steps.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "engine/log/Console.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

class ClientRunTest : public RegistryFixture {};

TEST_F(ClientRunTest, TheClientReachesPlayTwoFramesAfterLoadThenRunsItsMainLoop) {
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
        "TutorialManager -> TINFO.TUT_MANAGER", "PitchTrack -> TINFO.PITCH_TRACK", "SIRuleDefineTBL.ApplyPhysicParameter",
        "QRB9_AI.Initilaize",
        // second step
        "CustomizeSystem.Initialize", "game status play"};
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
    EXPECT_NE(text.find("main loop: 6 steps in "), std::string::npos) << text;
    EXPECT_NE(text.find("at the fixed step of 0.040 s, status play"), std::string::npos) << text;
}

}  // namespace
}  // namespace ballpark::test
