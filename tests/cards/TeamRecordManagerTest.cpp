// The team record store: rates, games behind, the consistency check, the streak rule, ranks and
// standings; the line score and the ranking rows with their packet forms.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/TeamRecordManager.h"
#include "engine/io/Binary.h"
#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"

namespace ballpark::test {
namespace {

using T = TEAM_RECORD_TYPE;
// The record set that nearly every store test works in; which set it is does not matter to the
// rules being checked.
constexpr RECORD_TYPE kSet = RECORD_TYPE::eRT_INSTANCE_RECORD;

// Counters are added to a fresh record, so they end up equal to the arguments. Nothing here
// requires games to equal win + draw + lose, which lets tests build inconsistent records on
// purpose.
TeamRecordPtr Team(uint32_t id, int games, int win, int draw, int lose, int streak = 0) {
    auto r = std::make_shared<TeamRecordData>();
    r->TEAM_ID(id);
    r->AddRecord(T::eTRT_GAMES, games);
    r->AddRecord(T::eTRT_WIN, win);
    r->AddRecord(T::eTRT_DRAW, draw);
    r->AddRecord(T::eTRT_LOSE, lose);
    r->AddRecord(T::eTRT_STREAK, streak);
    return r;
}

// Keeps the order of the list, so one comparison checks both the members and their order.
std::vector<uint32_t> Ids(const TeamRecordList& list) {
    std::vector<uint32_t> ids;
    for (const auto& r : list) ids.push_back(r->TEAM_ID());
    return ids;
}

TEST(TeamRecordDataTest, RatesAndGamesBehind) {
    struct Case {
        int games, win, draw, lose;
        float rate;
        int32_t thousandths;
        bool consistent;
    };
    // Draws are left out of the rate: the first row gives 6 / (6 + 2) = 0.75, not 6 / 10. The
    // third row would give 3 / 4 from its wins and losses, but a games count of 0 forces the rate
    // to 0.
    const std::vector<Case> cases = {
        {10, 6, 2, 2, 0.75f, 750, true},
        {1, 0, 1, 0, 0.0f, 0, true},   // only a draw
        {0, 3, 0, 1, 0.0f, 0, false},  // no games: no rate, and the counters do not add up
        {3, 1, 0, 2, 1.0f / 3.0f, 333, true},
    };
    engine::ConsoleCapture console;
    for (const Case& c : cases) {
        const TeamRecordPtr r = Team(1, c.games, c.win, c.draw, c.lose);
        EXPECT_FLOAT_EQ(r->GetWinningRate(), c.rate) << c.win << "-" << c.lose;
        EXPECT_EQ(r->GetWinningRate_INT(), c.thousandths) << c.win << "-" << c.lose;
        EXPECT_EQ(r->CheckRecord(), c.consistent);
    }
    // The third case caused this message: 3 + 0 + 1 = 4 results against 0 games. The text is
    // matched as written, so rewording the log breaks the test.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "매치 카운트 불일치 --- 승 무 패 총 매치 = 4 현재 매치 = 0"));
    // The arguments are the wins and losses of the team compared with. ((8 - 10) + (2 - 4)) / 2 =
    // -2, so a team that trails gets a negative number.
    EXPECT_FLOAT_EQ(Team(1, 12, 8, 0, 4)->GetGameBehind(10, 2), -2.0f);
    EXPECT_FLOAT_EQ(Team(1, 12, 10, 0, 2)->GetGameBehind(10, 2), 0.0f);
    EXPECT_THROW(Team(1, 0, 0, 0, 0)->GetRecord(static_cast<T>(6)), std::out_of_range);
}

TEST(TeamRecordManagerTest, StreakRule) {
    struct Case {
        int stored, incoming, result;
    };
    // GetStreak returns the change to add, not the new streak, so a merge can add it like any
    // other counter. With 3 stored and -1 incoming it returns -4, and 3 - 4 = -1. A result of the
    // same sign extends the run; one of the opposite sign replaces it.
    for (const Case& c : std::vector<Case>{{3, 1, 4}, {3, -1, -1}, {-2, -1, -3}, {-2, 2, 2}, {0, 1, 1}, {0, -1, -1}}) {
        EXPECT_EQ(c.stored + TeamRecordManager::GetStreak(c.stored, c.incoming), c.result)
            << c.stored << " with " << c.incoming;
    }
}

TEST(TeamRecordManagerTest, MergingAddsCountersAndFollowsTheStreak) {
    TeamRecordManager store;
    store.Initialize();
    const TeamRecordPtr first = Team(5, 1, 1, 0, 0, 3);
    store.AddTeamRecord(kSet, first);
    EXPECT_EQ(store.FindTeamRecord(kSet, 5), first.get());  // the first result is stored itself
    // The stored object is the caller's own, so this merge is visible through first. Games go from
    // 1 to 2, while the loss ends the streak of 3 and leaves -1.
    store.AddTeamRecord(kSet, Team(5, 1, 0, 0, 1, -1));
    EXPECT_EQ(first->GetRecord(T::eTRT_GAMES), 2);
    EXPECT_EQ(first->GetRecord(T::eTRT_LOSE), 1);
    EXPECT_EQ(first->GetRecord(T::eTRT_STREAK), -1);

    engine::ConsoleCapture console;
    // eRT_MAX is not a set that can hold records, so the call logs an error and team 6 does not
    // end up in kSet.
    store.AddTeamRecord(RECORD_TYPE::eRT_MAX, Team(6, 1, 1, 0, 0));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "AddTeamRecord RECORD_TYPE Error!! Type = eRT_MAX"));
    EXPECT_EQ(store.FindTeamRecord(kSet, 6), nullptr);
    store.AddTeamRecord(kSet, Team(7, 2, 1, 0, 0));  // 1 + 0 + 0 is not 2: logged and kept
    EXPECT_NE(store.FindTeamRecord(kSet, 7), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "현재 매치 = 2"));

    EXPECT_TRUE(store.SetTeamRecord(kSet, Team(8, 0, 0, 0, 0)));
    // Setting does not merge or replace. A second record for team 8 is refused with false, and the
    // stored games stay 0 instead of becoming 4.
    EXPECT_FALSE(store.SetTeamRecord(kSet, Team(8, 4, 4, 0, 0)));
    EXPECT_EQ(store.FindTeamRecord(kSet, 8)->GetRecord(T::eTRT_GAMES), 0);
    store.Clear();
    EXPECT_EQ(store.FindTeamRecord(kSet, 5), nullptr);
    EXPECT_FALSE(store.QueryTeamRecord(0));
}

