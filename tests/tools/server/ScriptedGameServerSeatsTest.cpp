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
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedGameServer.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::GameServerDouble;
using server::PacketBody;
using server::ScriptedGameServer;
using Body = std::vector<std::uint8_t>;

// The next frame of that type (others in between are skipped); empty when none comes.
std::optional<Body> Await(PlainFrameClient& c, std::uint16_t type) {
    while (auto f = c.Next())
        if (f->first == type) return f->second;
    return std::nullopt;
}

// A client asks the main server for a channel, as the client does before its hop.
int AskSeat(int mainPort) {
    PlainFrameClient main{mainPort};
    main.Send(1, Body(33, 0));
    EXPECT_TRUE(Await(main, 2));
    main.Send(101, PacketBody().U32(0).U16(0).bytes);
    const std::optional<Body> answer = Await(main, 102);
    if (!answer) return 0;
    BodyReader r(*answer);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U32(), 0x0100007Fu);  // 127.0.0.1
    return r.U16();
}

PacketBody& Ascii(PacketBody& b, const std::string& text) {
    b.U16(static_cast<std::uint16_t>(text.size()));
    return b.Raw(Body(text.begin(), text.end()));
}

// One client on its seat, through the new-device road a step at a time.
struct Device {
    explicit Device(int port) : client(port) {}
    PlainFrameClient client;
    std::string name;
    engine::Guid key;
    std::uint32_t userIndex = 0;
    std::uint32_t teamKey = 0;

    void Connect() {
        client.Send(1, Body(33, 0));
        ASSERT_TRUE(Await(client, 2));
    }
    void Token(const std::string& member) {
        PacketBody b;
        b.U8(0).U8(1);
        Ascii(b, "project");
        Ascii(b, member);
        Ascii(b, "token");
        client.Send(4133, b.bytes);
        ASSERT_TRUE(Await(client, 4134));
    }
    void UniqueKey() {
        client.Send(4001, PacketBody().U8(1).U8(0).bytes);
        const std::optional<Body> answer = Await(client, 4002);
        ASSERT_TRUE(answer);
        BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        key = r.Guid();
        name = r.Str();
    }
    void Create() {
        client.Send(4003, PacketBody().U8(1).U8(0).Str(name).Guid(key).bytes);
        const std::optional<Body> answer = Await(client, 4004);
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)[0], 0);
    }
    void Login() {
        client.Send(4005, PacketBody().Str(name).U8(1).U8(0).Guid(key).Str("1.0").U8(0).Str("").Str("device").bytes);
        const std::optional<Body> answer = Await(client, 4006);
        ASSERT_TRUE(answer);
        BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        userIndex = r.U32();
    }
    void CreateTeam(const std::string& team, const std::string& aceName) {
        server::PlayInfoLook look;
        look.m_PlayerName = aceName;
        PacketBody lookBytes;
        server::WritePlayInfoLook(lookBytes, look);
        lookBytes.bytes.erase(lookBytes.bytes.begin());  // the request's looks carry no changed count
        PacketBody b;
        b.U32(0).Str(team).U16(82).U32(100110).U32(0).U32(0).U8(1).Raw(lookBytes.bytes);
        client.Send(4011, b.bytes);
        const std::optional<Body> answer = Await(client, 4012);
        ASSERT_TRUE(answer);
        BodyReader r(*answer);
        ASSERT_EQ(r.U8(), 0);
        teamKey = r.U32();
    }
    // The base information's team name, then the play notice.
    std::pair<std::string, Body> BaseInfo() {
        client.Send(4013, PacketBody().U32(teamKey).bytes);
        const std::optional<Body> base = Await(client, 4014);
        const std::optional<Body> notice = Await(client, 4015);
        if (!base || !notice) return {};
        BodyReader r(*base);
        r.U32();
        r.U32();
        return {r.Str(), *notice};
    }
    // The friend list's entries as (user index, online).
    std::vector<std::pair<std::uint32_t, bool>> FriendList() {
        client.Send(4094, PacketBody().U32(0).U32(30).bytes);
        const std::optional<Body> answer = Await(client, 4095);
        std::vector<std::pair<std::uint32_t, bool>> out;
        if (!answer) return out;
        BodyReader r(*answer);
        EXPECT_EQ(r.U8(), 0);
        r.U32();
        r.U32();
        for (std::uint8_t n = r.U8(); n > 0; --n) {
            r.U16();
            r.U8();
            r.U32();
            const std::uint32_t index = r.U32();
            r.U8();
            const bool online = r.U8() != 0;
            r.Str();
            r.Raw(4 + 4 + 6);
            out.emplace_back(index, online);
        }
        return out;
    }
};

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
