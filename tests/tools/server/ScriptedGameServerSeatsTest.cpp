// The scripted game server with two seats: two plain socket clients take a seat each from the main
// server, sign up as two new accounts with their steps interleaved, and each seat answers for its own
// account: the login, the play notice, the friend list (the other online, then offline once its
// connection closes) and a message that reaches the other seat.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::PacketBody;
using server::ScriptedGameServer;
using Body = std::vector<std::uint8_t>;

TEST(ScriptedGameServerSeatsTest, TwoClientsSignInOnTwoSeatsAndEachSeatAnswersForItsOwnAccount) {
    ScriptedGameServer scripted(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(20), 0, 2);
    server::ScriptedFriendMail mail;
    scripted.UseFriendMail(&mail);
    ASSERT_EQ(scripted.Seats(), 2u);

    const int hawksPort = AskSeat(scripted.port());
    const int owlsPort = AskSeat(scripted.port());
    ASSERT_EQ(hawksPort, scripted.Channel(0).port());
    ASSERT_EQ(owlsPort, scripted.Channel(1).port());
    Device hawks{hawksPort}, owls{owlsPort};
    // Each step of one device comes between the same steps of the other, so no seat's state can
    // lean on another's.
    hawks.Connect();
    owls.Connect();
    hawks.Token("member-hawks");
    owls.Token("member-owls");
    hawks.UniqueKey();
    owls.UniqueKey();
    ASSERT_NE(hawks.name, owls.name);
    hawks.Create();
    owls.Create();
    hawks.Login();
    owls.Login();
    ASSERT_NE(hawks.userIndex, owls.userIndex);
    EXPECT_EQ(scripted.LoggedIn(0), hawks.name);
    EXPECT_EQ(scripted.LoggedIn(1), owls.name);
    hawks.CreateTeam("Hawks", "Ace Hawk");
    owls.CreateTeam("Owls", "Ace Owl");
    ASSERT_NE(hawks.teamKey, owls.teamKey);

    const auto [hawksTeam, hawksNotice] = hawks.BaseInfo();
    const auto [owlsTeam, owlsNotice] = owls.BaseInfo();
    EXPECT_EQ(hawksTeam, "Hawks");
    EXPECT_EQ(owlsTeam, "Owls");
    const std::vector<ScriptedGameServer::Account> accounts = scripted.Accounts();
    ASSERT_EQ(accounts.size(), 2u);
    const auto& hawksAccount = accounts[0].m_Name == hawks.name ? accounts[0] : accounts[1];
    const auto& owlsAccount = accounts[0].m_Name == hawks.name ? accounts[1] : accounts[0];
    EXPECT_EQ(hawksNotice, scripted.NoticeFor(hawksAccount).Bytes());
    EXPECT_EQ(owlsNotice, scripted.NoticeFor(owlsAccount).Bytes());
    EXPECT_NE(hawksNotice, owlsNotice);  // each ace wears its own look

    ASSERT_TRUE(scripted.Friends().MakeFriends(hawks.userIndex, owls.userIndex));
    EXPECT_EQ(hawks.FriendList(), (std::vector<std::pair<std::uint32_t, bool>>{{owls.userIndex, true}}));
    EXPECT_EQ(owls.FriendList(), (std::vector<std::pair<std::uint32_t, bool>>{{hawks.userIndex, true}}));

    hawks.client.Send(4119, PacketBody().U32(owls.userIndex).U32(owls.teamKey).Str("hi owls").bytes);
    const std::optional<Body> sent = Await(hawks.client, 4120);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)[0], 0);
    const std::optional<Body> pushed = Await(owls.client, 4121);
    ASSERT_TRUE(pushed);
    BodyReader message(*pushed);
    message.U32();
    EXPECT_EQ(message.U32(), hawks.userIndex);
    EXPECT_EQ(message.Str(), "hi owls");

    // The owls' client goes: the hawks see them offline.
    scripted.Channel(1).CloseConnection();
    EXPECT_EQ(hawks.FriendList(), (std::vector<std::pair<std::uint32_t, bool>>{{owls.userIndex, false}}));
}

// The channel list hands out a free seat not handed out lately, else the one handed out longest ago;
// a server of one seat hands out that seat every time.
TEST(ScriptedGameServerSeatsTest, TheChannelListHandsOutAFreeSeatNotHandedOutLately) {
    ScriptedGameServer scripted(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10), 0, 2);
    const int first = scripted.Channel(0).port(), second = scripted.Channel(1).port();
    EXPECT_EQ(AskSeat(scripted.port()), first);
    EXPECT_EQ(AskSeat(scripted.port()), second);
    EXPECT_EQ(AskSeat(scripted.port()), first);  // both held: the older one
    EXPECT_THROW(scripted.Channel(2), std::out_of_range);

    ScriptedGameServer taken(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10), 0, 2);
    PlainFrameClient onFirst{taken.Channel(0).port()};
    for (int i = 0; !taken.Channel(0).Connected() && i < 200; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(AskSeat(taken.port()), taken.Channel(1).port());

    ScriptedGameServer one(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10));
    EXPECT_EQ(AskSeat(one.port()), one.Channel().port());
    EXPECT_EQ(AskSeat(one.port()), one.Channel().port());
    EXPECT_THROW(ScriptedGameServer(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(1), 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace ballpark::test
