// League records and event leagues, and the league-gated features with their save slots.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "foundation/DBManager.h"
#include "net/TAccountManager.h"
#include "support/RegistryFixture.h"
#include "support/data/RecordingSocialOutlets.h"

namespace ballpark::test {
namespace {

using R = LEAGUE_TEAM_RECORD;
using F = INGAME_UI_DEFINE;

// The rate is a whole percentage that stays 0 unless games were played and at least one was won or
// lost. Each counter is set on its own, so the cases can combine totals that do not add up.
TEST(LeagueManagerTest, WinningRateNeedsGamesAndDecidedOnes) {
    struct Case {
        int games, win, lose, rate;
    };
    // 2 wins and 1 loss give 200 / 3 = 66, cut off and not rounded to 67. With games at 0 even 5
    // wins give 0, and 4 games without a win or a loss give 0 instead of a division by zero.
    for (Case c : {Case{3, 2, 1, 66}, Case{0, 5, 0, 0}, Case{4, 0, 0, 0}, Case{10, 10, 0, 100}}) {
        LeagueManager league;
        league.Initialize();
        league.AddLeagueTeamRecord(static_cast<int>(R::E_GAMES), c.games);
        league.AddLeagueTeamRecord(static_cast<int>(R::E_WIN), c.win);
        league.AddLeagueTeamRecord(static_cast<int>(R::E_LOSE), c.lose);
        EXPECT_EQ(league.GetLeagueTeamWinningRate(), c.rate) << c.games << " " << c.win << " " << c.lose;
    }
}

TEST(LeagueManagerTest, PositionsOutsideTheRecordsAreRefused) {
    LeagueManager league;
    league.Initialize();
    // Ten grades fill the records, with m_Win equal to the grade, so position 9 must read 10 and
    // the eleventh add has no place left.
    for (int grade = 1; grade <= 10; ++grade) league.AddLeagueRecord({static_cast<std::uint32_t>(grade), 0});
    EXPECT_THROW(league.AddLeagueRecord({11, 0}), std::out_of_range);
    EXPECT_EQ(league.GetLeagueRecord(9).m_Win, 10u);
    EXPECT_THROW(league.GetLeagueRecord(10), std::out_of_range);
    EXPECT_THROW(league.GetLeagueRecord(-1), std::out_of_range);
    EXPECT_THROW(league.AddLeagueTeamRecord(11, 1), std::out_of_range);
    EXPECT_THROW(league.AddLeagueTeamRecord(-1, 1), std::out_of_range);
    EXPECT_THROW(league.GetLeagueTeamRecord(R::E_MAX), std::out_of_range);
}

// The login data is fed twice, as after a second login, and then one challenge league is taken
// through joining, a state change and the hand-out of its rewards.
TEST(LeagueManagerTest, EventSchedulesChallengesAndRewardsOfTwoSnapshots) {
    LeagueManager league;
    league.Initialize();
    for (int snapshot = 0; snapshot < 2; ++snapshot) {
        // This call starts each pass afresh. Without it the two rewards added below would pile up
        // to four.
        league.BeginLoginSnapshot();
        league.AddEventLeagueInfo(EVENT_LEAGUE_INFO::FromSnapshotSeconds(0));
        league.AddChallengeLeagueData({7, 1, 0, 0, 0});
        league.AddEventLeagueInfo(LAST_EVENT_LEAGUE_REWARD_INFO{1, 3, 2});
        league.AddEventLeagueInfo(LAST_EVENT_LEAGUE_REWARD_INFO{1, 4, 0});
    }
    EXPECT_EQ(league.EventLeagueRewardList().size(), 2u) << "a second snapshot replaces the waiting rewards";
    EXPECT_EQ(league.GetEventLeagueCount(), 1);
    EXPECT_TRUE(league.CheckEventLeagueState(EVENT_LEAGUE_TYPE::E_CHALLENGE)) << "seconds 0: over at once";
    EXPECT_FALSE(league.CheckEventLeagueState(EVENT_LEAGUE_TYPE::E_NONE));
    EXPECT_FALSE(league.IsProgressEventLeague());
    EXPECT_EQ(league.SELECTED_EVENT_LEAGUE_ID(), 0);

    // Id 7 is already held, so its record is updated in place and the list stays at one entry. The
    // fourth value is the league state and the fifth the lose count; state 0 selected nothing
    // above, while state 1 makes 7 both selected and current.
    league.AddChallengeLeagueData({7, 1, 0, 1, 2});  // joined: selected and current
    EXPECT_EQ(league.ChallengeLeagueList().size(), 1u);
    EXPECT_EQ(league.GetChallengeLeagueData(7)->m_LoseCount, 2);
    EXPECT_EQ(league.CURRENT_EVENT_LEAGUE_ID(), 7);
    EXPECT_EQ(league.SELECTED_EVENT_LEAGUE_ID(), 7);

    EXPECT_TRUE(league.SetChallengeLeagueState({7, 1, 0, 3, 0}));
    EXPECT_EQ(league.GetChallengeLeagueData(7)->m_LeagueState, 3);
    // A state for an id that is not held is refused with false, and no record is made for it.
    EXPECT_FALSE(league.SetChallengeLeagueState({8, 1, 0, 3, 0}));
    league.REWARD_EVENT_LEAGUE_ID(3);
    // An empty record moves the reward id on to the next waiting reward: 3 becomes 4, then 0 once
    // none is left, after which there is no reward info either.
    EXPECT_TRUE(league.SetChallengeLeagueState({}));
    EXPECT_EQ(league.REWARD_EVENT_LEAGUE_ID(), 4);
    EXPECT_TRUE(league.SetChallengeLeagueState({}));
    EXPECT_EQ(league.REWARD_EVENT_LEAGUE_ID(), 0);
    EXPECT_EQ(league.GetEventLeagueRewardInfo(), nullptr);
}

class LeagueInfoManagerTest : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        auto database = std::make_unique<DBManager>();
        database->Initialize();
        database->OpenDataBase(3);
        // The plain pointer is taken before the move, which empties the unique_ptr. The registry
        // owns the database from then on.
        db = database.get();
        R27_GLOBAL::DB_MANAGER(std::move(database));
        ASSERT_TRUE(db->InsertDefaultLocalSaveData(0, {0, 0, 0, 0, 0}));
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());  // grade 1 without tables
        TINFO::LOBBY_UI_OUTLET(&lobby);
    }
    // Closing and reopening database 3 before the query makes the result what was really stored,
    // not what the open manager still held.
    std::array<std::int32_t, 20> Slots() {
        db->CloseDataBase();
        db->OpenDataBase(3);
        std::array<std::int32_t, 20> slots{};
        EXPECT_TRUE(db->QueryLocalSaveData(slots));
        return slots;
    }
    DBManager* db = nullptr;
    RecordingLobby lobby;
    LeagueInfoManager info;
};

