// The player record store: rates, folding, today's writes, leader lists with ties, titles, team
// lists, play points and the most valuable player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "cards/PlayerRecordManager.h"
#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/RuleTypes.h"

namespace ballpark::test {
namespace {

using T = PLAYER_RECORD_TYPE;
using Title = SEASON_TITLEHOLD_TYPE;
// The record set used by these tests. Its lists are found at index 0 of the store's arrays, and
// the value 1 is rejected as out of range.
constexpr RECORD_TYPE kSet = RECORD_TYPE::eRT_INSTANCE_RECORD;

// Builds a record with its own base. A uid of 0 stands for the table id plus 1000, and counters
// are written in order, so a later pair for the same type replaces an earlier one.
PlayerRecordPtr Record(uint32_t team, uint32_t tblID, std::vector<std::pair<T, int32_t>> counters, uint32_t uid = 0,
                       bool pitcher = false) {
    auto base = std::make_shared<SD_CALC_PLAYER_BASE>();
    base->m_TeamDBKey = team;
    base->m_TblCardID = tblID;
    base->m_CardUID = uid ? uid : tblID + 1000;
    base->m_IsPitcher = pitcher ? 1 : 0;
    auto record = std::make_shared<PlayerRecordData>();
    record->Initialize(base, pitcher);
    for (auto [type, value] : counters) record->SetRecord(type, value);
    return record;
}

PlayerRecordPtr BatRec(uint32_t team, uint32_t tblID, std::vector<std::pair<T, int32_t>> counters) {
    // One game played goes in first, because the team lists skip a player without games. Being
    // first, it can still be overridden by a test's own counter.
    counters.insert(counters.begin(), {T::ePRT_B_GAMES, 1});
    return Record(team, tblID, counters);
}
PlayerRecordPtr PitRec(uint32_t team, uint32_t tblID, std::vector<std::pair<T, int32_t>> counters) {
    counters.insert(counters.begin(), {T::ePRT_P_GAMES, 1});
    return Record(team, tblID, counters, 0, true);
}

std::unique_ptr<PlayerCard> Card(uint32_t uid, uint32_t team, uint32_t tblID, const std::string& name = "Kim") {
    auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
    // The base carries the table id and the card its own uid; records are found by team and table
    // id, so two cards with different uids can meet in one record.
    base->m_UID = tblID;
    base->m_Name = name;
    auto card = std::make_unique<PlayerCard>();
    card->SetCardData(uid, team, base);
    return card;
}

// Console lines holding the fragment.
int Lines(const engine::ConsoleCapture& console, const std::string& fragment) {
    int count = 0;
    for (const auto& line : console.lines())
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

std::vector<uint32_t> TblIDs(const PlayerRecordList& list) {
    std::vector<uint32_t> ids;
    for (const auto& r : list) ids.push_back(r->PLAYER_BASE()->m_TblCardID);
    return ids;
}

class PlayerRecordTest : public ::testing::Test {
public:
    // The account lives in global state, so leftovers are released before a new one is installed,
    // and again after the test. The account's team is kMe, which is what makes a record count as
    // the user's own.
    void SetUp() override {
        TINFO::Release();
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_TeamDBKey = kMe;
        TINFO::ACCOUNT(std::move(account));
        store.Initialize();
    }
    void TearDown() override { TINFO::Release(); }

    static constexpr uint32_t kMe = 7;
    static constexpr uint32_t kOther = 9;
    PlayerRecordManager store;
    engine::ConsoleCapture console;
};

TEST(PlayerRecordDataTest, RatesFollowTheScorebookRules) {
    struct Case {
        const char* what;
        std::vector<std::pair<T, int32_t>> counters;
        int32_t ab;
        float ba, obp, slg;
    };
    // Walks and sacrifices leave the at-bats: 5 - 1 = 4 in the third case, where two hits give 0.5
    // and the three total bases of a single and a double give 0.75. In the second case there are
    // no at-bats, so the average is 0 while the on-base rate is 2 / 2. The cap at 1 applies to the
    // average alone; the last case keeps 3.0 for the other two.
    const std::vector<Case> cases = {
        {"one home run", {{T::ePRT_B_BATS, 1}, {T::ePRT_B_HOMERUN, 1}}, 1, 1.0f, 1.0f, 4.0f},
        {"only walks", {{T::ePRT_B_BATS, 2}, {T::ePRT_B_BALLS, 2}}, 0, 0.0f, 1.0f, 0.0f},
        {"sacrifice out of at-bats and on-base",
         {{T::ePRT_B_BATS, 5}, {T::ePRT_B_SACRIFICE_HIT, 1}, {T::ePRT_B_HIT2, 1}, {T::ePRT_B_HIT1, 1}},
         4, 0.5f, 0.5f, 0.75f},
        {"nothing at all", {}, 0, 0.0f, 0.0f, 0.0f},
        {"average capped at 1", {{T::ePRT_B_BATS, 1}, {T::ePRT_B_HIT1, 3}}, 1, 1.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerRecordPtr r = Record(1, 1, c.counters);
        EXPECT_EQ(r->GetAB(), c.ab);
        EXPECT_FLOAT_EQ(r->GetBA(), c.ba);
        EXPECT_FLOAT_EQ(r->GetOBP(), c.obp);
        EXPECT_FLOAT_EQ(r->GetSLG(), c.slg);
        EXPECT_FLOAT_EQ(r->GetOPS(), c.obp + c.slg);
    }
}

TEST(PlayerRecordDataTest, PitchingRatesMapDivisionByZero) {
    struct Case {
        int32_t runs, outs, hits, walks;
        float era, whip, innings;
    };
    // Seven outs are two innings and one out. The inning count shows that as 2.1, where the digit
    // after the point is a number of outs, while the walks and hits rate divides by the true 7 /
    // 3, giving 3.0. With no outs a rate with something to count reads 99.99.
    const std::vector<Case> cases = {
        {3, 9, 2, 1, 1.0f, 1.0f, 3.0f},
        {0, 7, 3, 4, 0.0f, 7.0f / (7.0f / 3.0f), 2.1f},
        {2, 0, 1, 0, 99.99f, 99.99f, 0.0f},  // runs and runners without an out
        {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},      // nothing: NaN reads as 0
    };
    for (const Case& c : cases) {
        const PlayerRecordPtr r = Record(1, 1, {{T::ePRT_P_RUNS, c.runs}, {T::ePRT_P_OUTS, c.outs},
                                                {T::ePRT_P_HITS, c.hits}, {T::ePRT_P_BALLS, c.walks}}, 0, true);
        EXPECT_FLOAT_EQ(r->GetERA(), c.era) << c.runs << "/" << c.outs;
        EXPECT_FLOAT_EQ(r->GetWHIP(), c.whip) << c.hits << "+" << c.walks << "/" << c.outs;
        EXPECT_FLOAT_EQ(r->GetInningCount(), c.innings);
    }
}

TEST(PlayerRecordDataTest, PitcherCountersAnswerToBothForms) {
    const PlayerRecordPtr r = Record(1, 1, {{T::ePRT_P_WIN, 4}}, 0, true);
    // A pitcher type from 16 to 31 and its value less 16 reach the same slot, so a batter type
    // used on a pitcher record returns a pitcher counter without complaint. Types outside 0 to 31
    // throw on both reading and writing.
    EXPECT_EQ(r->GetRecord(T::ePRT_B_HIT2), 4);  // slot 3 in its 0-15 form
    EXPECT_EQ(r->GetRecordCount(), 16);
    EXPECT_THROW(r->GetRecord(static_cast<T>(32)), std::out_of_range);
    EXPECT_THROW(r->AddRecord(static_cast<T>(-1), 1), std::out_of_range);
}

TEST_F(PlayerRecordTest, FoldingCarriesPositiveCountersAndSharesTheBase) {
    const PlayerRecordPtr first = BatRec(kMe, 10, {{T::ePRT_B_HIT1, 2}, {T::ePRT_B_RBI, -3}});
    store.AddBatterRecord(kSet, *first);
    // The argument is a temporary that is gone after this statement, so the store has to keep its
    // own record and copy the counters over. The second fold finds the same team and table id and
    // adds to the first.
    store.AddBatterRecord(kSet, *BatRec(kMe, 10, {{T::ePRT_B_HIT1, 1}, {T::ePRT_B_RBI, 2}}));
    ASSERT_EQ(store.m_BatterRecordList[0].size(), 1u);
    const PlayerRecordData& stored = *store.m_BatterRecordList[0].begin()->second;
    EXPECT_NE(&stored, first.get());                // a new record ...
    EXPECT_EQ(stored.PLAYER_BASE(), first->PLAYER_BASE());  // ... sharing the base
    EXPECT_EQ(stored.GetRecord(T::ePRT_B_HIT1), 3);
    EXPECT_EQ(stored.GetRecord(T::ePRT_B_RBI), 2);   // the negative one never carried
    EXPECT_EQ(stored.GetRecord(T::ePRT_B_GAMES), 2);

    // Pitchers fold types 16-31 only.
    store.AddPitcherRecord(kSet, *PitRec(kMe, 10, {{T::ePRT_P_WIN, 1}}));
    // The card's uid is 1 while the record was made with 1010, and it is still found. Pitcher and
    // batter records for the same key live in separate stores and do not disturb each other.
    EXPECT_EQ(store.GetPitcherRecord(kSet, Card(1, kMe, 10).get(), T::ePRT_P_WIN), 1);
    EXPECT_EQ(store.GetBatterRecord(kSet, Card(1, kMe, 10).get(), T::ePRT_B_HIT1), 3);

    // The rename reaches every record sharing the base.
    store.ChangePlayerName(kSet, false, kMe, 10, "Lee");
    // The name is read through the record the test made, not the stored one. It changes too,
    // because folding shared the base object.
    EXPECT_EQ(first->PLAYER_BASE()->m_playerName, "Lee");
    store.ChangePlayerName(kSet, false, kMe, 99, "Nobody");  // no record: nothing
}

TEST_F(PlayerRecordTest, SameTableCardSharesOneRecordPerTeam) {
    // The first two cards differ in uid but agree in team and table id, so their hits add up in
    // one record. The third has the same table id in another team and gets its own.
    const auto a = Card(1, kMe, 10), b = Card(2, kMe, 10), c = Card(3, kOther, 10);
    store.AddBatterTodayRecord(a.get(), T::ePRT_B_HIT1, 1);
    store.AddBatterTodayRecord(b.get(), T::ePRT_B_HIT1, 1);
    store.AddBatterTodayRecord(c.get(), T::ePRT_B_HIT1, 1);
    EXPECT_EQ(store.m_BatterTodayRecord.size(), 2u);
    EXPECT_EQ(store.GetBatterTodayRecord(a.get(), T::ePRT_B_HIT1), 2);
    EXPECT_EQ(store.GetBatterTodayRecord(c.get(), T::ePRT_B_HIT1), 1);
    // The table id fills the upper 32 bits and the team the lower ones, so sorting by the key
    // orders by table card before team.
    EXPECT_EQ(PlayerRecordManager::RecordKey(kMe, 10), (uint64_t{10} << 32) | kMe);
}

TEST_F(PlayerRecordTest, TodayWritesFollowTheirAddRules) {
    const auto card = Card(5, kMe, 20, "Park");
    // A new batter record with a negative value is stored with the counter at 0; then it subtracts.
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_RBI, -1);
    // The first write creates the record but drops the -1. Once the record exists the same value
    // does subtract, as 3 - 1 = 2 shows.
    EXPECT_EQ(store.GetBatterTodayRecord(card.get(), T::ePRT_B_RBI), 0);
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_RBI, 3);
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_RBI, -1);
    EXPECT_EQ(store.GetBatterTodayRecord(card.get(), T::ePRT_B_RBI), 2);
    const PlayerRecordData& made = *store.m_BatterTodayRecord.begin()->second;
    EXPECT_EQ(made.PLAYER_BASE()->m_playerName, "Park");
    EXPECT_EQ(made.PLAYER_BASE()->m_CardUID, 5u);
    EXPECT_EQ(made.PLAYER_BASE()->m_IsPitcher, 0);

