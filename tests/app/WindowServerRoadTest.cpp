// `ballpark --server --window --screenshot FILE` in process against the scripted servers, on an
// account a headless run made: the road runs in the window and writes the window's picture as the
// shop first shows its buy popup.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "support/RegistryFixture.h"
#include "support/SanitizerSlowdown.h"
#include "tools/server/RoadServer.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::ScriptedGameServer;

// The most of a screen's picture, in percent, that may show as flat untextured blocks.
constexpr int kMostFlatBlocks = 10;

class WindowServerRoadTest : public RegistryFixture {
protected:
    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    // It serves both runs: the headless one and the window's, slow on the software renderer and
    // slower under the sanitizers.
    server::RoadServer road{assets, "", std::chrono::seconds(150) * kSanitizerSlowdown};
    ScriptedGameServer& scripted = road.Game();

    // The first run's branch (the tutorial match) headless; the window's run takes the stored
    // account and writes its pictures to `screenshot`.
    app::CommandLine WindowRun(const std::string& screenshot) {
        app::CommandLine cl;
        cl.dataDir = dir.str();
        cl.assetsDir = assets;
        cl.server = true;
        cl.serverHost = GameServerDouble::host();
        cl.serverPort = scripted.port();
        std::ostringstream first;
        EXPECT_EQ(app::RunClient(cl, first), 0) << first.str();
        cl.window = true;
        cl.screenshot = screenshot;
        return cl;
    }
};

TEST_F(WindowServerRoadTest, TheRoadRunsInTheWindowAndPicturesTheShopsBuyPopup) {
    const app::CommandLine cl = WindowRun(dir.str() + "/shop.png");
    ASSERT_FALSE(HasFailure());
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    EXPECT_NE(out.str().find("window: the shop's buy popup written to " + cl.screenshot), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("shop: back in the lobby"), std::string::npos) << out.str();
    std::ifstream png(cl.screenshot, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
}

// The road's picture set (`--screenshot DIR/`): each of the seven screens is written and drawn from
// the art, not mostly as flat untextured blocks; a failure names the screen's largest flat block.
TEST_F(WindowServerRoadTest, ThePictureSetShowsItsScreensDrawnFromTheArt) {
    const app::CommandLine cl = WindowRun(dir.str() + "/set/");
    ASSERT_FALSE(HasFailure());
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    const std::string text = out.str();
    const std::regex line(R"(window: (.*) written to (\S+), (\d+)% flat blocks(.*))");
    std::set<std::string> files;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string file = std::filesystem::path((*it)[2].str()).filename().string();
        files.insert(file);
        EXPECT_LE(std::stoi((*it)[3]), kMostFlatBlocks) << file << " is drawn mostly as flat blocks" << (*it)[4];
        EXPECT_TRUE(std::filesystem::file_size((*it)[2].str()) > 8) << file;
    }
    EXPECT_EQ(files, (std::set<std::string>{"title.png", "lobby.png", "team.png", "shop-buy-popup.png", "pack-reveal.png",
                                            "mailbox.png", "in-game.png"}))
        << text;
}

}  // namespace
}  // namespace ballpark::test
