// The game channel's team-card answers over an account's cards: the exchanges it makes, what it
// answers, its failures, and the store and notice that carry the changes to the next sign-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/server/GameServerDouble.h"
#include "tools/server/ScriptedGameServer.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {
namespace {

using Bytes = std::vector<std::uint8_t>;
// The bytes of an account's grants when it has none (no orders, no mails received), of its store
// review after them, then of its tutorial step, of its advert ladder and fixed boxes and of its statistics
// (an empty count, the last of a store line): what a line of an earlier version lacks.
constexpr std::size_t kNoGrants = 4, kReview = 3, kTutorialStep = 1, kAds = 18, kNoStatistics = 1;
// The package slots after the statistics: the win-ball count and the four reward slots.
constexpr std::size_t kPackageSlots = 4 + 4 * 6;

StoredCard Card(std::uint8_t type, std::uint32_t uid, std::uint32_t tbl, std::uint8_t order, std::uint8_t position,
                std::uint8_t level = 1, std::uint16_t count = 1) {
    StoredCard c;
    c.m_Type = type;
    c.m_UID = uid;
    c.m_TblID = tbl;
    c.m_Order = order;
    c.m_Position = position;
    c.m_Level = level;
    c.m_Count = count;
    return c;
}

std::vector<std::uint32_t> Uids(const TeamCardAccount& a) {
    std::vector<std::uint32_t> out;
    for (const StoredCard& c : a.m_Cards) out.push_back(c.m_UID);
    return out;
}

class TeamCardRulesTest : public testing::Test {
protected:
    TeamCardRulesTest() : rules(BALLPARK_SOURCE_DIR "/assets") {
        // Two starters (SS batting 2nd, LF 5th), a rotation pitcher and two inventory cards.
        account.m_Cards = {Card(2, 1, 20005, 1, 6), Card(2, 2, 20007, 4, 7), Card(1, 3, 20010, 0, 1),
                           Card(3, 4, 100114, 0, 0), Card(3, 5, 100117, 0, 0)};
        account.m_Point = 1000;
    }
    TeamCardRules rules;
    TeamCardAccount account;
};

TEST_F(TeamCardRulesTest, CardChangeTradesSlotOrderPositionAndPlace) {
    const Bytes answer = rules.Swap(account, PacketBody().U8(2).U32(1).U8(3).U32(4).U8(0).bytes);
    // Echo, result 0, then what the first card took (inventory, 0/0) and what the second took (1/6).
    EXPECT_EQ(answer, (Bytes{2, 1, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 6}));
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{4, 2, 3, 1, 5}));
    EXPECT_EQ(account.m_Cards[0].m_Type, 2);
    EXPECT_EQ(account.m_Cards[0].m_Position, 6);
    EXPECT_EQ(account.m_Cards[3].m_Type, 3);
}

TEST_F(TeamCardRulesTest, LineUpAndPositionChangesTradeOneValueEach) {
    rules.Swap(account, PacketBody().U8(2).U32(1).U8(2).U32(2).U8(1).bytes);
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{2, 1, 3, 4, 5}));
    EXPECT_EQ(account.m_Cards[0].m_Order, 1);
    EXPECT_EQ(account.m_Cards[0].m_Position, 7);  // the position stays with the card
    rules.Swap(account, PacketBody().U8(2).U32(1).U8(2).U32(2).U8(2).bytes);
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{2, 1, 3, 4, 5}));
    EXPECT_EQ(account.m_Cards[0].m_Position, 6);
    EXPECT_EQ(account.m_Cards[1].m_Position, 7);
}

TEST_F(TeamCardRulesTest, SwapFailuresChangeNothing) {
    struct Case {
        const char* what;
        Bytes request;
        std::uint8_t result;
    };
    const std::vector<Case> cases = {
        {"an unknown card", PacketBody().U8(2).U32(1).U8(3).U32(99).U8(0).bytes, 1},
        {"a slot kind that is not the card's", PacketBody().U8(3).U32(1).U8(3).U32(4).U8(0).bytes, 4},
        {"two inventory cards", PacketBody().U8(3).U32(4).U8(3).U32(5).U8(0).bytes, 4},
        {"a line-up change with an inventory card", PacketBody().U8(2).U32(1).U8(3).U32(4).U8(1).bytes, 4},
    };
    for (const Case& c : cases) {
        const Bytes answer = rules.Swap(account, c.request);
        ASSERT_EQ(answer.size(), 12u) << c.what;
        EXPECT_EQ(answer.back(), c.result) << c.what;
        EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{1, 2, 3, 4, 5})) << c.what;
    }
    EXPECT_EQ(rules.Swap(account, PacketBody().U8(2).U32(1).U8(3).U32(4).U8(0).bytes, 2).back(), 2);  // forced
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_THROW(rules.Swap(account, {2, 1, 0}), std::out_of_range);
}

