// The rules of play: when the game is over, what a finished turn amounts to (the one rule every
// caller applies), the count type and the quick simulated at-bat.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/random/Random.h"
#include "match/physics/TBParameter.h"
#include "match/team/PLAYER_AI.h"
#include "support/match/FieldPlayFixture.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/SIQRB9BatterAITBL.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;
using TR = TURN_RESULT;

// Checks the static rule functions of PLAYER_AI, mostly with tables of cases. The game-end and
// turn tests build a new match for each row through At, put it in the wanted state and then ask
// the rules for a verdict. Half-innings count from 0, with even numbers for the top: 16 is the top
// of the ninth and 17 its bottom. The pitch-reaction test instead edits the globally held rule
// tables in place before each call, and the at-bat test draws many results from a seeded generator
// and compares their shares.
class PLAYER_AITest : public FieldPlayFixture {
protected:
    // A match of that many innings at a half-inning with the outs and the totals.
    TBAEPlayInfo& At(uint8_t innings, int32_t half, int32_t outs, int32_t away, int32_t home) {
        // At runs once per table row inside a single test, so the players of the previous row are
        // removed before the next match starts.
        ClearPlayers();
        TestMatchPlayer& mode = StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, innings, true);
        SetUpHalfInning(mode.play, half);
        // Outs and totals are set last, so they replace whatever the half-inning set-up left in
        // them.
        mode.play.SetOutCount(outs);
        mode.play.AWAY_TEAM()->TOTAL_SCORE(away);
        mode.play.HOME_TEAM()->TOTAL_SCORE(home);
        return mode.play;
    }
};

TEST_F(PLAYER_AITest, WhenTheGameIsOver) {
    struct Case {
        uint8_t innings;
        int32_t half, outs, away, home;
        bool over;
        const char* why;
    };
    // The last regular half is twice the innings less one: 17 for nine innings, 5 for three. A tie
    // there ends a three-inning game but sends a nine-inning one into a tenth, and the third out
    // of half 19 ends the game whatever the score or the set length. In a bottom half that can end
    // the game, a home lead ends it at any out count.
    const Case cases[] = {
        {9, 16, 3, 2, 3, true, "the home side leads after the top of the ninth"},
        {9, 16, 3, 2, 2, false, "level after the top of the ninth"},
        {9, 16, 2, 2, 3, false, "the top of the ninth goes on"},
        {9, 17, 1, 2, 3, true, "a walk-off ends at once"},
        {9, 17, 0, 3, 3, false, "level in the bottom of the ninth"},
        {9, 17, 3, 3, 3, false, "level after nine: a tenth inning"},
        {9, 17, 3, 4, 3, true, "the away side leads after nine"},
        {9, 17, 2, 4, 3, false, "the bottom of the ninth goes on"},
        {9, 18, 3, 5, 4, false, "the away side leads after the top of the tenth: the bottom is played"},
        {9, 19, 1, 4, 5, true, "a walk-off in the tenth"},
        {9, 19, 3, 4, 4, true, "the tenth's third out ends a tie"},
        {9, 19, 3, 5, 4, true, "the away side leads after ten"},
        {9, 15, 3, 0, 5, false, "the eighth inning"},
        {0, 16, 3, 2, 3, true, "no innings set stands for nine"},
        {0, 17, 3, 3, 3, false, "no innings set: a tie plays on"},
        {3, 5, 3, 2, 2, true, "a three-inning game ends level at its last third out"},
        {3, 5, 1, 2, 3, true, "a walk-off in a three-inning game"},
        {3, 4, 3, 1, 2, true, "the home side leads after the top of the third"},
        {3, 4, 3, 2, 2, false, "level after the top of the third"},
        {3, 3, 3, 0, 9, false, "the second inning of three"},
        {12, 17, 3, 4, 3, false, "a twelve-inning game goes on after nine"},
        {12, 19, 3, 4, 4, true, "a game set longer than nine still ends at the tenth's third out"},
        {12, 19, 3, 3, 4, true, "the home side leads after ten of twelve"},
    };
    for (const Case& c : cases) {
        TBAEPlayInfo& play = At(c.innings, c.half, c.outs, c.away, c.home);
        EXPECT_EQ(PLAYER_AI::CheckGameEnd(play), c.over) << c.why;
        // The change of sides depends on the outs alone, so it is also true in rows where the game
        // is over. A caller has to ask about the game end separately.
        EXPECT_EQ(PLAYER_AI::CheckChangeInning(play), c.outs > 2) << c.why;
    }
}

