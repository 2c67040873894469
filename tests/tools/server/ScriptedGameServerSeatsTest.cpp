// The scripted game server with two seats: two plain socket clients take a seat each from the main
// server, sign up as two new accounts with their steps interleaved, and each seat answers for its own
// account: the login, the play notice, an add-by-ID invitation the other accepts, the friend list
// (the other online, then offline once its connection closes) and a message that reaches the other
// seat. A peer on the main server that never reads holds up no other client's road.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "support/server/StalledPeer.h"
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

    // The hawks add the owls by their ID: the owls get the invitation and accept it; each gets
    // the other as a new friend, and a second answer to the same invitation finds none.
    hawks.client.Send(4142, PacketBody().Str(owls.name).bytes);
    const std::optional<Body> added = Await(hawks.client, 4143);
    ASSERT_TRUE(added);
    BodyReader add(*added);
    EXPECT_EQ(add.U8(), 0);
    EXPECT_EQ(add.U32(), owls.teamKey);
    const std::optional<Body> invited = Await(owls.client, 4101);
    ASSERT_TRUE(invited);
    BodyReader invitation(*invited);
    invitation.Raw(9);
    EXPECT_EQ(invitation.U32(), hawks.userIndex);
    EXPECT_EQ(invitation.Str(), "Hawks");
    const std::uint32_t mailUID = invitation.U32();
    const auto answer = [&] {
        owls.client.Send(4102, PacketBody().U8(0).U32(mailUID).U32(hawks.userIndex).bytes);
        const std::optional<Body> answered = Await(owls.client, 4103);
        return answered ? (*answered)[0] : -1;
    };
    EXPECT_EQ(answer(), 0);
    // N_FRIEND_INFO: result, an unused int32, the new friend, the mail id, the friend's ID.
    const auto newFriend = [](PlainFrameClient& c) {
        const std::optional<Body> info = Await(c, 4115);
        if (!info) return std::make_tuple(0u, 0u, std::string());
        BodyReader r(*info);
        r.Raw(5);
        const std::uint32_t who = r.U32(), mail = r.U32();
        return std::make_tuple(who, mail, r.Str());
    };
    EXPECT_EQ(newFriend(owls.client), std::make_tuple(hawks.userIndex, mailUID, hawks.name));
    EXPECT_EQ(newFriend(hawks.client), std::make_tuple(owls.userIndex, 0xFFFFFFFFu, owls.name));
    EXPECT_EQ(answer(), 1);  // the invitation is gone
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

// The channel list hands out a free seat not handed out lately, else the one handed out longest ago,
// also to two clients on the main server at once; a server of one seat hands out that seat every
// time.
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

    // Two clients on the main server at once each get through to a seat of their own.
    ScriptedGameServer both(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10), 0, 2);
    PlainFrameClient early{both.port()}, late{both.port()};
    std::vector<int> ports;
    for (PlainFrameClient* c : {&early, &late}) c->Send(1, Body(33, 0));
    for (PlainFrameClient* c : {&early, &late}) c->Send(101, PacketBody().U32(0).U16(0).bytes);
    for (PlainFrameClient* c : {&early, &late})
        if (const std::optional<Body> answer = Await(*c, 102); answer && answer->size() >= 7)
            ports.push_back((*answer)[5] | (*answer)[6] << 8);
    std::vector<int> seats{both.Channel(0).port(), both.Channel(1).port()};
    std::sort(ports.begin(), ports.end());  // the two lines answer on threads of their own
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(ports, seats);

    ScriptedGameServer one(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(10));
    EXPECT_EQ(AskSeat(one.port()), one.Channel().port());
    EXPECT_EQ(AskSeat(one.port()), one.Channel().port());
    EXPECT_THROW(ScriptedGameServer(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(1), 0, 0), std::invalid_argument);
}

// A peer on the main server asks for the version again and again and never reads: its answers pile
// up until it is dropped, and a device that comes meanwhile walks the whole road on a seat.
TEST(ScriptedGameServerSeatsTest, APeerThatNeverReadsOnTheMainServerLeavesTheRoadOpenToAnother) {
    ScriptedGameServer scripted(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(30), 0, 2);
    StalledPeer stalled{scripted.port()};
    for (int i = 0; !scripted.Main().Connected() && i < 200; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(scripted.Main().Connected());
    // A million answers of 9 bytes: past what the sockets hold and the output bound. A slow server
    // (a sanitizer, a loaded machine) is given the time to read the requests up to its drop.
    std::thread flood([&stalled] { stalled.Request(103, 1000000, std::chrono::seconds(120)); });

    Device device{AskSeat(scripted.port())};
    device.SignUp("member-road", "Hawks", "Ace Hawk");
    EXPECT_NE(device.teamKey, 0u);
    EXPECT_TRUE(scripted.LoggedIn(0) == device.name || scripted.LoggedIn(1) == device.name);
    flood.join();
    // The requests may wait in the server's receive buffer after the flood: the peer reads only once
    // the server has read them all or dropped it, since what it read sooner would make room for more
    // answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (scripted.Main().Connected() && scripted.Main().Count(103) < 1000000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::uint8_t> got;
    EXPECT_TRUE(stalled.ReadToClose(std::chrono::seconds(10), got)) << "the stalled peer is dropped";
    EXPECT_LT(got.size(), 1000000u * 9);
}

}  // namespace
}  // namespace ballpark::test
