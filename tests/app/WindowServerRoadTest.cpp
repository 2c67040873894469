// `ballpark --server --window --screenshot FILE` in process against the scripted servers, on an
// account a headless run made: the road runs in the window and writes the window's picture as the
// shop first shows its buy popup.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "support/RegistryFixture.h"
#include "support/SanitizerSlowdown.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::ScriptedGameServer;

class WindowServerRoadTest : public RegistryFixture {
protected:
    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    // It serves both runs: the headless one and the window's, slow on the software renderer and
    // slower under the sanitizers.
    ScriptedGameServer scripted{assets, "", std::chrono::seconds(150) * kSanitizerSlowdown};
};

TEST_F(WindowServerRoadTest, TheRoadRunsInTheWindowAndPicturesTheShopsBuyPopup) {
    app::CommandLine cl;
    cl.dataDir = dir.str();
    cl.assetsDir = assets;
    cl.server = true;
    cl.serverHost = GameServerDouble::host();
    cl.serverPort = scripted.port();
    // The first run's branch (the tutorial match) headless; the window takes the stored account.
    std::ostringstream first;
    ASSERT_EQ(app::RunClient(cl, first), 0) << first.str();
    cl.window = true;
    cl.screenshot = dir.str() + "/shop.png";
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    EXPECT_NE(out.str().find("window: the shop's buy popup written to " + cl.screenshot), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("shop: back in the lobby"), std::string::npos) << out.str();
    std::ifstream png(cl.screenshot, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
}

}  // namespace
}  // namespace ballpark::test
