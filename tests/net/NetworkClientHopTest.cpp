/*
 * Drives the client through its moves between servers: main server to game channel, game channel
 * to battle server, and battle server back to a game channel. A hop answer carries a result, an
 * address and a port; result 0 makes the client connect to `second`, while the refusals tried here
 * show a popup and keep the old connection. Some tests send the answer over the wire from
 * `server`, others hand a body straight to the ANS_ method through Deliver. While a hop is under
 * way SERVER_TYPE() holds an in-between value, and the next connect result is handled according to
 * it.
 */
#include <gtest/gtest.h>

#include "net/NetworkClient.h"
#include "support/net/NetworkClientFixture.h"

namespace ballpark {
namespace {

using server::PacketBody;
using server::GameServerDouble;
using ServerType = NetworkClient::ESERVER_TYPE;

class NetworkClientHopTest : public test::NetworkClientFixture {
public:
    // The answer of a hop: result, then the address as a uint32 (lowest byte first octet) and port.
    static std::vector<uint8_t> HopAnswer(uint8_t result, int port) {
        // Seven bytes in all: one for the result, four for the address, two for the port. The cast
        // narrows the int port to the uint16 the body holds.
        return PacketBody().U8(result).IPv4("127.0.0.1").U16(static_cast<uint16_t>(port)).bytes;
    }
    // The title screen's packet handler passes the channel answer on.
    void TitleHandlesChannelAnswers() {
        // Only type 102 is passed on, so the version answer 104 tested below has to be handled by
        // the client itself. Install this before an answer can arrive.
        dispatch.onPacket = [this](const test::RecordingPacketInterface::Packet& p) {
            if (p.type == 102) client->ANS_CHANNEL_INFO();
        };
    }
    // gtest builds a new fixture object for each test, so the counts here start at zero. Type 1 is
    // the packet a connection opens with, which makes Count(1) the sign that the client has
    // arrived.
    GameServerDouble second;
};

TEST_F(NetworkClientHopTest, AChannelAnswerMovesTheClientToTheSecondListener) {
    server.On(101, [&](GameServerDouble& s, const GameServerDouble::Frame&) {
        // A channel answer is the seven-byte hop answer plus two bytes, nine in all; the
        // battle-server and return answers below go without them.
        std::vector<uint8_t> body = HopAnswer(0, second.port());
        body.push_back(0);
        body.push_back(0);  // the unused uint16
        s.Send(102, body);
    });
    TitleHandlesChannelAnswers();
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    ASSERT_TRUE(client->REQ_CHANNEL_INFO());
    ASSERT_TRUE(Step([&] { return second.Count(1) == 1 && client->IsConnected(); }));
    // `second` is not set up to answer the connect packet, so the type is still the in-between one
    // here.
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_MAIN_2_GAME_CHANNEL);
    EXPECT_EQ(client->SERVER_IP(), "127.0.0.1");
    EXPECT_EQ(client->SERVER_PORT(), second.port());
    EXPECT_EQ(ui.playEvents, (std::vector<int32_t>{NetworkClient::kPlayEventChannelHop}));
    EXPECT_TRUE(ui.fullLoading);
    EXPECT_EQ(second.Received(1)[0].sequence, 1) << "the new connection starts its numbers again";
    ASSERT_TRUE(Step([&] { return !server.Connected(); })) << "the main server's connection was closed";
    EXPECT_EQ(dispatch.events.size(), 0u) << "connection events stop at the network client";
    EXPECT_EQ(ui.overlayMessages.size(), 0u) << "no lost-connection handling for the old server";
}

TEST_F(NetworkClientHopTest, AChannelAnswerWithAnErrorKeepsTheMainConnection) {
    struct Case {
        std::vector<uint8_t> body;
        std::string text;
    };
    // Result 1 carries a message, which the popup shows as it stands; when it is empty the popup
    // falls back to 1101400. Result 3 has no message field at all and gives 1101399.
    const std::vector<Case> cases = {
        {PacketBody().U8(1).U32(0).U16(0).U16(0).Str("Channels are full").bytes, "Channels are full"},
        {PacketBody().U8(1).U32(0).U16(0).U16(0).Str("").bytes, "1101400"},
        {PacketBody().U8(3).U32(0).U16(0).U16(0).bytes, "1101399"},
    };
    TitleHandlesChannelAnswers();
    ConnectTo(server, ServerType::eST_MAIN_SERVER);
    for (const Case& c : cases) {
        // Popups pile up over the cases, so the count is taken before sending and each case waits
        // for exactly one more.
        const size_t shown = ui.popups.size();
        server.Send(102, c.body);
        ASSERT_TRUE(Step([&] { return ui.popups.size() == shown + 1; }));
        EXPECT_EQ(ui.PopupText(), c.text);
        EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NETWORK_ERROR);
    }
    // Ten more frames give a late disconnect or hop the chance to show before the connection is
    // checked.
    Frames(10);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(server.Connected());
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_MAIN_SERVER);
}