TEST(TeamRecordManagerTest, RanksIgnoreWinsWhileStandingsBreakTiesOnThem) {
    TeamRecordManager store;
    store.Initialize();
    // An empty set yields no list at all rather than an empty one, so callers must test the
    // optional before using it.
    EXPECT_FALSE(store.GetTeamListByRank(kSet).has_value());
    store.CalcTeamRank(kSet);  // nothing to rank
    // Teams 1 and 2 both have a rate of .500, at 2-2 and 5-5, and team 3 leads with .750. Only the
    // tie between the first two separates ranks from standings.
    store.SetTeamRecord(kSet, Team(1, 4, 2, 0, 2));
    store.SetTeamRecord(kSet, Team(2, 10, 5, 0, 5));
    store.SetTeamRecord(kSet, Team(3, 4, 3, 0, 1));
    // Ranks are computed by this call from the records already stored, so it has to come after
    // they are set.
    store.CalcTeamRank(kSet);
    EXPECT_EQ(store.GetCurrentRank(kSet, 3), 1);
    EXPECT_EQ(store.GetCurrentRank(kSet, 1), 2);  // stored earlier than the other .500 team
    EXPECT_EQ(store.GetCurrentRank(kSet, 2), 3);
    // A team without a record has rank 0, since real places start at 1.
    EXPECT_EQ(store.GetCurrentRank(kSet, 9), 0);
    // Team 1 has rank 2 but stands last in this list, so a position in the list cannot be used as
    // a rank.
    EXPECT_EQ(Ids(*store.GetTeamListByRank(kSet)), (std::vector<uint32_t>{3, 2, 1}));  // more wins first
}

TEST(TeamRecordManagerTest, PlacesWrapAfter255) {
    TeamRecordManager store;
    store.Initialize();
    // All teams have the same rate, so ties fall back to the order of storing and each team's
    // place equals its id.
    for (uint32_t id = 1; id <= 256; ++id) store.SetTeamRecord(kSet, Team(id, 1, 1, 0, 0));
    store.CalcTeamRank(kSet);
    EXPECT_EQ(store.GetCurrentRank(kSet, 255), 255);
    // The place is kept in eight bits, so 256 becomes 0, the same value that an unranked team
    // reports.
    EXPECT_EQ(store.GetCurrentRank(kSet, 256), 0);
}

