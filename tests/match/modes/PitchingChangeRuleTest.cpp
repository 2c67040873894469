// When a side's pitcher is relieved and by whom: the change rules as a table of situations (the
// half-inning, the score, his stamina, pitches and runs, his order number), each for the home side
// fielding and for the away side fielding, and the reliever the bullpen sends in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/modes/PitchingChangeRule.h"
#include "support/match/FieldPlayFixture.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

using R = PITCHING_CHANGE_REASON;

// Both sides are the fixture line-up (pitchers 1201 to 1203) with the bullpen of the team's other
// pitcher cards: relievers 1204 (order number 3) and 1205 (4), the closer 1206 (10).
constexpr uint32_t kFirstReliever = 1204;
constexpr uint32_t kSecondReliever = 1205;
constexpr uint32_t kCloser = 1206;

class PitchingChangeRuleTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        for (uint32_t id : {kFirstReliever, kSecondReliever, kCloser}) cards.push_back(Pitcher(id, 70, {{0, 70}}));
        FieldPlayFixture::SetUp();
        // The change rules' rows: 4 runs in an inning, stamina 25, 110 pitches.
        auto& rules = R27_GLOBAL::TBL_MANAGER()->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL)->m_RuleDefineValue;
        rules[static_cast<int>(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_1)] = 4.0f;
        rules[static_cast<int>(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2)] = 25.0f;
        rules[static_cast<int>(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_3)] = 110.0f;
    }
};

TEST_F(PitchingChangeRuleTest, TheRulesForEitherSideInTheField) {
    struct Case {
        std::string what;
        int32_t half = 4;  // the home side's half-inning counter (it fields); the away side's is one more
        int32_t fielding = 0, batting = 0, inningRuns = 0;  // the totals, and the batting side's runs this inning
        int32_t order = 0, entered = 0;                     // his order number, the counter he came in at
        float stamina = 100.0f;
        int32_t pitches = 40, runs = 0;  // his pitches and the runs scored while he pitched
        R due = R::E_NONE;
    };
    const std::vector<Case> cases = {
        {.what = "a fresh starter"},
        {.what = "stamina at the mark", .stamina = 25.9f, .due = R::E_TIRED},
        {.what = "stamina above the mark", .stamina = 26.0f},
        {.what = "the pitch limit", .pitches = 110, .due = R::E_PITCH_COUNT},
        {.what = "a pitch below it", .pitches = 109},
        {.what = "a tired starter at the pitch limit", .stamina = 10.0f, .pitches = 130, .due = R::E_TIRED},
        {.what = "a starter in the seventh, three runs against", .half = 12, .batting = 3, .due = R::E_STARTER_LIMIT},
        {.what = "a starter in the seventh, two runs against", .half = 12, .batting = 2},
        {.what = "a starter in the eighth, two runs against", .half = 14, .batting = 2, .due = R::E_STARTER_LIMIT},
        {.what = "a reliever in his inning, three runs against", .half = 12, .batting = 3, .order = 4, .entered = 12},
        {.what = "a four-run inning with five against him", .batting = 4, .inningRuns = 4, .runs = 5, .due = R::E_RUNS},
        {.what = "a four-run inning with four against him", .batting = 4, .inningRuns = 4, .runs = 4},
        {.what = "a three-run inning with six against him", .batting = 6, .inningRuns = 3, .runs = 6},
        {.what = "a reliever in the next inning", .half = 12, .order = 5, .entered = 10, .due = R::E_INNING_PITCHED},
        {.what = "the closer in the next inning", .half = 18, .order = 10, .entered = 16, .due = R::E_INNING_PITCHED},
        {.what = "a save situation for a reliever", .half = 16, .fielding = 3, .batting = 1, .order = 5, .entered = 10,
         .due = R::E_SAVE_SITUATION},
        {.what = "a save situation for the starter", .half = 16, .fielding = 3, .batting = 1, .due = R::E_SAVE_SITUATION},
        {.what = "the closer in his save situation", .half = 16, .fielding = 3, .batting = 1, .order = 10, .entered = 16},
        {.what = "a lead of five in the ninth", .half = 16, .fielding = 6, .batting = 1},
        {.what = "level in the ninth", .half = 16, .fielding = 1, .batting = 1, .order = 5, .entered = 16},
    };
    for (const bool awayFields : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((awayFields ? "the away side fields: " : "the home side fields: ") + c.what);
            const int32_t shift = awayFields ? 1 : 0;
            TBAEPlayInfo& play = SetUpHalfInning(Play(), c.half + shift);
            ASSERT_EQ(play.DEFENSE_TEAM(), awayFields ? play.AWAY_TEAM() : play.HOME_TEAM());
            TBAETeam& attack = *play.ATTACK_TEAM();
            play.DEFENSE_TEAM()->TOTAL_SCORE(c.fielding);
            attack.TOTAL_SCORE(c.batting - c.inningRuns);
            attack.TEAM_DATA()->SetInningScore(play.CURR_INNING() / 2, 0);
            play.AddScore(attack.TEAM_TYPE(), c.inningRuns);
            PlayerCard& pitcher = *play.DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD();
            pitcher.BATTING_ORDER(c.order);
            pitcher.PITCHER_START_INNING(static_cast<uint8_t>(c.entered + shift));
            pitcher.SetSaveStrength(static_cast<int32_t>(c.stamina * 100.0f));
            EXPECT_EQ(PitchingChangeRule::Due(play, c.pitches, c.runs), c.due);
        }
    }
}

TEST_F(PitchingChangeRuleTest, TheBullpenSendsTheCloserToASaveAndElseItsFirstReliever) {
    for (const bool awayFields : {false, true}) {
        SCOPED_TRACE(awayFields ? "the away side" : "the home side");
        TBAEPlayInfo& play = SetUpHalfInning(Play(), awayFields ? 3 : 2);
        TBAETeam& fielding = *play.DEFENSE_TEAM();
        auto chosen = [&](bool bSave) {
            const PlayerCard* card = PitchingChangeRule::ChooseReliever(fielding, bSave);
            return card ? card->TBL_CARD_ID() : 0u;
        };
        EXPECT_EQ(chosen(false), kFirstReliever);
        EXPECT_EQ(chosen(true), kCloser);
        // Who has entered the match does not come back.
        fielding.SetChangedSubPlayerList({static_cast<int32_t>(kFirstReliever)});
        EXPECT_EQ(chosen(false), kSecondReliever);
        fielding.SetChangedSubPlayerList({static_cast<int32_t>(kFirstReliever), static_cast<int32_t>(kSecondReliever)});
        EXPECT_EQ(chosen(false), kCloser);  // no reliever left: the closer
        fielding.SetChangedSubPlayerList({static_cast<int32_t>(kCloser)});
        EXPECT_EQ(chosen(true), kFirstReliever);  // the closer is spent: a reliever takes the save
        fielding.SetChangedSubPlayerList(
            {static_cast<int32_t>(kFirstReliever), static_cast<int32_t>(kSecondReliever), static_cast<int32_t>(kCloser)});
        EXPECT_EQ(chosen(true), 0u);  // the bullpen is empty
        fielding.SetChangedSubPlayerList({});
    }
}

}  // namespace
}  // namespace ballpark::test