TEST_F(NetworkClientHopTest, ACutChannelOrVersionAnswerShowsItsErrorAndDisconnects) {
    struct Case {
        const char* what;
        uint16_t type;
        std::vector<uint8_t> body;
        std::string text;
    };
    // A message of 200 bytes announced, 2 sent.
    std::vector<uint8_t> longMessage = PacketBody().U8(1).U32(0).U16(0).U16(0).U16(200).bytes;
    // The body ends after 13 bytes: 11 of fixed fields, then these two, while its length field
    // asks for 200.
    longMessage.insert(longMessage.end(), {0x41, 0x00});
    // The second case has result 0, which would start a hop, but its five bytes end before the
    // port. The client must therefore read the whole answer before it leaves the server it is on.
    const std::vector<Case> cases = {
        {"an empty channel answer", 102, {}, "1101399"},
        {"a channel answer without its port", 102, PacketBody().U8(0).U32(0x0100000A).bytes, "1101399"},
        {"a message longer than its body", 102, longMessage, "1101399"},
        {"an empty version answer", 104, {}, "Version error -1"},
    };
    TitleHandlesChannelAnswers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends with the client disconnected, so each one needs a connection of its own.
        ConnectTo(server, ServerType::eST_MAIN_SERVER);
        const size_t shown = ui.popups.size();
        server.Send(c.type, c.body);
        ASSERT_TRUE(Step([&] { return ui.popups.size() == shown + 1; }));
        EXPECT_EQ(ui.PopupText(), c.text);
        EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NETWORK_ERROR);
        EXPECT_FALSE(client->IsConnected());
        EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_MAIN_SERVER) << "no hop";
        EXPECT_EQ(second.Count(1), 0u);
    }
}

TEST_F(NetworkClientHopTest, BattleServerAnswers) {
    ConnectTo(server, ServerType::eST_GAME_CHANNEL);
    ASSERT_TRUE(client->REQ_BATTLE_SERVER_INFO(3));
    ASSERT_TRUE(Step([&] { return server.Count(4016) == 1; }));
    EXPECT_EQ(server.Received(4016)[0].body, PacketBody().U32(3).U16(0).bytes);

    // Results 1 and 3 share one popup, and 9 below takes the general one. The refusals come first
    // because result 0 replaces the connection they are checked on.
    for (uint8_t result : {1, 3}) {
        Deliver(HopAnswer(result, 1), [&] { client->ANS_BATTLE_SERVER_INFO(); });
        EXPECT_EQ(ui.PopupText(), "1100107");
        EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_BSERVER_NOT_SERVICE);
    }
    Deliver(HopAnswer(9, 1), [&] { client->ANS_BATTLE_SERVER_INFO(); });
    EXPECT_EQ(ui.PopupText(), "1100108");
    EXPECT_TRUE(client->IsConnected());

    Deliver(HopAnswer(0, second.port()), [&] { client->ANS_BATTLE_SERVER_INFO(); });
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_GAME_2_BATTLE_CHANNEL);
    ASSERT_TRUE(Step([&] { return second.Count(1) == 1; }));
}