TEST_F(PLAYER_AITest, WhatAFinishedTurnAmountsTo) {
    struct Case {
        const char* play;
        int32_t half, outsBefore, outsAfter, away, home;
        RS batter, third, first;  // eRRE_NONE: nobody in that slot
        TR result;
        int32_t runs;
    };
    // The rows fix which result wins when several apply: game end before runs, runs before the
    // change of sides. With two outs turning into three and a run home, the result is
    // eTR_GET_POINT and not eTR_CHANGE_INNING. In the walk-off row the run makes 2-2 into 3-2 in
    // half 17, so the result is eTR_GAME_END while the run count is still 1.
    const Case cases[] = {
        {"a called ball", 0, 0, 0, 0, 0, RS::eRRE_BATTER, RS::eRRE_NONE, RS::eRRE_NONE, TR::eTR_NEXT_BALL, 0},
        {"a strike-out", 0, 0, 1, 0, 0, RS::eRRE_OUT_BATTER, RS::eRRE_NONE, RS::eRRE_NONE, TR::eTR_NEXT_BATTER, 0},
        {"the third strike-out", 0, 2, 3, 0, 0, RS::eRRE_OUT_BATTER, RS::eRRE_3B, RS::eRRE_NONE, TR::eTR_CHANGE_INNING, 0},
        {"a single scores from third", 0, 1, 1, 0, 0, RS::eRRE_1B, RS::eRRE_HOME, RS::eRRE_NONE, TR::eTR_GET_POINT, 1},
        {"a run with the third out", 0, 2, 3, 0, 0, RS::eRRE_1B, RS::eRRE_HOME, RS::eRRE_OUT_T_3B, TR::eTR_GET_POINT, 1},
        {"two runs, the batter out stretching", 2, 2, 3, 1, 0, RS::eRRE_OUT_T_2B, RS::eRRE_HOME, RS::eRRE_HOME, TR::eTR_GET_POINT, 2},
        {"a walk-off", 17, 1, 1, 2, 2, RS::eRRE_1B, RS::eRRE_HOME, RS::eRRE_NONE, TR::eTR_GAME_END, 1},
        {"the top of the ninth ends behind", 16, 2, 3, 1, 3, RS::eRRE_OUT_BATTER, RS::eRRE_NONE, RS::eRRE_NONE, TR::eTR_GAME_END, 0},
    };
    // Every row runs through both entry points and must give the same answer. Each run needs its
    // own match, because processing a turn adds to the scores and changes the runner slots.
    for (const bool viaPlayState : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.play) + (viaPlayState ? " (play state)" : " (rules)"));
            TBAEPlayInfo& play = At(9, c.half, c.outsBefore, c.away, c.home);
            TBAERunnerManager& runners = *play.ATTACK_TEAM()->ATTACK_RUNNER();
            const auto put = [&](RT slot, RS state) {
                // eRRE_NONE must return early, since calling Runner would put a player into a slot
                // that the row wants empty.
                if (state == RS::eRRE_NONE) return;
                TBAEPlayer& p = Runner(slot, state, Vector3::zero());
                // A runner who is out also gets the outer role, so his role and his state agree
                // when the turn is processed.
                if (TBAERunnerManager::IsOutState(state)) p.PLAYER_ROLE(SR::eSR_OUTER);
            };
            put(RT::eRT_BATTER, c.batter);
            put(RT::eRT_3ST_BASE, c.third);
            put(RT::eRT_1ST_BASE, c.first);
            // The outs of the turn are counted before the rules are asked: ProcessTurnResult
            // judges a finished turn and reads the new count.
            play.SetOutCount(c.outsAfter);
            // Has to be read before the call, which adds the runs to this same total.
            const int32_t before = play.ATTACK_TEAM()->TOTAL_SCORE();
            // Starts at -1, so a row that expects 0 runs also proves that the function wrote to
            // the output.
            int32_t runs = -1;
            const TR result = viaPlayState ? play.ProcessTurnResult(runs) : PLAYER_AI::ProcessTurnResult(play, runs);
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(runs, c.runs);
            EXPECT_EQ(play.ATTACK_TEAM()->TOTAL_SCORE(), before + c.runs);
            // Halving the half-inning gives the inning's index: 17 / 2 is 8, the ninth inning. The
            // totals given to At do not enter the inning scores, so this is the turn's runs alone:
            // in the walk-off row the total goes from 2 to 3 and the inning score is 1.
            EXPECT_EQ(play.ATTACK_TEAM()->TEAM_DATA()->GetInningScore(c.half / 2), c.runs);
            // The batter keeps his slot only while his at-bat goes on. Once he is out or has
            // reached a base, the slot must be free for the next batter.
            EXPECT_EQ(runners.IsExistRunner(RT::eRT_BATTER), c.batter == RS::eRRE_BATTER);
        }
    }
}

