// The fielding AI stats of a match player, from his card and the defence rule table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/AIStat.h"
#include "match/players/TBDPlayer.h"
#include "tables/SIDefenseRuleTBL.h"

namespace ballpark {
namespace {

using AI = SI_PLAYER_AI_STAT;
using DR = DEFENSE_RULE;
using ST = NMPLAYER_STAT;

// Loads a card and a rule table with known bounds, runs the calculation and compares the stats
// with values worked out by hand. A card stat becomes a rate, held between 0 and 1, that picks a
// point between the MIN and MAX rows of a rule. The tests reach the stats through a player created
// from the card and through a bare AIStat that is handed one. The order matters: the card has to
// be set before CalcAIStat, which throws without it.
class AIStatTest : public testing::Test {
protected:
    void SetUp() override {
        // Rates: speed 80 -> 0.5, defence 100 -> 1, throw 140 -> 2 (taken as 1).
        card.SetLevelStat(ST::E_SPEED, 80);
        card.SetLevelStat(ST::E_DEFENSE, 100);
        card.SetLevelStat(ST::E_THROW, 140);
        // MIN and MAX stand for the value at rate 0 and at rate 1, not for the smaller and the
        // larger number: the move time falls from 20 to 12 as speed rises, while the throw powers
        // grow.
        Rule(DR::eDR_DEF_MOVESPEED_MIN, 20.0f);
        Rule(DR::eDR_DEF_MOVESPEED_MAX, 12.0f);
        Rule(DR::eDR_DEF_ACTIONSPEED_MIN, 0.6f);
        Rule(DR::eDR_DEF_ACTIONSPEED_MAX, 0.2f);
        Rule(DR::eDR_DEF_ACTIONSPEED2_MIN, 0.9f);
        Rule(DR::eDR_DEF_ACTIONSPEED2_MAX, 0.3f);
        Rule(DR::eDR_DEF_JUMPCATCH_HEIGHT_MIN, 2.2f);
        Rule(DR::eDR_DEF_JUMPCATCH_HEIGHT_MAX, 2.8f);
        Rule(DR::eDR_DEF_OF_THROWPOWER_MIN, 200.0f);
        Rule(DR::eDR_DEF_OF_THROWPOWER_MAX, 300.0f);
        Rule(DR::eDR_DEF_OF_THROWPOWER2_MIN, 150.0f);
        Rule(DR::eDR_DEF_OF_THROWPOWER2_MAX, 250.0f);
        Rule(DR::eDR_DEF_IF_THROWPOWER_MIN, 180.0f);
        Rule(DR::eDR_DEF_IF_THROWPOWER_MAX, 260.0f);
        Rule(DR::eDR_DEF_ERROR_RATE_MIN, 6.0f);
        Rule(DR::eDR_DEF_ERROR_RATE_MAX, 1.0f);
    }
    void Rule(DR row, float value) { rules.m_DefenseRuleValue[static_cast<std::size_t>(row)] = value; }

    PlayerCard card;
    SIDefenseRuleTBL rules;
};

TEST_F(AIStatTest, StatsLieBetweenTheTableBoundsByTheCardsRates) {
    TBDPlayer data;
    ASSERT_TRUE(data.CreatePlayer(0, DEF_POSITION::ePDP_CATCHER, &card));  // his own copy of the card
    AIStat& stats = data.AI_STAT();
    // Creating the player calculates nothing yet: the stats read 0 until CalcAIStat runs.
    for (int i = 0; i < AIStat::kCount; ++i) EXPECT_EQ(stats.GetAIStat(static_cast<AI>(i)), 0.0f) << i;
    stats.CalcAIStat(rules);
    // Speed 80 is rate 0.5, so 20 + (12 - 20) x 0.5 = 16.
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_MOVESPEED_TIME), 16.0f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_DEF_WAIT_TIME), 0.2f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_DEF_WAIT_TIME_OUTFIELDER), 0.3f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_JUMPCATCH_HEIGHT), 2.8f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_OF_THROW_POWER), 300.0f);  // a rate above 1 stops at the maximum
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_OF_THROW_POWER2), 250.0f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_IF_THROW_POWER), 260.0f);
    EXPECT_FLOAT_EQ(stats.GetAIStat(AI::E_ERROR_CATCH_RATE), 1.0f);  // the best glove boots the fewest
    for (AI rate : {AI::E_SLID_CATCH_RATE, AI::E_JUMP_CATCH_RATE}) EXPECT_EQ(stats.GetAIStat(rate), 0.0f);

    // A stat of 60 or less is the table minimum.
    PlayerCard slow;
    AIStat floor;
    floor.Initialize(&slow);
    floor.CalcAIStat(rules);
    EXPECT_FLOAT_EQ(floor.GetAIStat(AI::E_MOVESPEED_TIME), 20.0f);
    EXPECT_FLOAT_EQ(floor.GetAIStat(AI::E_IF_THROW_POWER), 180.0f);
    EXPECT_FLOAT_EQ(floor.GetAIStat(AI::E_ERROR_CATCH_RATE), 6.0f);
    EXPECT_THROW(floor.GetAIStat(AI::E_MAX), std::out_of_range);
}

TEST_F(AIStatTest, WithoutACardOrTheRuleTableNothingIsComputed) {
    AIStat stats;
    // A value set by hand shows that the failed calculation leaves this stat as it was.
    stats.SetAIStat(AI::E_MOVESPEED_TIME, 15.0f);
    EXPECT_THROW(stats.CalcAIStat(rules), std::logic_error);
    EXPECT_EQ(stats.GetAIStat(AI::E_MOVESPEED_TIME), 15.0f);

    R27_GLOBAL::Release();  // no table registry
    // The card is present this time, so the throw comes from the missing rule table.
    stats.Initialize(&card);
    EXPECT_THROW(stats.CalcAIStat(), std::logic_error);
    stats.Destory();
    EXPECT_EQ(stats.CARD(), nullptr);
}

}  // namespace
}  // namespace ballpark
