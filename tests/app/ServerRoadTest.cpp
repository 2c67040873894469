// The --server road in process against the scripted main server and game channel: a fresh data
// folder creates its account and team, a second start on it logs in with the stored account, and
// a bad address is a one-line error.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "support/RegistryFixture.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::ScriptedGameServer;

class ServerRoadTest : public RegistryFixture {
public:
    int Run(std::ostringstream& out, bool uiDump = false) {
        app::CommandLine cl;
        cl.dumpUi = uiDump;
        cl.dataDir = dir.str();
        cl.assetsDir = assets;
        cl.server = true;
        cl.serverHost = GameServerDouble::host();
        cl.serverPort = scripted.port();
        return app::RunClient(cl, out);
    }
    // What a failed road shows: the packet types each server received, then the client's log.
    std::string Seen() {
        std::string seen = "main server:";
        for (const GameServerDouble::Frame& f : scripted.Main().Received()) seen += " " + std::to_string(f.type);
        seen += "\ngame channel:";
        for (const GameServerDouble::Frame& f : scripted.Channel().Received()) seen += " " + std::to_string(f.type);
        for (const engine::LogLine& line : console.lines()) seen += "\n" + line.text;
        return seen;
    }
    static bool Has(const std::ostringstream& out, const std::string& text) {
        return out.str().find(text) != std::string::npos;
    }

    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    ScriptedGameServer scripted{assets};
};

TEST_F(ServerRoadTest, AFreshDeviceCreatesItsAccountAndASecondStartLogsInWithIt) {
    std::ostringstream first;
    ASSERT_EQ(Run(first), 0) << first.str() << Seen();
    ASSERT_EQ(scripted.Accounts().size(), 1u);
    const ScriptedGameServer::Account account = scripted.Accounts().front();
    EXPECT_TRUE(Has(first, "first run: the graphics quality screen opened; the tutorial's lesson screens and team creation are not built")) << first.str();
    EXPECT_TRUE(Has(first, "sign-in: a new account and its team\n")) << first.str();
    EXPECT_TRUE(Has(first, "account: user index 1001, guest, 1000 points")) << first.str();
    EXPECT_TRUE(Has(first, "team: Ballpark Nine, key 6001, index 1001, level 1, ace card 10001\n")) << first.str();
    // The sample line-up's twelve cards and the ace.
    EXPECT_TRUE(Has(first, "snapshot: player cards 13, items 0")) << first.str();

    // The road as the servers saw it: the main server's version and channel list, then the channel's
    // sign-in in its order and with its encryptions.
    GameServerDouble& main = scripted.Main();
    GameServerDouble& channel = scripted.Channel();
    EXPECT_EQ(main.Count(103), 1u);
    EXPECT_EQ(main.Received(103).front().kind, 26);
    EXPECT_EQ(main.Count(101), 1u);
    std::vector<uint16_t> road;
    for (const GameServerDouble::Frame& f : channel.Received())
        if ((f.type > 4000 && f.type <= 4015) || f.type == 4133) road.push_back(f.type);
    EXPECT_EQ(road, (std::vector<uint16_t>{4133, 4001, 4003, 4005, 4011, 4013}));
    for (uint16_t aes : {4133, 4001, 4003, 4005}) EXPECT_EQ(channel.Received(aes).front().kind, 26) << aes;
    EXPECT_EQ(channel.Received(4013).front().kind, 42);
    EXPECT_EQ(server::LoginRequest::Read(channel.Received(4005).front().body).m_Name, account.m_Name);
    // The log names no account or key.
    for (const engine::LogLine& line : console.lines()) {
        EXPECT_EQ(line.text.find(account.m_Name), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(account.m_Key.ToString()), std::string::npos) << line.text;
    }

    // A second start on the same data folder logs in with the stored name, key and type.
    std::ostringstream second;
    ASSERT_EQ(Run(second), 0) << second.str() << Seen();
    EXPECT_TRUE(Has(second, "sign-in: the account stored on this device\n")) << second.str();
    EXPECT_TRUE(Has(second, "team: Ballpark Nine, key 6001, index 1001")) << second.str();
    EXPECT_TRUE(Has(second, "snapshot: player cards 13")) << second.str();
    EXPECT_EQ(channel.Count(4001), 1u) << "no new account";
    EXPECT_EQ(channel.Count(4011), 1u) << "no new team";
    ASSERT_EQ(channel.Count(4005), 2u);
    const server::LoginRequest login = server::LoginRequest::Read(channel.Received(4005).back().body);
    EXPECT_EQ(login.m_Name, account.m_Name);
    EXPECT_EQ(login.m_Key, account.m_Key);
    EXPECT_EQ(login.m_AccountType, 0);
    EXPECT_EQ(scripted.Accounts().size(), 1u);
}

// The lines of a report that begin with the prefix, in order.
std::vector<std::string> LinesStarting(const std::string& report, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
}

// The screens' part of a dump heading ("screen eTG_LOGO, full loading window"), before the registry.
std::vector<std::string> Screens(const std::string& report) {
    std::vector<std::string> screens;
    for (const std::string& heading : LinesStarting(report, "ui: frame ")) {
        const std::size_t from = heading.find(", screen ") + 2;
        screens.push_back(heading.substr(from, heading.find("; groups") - from));
    }
    return screens;
}