TEST_F(PLAYER_AITest, TheCountType) {
    using T = STRIKE_BALL_TYPE;
    // Strikes come first, then balls: (1, 2) is eSBT_1S2B. Too many strikes are capped, but four
    // balls or a negative count give eSBT_NONE.
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(0, 0), T::eSBT_NONE);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(0, 3), T::eSBT_3B);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(1, 0), T::eSBT_1S);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(1, 2), T::eSBT_1S2B);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(2, 3), T::eSBT_2S3B);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(3, 1), T::eSBT_2S1B);  // three strikes read as two
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(0, 4), T::eSBT_NONE);
    EXPECT_EQ(PLAYER_AI::CalcBatterStrikeZone(-1, 0), T::eSBT_NONE);
}

TEST_F(PLAYER_AITest, TheAutomaticBattersReactionToAPitch) {
    const TBLManager& tables = *R27_GLOBAL::TBL_MANAGER();
    const TBParameter& pitch = *R27_GLOBAL::TB_PARAM();
    // A zone one wide and one high about the pitch's final point, at full scale.
    SIRuleDefineTBL& rules = *tables.GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
    const Vector3 at = pitch.FIN_POS();
    // The width grows with the pitch's distance from the middle so that the point is inside
    // wherever it lands. For x = 0.3 the width is 1.6, half of it 0.8, which leaves 0.5 to the
    // edge.
    rules.m_RuleDefineValue[static_cast<int>(SI_RULE_DEFINE::eSRD_SZONE_WIDTH)] = 1.0f + 2.0f * std::abs(at.x);
    rules.m_RuleDefineValue[static_cast<int>(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT)] = 1.0f;
    // Half a unit below the point, so a zone one high has the pitch at its middle.
    rules.m_RuleDefineValue[static_cast<int>(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT)] = at.y - 0.5f;
    SIQRB9BatterAITBL& ai = *tables.GetTable<SIQRB9BatterAITBL>(TBL::eTBL_BATTER_AI_TBL);
    SIBatterRuleTBL& swings = *tables.GetTable<SIBatterRuleTBL>(TBL::eTBL_SIBATTER_RULE_TBL);
    using C = CP_SWING_TYPE;
    using R = AIBATTER_CALC_RESULT;
    struct Case {
        uint8_t zonePercent;  // of the 0-0 count: 100 keeps the zone, 0 shrinks it to nothing
        float swingRate;      // the batter-rule rate of the 0-0 count
        C swing;
        R result;
    };
    // Rates of 0 and 100 leave nothing to chance, so no seed is needed. Inside the zone the rate
    // decides only for the normal swing: bunt, power and pull swings go ahead even at 0, and
    // eCST_LOOKING takes the pitch even at 100.
    const Case cases[] = {
        {0, 100, C::eCST_POWER_SWING, R::eABCR_LOOKING},       // outside the zone he always takes
        {100, 0, C::eCST_BUNT_1B_SWING, R::eABCR_SWING},       // a bunt in the zone always swings
        {100, 100, C::eCST_NORMAL_SWING, R::eABCR_SWING},      // the count's draw passes
        {100, 0, C::eCST_NORMAL_SWING, R::eABCR_LOOKING},      // ... or fails
        {100, 100, C::eCST_LOOKING, R::eABCR_LOOKING},
        {100, 0, C::eCST_POWER_SWING, R::eABCR_SWING},
        {100, 0, C::eCST_PULL_SWING, R::eABCR_SWING},
        {100, 0, C::eCST_NONE, R::eABCR_LOOKING},
    };
    for (const Case& c : cases) {
        SIQRB9BatterAIData row;
        row.m_0S0B = c.zonePercent;
        // Entry 3 is the one chosen by the first argument of BuildBatterResult below; the two
        // indices have to match.
        ai.m_DataList[3] = row;
        swings.m_BatterRuleValue[static_cast<int>(BATTER_RULE::eBR_NOTHING_RATE)] = c.swingRate;
        EXPECT_EQ(PLAYER_AI::BuildBatterResult(3, Play(), pitch, c.swing), c.result)
            << static_cast<int>(c.zonePercent) << " " << c.swingRate << " " << Enum<C>::ToString(c.swing);
    }
    // Emptied explicitly, so the check does not depend on what the table held. A missing row and
    // an index outside the list are told apart by the exception: runtime_error for 4, out_of_range
    // for 11.
    ai.m_DataList[4].reset();
    EXPECT_THROW(PLAYER_AI::BuildBatterResult(4, Play(), pitch, C::eCST_NORMAL_SWING), std::runtime_error);
    EXPECT_THROW(PLAYER_AI::BuildBatterResult(11, Play(), pitch, C::eCST_NORMAL_SWING), std::out_of_range);
}

