// The scripted game server's analytics statistics: each one the client files (4144) is kept for the
// signed-in account, the last value of each type, and the statistics request (4148) reads them back
// (4149); the store file keeps them, and a seat with no account logged in is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::PacketBody;
using server::ScriptedGameServer;
using Bytes = std::vector<std::uint8_t>;

const char* const kAssets = BALLPARK_SOURCE_DIR "/assets";

Bytes Statistics(Device& d) {
    d.client.Send(4148, {});
    const std::optional<PlainBody> answer = Await(d.client, 4149);
    return answer ? *answer : Bytes{};
}

TEST(ScriptedGameServerStatisticsTest, TheFiledStatisticsAreReadBackByTypeWithTheLastValueOfEach) {
    ScriptedGameServer server(kAssets, "", std::chrono::seconds(20));
    Device d{AskSeat(server.port())};
    d.SignUp("member-statistics", "Hawks", "Ace Hawk");
    EXPECT_EQ(Statistics(d), (Bytes{0, 0}));
    // A cut or a longer notice is not kept.
    for (const Bytes& notice : {Bytes{7, 1}, Bytes{3, 2}, Bytes{7, 5}, Bytes{9}, Bytes{9, 1, 1}}) d.client.Send(4144, notice);
    EXPECT_EQ(Statistics(d), (Bytes{0, 2, 3, 2, 7, 5}));

    // A seat with no account logged in is refused.
    ScriptedGameServer fresh(kAssets, "", std::chrono::seconds(20));
    Device stranger{AskSeat(fresh.port())};
    stranger.Connect();
    EXPECT_EQ(Statistics(stranger), Bytes{1});
}

TEST(ScriptedGameServerStatisticsTest, TheStoreLineKeepsTheStatisticsAndAnEarlierLineHasNone) {
    ScriptedGameServer::Account a;
    a.m_Name = "counted";
    a.m_Statistics = {{1, 4}, {12, 1}};
    const std::string line = ScriptedGameServer::StoreLine(a);
    EXPECT_EQ(ScriptedGameServer::ReadStoreLine(line).m_Statistics, a.m_Statistics);
    // A line written before the store kept them ends five bytes (ten hex digits) earlier, before the
    // package slots (twenty-eight bytes) that came after them.
    constexpr std::size_t kLater = 2 * 28;
    EXPECT_TRUE(ScriptedGameServer::ReadStoreLine(line.substr(0, line.size() - kLater - 10)).m_Statistics.empty());
    EXPECT_THROW(ScriptedGameServer::ReadStoreLine(line.substr(0, line.size() - kLater - 2)), std::runtime_error)
        << "a cut statistic";
}

}  // namespace
}  // namespace ballpark::test