TEST_F(NetworkClientHopTest, ReturningToAGameChannel) {
    host.gameType = E_REQUEST_GAME_TYPE::eRGT_FRIEND;
    ConnectTo(server, ServerType::eST_BATTLE_CHANNEL);
    ASSERT_TRUE(client->REQ_GSERVER_CHANNEL_INFO());
    // The type changes as soon as the request is made, before any answer. The two refusals below
    // leave the client connected.
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_BATTLE_2_GAME_CHANNEL);
    EXPECT_TRUE(ui.background);
    EXPECT_EQ(host.leagueRestores, 1);
    EXPECT_GE(host.watchClears, 1);
    ASSERT_TRUE(Step([&] { return server.Count(5152) == 1; }));

    Deliver(HopAnswer(1, 1), [&] { client->ANS_GSERVER_CHANNEL_INFO(true); });
    EXPECT_EQ(ui.PopupText(), "No game channel");
    Deliver(HopAnswer(2, 1), [&] { client->ANS_GSERVER_CHANNEL_INFO(true); });
    EXPECT_EQ(ui.PopupText(), "Game channel error");
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    EXPECT_TRUE(client->IsConnected());

    // The flag tells whether the client comes from a match screen. With false the lobby-to-main
    // event is raised and the match UI stays as it is.
    Deliver(HopAnswer(0, second.port()), [&] { client->ANS_GSERVER_CHANNEL_INFO(false); });
    EXPECT_FALSE(host.battleState);
    EXPECT_EQ(host.rtplayClears, 1);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_RTLOBBY_2_MAIN), 1u);
    EXPECT_EQ(ui.clearMatchPlay, 0);
    ASSERT_TRUE(Step([&] { return second.Count(1) == 1; }));

    Deliver(HopAnswer(0, second.port()), [&] { client->ANS_GSERVER_CHANNEL_INFO(true); });
    EXPECT_EQ(ui.clearMatchPlay, 1) << "from a match screen the match UI is cleared instead";
}

TEST_F(NetworkClientHopTest, TheConnectResultOfAHopHandsOnToSignInOrReconnects) {
    // Before token authentication a game channel starts the publisher sign-in, which needs the
    // adapter: with none in the scene it is logged and nothing else changes. On a battle server the
    // client logs in there.
    ConnectTo(server, ServerType::eST_MAIN_2_GAME_CHANNEL);
    EXPECT_NO_THROW(Deliver(PacketBody().U32(8).Bool(true).bytes, [&] { client->ANS_NET_CONNECT_RESULT(); }));
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_MAIN_2_GAME_CHANNEL);
    EXPECT_EQ(Layer()->GetConIndex(), 8u);
    // The type set here decides what the next connect result does: from the in-between battle
    // value the client settles on eST_BATTLE_CHANNEL and sends its login, 5001.
    client->SERVER_TYPE(ServerType::eST_GAME_2_BATTLE_CHANNEL);
    Deliver(PacketBody().U32(9).Bool(true).bytes, [&] { client->ANS_NET_CONNECT_RESULT(); });
    EXPECT_EQ(client->SERVER_TYPE(), ServerType::eST_BATTLE_CHANNEL);
    EXPECT_TRUE(Arrives([&] { return server.Count(5001) == 1; })) << "the battle-server login";

    // The type is now a settled one, so this third connect result counts as a reconnection, not a
    // hop. Packet 150 must be built before index 10 replaces 9, since the server is told the old
    // index.
    Deliver(PacketBody().U32(10).Bool(true).bytes, [&] { client->ANS_NET_CONNECT_RESULT(); });
    ASSERT_TRUE(Step([&] { return server.Count(150) == 1; }));
    EXPECT_EQ(server.Received(150)[0].body, PacketBody().U32(9).U32(4321).bytes) << "the old index, then the user";
    EXPECT_EQ(Layer()->GetConIndex(), 10u);
}

}  // namespace
}  // namespace ballpark