    // Once-per-match pitcher counters stop at 1; outs sum.
    for (int i = 0; i < 2; ++i) {
        store.AddPitcherTodayRecord(card.get(), T::ePRT_P_WIN, 1);
        // Two rounds of 3 outs give 6, while the win written alongside stays at 1. Whether a
        // counter sums or stops depends on its type, not on the call.
        store.AddPitcherTodayRecord(card.get(), T::ePRT_P_OUTS, 3);
    }
    store.AddPitcherTodayRecord(card.get(), T::ePRT_P_HITS, 0);
    EXPECT_EQ(store.GetPitcherTodayRecord(card.get(), T::ePRT_P_WIN), 1);
    EXPECT_EQ(store.GetPitcherTodayRecord(card.get(), T::ePRT_P_OUTS), 6);
    EXPECT_EQ(store.GetPitcherTodayRecord(card.get())->PLAYER_BASE()->m_IsPitcher, 1);
    // Setting bypasses the rules for adding and stores the negative number as it is.
    store.SetPitcherTodayRecord(card.get(), T::ePRT_P_RUNS, -4);
    EXPECT_EQ(store.GetPitcherTodayRecord(card.get(), T::ePRT_P_RUNS), -4);

    // A missing card: the pitcher writes log, the batter write is silent.
    store.AddPitcherTodayRecord(nullptr, T::ePRT_P_WIN, 1);
    store.SetPitcherTodayRecord(nullptr, T::ePRT_P_WIN, 1);
    store.AddBatterTodayRecord(nullptr, T::ePRT_B_HIT1, 1);
    // The setter logs the same text as the adder, so the two null pitcher writes make two matching
    // lines and the batter write none.
    EXPECT_EQ(Lines(console, "AddPitcherTodayRecord cardInfo = null"), 2);
}

TEST_F(PlayerRecordTest, TodayTextAndClears) {
    const auto card = Card(5, kMe, 20);
    EXPECT_EQ(store.GetBatterRecord_Today(card.get()), "0/0");
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_BATS, 2);
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_BALLS, 2);
    EXPECT_EQ(store.GetBatterRecord_Today(card.get()), "0/0");  // only walks
    // The at-bats are now 2 + 4 less the 2 walks, so the text reads 2/4 and the average is 0.5.
    // Before this line the walks cancelled both plate appearances.
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_BATS, 4);
    store.AddBatterTodayRecord(card.get(), T::ePRT_B_HIT1, 2);
    EXPECT_EQ(store.GetBatterRecord_Today(card.get()), "2/4");
    EXPECT_EQ(store.GetTodayBatterHits(card.get()), 2);
    EXPECT_FLOAT_EQ(store.GetTodayBatterBA(card.get()), 0.5f);

    store.SetPlayerRecord(kSet, false, BatRec(kMe, 1, {}));
    // Values planted to see what Clear touches: the holder slot goes back to 0, while the count
    // keeps its 3 until something else writes it.
    store.m_TitleHolderCount = 3;
    store.m_TitleHolderList[2] = 44;
    store.Clear();
    EXPECT_TRUE(store.m_BatterTodayRecord.empty());
    EXPECT_TRUE(store.m_PitcherTodayRecord.empty());
    EXPECT_TRUE(store.m_BatterRecordList[0].empty());
    EXPECT_EQ(store.m_TitleHolderList[2], 0u);
    EXPECT_EQ(store.TITLE_HOLDER_COUNT(), 3);  // the count is left
}