TEST_F(PLAYER_AITest, TheQuickSimulatedAtBatByItsOdds) {
    // A fixed seed makes the draws the same on each run, so the shares cannot pass one time and
    // fail the next.
    engine::Random::InitState(2024);
    // With 20000 draws the standard error of a share of 0.5 is about 0.0035, so the tolerance of
    // 0.02 is more than five times as wide.
    constexpr int kDraws = 20000;
    for (const int runners : {0, 3}) {
        std::map<SI_RESULT, int> seen;
        for (int i = 0; i < kDraws; ++i) ++seen[PLAYER_AI::BuildSIResult(runners)];
        // Looking up a result that was never drawn inserts a 0, so its share is 0 and needs no
        // special case.
        const auto share = [&](SI_RESULT r) { return static_cast<double>(seen[r]) / kDraws; };
        const double outs = share(SI_RESULT::eSI_HUTSWING_OUT) + share(SI_RESULT::eSI_LOOKING_OUT);
        if (runners == 3) {
            EXPECT_NEAR(outs, 0.5, 0.02);
            EXPECT_NEAR(share(SI_RESULT::eSI_HUTSWING_OUT), 0.25, 0.02);
            EXPECT_NEAR(share(SI_RESULT::eSI_HIT), 0.5, 0.02);
            // Compared as an exact count: with three runners on, not one walk or hit batter may
            // turn up in all the draws.
            EXPECT_EQ(seen[SI_RESULT::eSI_BASE_ON_BALLS] + seen[SI_RESULT::eSI_DEAD_BALL], 0);
        } else {
            // The shares add up to 1: 0.25 outs, of which 0.15 swinging and so 0.10 looking, then
            // 0.675 hits, 0.0675 walks and 0.0075 hit batters. The rarest result has the tightest
            // tolerance, since 0.02 would also accept a share of 0.
            EXPECT_NEAR(outs, 0.25, 0.02);
            EXPECT_NEAR(share(SI_RESULT::eSI_HUTSWING_OUT), 0.15, 0.02);
            EXPECT_NEAR(share(SI_RESULT::eSI_HIT), 0.675, 0.02);
            EXPECT_NEAR(share(SI_RESULT::eSI_BASE_ON_BALLS), 0.0675, 0.01);
            EXPECT_NEAR(share(SI_RESULT::eSI_DEAD_BALL), 0.0075, 0.005);
        }
    }
}

}  // namespace
}  // namespace ballpark::test
