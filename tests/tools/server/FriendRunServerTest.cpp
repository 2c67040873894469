// The servers of a two-friend run: two devices sign up one after the other, a battle one asks for
// and the other accepts names the battle room's away seat to the first and its home seat to the
// second, the room's lobby takes each account's login and team key and shows the other seat the
// account's own cards and looks, and it sends each back to its own game channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/text/Utf.h"
#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "tools/server/FriendRunServer.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::FriendRunServer;
using server::PacketBody;
using server::ScriptedGameServer;
using Body = std::vector<std::uint8_t>;

// A client of a battle-room seat; its connect packet gives the room an all-zero session key, under
// which its login is sealed.
struct RoomClient {
    explicit RoomClient(int port) : client(port) {}
    PlainFrameClient client;

    void Connect() {
        client.Send(1, Body(33, 0));
        ASSERT_TRUE(Await(client, 2));
    }
    // The login answer's result (-1 for none).
    int Login(const std::string& name, const engine::Guid& key) {
        PacketBody b;
        b.Str(name).U8(1).U8(0).Guid(key).Str("").U8(0).Str("").Str("device").Str("").Str("").Str("");
        client.SendSealed(5001, b.bytes, engine::Aes128Ecb::Key{});
        const std::optional<Body> answer = Await(client, 5002);
        return answer && !answer->empty() ? (*answer)[0] : -1;
    }
    bool BaseInfo(std::uint32_t teamKey) {
        client.Send(5003, PacketBody().U32(teamKey).bytes);
        return Await(client, 5004) && Await(client, 5005);
    }
};

// The battle server's port and the friend battle id of an accepted battle's 4111.
std::pair<int, std::int32_t> Hop(PlainFrameClient& c) {
    const std::optional<Body> answer = Await(c, 4111);
    if (!answer) return {};
    BodyReader r(*answer);
    EXPECT_EQ(r.U8(), 0);
    r.U32();
    r.U32();
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.Str(), "127.0.0.1");
    const auto port = static_cast<int>(r.U32());
    return {port, static_cast<std::int32_t>(r.U32())};
}

bool Contains(const Body& body, const std::string& text) {
    const Body units = engine::Utf8ToUtf16LeBytes(text);
    return std::search(body.begin(), body.end(), units.begin(), units.end()) != body.end();
}

const ScriptedGameServer::Account& Named(const std::vector<ScriptedGameServer::Account>& accounts, const std::string& name) {
    return *std::find_if(accounts.begin(), accounts.end(), [&](const auto& a) { return a.m_Name == name; });
}

std::uint32_t CardOf(const ScriptedGameServer::Account& account, std::uint8_t type) {
    for (const server::StoredCard& c : account.m_Team.m_Cards)
        if (c.m_Type == type && c.m_Order == 0) return type == 1 ? c.m_UID : c.m_TblID;
    return 0;
}

