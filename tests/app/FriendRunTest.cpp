// The friend road (--mode friend) in one process against the servers of a two-friend run: two
// fresh devices sign in, become friends by the add-by-ID popup and the invitation bar, send a
// message each way, one asks for a friend battle from its friend menu and the other accepts it from
// the request banner's popup, both hop to their seats of the battle room, ask for the friend room
// and play the match to its end, and both record the result against the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "app/FriendRun.h"
#include "support/RegistryFixture.h"
#include "tools/server/FriendRunServer.h"

namespace ballpark::test {
namespace {

using server::BodyReader;
using server::FriendRunServer;

class FriendRunTest : public RegistryFixture {};

bool Has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

TEST_F(FriendRunTest, TwoFriendsMeetTalkAgreeOnABattleAndBothRecordItsResult) {
    const std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    FriendRunServer run{assets, "", std::chrono::seconds(300)};
    app::CommandLine cl;
    cl.dataDir = dir.str();
    cl.assetsDir = assets;
    cl.seed = 3;
    cl.dumpUi = true;
    std::ostringstream out;
    const int rc = app::RunFriendRoad(cl, "127.0.0.1", run.port(), run.port(), out);
    const std::string text = out.str();
    ASSERT_EQ(rc, 0) << text;

    // Each step in its order, on the client that takes it.
    std::size_t at = 0;
    for (const char* step : {"friend: the away client signed in", "friend: the home client signed in",
                             "friend: the away client asked for the home account by its ID",
                             "friend: the home client's notice banner shows the invitation",
                             "friend: the home client accepted the invitation from its message tab",
                             "are friends on both clients", "friend: the away client sent \"Fancy a game tonight?\"",
                             "friend: the home client replied \"Sure, send the request\"",
                             "friend: the away client's message tab: sent", "friend: the home client's message tab: received",
                             "its ready popup shows", "friend: the home client's request banner shows",
                             "friend: the home client tapped the banner; the request popup shows",
                             "friend: the home client accepted the friend battle", "(the other client), friend battle, seed 3",
                             "\nresult: ", "friend: the away side's battle is recorded", "friend: the home side's battle is recorded"}) {
        const std::size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << "no \"" << step << "\" after offset " << at << "\n" << text;
        at = found;
    }

    // The screen dump names each popup and banner as it shows, on the client that shows it.
    const auto shown = [&text](const std::string& client, const std::string& popup) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("ui: " + client + "frame ", 0) == 0 && (Has(line, ", " + popup + ",") || Has(line, ", " + popup + ";"))) return true;
        return false;
    };
    for (const char* popup : {"friend add popup", "friend menu popup", "message edit popup", "ready popup"})
        EXPECT_TRUE(shown("", popup)) << popup;
    for (const char* popup : {"notice banner", "request banner", "request popup", "message edit popup"})
        EXPECT_TRUE(shown("the home client: ", popup)) << popup;

    // The server saw the same road: one friendship, a message each way, the acceptance of the battle
    // and each seat's ask for the friend room with the battle's id.
    const auto& accounts = run.Game().Accounts();
    ASSERT_EQ(accounts.size(), 2u);
    const std::uint32_t awayUser = accounts[0].m_UserIndex, homeUser = accounts[1].m_UserIndex;
    EXPECT_EQ(run.Game().Friends().FriendsOf(awayUser), std::vector<std::uint32_t>{homeUser});
    const auto kinds = [&](std::uint32_t user) {
        std::vector<int> out;
        for (const auto& mail : run.FriendMail().Mails(static_cast<std::int32_t>(user))) out.push_back(mail.kind);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(kinds(awayUser), (std::vector<int>{1, 2}));
    EXPECT_EQ(kinds(homeUser), (std::vector<int>{1, 2}));
    const auto responses = run.Game().Channel(FriendRunServer::kHomeSeat).Received(4110);
    ASSERT_EQ(responses.size(), 1u);
    BodyReader response(responses[0].body);
    EXPECT_EQ(response.U8(), 0);
    EXPECT_EQ(response.U32(), awayUser);
    // 5141: int32 user index, int32 target index, ..., int32 friend battle id last.
    std::vector<std::uint32_t> battleIDs;
    for (const int seat : {FriendRunServer::kAwaySeat, FriendRunServer::kHomeSeat}) {
        const auto asks = run.Room().Seat(seat).Received(5141);
        ASSERT_EQ(asks.size(), 1u) << "seat " << seat;
        const std::vector<std::uint8_t>& body = asks[0].body;
        ASSERT_GE(body.size(), 12u);
        BodyReader ask(body);
        EXPECT_EQ(ask.U32(), seat == FriendRunServer::kAwaySeat ? awayUser : homeUser);
        EXPECT_EQ(ask.U32(), seat == FriendRunServer::kAwaySeat ? homeUser : awayUser);
        BodyReader id(std::vector<std::uint8_t>(body.end() - 4, body.end()));
        battleIDs.push_back(id.U32());
    }
    EXPECT_EQ(battleIDs[0], battleIDs[1]);
    EXPECT_GT(battleIDs[0], 0u);
    // Each message tab lists both messages, by the other's team and the text as it was typed.
    const std::string& awayTeam = accounts[0].m_TeamName;
    const std::string& homeTeam = accounts[1].m_TeamName;
    EXPECT_TRUE(Has(text, "friend: the away client's message tab: sent \"To " + homeTeam + ": Fancy a game tonight?\"; received \"" +
                              homeTeam + ": Sure, send the request\"\n"))
        << text;
    EXPECT_TRUE(Has(text, "friend: the home client's message tab: received \"" + awayTeam + ": Fancy a game tonight?\"; sent \"To " +
                              awayTeam + ": Sure, send the request\"\n"))
        << text;
    // The result against the other, once on each side.
    const std::size_t awayRecord = text.find("friend: the away side's battle is recorded; against " + homeTeam + " ");
    const std::size_t homeRecord = text.find("friend: the home side's battle is recorded; against " + awayTeam + " ");
    ASSERT_NE(awayRecord, std::string::npos) << text;
    ASSERT_NE(homeRecord, std::string::npos) << text;
    const bool awayWon = Has(text, "\nresult: " + awayTeam + " win"), homeWon = Has(text, "\nresult: " + homeTeam + " win");
    const std::string awayLine = text.substr(awayRecord, text.find('\n', awayRecord) - awayRecord);
    const std::string homeLine = text.substr(homeRecord, text.find('\n', homeRecord) - homeRecord);
    EXPECT_TRUE(Has(awayLine, awayWon ? " 1 won, 0 drawn, 0 lost" : homeWon ? " 0 won, 0 drawn, 1 lost" : " 0 won, 1 drawn, 0 lost")) << awayLine;
    EXPECT_TRUE(Has(homeLine, homeWon ? " 1 won, 0 drawn, 0 lost" : awayWon ? " 0 won, 0 drawn, 1 lost" : " 0 won, 1 drawn, 0 lost")) << homeLine;
    // A friend is no recent opponent: the battle tab offers only opponents who are no friends yet.
    EXPECT_TRUE(Has(awayLine, "recent opponents: none")) << awayLine;
    EXPECT_TRUE(Has(homeLine, "recent opponents: none")) << homeLine;
}

}  // namespace
}  // namespace ballpark::test
