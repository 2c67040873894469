// The scripted game server's store review: the login answer carries the account's review state and
// the games left before the question, each game end counts one down, and the review answer (4088)
// stores what the user chose; the store file keeps both.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

// The review state and the games left that a login of the device's account answers.
std::pair<int, int> ReviewAtLogin(Device& d) {
    const LoginProgress p = d.LoginAgain();
    return {p.review, p.reviewGames};
}

Bytes Review(Device& d, const Bytes& body) {
    d.client.Send(4088, body);
    const std::optional<PlainBody> answer = Await(d.client, ScriptedGameServer::kMarketReviewAnswer);
    return answer ? *answer : Bytes{};
}

TEST(ScriptedGameServerReviewTest, ANewAccountIsAskedAfterItsFirstGameAndEachAnswerIsKept) {
    ScriptedGameServer server(kAssets, "", std::chrono::seconds(20));
    Device d{AskSeat(server.port())};
    d.SignUp("member-review", "Hawks", "Ace Hawk");
    EXPECT_EQ(ReviewAtLogin(d), (std::pair{0, int{ScriptedGameServer::kReviewFirstGames}}));
    server.CountGame(d.name);
    EXPECT_EQ(ReviewAtLogin(d), (std::pair{0, 0})) << "asked now";
    server.CountGame(d.name);
    server.CountGame("nobody");
    EXPECT_EQ(ReviewAtLogin(d), (std::pair{0, 0})) << "no count below 0";

    const std::uint32_t gems = ScriptedGameServer::NewAccountResources().m_Cash;
    // Refused, changing nothing: an answer out of range, a cut one, a longer one.
    for (const Bytes& bad : {Bytes{3}, Bytes{}, Bytes{0, 0}}) EXPECT_EQ(Review(d, bad), Bytes{1});
    EXPECT_EQ(ReviewAtLogin(d), (std::pair{0, 0}));
    // Later puts the question off; no and yes are kept, and yes wins over an earlier no.
    struct Case {
        std::uint8_t answer;
        int state, remain;
    };
    for (const Case& c : {Case{0, 0, ScriptedGameServer::kReviewLaterGames}, Case{1, 1, ScriptedGameServer::kReviewLaterGames},
                          Case{2, 2, ScriptedGameServer::kReviewLaterGames}}) {
        EXPECT_EQ(Review(d, {c.answer}), PacketBody().U8(0).U8(static_cast<std::uint8_t>(c.state)).U32(gems).bytes)
            << int{c.answer};
        EXPECT_EQ(ReviewAtLogin(d), (std::pair{c.state, c.remain})) << int{c.answer};
    }

    // A seat with no account logged in is refused.
    ScriptedGameServer fresh(kAssets, "", std::chrono::seconds(20));
    Device stranger{AskSeat(fresh.port())};
    stranger.Connect();
    EXPECT_EQ(Review(stranger, {2}), Bytes{1});
}

TEST(ScriptedGameServerReviewTest, TheStoreLineKeepsTheReviewAndAnEarlierLineIsAskedAsANewAccount) {
    ScriptedGameServer::Account a;
    a.m_Name = "reviewer";
    a.m_MarketReview = 1;
    a.m_MarketReviewRemainGames = 7;
    const std::string line = ScriptedGameServer::StoreLine(a);
    const ScriptedGameServer::Account back = ScriptedGameServer::ReadStoreLine(line);
    EXPECT_EQ(back.m_MarketReview, 1);
    EXPECT_EQ(back.m_MarketReviewRemainGames, 7);
    // A line written before the store kept the review ends three bytes (six hex digits) earlier, before
    // the tutorial step (one byte), the advert ladder and the fixed boxes (eighteen), the statistics'
    // count (one) and the package slots (twenty-eight), which came after it.
    constexpr std::size_t kLater = 2 * (1 + 18 + 1 + 28);
    const ScriptedGameServer::Account earlier = ScriptedGameServer::ReadStoreLine(line.substr(0, line.size() - kLater - 6));
    EXPECT_EQ(earlier.m_MarketReview, 0);
    EXPECT_EQ(earlier.m_MarketReviewRemainGames, ScriptedGameServer::kReviewFirstGames);
    EXPECT_THROW(ScriptedGameServer::ReadStoreLine(line.substr(0, line.size() - kLater - 2)), std::runtime_error) << "a cut review";
}

}  // namespace
}  // namespace ballpark::test