TEST_F(TeamCardRulesTest, AutomaticSwapIsAllOrNothing) {
    const Bytes bad = PacketBody().U8(2).U8(2).U32(1).U8(3).U32(4).U8(2).U32(2).U8(3).U32(99).bytes;
    EXPECT_EQ(rules.AutoSwap(account, bad), (Bytes{1}));
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    const Bytes good = PacketBody().U8(2).U8(2).U32(1).U8(3).U32(4).U8(2).U32(2).U8(3).U32(5).bytes;
    const Bytes answer = rules.AutoSwap(account, good);
    EXPECT_EQ(answer, (Bytes{0, 2, 2, 1, 0, 0, 0, 1, 6, 3, 4, 0, 0, 0, 0, 0,  //
                             2, 2, 0, 0, 0, 4, 7, 3, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Uids(account), (std::vector<std::uint32_t>{4, 5, 3, 1, 2}));
    EXPECT_EQ(rules.AutoSwap(account, PacketBody().U8(0).bytes), (Bytes{0, 0}));
}

TEST_F(TeamCardRulesTest, LevelUpPaysTheTablesCardsAndGold) {
    // Grade 1 at level 1: one card and 200 gold.
    const Bytes answer = rules.LevelUp(account, PacketBody().U32(1).U8(0).bytes);
    EXPECT_EQ(answer, (Bytes{1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0x20, 0x03, 0, 0}));
    EXPECT_EQ(account.m_Cards[0].m_Level, 2);
    EXPECT_EQ(account.m_Point, 800u);
    account.m_Point = 10;
    account.m_Cards[1].m_Count = 5;
    EXPECT_EQ(rules.LevelUp(account, PacketBody().U32(2).U8(0).bytes), (Bytes{2, 0, 0, 0, 0, 3}));
    EXPECT_EQ(rules.LevelUp(account, PacketBody().U32(99).U8(0).bytes), (Bytes{99, 0, 0, 0, 0, 1}));
    account.m_Cards[1].m_Level = static_cast<std::uint8_t>(rules.MaxLevel());
    account.m_Point = 100000;
    EXPECT_EQ(rules.LevelUp(account, PacketBody().U32(2).U8(0).bytes).back(), 1);  // at the top level
}

TEST_F(TeamCardRulesTest, EquipmentAnswersSwapTheWornItem) {
    PlayInfoItem home, other, emblem;
    home.m_UID = 70;
    home.m_ContainerType = 1;
    home.m_EquipSlot = 1;
    other.m_UID = 71;
    emblem.m_UID = 72;
    emblem.m_TblID = 3000001;
    account.m_Items = {home, other, emblem};
    EXPECT_EQ(rules.ItemEquip(account, PacketBody().U32(0).U8(1).U32(71).bytes),
              (Bytes{0, 0, 0, 0, 1, 71, 0, 0, 0, 0, 70, 0, 0, 0}));
    EXPECT_EQ(account.m_Items[0].m_ContainerType, 0);
    EXPECT_EQ(account.m_Items[1].m_EquipSlot, 1);
    EXPECT_EQ(rules.ItemEquip(account, PacketBody().U32(0).U8(1).U32(99).bytes).size(), 14u);  // failure, whole
    EXPECT_EQ(rules.EmblemEquip(account, PacketBody().U32(72).bytes),
              (Bytes{72, 0, 0, 0, 0, 0xC1, 0xC6, 0x2D, 0, 0, 0, 0, 0}));
    EXPECT_EQ(account.m_EmblemItemID, 3000001u);
    EXPECT_EQ(rules.EmblemEquip(account, PacketBody().U32(99).bytes), (Bytes{99, 0, 0, 0, 1}));
}

TEST(ScriptedGameServerTeamTest, StoreAndNoticeCarryTheChangedCardsTheLooksAndTheStoreThePracticeCount) {
    ScriptedGameServer server(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(5));
    ScriptedGameServer::Account a;
    a.m_Name = "guest-1001";
    a.m_TeamDBKey = 6001;
    a.m_AceCardID = 10001;
    a.m_Team.m_Cards = server.NewTeamCards(a.m_AceCardID);
    ASSERT_EQ(a.m_Team.m_Cards.size(), 24u);  // nine batters, three pitchers, the ace, three more and the bullpen
    std::swap(a.m_Team.m_Cards[0], a.m_Team.m_Cards[12]);
    a.m_Team.m_Point = 321;
    a.m_PracticsCount = 4;
    a.m_AceLook.m_BackName = "KIM";
    a.m_LineUpLooks.resize(12);
    a.m_LineUpLooks[0].m_BackName = "PARK";
    a.m_LineUpLooks[11].m_BackName = "CHOI";
    const std::string line = ScriptedGameServer::StoreLine(a);
    const ScriptedGameServer::Account back = ScriptedGameServer::ReadStoreLine(line);
    EXPECT_EQ(back.m_Team.m_Point, 321u);
    EXPECT_EQ(back.m_PracticsCount, 4);
    ASSERT_EQ(back.m_LineUpLooks.size(), 12u);
    EXPECT_EQ(back.m_LineUpLooks[11].m_BackName, "CHOI");
    // A line written before the store kept the line-up's looks reads as none kept; one written before
    // it counted practice sessions (and kept the cash after them) as none counted.
    ScriptedGameServer::Account noLooks = a;
    noLooks.m_LineUpLooks.clear();
    std::string bare = ScriptedGameServer::StoreLine(noLooks);
    PacketBody progress;
    ScriptedAchievements::WriteProgress(progress, noLooks.m_Progress);
    // The package slots, the statistics, the advert ladder, the tutorial step, the review and the grants (two empty
    // counts) come last,
    // the achievements and events before them.
    bare.resize(bare.size() - 2 * (kPackageSlots + kNoStatistics + kAds + kTutorialStep + kReview + kNoGrants + progress.bytes.size()));
    const std::string withoutLooks = bare.substr(0, bare.size() - 2);  // no count of looks either
    EXPECT_TRUE(ScriptedGameServer::ReadStoreLine(withoutLooks).m_LineUpLooks.empty());
    EXPECT_EQ(ScriptedGameServer::ReadStoreLine(withoutLooks.substr(0, withoutLooks.size() - 10)).m_PracticsCount, 0);
    ASSERT_EQ(back.m_Team.m_Cards.size(), 24u);
    EXPECT_EQ(back.m_Team.m_Cards[0].m_TblID, 10001u);
    const PlayInfoBody notice = server.NoticeFor(back);
    ASSERT_EQ(notice.m_Cards.size(), 24u);
    EXPECT_EQ(notice.m_Cards[0].m_TblCardID, 10001u);
    EXPECT_EQ(notice.m_Cards[0].m_CardUID, 13u);
    // The ace and the line-up's first batter and last pitcher wear their looks where they stand now.
    EXPECT_EQ(notice.m_Cards[0].m_Look.m_BackName, "KIM");
    const std::vector<StoredCard> fresh = server.NewTeamCards(0);
    for (const auto& [tbl, name] : {std::pair{fresh[0].m_TblID, "PARK"}, std::pair{fresh[11].m_TblID, "CHOI"}}) {
        bool worn = false;
        for (const PlayInfoCard& c : notice.m_Cards) worn = worn || (c.m_TblCardID == tbl && c.m_Look.m_BackName == name);
        EXPECT_TRUE(worn) << name;
    }
}

TEST(ScriptedGameServerTeamTest, ANewTeamEquipsTheRotationsBullpenAfterItWithRelieverAndCloserOrders) {
    ScriptedGameServer server(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(5));
    // The ace is a pitcher of the rotation's team: he stays in the inventory, out of the bullpen.
    const std::vector<StoredCard> cards = server.NewTeamCards(10043);
    std::vector<std::pair<std::uint32_t, int>> pitchers;
    for (const StoredCard& c : cards) {
        if (c.m_Type != 1) continue;
        EXPECT_EQ(c.m_Position, 1) << c.m_TblID;
        pitchers.emplace_back(c.m_TblID, c.m_Order);
    }
    // The create-team rotation of world team 0, then its eight other pitchers in the card table's order.
    EXPECT_EQ(pitchers, (std::vector<std::pair<std::uint32_t, int>>{{20010, 0}, {20011, 1}, {20012, 2}, {20013, 3},
                                                                     {20014, 4}, {20015, 5}, {20016, 6}, {20017, 7},
                                                                     {20018, 8}, {20019, 9}, {20020, 10}}));
    std::vector<std::uint32_t> uids;
    for (const StoredCard& c : cards) uids.push_back(c.m_UID);
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end()) << "every card has its own uid";
}

TEST(ScriptedGameServerTeamTest, TheStoreKeepsTheAchievementsAndEventsAndAnOlderLineHoldsTheSamples) {
    ScriptedGameServer server(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(5));
    ScriptedGameServer::Account a;
    a.m_Name = "guest-1001";
    const std::uint32_t collected = server.Achievements().HeldAchievements(a.m_Progress)[0].m_UID;
    a.m_Progress.m_Claimed = {collected};
    a.m_Progress.m_Challenges = {{1, 1, 4, 1, 1}, {1, 2, 10, 0, 3}};
    a.m_Progress.m_PastRewards.clear();
    const ScriptedGameServer::Account back = ScriptedGameServer::ReadStoreLine(ScriptedGameServer::StoreLine(a));
    const PlayInfoBody notice = server.NoticeFor(back);
    ASSERT_EQ(notice.m_Challenges.size(), 2u);
    EXPECT_EQ(notice.m_Challenges[0].m_ClearLevel, 4);
    EXPECT_EQ(notice.m_Challenges[1].m_State, 3);
    EXPECT_TRUE(notice.m_EventRewards.empty());
    ASSERT_FALSE(notice.m_Achievements.empty());
    EXPECT_NE(notice.m_Achievements[0].m_UID, collected) << "a collected achievement is held as its next one";

    // A line of the store before it kept them: the sample's finished run and past reward.
    std::string old = ScriptedGameServer::StoreLine(a);
    PacketBody progress;
    ScriptedAchievements::WriteProgress(progress, a.m_Progress);
    old.resize(old.size() - 2 * (kPackageSlots + kNoStatistics + kAds + kTutorialStep + kReview + kNoGrants + progress.bytes.size()));
    const PlayInfoBody sample = server.NoticeFor(ScriptedGameServer::ReadStoreLine(old));
    ASSERT_EQ(sample.m_Challenges.size(), 1u);
    EXPECT_EQ(sample.m_Challenges[0].m_State, 2);
    ASSERT_EQ(sample.m_EventRewards.size(), 1u);
    EXPECT_EQ(sample.m_EventRewards[0].m_ClearLevel, 7);
    EXPECT_THROW(ScriptedGameServer::ReadStoreLine(old + "0100"), std::runtime_error) << "a cut progress";
}

TEST(ScriptedGameServerTeamTest, ThePracticeCountUpCountsTheLoggedInAccountUpTo255) {
    using Bytes = std::vector<std::uint8_t>;
    ScriptedGameServer::Account a;
    a.m_PracticsCount = 2;
    EXPECT_EQ(ScriptedGameServer::CountUpAnswer(&a, std::nullopt), (Bytes{0, 3}));
    EXPECT_EQ(a.m_PracticsCount, 3);
    EXPECT_EQ(ScriptedGameServer::CountUpAnswer(&a, 4), (Bytes{4}));  // a failure counts nothing
    EXPECT_EQ(a.m_PracticsCount, 3);
    EXPECT_EQ(ScriptedGameServer::CountUpAnswer(nullptr, std::nullopt), (Bytes{1}));
    a.m_PracticsCount = 255;
    EXPECT_EQ(ScriptedGameServer::CountUpAnswer(&a, std::nullopt), (Bytes{0, 255}));
}

TEST_F(TeamCardRulesTest, PositionChangeTurnsTheCardForTheCashPriceAndMovesTheAce) {
    // The shipped position table offers 20001 (first base); rule 120 prices a change at 100 cash.
    ASSERT_EQ(rules.ChangePrice(), 100u);
    account.m_Cash = 100;
    std::uint32_t ace = 20005;
    const Bytes answer = rules.Change(account, PacketBody().U32(1).U32(20001).bytes, TeamCardRules::kNoForce, ace);
    EXPECT_EQ(answer, PacketBody().U8(0).U32(1).U32(20001).U32(0).bytes);
    EXPECT_EQ(account.m_Cards[0].m_TblID, 20001u);
    EXPECT_EQ(ace, 20001u);
    // Failures change nothing: no cash left (3), a card not held (1), an id the table does not offer (4).
    struct Case {
        std::uint32_t cash, uid, id;
        std::uint8_t result;
    };
    for (const Case& c : {Case{99, 2, 20001, 3}, Case{500, 9, 20001, 1}, Case{500, 2, 12345, 4}, Case{500, 2, 20007, 4}}) {
        account.m_Cash = c.cash;
        std::uint32_t other = 20007;
        EXPECT_EQ(rules.Change(account, PacketBody().U32(c.uid).U32(c.id).bytes, TeamCardRules::kNoForce, other),
                  PacketBody().U8(c.result).bytes);
        EXPECT_EQ(account.m_Cards[1].m_TblID, 20007u);
        EXPECT_EQ(account.m_Cash, c.cash);
        EXPECT_EQ(other, 20007u);
    }
    EXPECT_THROW(rules.Change(account, PacketBody().U32(1).bytes, TeamCardRules::kNoForce, ace), std::out_of_range);
}

}  // namespace
}  // namespace ballpark::server