TEST_F(PlayerRecordTest, DuplicateKeysKeepTheFirstRecord) {
    const PlayerRecordPtr first = BatRec(kMe, 1, {{T::ePRT_B_HIT1, 1}});
    store.SetPlayerRecord(kSet, false, first);
    store.SetPlayerRecord(kSet, false, BatRec(kMe, 1, {{T::ePRT_B_HIT1, 9}}));
    // Comparing the pointer proves that the first object was neither replaced nor merged. The
    // rejected duplicate leaves one log line with the composite key.
    EXPECT_EQ(store.m_BatterRecordList[0].begin()->second, first);  // the object itself, kept
    const std::string key = std::to_string(PlayerRecordManager::RecordKey(kMe, 1));
    EXPECT_EQ(Lines(console, "compositeID is duplication id = " + key), 1);

    const PlayerRecordPtr today = PitRec(kMe, 2, {});
    // There is no pitcher argument here; the record's own flag decides which of today's two stores
    // it enters.
    store.SetTodayPlayerRecord(kSet, today);
    store.SetTodayPlayerRecord(kSet, PitRec(kMe, 2, {}));
    EXPECT_EQ(store.m_PitcherTodayRecord.size(), 1u);
    EXPECT_EQ(store.m_PitcherTodayRecord.begin()->second, today);
    EXPECT_THROW(store.SetPlayerRecord(static_cast<RECORD_TYPE>(1), false, BatRec(kMe, 3, {})), std::out_of_range);
}

