// The analytics adapter: the events named to the analytics stand-in and the statistics mirrored to
// the game server, with the once-only flags and the counters that stop at 255.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/SingularMgr.h"
#include "support/net/NetworkClientFixture.h"
#include "tables/NMShopTBL.h"

namespace ballpark {
namespace {

using server::GameServerDouble;
using Type = SingularMgr::enumCustomEventType;
using Stat = std::pair<int, int>;

// Each test gets a new manager, so flags and counters start unset and a test has to seed whatever
// history it needs.
class SingularMgrTest : public test::NetworkClientFixture {
public:
    static constexpr uint16_t kStatisticsInsert = 4144;

    void SetUp() override {
        NetworkClientFixture::SetUp();
        analytics = dynamic_cast<LocalAnalyticsSdk*>(mgr.SDK());
        ASSERT_NE(analytics, nullptr);
    }
    void Connect() { ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER); }
    // The statistics the server has received, once `count` have arrived.
    std::vector<Stat> Statistics(std::size_t count) {
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. On a
        // time-out the frames received so far are still returned, and the caller's comparison
        // shows what is lacking.
        EXPECT_TRUE(Arrives([&] { return server.Count(kStatisticsInsert) >= count; }));
        std::vector<Stat> out;
        // The first body byte is the statistic's type and the second its value; at() throws on a
        // shorter body.
        for (const GameServerDouble::Frame& f : server.Received(kStatisticsInsert)) out.emplace_back(f.body.at(0), f.body.at(1));
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const LocalAnalyticsSdk::Sent& e : analytics->Events()) names.push_back(e.name);
        return names;
    }

    SingularMgr mgr;
    LocalAnalyticsSdk* analytics = nullptr;
};

TEST_F(SingularMgrTest, TheFifthPlayNamesItsMilestoneAndEveryPlaySendsItsCount) {
    Connect();
    for (int i = 0; i < 4; ++i) mgr.Event_play();
    EXPECT_TRUE(analytics->Events().empty()) << "the third play names nothing";
    mgr.Event_play();
    // Five plays give six statistics: type 36 carries the running count 1 to 5, and the fifth play
    // adds {16, 5} after its own count.
    EXPECT_EQ(Statistics(6), (std::vector<Stat>{{36, 1}, {36, 2}, {36, 3}, {36, 4}, {36, 5}, {16, 5}}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"qx_play_5"});
    // The flag that is set after five plays is play_3, whatever the number in its name suggests.
    EXPECT_TRUE(mgr.IsEventSet(Type::play_3));
}

TEST_F(SingularMgrTest, CountersStopAt255AndADrawCountsAsALoss) {
    Connect();
    // Type 35 is the win count, seeded at its limit, and 36 the play count. The win therefore
    // sends only {36, 13}; the second match sends {37, 1} and then {36, 14}. With 12 plays behind
    // it the play milestone at 5 is not named again.
    mgr.SetValueType(35, 255);
    mgr.SetValueType(36, 12);
    mgr.MatchGameEnd(1);
    mgr.MatchGameEnd(0);  // a loss or a draw
    EXPECT_EQ(Statistics(3), (std::vector<Stat>{{36, 13}, {37, 1}, {36, 14}}));
    EXPECT_EQ(mgr.m_nWinCnt, 255);
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(SingularMgrTest, ARestoredWinCountGoesOnWithoutItsPassedMilestone) {
    Connect();
    // Restoring 12 also marks the win flag as set, and the next win carries on from there and
    // sends 13.
    mgr.SetValueType(static_cast<uint8_t>(Type::WIN_CNT), 12);
    EXPECT_TRUE(mgr.IsEventSet(Type::WIN_CNT));
    mgr.Event_Max_win();
    EXPECT_EQ(Statistics(1), (std::vector<Stat>{{35, 13}}));
    mgr.SetValueType(200, 1);  // an unknown type from the server is ignored
    EXPECT_TRUE(console.Contains("unknown type 200"));
}

TEST_F(SingularMgrTest, AOnceOnlyFlagIsSetOnlyOnceItsStatisticWasSent) {
    // Called before Connect, so the statistic cannot go out. The flag has to stay unset here, or
    // the event would be lost for good once the connection is up.
    mgr.Event_tutorial_complete();
    EXPECT_FALSE(mgr.IsEventSet(Type::tutorial_complete)) << "nothing went out while disconnected";
    EXPECT_TRUE(analytics->Events().empty());
    Connect();
    mgr.Event_tutorial_complete();
    // The repeat finds the flag set and adds neither a statistic nor a named event.
    mgr.Event_tutorial_complete();
    EXPECT_EQ(Statistics(1), (std::vector<Stat>{{2, 1}}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"qx_tutorial_complete"});
    EXPECT_TRUE(mgr.IsEventSet(Type::tutorial_complete));
}

TEST_F(SingularMgrTest, LeagueEventsOfLevelsTwoAndThreeAreOnceOnlyAndOthersAlwaysSent) {
    Connect();
    // Seven calls leave five names: the second 2 and the second 3 are dropped, while level 1 is
    // named both times. Only levels 2 and 3 send a statistic, as types 6 and 7.
    for (int level : {1, 2, 2, 3, 3, 4, 1}) mgr.Event_league(level);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"qx_league_1", "qx_league_2", "qx_league_3", "qx_league_4",
                                                      "qx_league_1"}));
    EXPECT_EQ(analytics->Events().at(1).arguments, (AnalyticsSdk::Arguments{{"level", "2"}}));
    EXPECT_EQ(Statistics(2), (std::vector<Stat>{{6, 1}, {7, 1}}));
}

TEST_F(SingularMgrTest, APurchaseSendsItsRevenueThenTheFirstPurchaseEvents) {
    Connect();
    NM_SHOP_ITEM row;
    row.m_ProductID = "gem_100";
    row.m_Price2 = 4.99f;
    // The popup call names no analytics event; the two names expected below come from the two
    // calls after it.
    mgr.Event_Purchase_popup();  // the purchase button
    mgr.Event_Purchase(row);
    mgr.Event_First_PU();
    ASSERT_EQ(analytics->Revenues().size(), 1u);
    EXPECT_EQ(analytics->Revenues()[0].productId, "gem_100");
    EXPECT_EQ(analytics->Revenues()[0].currency, "USD");
    EXPECT_FLOAT_EQ(analytics->Revenues()[0].amount, 4.99f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"qx_purchase_complete", "First_PU"}));
    EXPECT_EQ(Statistics(2), (std::vector<Stat>{{31, 1}, {32, 1}}));
}

TEST_F(SingularMgrTest, TheFirstLoadAsksForTheStatisticsOnceAndSetsTheUserId) {
    Connect();
    mgr.LoadDB();
    // The first call clears m_bFirstLoad, so this one must not send a second request; the server
    // is expected to count exactly one packet of type 4148.
    mgr.LoadDB();
    ASSERT_TRUE(Arrives([&] { return server.Count(4148) == 1; }));
    EXPECT_TRUE(analytics->OptedIn());
    EXPECT_FALSE(mgr.m_bFirstLoad);
}

}  // namespace
}  // namespace ballpark