TEST(FriendRunServerTest, AnAcceptedBattleNamesBothRoomSeatsAndTheRoomsLobbyKnowsEachAccountsTeam) {
    FriendRunServer run(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(20));
    const std::string line = run.FirstLine();
    for (int port : {run.Game().Channel(0).port(), run.Game().Channel(1).port(), run.Room().Seat(0).port(),
                     run.Room().Seat(1).port()})
        EXPECT_NE(line.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("; listening on 127.0.0.1:" + std::to_string(run.port()))) << line;

    Device hawks{AskSeat(run.port())};
    hawks.SignUp("member-hawks", "Hawks", "Ace Hawk");
    Device owls{AskSeat(run.port())};
    owls.SignUp("member-owls", "Owls", "Ace Owl");
    ASSERT_TRUE(run.Game().Friends().MakeFriends(hawks.userIndex, owls.userIndex));

    hawks.client.Send(4108, PacketBody().U32(owls.userIndex).Str("-").bytes);
    ASSERT_TRUE(Await(owls.client, 4108));
    owls.client.Send(4110, PacketBody().U8(0).U32(hawks.userIndex).bytes);
    const auto [hawksPort, hawksBattle] = Hop(hawks.client);
    const auto [owlsPort, owlsBattle] = Hop(owls.client);
    EXPECT_EQ(hawksPort, run.Room().Seat(0).port());  // the first to sign in plays away
    EXPECT_EQ(owlsPort, run.Room().Seat(1).port());
    ASSERT_EQ(hawksBattle, owlsBattle);

    RoomClient hawksRoom{hawksPort}, owlsRoom{owlsPort};
    hawksRoom.Connect();
    owlsRoom.Connect();
    EXPECT_EQ(owlsRoom.Login(owls.name, hawks.key), 1);  // a key that is not the account's
    EXPECT_EQ(hawksRoom.Login(hawks.name, hawks.key), 0);
    EXPECT_EQ(owlsRoom.Login(owls.name, owls.key), 0);
    owlsRoom.client.Send(5003, PacketBody().U32(hawks.teamKey).bytes);
    for (int i = 0; run.Room().Refusals().size() < 2 && i < 200; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(run.Room().Refusals().size(), 2u);
    EXPECT_NE(run.Room().Refusals().back().find("not the logged-in account's"), std::string::npos) << run.Room().Refusals().back();
    ASSERT_TRUE(hawksRoom.BaseInfo(hawks.teamKey));
    ASSERT_TRUE(owlsRoom.BaseInfo(owls.teamKey));

    const std::vector<ScriptedGameServer::Account> accounts = run.Game().Accounts();
    const auto battleID = static_cast<std::uint32_t>(hawksBattle);
    const auto join = [&](RoomClient& c, const std::string& name) {
        c.client.Send(5141, PacketBody().U32(0).U32(0).U32(CardOf(Named(accounts, name), 1)).U8(3).U8(0).U8(1).U32(battleID).bytes);
        const std::optional<Body> answer = Await(c.client, 5142);
        return answer && (*answer)[0] <= 1;
    };
    ASSERT_TRUE(join(hawksRoom, hawks.name));
    ASSERT_TRUE(join(owlsRoom, owls.name));

    hawksRoom.client.Send(5019, PacketBody().U32(server::BattleRoom::kMatchUID).bytes);
    const std::optional<Body> base = Await(hawksRoom.client, 5020);
    ASSERT_TRUE(base);
    BodyReader b(*base);
    EXPECT_EQ(b.U8(), 0);
    EXPECT_EQ(b.U32(), owls.teamKey);
    b.U32();
    EXPECT_EQ(b.Str(), "Owls");

    hawksRoom.client.Send(5021, PacketBody().U32(server::BattleRoom::kMatchUID).bytes);
    const std::optional<Body> detail = Await(hawksRoom.client, 5022);
    ASSERT_TRUE(detail);
    BodyReader d(*detail);
    EXPECT_EQ(d.U8(), 0);
    EXPECT_EQ(d.U32(), owls.teamKey);
    EXPECT_EQ(d.U8(), 12);  // nine batters and three pitchers
    EXPECT_EQ(d.U8(), 2);   // the lead-off batter, the owls' own card
    d.U32();
    EXPECT_EQ(d.U32(), CardOf(Named(accounts, owls.name), 2));
    EXPECT_TRUE(Contains(*detail, "Owls 1"));  // in the look the owls gave him
    EXPECT_FALSE(Contains(*detail, "Hawks 1"));

    // After the match each goes back to the game channel it signed in on.
    for (auto [room, channel] : {std::pair{&hawksRoom, 0}, std::pair{&owlsRoom, 1}}) {
        room->client.Send(5152, PacketBody().U32(0).U16(0).bytes);
        const std::optional<Body> back = Await(room->client, 5153);
        ASSERT_TRUE(back);
        BodyReader r(*back);
        EXPECT_EQ(r.U8(), 0);
        EXPECT_EQ(r.U32(), 0x0100007Fu);
        EXPECT_EQ(r.U16(), run.Game().Channel(static_cast<std::size_t>(channel)).port());
    }
}

}  // namespace
}  // namespace ballpark::test