TEST_F(PlayerRecordTest, LeaderListsFilterSortAndCutAtTen) {
    // No value means there was nothing to rank. It differs from an empty list, which means that
    // records exist but none qualified, as the steals show below.
    EXPECT_FALSE(store.GetTopRanker10(kSet, false, Title::E_HOMERUN).has_value());
    for (uint32_t id = 1; id <= 12; ++id)
        store.SetPlayerRecord(kSet, false, BatRec(id % 2 ? kMe : kOther, id, {{T::ePRT_B_HOMERUN, id % 3 == 0 ? 0 : 5}}));
    store.SetPlayerRecord(kSet, false, BatRec(kOther, 13, {{T::ePRT_B_HOMERUN, 9}}));
    const auto hr = store.GetTopRanker10(kSet, false, Title::E_HOMERUN);
    // Fatal, because the list is dereferenced next. The multiples of 3 have no home run and drop
    // out, leaving eight players on 5 and number 13 on 9. Equal players must keep their order, so
    // the sort has to be stable, and both teams appear in one list.
    ASSERT_TRUE(hr.has_value());
    // 9 first; then the 5s in insertion order; the zeros filtered out.
    EXPECT_EQ(TblIDs(*hr), (std::vector<uint32_t>{13, 1, 2, 4, 5, 7, 8, 10, 11}));
    // Nobody has a steal: an empty list, not none.
    const auto steals = store.GetTopRanker10(kSet, false, Title::E_STEAL);
    ASSERT_TRUE(steals.has_value());
    EXPECT_TRUE(steals->empty());
    // The ranked dictionary is the one the title names; the empty one chosen by bPitcher gives none.
    EXPECT_FALSE(store.GetTopRanker10(kSet, true, Title::E_HOMERUN).has_value());
    store.SetPlayerRecord(kSet, true, PitRec(kMe, 50, {{T::ePRT_P_RUNS, 1}, {T::ePRT_P_OUTS, 3}}));
    // The pitcher flag is false and the title is a pitcher's: the flag only picks the store that
    // must not be empty, here the batters, and the title picks the ranked one.
    EXPECT_EQ(store.GetTopRanker10(kSet, false, Title::E_ERA)->size(), 1u);
    EXPECT_THROW(store.GetTopRanker10(kSet, false, Title::E_MAX), std::out_of_range);
}