TEST_F(LeagueInfoManagerTest, ASavedTopGradeOutsideTheLeagueReadsZeroUntilTheRealGradeIsStored) {
    std::array<std::int32_t, 20> saved{};
    // Slot 4 holds the top grade and the slots after it the feature flags, bunt first. 11 lies
    // past the ten league grades.
    saved[4] = 11;
    saved[5] = 1;
    info.LoadLocalSaveData(saved);
    EXPECT_EQ(info.MaxLegueLevel(), 1) << "read as 0, then the account's grade";
    EXPECT_TRUE(info.GetSaveValue(F::eIUD_BUNT));
    EXPECT_EQ(Slots()[4], 1);
    saved[4] = 5;
    // Only the first load counts: the 5 in this second array is ignored and the top grade stays 1.
    info.LoadLocalSaveData(saved);  // once a run
    EXPECT_EQ(info.MaxLegueLevel(), 1);
    EXPECT_THROW(info.SetSaveValue(F::eIUD_MAX, 1), std::out_of_range);
    EXPECT_THROW(info.GetValue(F::eIUD_NONE), std::out_of_range);
}

TEST_F(LeagueInfoManagerTest, APromotionAnnouncesChangedFeaturesAndSavesTheNewTopGradesFlags) {
    info.SetSaveValue(F::eIUD_STEAL_BASE, 1);  // announced open; grade 1 has it closed
    // Evaluating grade 12 leaves that grade's feature values behind, so the check has to evaluate
    // the account's grade 1 again before it compares and saves.
    info.IsAnySystemOpen(12);                   // the lobby evaluated a high grade last
    info.CheckSystemPopup_For_LeageUPDown();
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"SYSTEM_OPEN 1"}));
    std::array<std::int32_t, 20> slots = Slots();
    // The range covers slots 4 to 9: the top grade 1, then five flags, all closed at grade 1.
    EXPECT_EQ((std::vector<int>(slots.begin() + 4, slots.begin() + 10)), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(info.GetSaveValue(F::eIUD_STEAL_BASE));

    // The flags agree: no pop-up, the slots take the top grade's flags, not the last evaluated.
    lobby.calls.clear();
    // With the top grade back at 0, the account's grade 1 counts as a new top grade once more.
    info.MaxLegueLevel(0);
    info.IsAnySystemOpen(12);
    EXPECT_EQ(info.GetValue(F::eIUD_BUNT), 1);
    // The stored flags are all set to 1 first, so the zeros read back below prove that the check
    // wrote them.
    db->UpdateLocalSaveForLeagueInfo(0, {1, 1, 1, 1, 1});
    info.CheckSystemPopup_For_LeageUPDown();
    EXPECT_TRUE(lobby.calls.empty());
    slots = Slots();
    EXPECT_EQ((std::vector<int>(slots.begin() + 4, slots.begin() + 10)), (std::vector<int>{1, 0, 0, 0, 0, 0}));

    // No new top grade: grades above 10 differ from every other.
    info.MaxLegueLevel(12);
    // The account's grade 1 is below the stored 12, so 12 stays the top grade and is the one
    // announced.
    info.CheckSystemPopup_For_LeageUPDown();
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"SYSTEM_OPEN 12"}));
}

}  // namespace
}  // namespace ballpark::test