// The UI manager's registry at each dump heading: the current group, then the groups it holds
// ("eTG_ADVENCE_SETTING: eTG_LOGO eTG_ADVENCE_SETTING"); a heading that changes only the popup or
// an overlay repeats no entry.
std::vector<std::string> Registries(const std::string& report) {
    std::vector<std::string> registries;
    for (const std::string& heading : LinesStarting(report, "ui: frame ")) {
        const std::size_t screen = heading.find(", screen ") + 9;
        const std::size_t groups = heading.find("; groups ");
        if (groups == std::string::npos) return {"no registry in: " + heading};
        std::string current = heading.substr(screen, heading.find_first_of(",;", screen) - screen);
        std::string entry = current + ":" + heading.substr(groups + 8);
        if (registries.empty() || registries.back() != entry) registries.push_back(entry);
    }
    return registries;
}

TEST_F(ServerRoadTest, TheTitleWalksTheRoadToTheGraphicsScreenThenOnAStoredAccountToTheTopBar) {
    std::ostringstream first;
    ASSERT_EQ(Run(first, true), 0) << first.str() << Seen();
    // The game statuses in order, from the title's opening to play.
    std::vector<std::string> statuses;
    for (const std::string& line : LinesStarting(first.str(), "frame "))
        statuses.push_back(line.substr(line.find("status ") + 7, line.find(',') - line.find("status ") - 7));
    EXPECT_EQ(statuses, (std::vector<std::string>{"none", "check_ver", "patch", "load", "load", "play"})) << first.str();
    // The start button's channel request, once, unencrypted, as its bytes.
    ASSERT_EQ(scripted.Main().Count(101), 1u);
    EXPECT_EQ(scripted.Main().Received(101).front().kind, 10);
    EXPECT_EQ(scripted.Main().Received(101).front().body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
    // No account on the device: the title goes, the graphics quality screen is current.
    const std::vector<std::string> fresh = Screens(first.str());
    ASSERT_GE(fresh.size(), 3u) << first.str();
    EXPECT_EQ(fresh.front(), "screen eTG_LOGO");
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), "screen eTG_LOGO, full loading window"), fresh.end())
        << "the channel hop shows the full loading window";
    EXPECT_NE(std::find_if(fresh.begin(), fresh.end(),
                           [](const std::string& s) { return s.rfind("screen eTG_ADVENCE_SETTING", 0) == 0; }),
              fresh.end())
        << first.str();
    // The title stays in the registry while it fades out behind the graphics quality screen.
    EXPECT_EQ(Registries(first.str()),
              (std::vector<std::string>{"eTG_LOGO: eTG_LOGO", "eTG_ADVENCE_SETTING: eTG_LOGO eTG_ADVENCE_SETTING"}))
        << first.str();

    // The stored account: the photo pass over its cards, then the title closes and the top bar shows.
    std::ostringstream second;
    ASSERT_EQ(Run(second, true), 0) << second.str() << Seen();
    EXPECT_TRUE(Has(second, "lobby: the title closed, the top bar shown; the main lobby's screen is not built\n"))
        << second.str();
    const std::vector<std::string> stored = Screens(second.str());
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back().rfind("screen none", 0), 0u) << second.str();
    const std::string lastDump = second.str().substr(second.str().rfind("ui: frame "));
    EXPECT_NE(lastDump.find("UpperUIGroupTopbar"), std::string::npos) << lastDump;
    EXPECT_EQ(lastDump.find("UIGroupLogo"), std::string::npos) << lastDump;
    // The top bar joins the title, then the title goes; the main lobby is not built, so no group is current.
    EXPECT_EQ(Registries(second.str()),
              (std::vector<std::string>{"eTG_LOGO: eTG_LOGO", "eTG_LOGO: eTG_TOPBAR eTG_LOGO", "none: eTG_TOPBAR"}))
        << second.str();
    bool photoPass = false;
    for (const engine::LogLine& line : console.lines())
        photoPass = photoPass || line.text.find("each photo is a stand-in picture") != std::string::npos;
    EXPECT_TRUE(photoPass) << "the title's photo pass ran";
}

TEST_F(ServerRoadTest, AServerThatIsNotThereEndsTheRunWithOneLine) {
    scripted.Stop();
    std::ostringstream out;
    EXPECT_EQ(Run(out), 1);
    EXPECT_TRUE(Has(out, "server: no version answer from 127.0.0.1:" + std::to_string(scripted.port()))) << out.str();
}

TEST(ServerAddressTest, AnAddressIsAHostAndAPortFromOneTo65535) {
    for (const char* bad : {"localhost", "host:0", "host:65536", ":80", "a b:80", "host:x", "host:", "-a:80", "a..b:80"}) {
        SCOPED_TRACE(bad);
        try {
            app::ParseCommandLine({std::string("--server=") + bad});
            ADD_FAILURE() << "accepted";
        } catch (const app::CommandLineError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("--server: ", 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
    const app::CommandLine cl = app::ParseCommandLine({"--server=game.example.org:65535", "--seed", "3"});
    EXPECT_TRUE(cl.server);
    EXPECT_EQ(cl.serverHost, "game.example.org");
    EXPECT_EQ(cl.serverPort, 65535);
    const app::CommandLine own = app::ParseCommandLine({"--server", "--seed", "3"});
    EXPECT_TRUE(own.server);
    EXPECT_TRUE(own.serverHost.empty()) << "no address: the run starts its own server";
    EXPECT_EQ(own.seed, 3u);
}

}  // namespace
}  // namespace ballpark::test