TEST_F(PlayerRecordTest, MyTeamRankerIsFoundOnlyAmongTheLeadersTies) {
    auto list = [](std::vector<std::pair<uint32_t, int>> teamsAndWins) {
        PlayerRecordList l;
        uint32_t id = 1;
        for (auto [team, wins] : teamsAndWins) l.push_back(PitRec(team, id++, {{T::ePRT_P_WIN, wins}}));
        return l;
    };
    // Ten equal leaders with our player last: index 9 is still searched. With an eleventh our
    // player stands at index 10, past the range, and the answer is -1 despite the tie.
    std::vector<std::pair<uint32_t, int>> tiedTen(10, {kOther, 5});
    tiedTen[9].first = kMe;
    EXPECT_EQ(store.IsTopRankerInMyTeam(Title::E_WIN, list(tiedTen)), 9);
    std::vector<std::pair<uint32_t, int>> tiedEleven(11, {kOther, 5});
    tiedEleven[10].first = kMe;
    EXPECT_EQ(store.IsTopRankerInMyTeam(Title::E_WIN, list(tiedEleven)), -1);
    // The list is taken as already sorted. Its first entry counts as the leader even with 1 win
    // against 9, so passing an unsorted list would give a wrong holder.
    EXPECT_EQ(store.IsTopRankerInMyTeam(Title::E_WIN, list({{kMe, 1}, {kOther, 9}})), 0);
    // A tie for second place does not count: our 4 equals its neighbour but not the leader's 5, so
    // the search gives -1.
    EXPECT_EQ(store.IsTopRankerInMyTeam(Title::E_WIN, list({{kOther, 5}, {kOther, 4}, {kMe, 4}})), -1);
    EXPECT_EQ(store.IsTopRankerInMyTeam(Title::E_WIN, {}), -1);
    EXPECT_EQ(store.IsTopRankerInMyTeam(static_cast<Title>(10), list({{kMe, 1}})), -1);
}