TEST(RankRowsTest, IsMeComparesWithTheAccount) {
    // The account is shared global state, so it is dropped first to get the signed-out case
    // whatever ran before, and dropped again below so that later tests do not inherit it.
    TINFO::Release();
    TEAM_RANK_DATA team;
    team.m_TeamDBKey = 40;
    COUNTRY_RANK_DATA country;
    country.m_CountryCode = 82;
    EXPECT_FALSE(team.IsMe());  // nobody signed in
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_TeamDBKey = 40;
    account->ACCOUNT_INFO().m_CountryCode = 82;
    // Ownership moves to TINFO here, so account is empty afterwards and its fields must be filled
    // before this line.
    TINFO::ACCOUNT(std::move(account));
    EXPECT_TRUE(team.IsMe());
    EXPECT_TRUE(country.IsMe());
    country.m_CountryCode = 1;
    EXPECT_FALSE(country.IsMe());
    TINFO::Release();

    // The first four values are games, wins, draws and losses, giving 6 / (6 + 2) = 0.75. A
    // default row has no results and reads 0 instead of dividing by zero.
    team.m_Record = {10, 6, 2, 2, 0, 0};
    EXPECT_FLOAT_EQ(team.GetWinningRate(), 0.75f);
    EXPECT_FLOAT_EQ(TEAM_RANK_DATA().GetWinningRate(), 0.0f);
}

TEST(RankRowsTest, PacketRowsReadInTheirFieldOrder) {
    // Two rows are written back to back and read with one reader. The second read succeeds only if
    // the first consumed exactly its own bytes, and the HasMore check confirms the same for the
    // second.
    engine::BinaryWriter out;
    out.WriteUInt32(3);           // rank
    out.WriteInt32(-2);           // rank change
    out.WriteUInt16(82);          // country
    out.WriteUInt16(4);           // name: 4 bytes of UTF-16LE
    out.WriteBytes({'A', 0, 'B', 0});
    out.WriteUInt32(1500);        // points
    // The kind is one lower in the packet than in memory. The writer has to subtract the 1 again,
    // or the byte comparison at the end fails.
    out.WriteByte(2);             // honour kind 2 -> id and kind 3
    out.WriteUInt16(1);
    out.WriteUInt32(77);
    out.WriteUInt16(2);
    out.WriteBytes({'Z', 0});
    out.WriteUInt32(9);
    out.WriteUInt32(12);
    const std::vector<uint8_t> bytes = out.ToArray();

    engine::BinaryReader in(bytes);
    const COMMON_RANK_DATA row = COMMON_RANK_DATA::Read(in);
    EXPECT_EQ(row.m_Rank, 3u);
    EXPECT_EQ(row.m_RankVar, -2);
    EXPECT_EQ(row.m_CountryCode, 82);
    EXPECT_EQ(row.m_Name, "AB");
    EXPECT_EQ(row.m_RankPoint, 1500u);
    const HONOR_RANK_DATA honor = HONOR_RANK_DATA::Read(in);
    EXPECT_EQ(honor.m_UID, 3u);
    EXPECT_EQ(honor.m_Type, E_HONOR_TYPE::E_HITS);
    EXPECT_EQ(honor.m_TopRankerCountryCode, 1);
    EXPECT_EQ(honor.m_TopRankerRecord, 77u);
    EXPECT_EQ(honor.m_TopRankerName, "Z");
    // The packet carries no value for this field, so reading leaves it empty.
    EXPECT_TRUE(honor.m_TopRankerFBID.empty());
    EXPECT_EQ(honor.m_MyRank, 9u);
    EXPECT_EQ(honor.m_MyRecord, 12u);
    EXPECT_FALSE(in.HasMore());

    // The writers give back the same bytes; a cut row is an error.
    engine::BinaryWriter again;
    row.Write(again);
    honor.Write(again);
    EXPECT_EQ(again.ToArray(), bytes);
    // Twelve bytes cover rank, change, country and the name length, 4 + 4 + 2 + 2. The length then
    // promises 4 bytes of name that are not there, so the read must throw rather than return a
    // partial row.
    engine::BinaryReader cut(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12));
    EXPECT_THROW(COMMON_RANK_DATA::Read(cut), engine::EndOfStream);
}

TEST(TeamScoreTest, SixteenCellsByScoreType) {
    TeamScore score;
    score.SetScore(SCORE_TYPE::eST_12_INNING, 3);
    // 250 would not fit a signed byte, so this also checks that a cell keeps values above 127.
    score.SetScore(SCORE_TYPE::eST_BALL, 250);
    EXPECT_EQ(score.GetScore(SCORE_TYPE::eST_12_INNING), 3);
    // The innings are stored from index 0, which puts the twelfth in cell 11.
    EXPECT_EQ(score.m_Score[11], 3);
    EXPECT_EQ(score.GetScore(SCORE_TYPE::eST_BALL), 250);
    // eST_MAX is one of the enum's values but has no cell, so writing to it throws instead of
    // touching memory past the array.
    EXPECT_THROW(score.SetScore(SCORE_TYPE::eST_MAX, 1), std::out_of_range);
}

}  // namespace
}  // namespace ballpark::test
