// The scripted battle server's substitute match with a plain socket client on 127.0.0.1 in place
// of the game client: what the load-ready, the turn reports, the game-end reports, the pings and the
// request for the game channel get.
#include "tools/server/ScriptedBattleServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "support/server/PlainFrameClient.h"

namespace ballpark::test {
namespace {

using server::PacketBody;
using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<std::pair<std::uint16_t, Bytes>>;

Bytes WithId(const Bytes& rest) {
    Bytes b = PacketBody().U32(7001).bytes;
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

class ScriptedBattleServerTest : public ::testing::Test {
protected:
    server::ScriptedBattleServer battle{std::chrono::seconds(30)};
    PlainFrameClient client{battle.port()};

    void SetUp() override {
        client.Send(1, {});
        EXPECT_EQ(client.Drain(), (Frames{{2, PacketBody().U32(70).U8(1).bytes}}));
    }
};

TEST_F(ScriptedBattleServerTest, TheSubstitutesMatchStartsOnTheLoadReadyAndEndsWithTheClientsOwnResult) {
    // Before the match is the substitute's, the load-ready is only recorded.
    client.Send(5051, WithId({}));
    EXPECT_EQ(client.Drain(), Frames{});
    client.Send(5029, PacketBody().U32(11).U8(1).U8(0).U8(1).U32(0xFFFFFFFF).bytes);
    ASSERT_EQ(client.Drain().size(), 1u);
    EXPECT_TRUE(battle.SubstituteMatch());
    client.Send(5051, WithId({}));
    EXPECT_EQ(client.Drain(), (Frames{{5052, {}}, {5063, {}}}));

    // Turn reports are taken without an answer; pings come back with the bytes after the match id.
    client.Send(5108, WithId({0, 0}));
    client.Send(5135, WithId({0, 0, 0x80, 0x3F}));
    client.Send(5137, WithId({1, 2, 3, 4}));
    EXPECT_EQ(client.Drain(), (Frames{{5136, {0, 0, 0x80, 0x3F}}, {5140, {1, 2, 3, 4}}}));
    EXPECT_EQ(battle.Server().Count(5108), 1u);

    battle.SubstituteGameEnd(0, 100, 10);
    client.Send(5109, WithId({1, 2}));
    EXPECT_EQ(client.Drain(), (Frames{{5110, PacketBody().U8(0).U32(0).U8(1).U32(100).U32(10).U8(0).bytes}}));
    client.Send(5111, WithId(PacketBody().U8(1).U32(4).U8(2).bytes));
    EXPECT_EQ(client.Drain(), (Frames{{5112, PacketBody().U8(0).U32(0).U8(2).bytes}}));
    // A match the server does not count: the status alone.
    battle.SubstituteGameEnd(3);
    client.Send(5109, WithId({0, 2}));
    EXPECT_EQ(client.Drain(), (Frames{{5110, {3}}}));
}

TEST_F(ScriptedBattleServerTest, TheWayBackGoesToTheChannelTheHopCameFrom) {
    client.Send(5027, {});
    EXPECT_EQ(client.Drain(), (Frames{{5028, {0}}}));
    client.Send(5152, PacketBody().U32(0).U16(0).bytes);
    EXPECT_EQ(client.Drain(), (Frames{{5153, {1, 0, 0, 0, 0, 0, 0}}}));
    server::GameServerDouble channel;
    battle.ServeHop(channel);
    client.Send(5152, PacketBody().U32(0).U16(0).bytes);
    EXPECT_EQ(client.Drain(),
              (Frames{{5153, PacketBody().U8(0).IPv4("127.0.0.1").U16(static_cast<std::uint16_t>(channel.port())).bytes}}));
}

}  // namespace
}  // namespace ballpark::test
