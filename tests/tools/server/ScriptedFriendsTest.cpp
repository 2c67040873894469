// The server double's friend answers for the signed-in user: the ranking page with the details of
// friends newer than the client holds, the profile page, add by ID with its results (the 50-friend cap among them),
// and a deletion that ends the friendship on both sides.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/PacketInterface.h"
#include "net/PacketWriter.h"
#include "support/net/RecordedAnswers.h"
#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "support/ui/LoopbackUIScene.h"
#include "tools/server/ScriptedFriends.h"

namespace ballpark::test {
namespace {

using P = PACKET_TYPE;
using server::ScriptedFriends;

using Answers = RecordedAnswers;

class ScriptedFriendsTest : public LoopbackUIScene {
protected:
    static constexpr uint32_t kMe = 1001;

    void SetUp() override {
        LoopbackUIScene::SetUp();
        friends = std::make_unique<ScriptedFriends>(server);
        AddUser(kMe, 100);
        friends->SignIn(kMe);
        Connect();
        client->SetPacketInterface(&answers);
    }
    void AddUser(uint32_t idx, int32_t balls) {
        friends->AddUser({idx, "id" + std::to_string(idx), "Team" + std::to_string(idx), static_cast<int32_t>(idx * 10),
                          balls, idx % 2 == 0});
    }
    // Sends the request and waits for its answer's body.
    template <class Write>
    std::vector<uint8_t> Ask(P request, Write write) {
        const auto answer = static_cast<uint16_t>(static_cast<uint16_t>(request) + 1);
        const size_t before = answers.bodies[answer].size();
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(request, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        write(*w);
        EXPECT_TRUE(w->PacketEnd());
        if (!Until([&] { return answers.bodies[answer].size() > before; })) return {};
        return answers.bodies[answer].back();
    }
    // The result byte and team key of an add-by-ID answer.
    std::pair<uint8_t, uint32_t> AddByID(const std::string& id) {
        const std::vector<uint8_t> body = Ask(P::R_FRIEND_MAIL_ADD_BY_ID, [&](PacketWriter& w) { w.WriteUnicode(id); });
        if (body.size() < 5) return {0xFF, 0};
        server::BodyReader r(body);
        const uint8_t result = r.U8();
        return {result, r.U32()};
    }

    std::unique_ptr<ScriptedFriends> friends;
    Answers answers;
};

TEST_F(ScriptedFriendsTest, TheRankingPageRanksByBallsAndDetailsOnlyTheFriendsNewerThanTheClientHolds) {
    for (uint32_t idx : {7u, 8u, 9u}) AddUser(idx, idx == 9 ? 500 : 300);
    for (uint32_t idx : {7u, 8u, 9u}) ASSERT_TRUE(friends->MakeFriends(kMe, idx));  // friend numbers 1, 2, 3

    const std::vector<uint8_t> body = Ask(P::R_FRIEND_SELECT_RANK_LIST, [](PacketWriter& w) {
        w.Write(int32_t{0});
        w.Write(int32_t{60});
        w.Write(int32_t{2});  // the client holds friends up to number 2
    });
    server::BodyReader r(body);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), 60u);
    ASSERT_EQ(r.U8(), 3);
    struct Entry {
        uint16_t ranking;
        uint32_t idx;
        uint8_t online;
        uint32_t balls;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 3; ++i) {
        const uint16_t ranking = r.U16();
        const uint32_t idx = r.U32();
        const uint8_t online = r.U8();
        entries.push_back({ranking, idx, online, r.U32()});
    }
    // 9 has the most balls; 7 and 8 share the next place.
    EXPECT_EQ(entries, (std::vector<Entry>{{2, 7, 0, 300}, {2, 8, 1, 300}, {1, 9, 0, 500}}));
    ASSERT_EQ(r.U8(), 1);
    ASSERT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U32(), 3u);
    EXPECT_EQ(r.U32(), 9u);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.Str(), "Team9");
    EXPECT_EQ(r.U32(), 90u);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST_F(ScriptedFriendsTest, TheProfilePageNamesEachFriendOnItWithHisRankingAndAnEmptyText) {
    for (uint32_t idx : {7u, 8u, 9u}) AddUser(idx, idx == 9 ? 500 : 300);
    for (uint32_t idx : {7u, 8u, 9u}) ASSERT_TRUE(friends->MakeFriends(kMe, idx));

    // Asked on a connection of its own: the client's network layer reads this answer itself.
    PlainFrameClient raw(server.port());
    raw.Send(1, PlainBody(33, 0));
    ASSERT_TRUE(Await(raw, 2));
    raw.Send(static_cast<uint16_t>(P::R_FRIEND_SELECT_PROFILE_LIST), server::PacketBody().U32(1).U32(15).bytes);
    const std::optional<PlainBody> body = Await(raw, static_cast<uint16_t>(P::A_FRIEND_SELECT_PROFILE_LIST));
    ASSERT_TRUE(body);
    server::BodyReader r(*body);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 15u);
    ASSERT_EQ(r.U8(), 2);  // from the second friend on
    for (const auto& [ranking, idx] : {std::pair<uint16_t, uint32_t>{2, 8}, {1, 9}}) {
        EXPECT_EQ(r.U16(), ranking);
        EXPECT_EQ(r.U32(), idx);
        EXPECT_EQ(r.Str(), "id" + std::to_string(idx));
        EXPECT_EQ(r.Str(), "");
    }
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST_F(ScriptedFriendsTest, AddByIDAnswersByTheTargetAndRefusesAPairWhereEitherSideHasFiftyFriends) {
    AddUser(7, 0);
    AddUser(8, 0);
    ASSERT_TRUE(friends->MakeFriends(kMe, 8));
    const std::pair<uint8_t, uint32_t> sent{0, 70}, waiting{1, 70}, unknown{2, 0}, known{3, 0};
    EXPECT_EQ(AddByID("id7"), sent);
    EXPECT_EQ(AddByID("id7"), waiting);
    EXPECT_EQ(AddByID("nobody"), unknown);
    EXPECT_EQ(AddByID("id1001"), known);  // the user's own ID
    EXPECT_EQ(AddByID("id8"), known);     // a friend's
    EXPECT_EQ(friends->Requests(), (std::vector<std::pair<uint32_t, uint32_t>>{{kMe, 7}}));

    // User 7 fills up to the cap: no request to it, and no 51st friend.
    for (uint32_t idx = 2000; idx < 2000 + ScriptedFriends::kMaxFriends; ++idx) {
        AddUser(idx, 0);
        ASSERT_TRUE(friends->MakeFriends(7, idx));
    }
    AddUser(3000, 0);
    EXPECT_FALSE(friends->MakeFriends(7, 3000));
    EXPECT_FALSE(friends->MakeFriends(kMe, 7));
    EXPECT_EQ(AddByID("id7").first, 10);
    EXPECT_EQ(friends->FriendsOf(7).size(), ScriptedFriends::kMaxFriends);
}

TEST_F(ScriptedFriendsTest, ADeletionEndsTheFriendshipOnBothSides) {
    AddUser(7, 0);
    ASSERT_TRUE(friends->MakeFriends(kMe, 7));
    // The network client reads 4093 itself; the server's side is what this checks.
    ASSERT_TRUE(client->REQ_FRIEND_DELETE(7));
    ASSERT_TRUE(Until([&] { return friends->FriendsOf(kMe).empty(); }));
    EXPECT_TRUE(friends->FriendsOf(7).empty());
    EXPECT_TRUE(friends->MakeFriends(kMe, 7));  // friends again: the pair was free
}

}  // namespace
}  // namespace ballpark::test
