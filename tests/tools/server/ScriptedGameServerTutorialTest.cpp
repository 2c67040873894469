// The scripted game server's lobby guide: each account keeps its tutorial step, which the login
// answer carries: 0 without a team, 1 once the team is made, the steps the client reports (4076),
// 2 after the guide's first match (whose game end gives the package the guide opens next), at least
// 1 after the match tutorials' end (4080) and 100 after the guide's end (4078, answered by 4079).
// The store file keeps the step across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/TestTempDir.h"
#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::PacketBody;
using server::ScriptedGameServer;
using Bytes = std::vector<std::uint8_t>;

const char* const kAssets = BALLPARK_SOURCE_DIR "/assets";

// The tutorial step a login of the device's account answers; -1 when no answer comes.
int StepAtLogin(Device& d) { return d.LoginAgain().tutorialStep; }

// The body of an answer, empty when none comes.
Bytes Ask(Device& d, std::uint16_t request, std::uint16_t answer) {
    d.client.Send(request, {});
    const std::optional<PlainBody> body = Await(d.client, answer);
    return body ? *body : Bytes{};
}

TEST(ScriptedGameServerTutorialTest, TheLoginAnswersTheStepTheAccountReachedAcrossARestart) {
    TestTempDir dir("tutorial-step");
    const std::string store = dir.str() + "/accounts";
    std::string name;
    engine::Guid key;
    {
        ScriptedGameServer server(kAssets, store, std::chrono::seconds(20));
        Device d{AskSeat(server.port())};
        d.Connect();
        d.Token("member-guide");
        d.UniqueKey();
        d.Create();
        d.Login();
        EXPECT_EQ(StepAtLogin(d), 0) << "no team yet";
        d.CreateTeam("Hawks", "Ace Hawk");
        EXPECT_EQ(StepAtLogin(d), 1);
        // The guide's first match: its game end moves the guide to opening the reward package it
        // gives, open, in the first reward slot; a friend or event match before it would not.
        EXPECT_EQ(server.EndGame(d.name, server::GameEndKind::Friend, 0), std::nullopt);
        EXPECT_EQ(server.EndGame(d.name, server::GameEndKind::Event, 1), std::nullopt);
        EXPECT_EQ(StepAtLogin(d), 1);
        const server::GameEndPackage reward{1, 3, ScriptedGameServer::kTutorialRewardLevel,
                                            ScriptedGameServer::kTutorialRewardPackage};
        EXPECT_EQ(server.EndGame(d.name, server::GameEndKind::Normal, 1), reward);
        EXPECT_EQ(StepAtLogin(d), ScriptedGameServer::kTutorialPackageStep);
        EXPECT_EQ(server.EndGame(d.name, server::GameEndKind::Normal, 0), std::nullopt) << "the next match gives none";
        // The steps the client reports; a cut, long or zero report changes nothing.
        for (const Bytes& report : {Bytes{3}, Bytes{}, Bytes{4, 4}, Bytes{0}}) d.client.Send(4076, report);
        EXPECT_EQ(StepAtLogin(d), 3);
        // The match tutorials' end answers the step, which an account further on keeps.
        const Bytes points = PacketBody().U32(ScriptedGameServer::NewAccountResources().m_Point).bytes;
        const Bytes end = PacketBody().U8(0).U8(3).Raw(points).U32(0).U8(0).bytes;
        EXPECT_EQ(Ask(d, 4080, 4081), end);
        d.client.Send(4076, {5});
        EXPECT_EQ(StepAtLogin(d), 5);
        name = d.name;
        key = d.key;
    }
    // A restart on the same store: the login answers the step kept, and the guide's end finishes it.
    ScriptedGameServer server(kAssets, store, std::chrono::seconds(20));
    Device d{AskSeat(server.port())};
    d.name = name;
    d.key = key;
    d.Connect();
    EXPECT_EQ(StepAtLogin(d), 5);
    EXPECT_EQ(Ask(d, 4078, 4079), (Bytes{ScriptedGameServer::kTutorialFinishedStep, 0})) << "the step, no reward package";
    EXPECT_EQ(StepAtLogin(d), ScriptedGameServer::kTutorialFinishedStep);
    server.CountGame(d.name);
    EXPECT_EQ(StepAtLogin(d), ScriptedGameServer::kTutorialFinishedStep) << "a finished guide stays finished";
}