TEST_F(PlayerRecordTest, TitleHoldersUseChainedKeysAndCountZeroTies) {
    // Strikeouts tie at 8; the wins break it, so our pitcher (more wins) holds the title.
    store.SetPlayerRecord(kSet, true, PitRec(kOther, 1, {{T::ePRT_P_STRIKEOUTS, 8}, {T::ePRT_P_WIN, 1}, {T::ePRT_P_OUTS, 9}}));
    const PlayerRecordPtr mine = PitRec(kMe, 2, {{T::ePRT_P_STRIKEOUTS, 8}, {T::ePRT_P_WIN, 2}, {T::ePRT_P_OUTS, 9}, {T::ePRT_P_RUNS, 5}});
    // A distinctive uid, since a holder slot stores the card uid of our player, or 0 when the
    // title is not ours.
    mine->PLAYER_BASE()->m_CardUID = 777;
    store.SetPlayerRecord(kSet, true, mine);
    // Batters: our hitter trails in home runs and hits but leads the runs batted in; nobody steals,
    // so the zero tie of steals falls on the RBI.
    store.SetPlayerRecord(kSet, false, BatRec(kOther, 3, {{T::ePRT_B_HOMERUN, 4}, {T::ePRT_B_BATS, 4}}));
    const PlayerRecordPtr hitter = BatRec(kMe, 4, {{T::ePRT_B_RBI, 6}, {T::ePRT_B_HOMERUN, 1}, {T::ePRT_B_BATS, 4}});
    hitter->PLAYER_BASE()->m_CardUID = 888;
    store.SetPlayerRecord(kSet, false, hitter);

    // Must run before the slots are read. Saves and holds are 0 for both pitchers, and a tie at 0
    // is resolved along the chain like any other, so our pitcher takes titles for which he has no
    // counter of his own.
    store.CalcTitleHolder(kSet);
    const auto& slots = store.MYTEAM_TITLE_HOLDER_LIST();
    EXPECT_EQ(slots[static_cast<int>(Title::E_SOUT)], 777u);  // strikeouts, then wins
    EXPECT_EQ(slots[static_cast<int>(Title::E_WIN)], 777u);
    EXPECT_EQ(slots[static_cast<int>(Title::E_SAVE)], 777u);  // saves tie at 0 -> strikeouts -> wins
    EXPECT_EQ(slots[static_cast<int>(Title::E_HOLD)], 777u);
    EXPECT_EQ(slots[static_cast<int>(Title::E_ERA)], 0u);     // 0.0 against our 5.0
    EXPECT_EQ(slots[static_cast<int>(Title::E_HOMERUN)], 0u);
    EXPECT_EQ(slots[static_cast<int>(Title::E_RBI)], 888u);
    EXPECT_EQ(slots[static_cast<int>(Title::E_STEAL)], 888u);  // steals tie at 0 -> RBI
    EXPECT_EQ(slots[static_cast<int>(Title::E_HIT)], 0u);      // 4 hits against our 1
    EXPECT_EQ(slots[static_cast<int>(Title::E_BA)], 0u);       // 1.000 against our 0.250
    // Four titles from the pitcher, wins, saves, holds and strikeouts, and two from the batter,
    // runs batted in and steals.
    EXPECT_EQ(store.TITLE_HOLDER_COUNT(), 6);
}

