// The developer launcher's computer teams on the shipped data: the first and the last team of its
// chooser each field a whole side against the signed-in player's team, away and at home, and each has
// its row in the team tables with a starting line-up of existing cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TBDTeam.h"
#include "net/TAccountManager.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SITeamLineUpTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"
#include "ui/lobby/TPUIGroup_VsAI.h"

namespace ballpark::test {
namespace {

// Creates matches against computer teams through TPUIGroup_VsAI and inspects the two teams that
// BuildPlayer leaves in each. The calls that create a match take only the opponent's id, so the
// player's own side has to come from global state: SetUp builds the table registry first, then the
// host, the account and the card collection. The account and the cards are tied together by one
// team key. Each match is destroyed before the next is created, since there is one current match
// at a time.
constexpr uint32_t kUserTeamID = 2000001;  // a world team of the sample data
// Written both to the account and to every card made below; the two must agree for the cards to
// count as this player's collection.
constexpr uint32_t kUserTeamKey = 7001;

class SampleLauncherTeamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        // A fatal failure inside the registry helper returns only from that helper, so SetUp has
        // to stop by itself before it touches managers that may not be there.
        if (HasFatalFailure()) return;
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
        account.m_TeamDBKey = kUserTeamKey;
        account.m_TeamIndex = kUserTeamID;
        account.TEAM_NAME("Home Run Club");
        // Comes last because it needs the tables and the card manager that the registry set up.
        EquipLineUpOf(kUserTeamID);
    }
    void TearDown() override { TearDownSampleDataMatchRegistry(); }

    // The player's collection: the sample line-up of that team, equipped.
    static void EquipLineUpOf(uint32_t teamID) {
        const SI_TEAM_LINEUP_INFO* lineup = nullptr;
        ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(teamID, lineup) && lineup);
        PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        ASSERT_NE(cards, nullptr);
        // Card uids only have to differ from each other: the nine batters get 1 to 9 and the three
        // pitchers 10 to 12.
        uint32_t uid = 1;
        // The ASSERT at its end leaves only the lambda, so one card that cannot be added is
        // reported and the others are still tried.
        auto add = [&](const SI_TEAM_LINEUP_CARD& card, PLAYERCARD_SLOT_TYPE slot, DEF_POSITION position, int order) {
            MAKE_PLAYERCARD_INFO make;
            make.m_CardUID = uid++;
            make.m_TblCardID = card.m_CardID;
            make.m_TeamDBKey = kUserTeamKey;
            make.m_teamID = teamID;
            make.m_CardType = static_cast<uint8_t>(slot);
            make.m_DefPosition = static_cast<uint8_t>(position);
            make.m_BattingOrder = static_cast<uint8_t>(order);
            make.m_Level = 1;
            make.m_Condition = static_cast<uint8_t>(PLAYER_CONDITION_TYPE::E_NORMAL);
            ASSERT_NE(cards->AddPlayerCard(make), nullptr) << card.m_CardID;
        };
        // The index is the batting order, 0 to 8, and also picks the fielding position, so
        // m_StartingBatter and m_BatterPosition must be kept in the same order.
        for (std::size_t order = 0; order < 9; ++order)
            add(lineup->m_StartingBatter[order], PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, lineup->m_BatterPosition[order],
                static_cast<int>(order));
        // For pitchers the batting order field carries the place among the starters, 0 to 2.
        for (std::size_t slot = 0; slot < 3; ++slot)
            add(lineup->m_StartingPitcher[slot], PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, DEF_POSITION::ePDP_PITCHER,
                static_cast<int>(slot));
    }

    // A side is whole when it has a starting pitcher and a player in each of the batting slots 0
    // to 8. The null check comes first because everything after it reads through the pointer.
    static void ExpectWholeSide(const TBDTeam* team, uint32_t teamID) {
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->TEAM_ID(), teamID);
        EXPECT_NE(team->START_PITCHER(), nullptr);
        for (int32_t slot = 0; slot < 9; ++slot) EXPECT_NE(team->GetBatterLineUPPlayer(slot), nullptr) << slot;
    }

    RecordingMatchServices services;
    RecordingHost* host = nullptr;
};

// For both ends of the chooser it checks the table rows first, so that a missing row is reported
// as such and not as a match that fails to build, and then plays the pairing both ways round.
TEST_F(SampleLauncherTeamsTest, TheFirstAndLastComputerTeamsFieldAWholeSideAwayAndAtHome) {
    const auto& cards = *R27_GLOBAL::TBL_MANAGER()->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    // Team ids run on from kFirstTeamUID, so 0 and 19 are the two ends of a run of twenty. Both
    // numbers must follow if the chooser's list changes length.
    for (int index : {0, 19}) {
        const uint32_t vs = TPU_VsAI::kFirstTeamUID + static_cast<uint32_t>(index);
        SCOPED_TRACE(vs);
        const SI_TEAM_BASE_INFO* row = nullptr;
        ASSERT_TRUE(SITeamTBL::FindFromTBL(vs, row) && row);
        const SI_TEAM_LINEUP_INFO* lineup = nullptr;
        ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(vs, lineup) && lineup);
        for (const SI_TEAM_LINEUP_CARD& card : lineup->m_StartingBatter) {
            const NM_PLAYER_CARD_BASE* base = nullptr;
            EXPECT_TRUE(cards.FindFromTBL(card.m_CardID, base)) << card.m_CardID;
        }

        // The flag speaks for the user's side: true makes the user the home team and the computer
        // the away team.
        for (bool home : {false, true}) {
            SCOPED_TRACE(home ? "computer away" : "computer at home");
            TMatch* match = home ? TPUIGroup_VsAI::CreateMatch4Home(vs) : TPUIGroup_VsAI::CreateMatch4Away(vs);
            ASSERT_NE(match, nullptr);
            // The teams are read only after BuildPlayer has run. An exception from it is reported
            // as a failure under the traced team id, and the test stops before reading half-built
            // teams.
            ASSERT_NO_THROW(match->BuildPlayer());
            const TEAM_TYPE computer = home ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME;
            const TEAM_TYPE user = home ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
            ExpectWholeSide(match->GINFO()->GetTeam(computer), vs);
            ExpectWholeSide(match->GINFO()->GetTeam(user), kUserTeamID);
            EXPECT_EQ(match->GINFO()->GetTeam(user)->CTYPE(), CONTROL_TYPE::eCT_USER);
            // Clears the current match so that the next pass starts without the teams of this one.
            TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
        }
    }
}

}  // namespace
}  // namespace ballpark::test