TEST(ScriptedGameServerTutorialTest, TheMatchTutorialsEndAtStepOneTheGuidesPitchingMatchGivesItsPackage) {
    ScriptedGameServer server(kAssets, "", std::chrono::seconds(20));
    Device stranger{AskSeat(server.port())};
    stranger.Connect();
    EXPECT_EQ(Ask(stranger, 4080, 4081), Bytes{1});
    stranger.client.Send(4076, {3});  // no account: nothing kept, nothing answered

    Device d{AskSeat(server.port())};
    d.Connect();
    d.Token("member-tutorial");
    d.UniqueKey();
    d.Create();
    d.Login();
    // Before its team the account plays the match tutorials; their end puts it at the guide's first step.
    d.client.Send(4076, {3});
    EXPECT_EQ(StepAtLogin(d), 0) << "an account without a team reports no step";
    const Bytes end = Ask(d, 4080, 4081);
    ASSERT_GE(end.size(), 2u);
    EXPECT_EQ(end[0], 0);
    EXPECT_EQ(end[1], ScriptedGameServer::kTutorialDoneStep);

    // With its team, the guide's pitching match: its end moves the guide to opening the reward
    // package it gives, open, in the first reward slot; the next end gives none.
    d.CreateTeam("Hawks", "Ace Hawk");
    const Bytes points = PacketBody().U32(ScriptedGameServer::NewAccountResources().m_Point).bytes;
    const Bytes rewarded = PacketBody()
                               .U8(0)
                               .U8(ScriptedGameServer::kTutorialPackageStep)
                               .Raw(points)
                               .U32(0)
                               .U8(1)
                               .U8(3)
                               .U8(ScriptedGameServer::kTutorialRewardLevel)
                               .U32(ScriptedGameServer::kTutorialRewardPackage)
                               .bytes;
    EXPECT_EQ(Ask(d, 4080, 4081), rewarded);
    EXPECT_EQ(StepAtLogin(d), ScriptedGameServer::kTutorialPackageStep);
    EXPECT_EQ(Ask(d, 4080, 4081), PacketBody().U8(0).U8(ScriptedGameServer::kTutorialPackageStep).Raw(points).U32(0).U8(0).bytes);
}

TEST(ScriptedGameServerTutorialTest, TheStoreLineKeepsTheStepAndAnEarlierLineStandsAtTheTeamsFirstStep) {
    ScriptedGameServer::Account a;
    a.m_Name = "guided";
    a.m_TeamDBKey = 5001;
    a.m_TutorialStep = 4;
    const std::string line = ScriptedGameServer::StoreLine(a);
    EXPECT_EQ(ScriptedGameServer::ReadStoreLine(line).m_TutorialStep, 4);
    // A line written before the store kept the step ends before it and the advert ladder, the fixed
    // boxes, the statistics' count, the win-ball count and the four reward slots after it (48 bytes).
    constexpr std::size_t kStepOn = 2 * (1 + 18 + 1 + 4 + 4 * 6);
    const std::string earlier = line.substr(0, line.size() - kStepOn);
    EXPECT_EQ(ScriptedGameServer::ReadStoreLine(earlier).m_TutorialStep, ScriptedGameServer::kTutorialTeamStep);
    a.m_TeamDBKey = 0;
    const std::string noTeam = ScriptedGameServer::StoreLine(a);
    EXPECT_EQ(ScriptedGameServer::ReadStoreLine(noTeam.substr(0, noTeam.size() - kStepOn)).m_TutorialStep, 0);
}

}  // namespace
}  // namespace ballpark::test