TEST_F(PlayerRecordTest, TeamSeasonListsSortByTheirKey) {
    EXPECT_FALSE(store.GetPlayersSeasonRecord(kSet, kMe, true, SEASON_PERSONAL_RECORD_TYPE::E_P_ERA).has_value());
    store.SetPlayerRecord(kSet, true, PitRec(kMe, 1, {{T::ePRT_P_RUNS, 6}, {T::ePRT_P_OUTS, 9}}));
    store.SetPlayerRecord(kSet, true, PitRec(kOther, 2, {{T::ePRT_P_RUNS, 0}, {T::ePRT_P_OUTS, 9}}));
    store.SetPlayerRecord(kSet, true, PitRec(kMe, 3, {{T::ePRT_P_RUNS, 1}, {T::ePRT_P_OUTS, 9}}));
    store.SetPlayerRecord(kSet, true, Record(kMe, 4, {{T::ePRT_P_OUTS, 30}}, 0, true));  // never played
    using S = SEASON_PERSONAL_RECORD_TYPE;
    // Earned run average sorts upward, so the 1 run of player 3 comes before the 6 of player 1;
    // runs sort downward and reverse them. The other team's pitcher and the one without games are
    // absent from both lists.
    EXPECT_EQ(TblIDs(*store.GetPlayersSeasonRecord(kSet, kMe, true, S::E_P_ERA)), (std::vector<uint32_t>{3, 1}));
    EXPECT_EQ(TblIDs(*store.GetPlayersSeasonRecord(kSet, kMe, true, S::E_P_RUNS)), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(TblIDs(*store.GetPlayersSeasonRecord(kSet, kMe, true, static_cast<S>(99))), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(store.GetPlayerRecordCount(kSet, kMe, true), 2);
    // Summed over our own team: 6 + 1.
    EXPECT_EQ(store.GetTotalPRuns(kSet, kMe), 7);
    // The season store is filled by now, but today's records are kept apart, so this still has no
    // value.
    EXPECT_FALSE(store.GetTodayRecord(kMe, true).has_value());
}

TEST_F(PlayerRecordTest, MvpGoesToThePitcherOnATieAndOrdersTeamsByKey) {
    EXPECT_EQ(store.GetTodayMvpCardID(kMe), 0u);
    const PlayerRecordPtr pitcher = PitRec(kOther, 1, {{T::ePRT_P_POINT, 40}});
    pitcher->PLAYER_BASE()->m_CardUID = 11;
    store.SetTodayPlayerRecord(kSet, pitcher);
    const PlayerRecordPtr batter = BatRec(kMe, 2, {{T::ePRT_B_POINT, 40}});
    batter->PLAYER_BASE()->m_CardUID = 22;
    store.SetTodayPlayerRecord(kSet, batter);
    // Batter and pitcher both have 40 points and the pitcher wins, even though he plays for the
    // other team. A batter must be strictly better, as the last step shows with 41.
    EXPECT_EQ(store.GetTodayMvpCardID(kMe), 11u);
    // Equal pitcher points: a team key below the user's comes first, then the user's own.
    const PlayerRecordPtr low = PitRec(3, 3, {{T::ePRT_P_POINT, 40}});
    low->PLAYER_BASE()->m_CardUID = 33;
    store.SetTodayPlayerRecord(kSet, low);
    EXPECT_EQ(store.GetTodayMvpCardID(kMe), 33u);
    // The store keeps the record object it was given, so changing it from outside is seen by the
    // next call without setting it again.
    batter->SetRecord(T::ePRT_B_POINT, 41);
    EXPECT_EQ(store.GetTodayMvpCardID(kMe), 22u);
}

// Based on the card fixture because the point values come from the game rule table, and the store
// is the global one, not a local object as in the tests above.
class PlayPointTest : public CardFixture {};

TEST_F(PlayPointTest, TodaysPointsAddUpAndDoubleOnASecondCall) {
    using R = SI_GAME_RULE_DEFINE;
    // Different weights for nearly every event, so that a mix-up of two rules changes the sums.
    gameRules[static_cast<int>(R::PITCHER_BASIC_EXP)] = 10;
    gameRules[static_cast<int>(R::BATTER_BASIC_EXP)] = 5;
    gameRules[static_cast<int>(R::POINTBYBALLCOUNT)] = 1;
    gameRules[static_cast<int>(R::E_OUT_POINT)] = 2;
    gameRules[static_cast<int>(R::E_STRITEOUT_POINT)] = 3;
    gameRules[static_cast<int>(R::E_HIT_POINT)] = 4;
    gameRules[static_cast<int>(R::E_2BASE_POINT)] = 6;
    gameRules[static_cast<int>(R::E_3BASE_POINT)] = 8;
    gameRules[static_cast<int>(R::E_HOMERUN_POINT)] = 10;
    Start();
    PlayerRecordManager& store = *R27_GLOBAL::PLAYER_RECORD_MANAGER();
    store.SetTodayPlayerRecord(kSet, PitRec(kMyTeam, 1, {{T::ePRT_P_BALL_COUNT, 20}, {T::ePRT_P_OUTS, 9}, {T::ePRT_P_STRIKEOUTS, 4}}));
    store.SetTodayPlayerRecord(kSet, BatRec(kMyTeam, 2, {{T::ePRT_B_BALL_COUNT, 7}, {T::ePRT_B_HIT1, 1}, {T::ePRT_B_HIT2, 1},
                                                         {T::ePRT_B_HIT3, 1}, {T::ePRT_B_HOMERUN, 1}}));
    const PlayerRecordPtr other = BatRec(kMyTeam + 1, 3, {{T::ePRT_B_HIT1, 1}});
    store.SetTodayPlayerRecord(kSet, other);
    store.CalcTodayPlayPoint(kMyTeam);
    // Reads the first record of the team, which is enough because each of today's stores holds one
    // record for it. It dereferences the optional unchecked, so it may be called only after the
    // records are in.
    auto points = [&](bool pitcher) { return (*store.GetTodayRecord(kMyTeam, pitcher))[0]->GetRecord(pitcher ? T::ePRT_P_POINT : T::ePRT_B_POINT); };
    // The base 10, 20 pitches at 1, 9 outs at 2 and 4 strikeouts at 3, together 60. The batter
    // gets 5 for playing, 7 for the pitches seen and one of each kind of hit, together 40.
    EXPECT_EQ(points(true), 10 + 20 + 18 + 12);
    EXPECT_EQ(points(false), 5 + 7 + 4 + 6 + 8 + 10);
    EXPECT_EQ(other->GetRecord(T::ePRT_B_POINT), 0);  // other teams untouched
    // The points are added to the counter and not set, so a second call turns 60 into 120. Call it
    // once for a finished match.
    store.CalcTodayPlayPoint(kMyTeam);
    EXPECT_EQ(points(true), 2 * 60);
}

}  // namespace
}  // namespace ballpark::test
