/*
 * Decides from the play state alone whether the fielding pitcher goes, and picks his successor
 * from the bench. Due runs TurnResultCondition first and adds the count, run and inning rules, so
 * the order of the tests settles which reason is reported. Nothing is changed here; the caller
 * makes the substitution.
 */
#include "match/modes/PitchingChangeRule.h"

#include "cards/Bullpen.h"
#include "cards/CardTables.h"
#include "cards/PlayerCard.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

using R = PITCHING_CHANGE_REASON;

namespace {

const PlayerCard* FieldingPitcher(const TBAEPlayInfo& play) {
    const TBAETeam* defense = play.DEFENSE_TEAM();
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    return pitcher ? pitcher->PLAYER_CARD() : nullptr;
}

}  // namespace

R PitchingChangeRule::TurnResultCondition(const TBAEPlayInfo& play) {
    if (!play.ATTACK_TEAM() || !play.DEFENSE_TEAM()) return R::E_NONE;
    if (play.IsPitcherSaveCondition()) return R::E_SAVE_SITUATION;
    if (play.IsPitcherSPCondition()) return R::E_STARTER_LIMIT;
    const PlayerCard* card = FieldingPitcher(play);
    // Unlike the limits in Due, this row has no test for being above 0: a row of 0 still catches a
    // rate of 0.
    if (card && CardTables::RuleDefine(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_2) >=
                    static_cast<float>(card->GetCurrentStrengthRate()))
        return R::E_TIRED;
    return R::E_NONE;
}

R PitchingChangeRule::Due(const TBAEPlayInfo& play, int32_t pitches, int32_t runs) {
    const TBAETeam* attack = play.ATTACK_TEAM();
    const PlayerCard* card = FieldingPitcher(play);
    if (!attack || !card) return R::E_NONE;
    if (const R reason = TurnResultCondition(play); reason != R::E_NONE) return reason;
    const float pitchLimit = CardTables::RuleDefine(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_3);
    if (pitchLimit > 0.0f && static_cast<float>(pitches) >= pitchLimit) return R::E_PITCH_COUNT;
    const float runLimit = CardTables::RuleDefine(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_1);
    const TBDTeam* batting = attack->TEAM_DATA();
    // Two half-innings share one score entry: counters 4 and 5 both give 2.
    const int32_t inning = play.CURR_INNING() / 2;
    // The index is checked before the score is read. With a limit of 3, an inning score of 3 is
    // enough, but the pitcher's own runs must reach 4.
    if (runLimit > 0.0f && batting && inning < TBDTeam::ciInningMax &&
        runLimit <= static_cast<float>(batting->GetInningScore(inning)) && runLimit < static_cast<float>(runs))
        return R::E_RUNS;
    // A reliever who came in at counter 6 stays through 6 and is due at 7.
    if (!Bullpen::IsStarterOrder(card->BATTING_ORDER()) && card->PITCHER_START_INNING() < play.CURR_INNING())
        return R::E_INNING_PITCHED;
    return R::E_NONE;
}

// Orders 5, 3 and 10 give 3, or 10 in a save situation. An empty bench gives null.
PlayerCard* PitchingChangeRule::ChooseReliever(const TBAETeam& fielding, bool bSaveSituation) {
    PlayerCard* closer = nullptr;
    PlayerCard* reliever = nullptr;
    for (PlayerCard* card : fielding.GetBenchCards(DEF_POSITION::ePDP_SUB_PITCHER)) {
        if (Bullpen::IsCloserOrder(card->BATTING_ORDER())) {
            if (!closer) closer = card;
        } else if (!reliever || card->BATTING_ORDER() < reliever->BATTING_ORDER()) {
            reliever = card;
        }
    }
    if (bSaveSituation && closer) return closer;
    return reliever ? reliever : closer;
}

}  // namespace ballpark
