// TMatchPlayQRB9AIPlay: the pitchers of both sides. Each plate appearance is counted for the pitcher
// who pitched it (his line); at each turn's end a hit given up tires him and the change rules may mark
// him for relief; at the next change point, before a new batter or half-inning, a due or marked
// pitcher is relieved from his side's bullpen, for the computer's side and the user's alike (the
// local screens have no substitution page, so the mode manages both benches by the same rules).

#include "cards/PlayerCard.h"
#include "foundation/LOG_MANAGER.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;

namespace {

std::string CardName(const PlayerCard& card) { return card.BASE_INFO() ? card.BASE_INFO()->m_Name : std::string(); }

const PlayerCard* PitcherCard(const TBAETeam* team) {
    const TBAEPlayer* pitcher = team ? team->CURR_PITCHER() : nullptr;
    return pitcher ? pitcher->PLAYER_CARD() : nullptr;
}

}  // namespace

PITCHER_LINE& TMatchPlayQRB9AIPlay::PitcherLine(TEAM_TYPE eSide, const PlayerCard& card) {
    for (PITCHER_LINE& line : m_PitcherLines)
        if (line.side == eSide && line.cardID == card.TBL_CARD_ID()) return line;
    PITCHER_LINE line;
    line.side = eSide;
    line.cardID = card.TBL_CARD_ID();
    line.name = CardName(card);
    line.orderNumber = card.BATTING_ORDER();
    line.enteredInning = card.PITCHER_START_INNING();
    m_PitcherLines.push_back(std::move(line));
    return m_PitcherLines.back();
}

void TMatchPlayQRB9AIPlay::NotePitcherLine(const PLATE_APPEARANCE_LINE& line) {
    const TBAETeam* defense = m_PlayInfo ? m_PlayInfo->DEFENSE_TEAM() : nullptr;
    const PlayerCard* card = PitcherCard(defense);
    if (!card || card->TBL_CARD_ID() != line.pitcherCardID) return;
    PITCHER_LINE& pitcher = PitcherLine(defense->TEAM_TYPE(), *card);
    pitcher.pitches += line.pitches;
    pitcher.outs += line.OutsMade();
    pitcher.runs += line.runs;
    if (line.record.plateAppearance) ++pitcher.battersFaced;
}

void TMatchPlayQRB9AIPlay::CheckPitchersAtTurnEnd(const TURN_RECORD_SUMMARY& record) {
    if (!ManagesPitchers()) return;
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    if (!card) return;
    if (record.batterRecord == BATTER_RECORD_TYPE::E_HOMERUN)
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_HOMERUN, 1, 0);
    else if (record.IsHit())
        card->ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE::E_HIT, 1, 0);
    const PITCHER_LINE& line = PitcherLine(defense->TEAM_TYPE(), *card);
    if (PitchingChangeRule::Due(play, line.pitches, line.runs) != PITCHING_CHANGE_REASON::E_NONE)
        defense->CHECK_CHANGE_PLAYER(CHANGED_PLAYER_TYPE::eCPT_PITCHER_REQUIRE);
}

bool TMatchPlayQRB9AIPlay::StartPitchingChange() {
    if (!ManagesPitchers() || !m_PlayInfo) return false;
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAETeam* attack = play.ATTACK_TEAM();
    const PlayerCard* out = PitcherCard(defense);
    if (!out || !attack) return false;
    const TEAM_TYPE side = defense->TEAM_TYPE();
    const PITCHER_LINE before = PitcherLine(side, *out);
    PITCHING_CHANGE_REASON reason = PitchingChangeRule::Due(play, before.pitches, before.runs);
    if (reason == PITCHING_CHANGE_REASON::E_NONE && defense->CHECK_CHANGE_PLAYER() == CHANGED_PLAYER_TYPE::eCPT_PITCHER_REQUIRE)
        reason = PITCHING_CHANGE_REASON::E_MARKED;
    if (reason == PITCHING_CHANGE_REASON::E_NONE) return false;
    const PlayerCard* in = PitchingChangeRule::ChooseReliever(*defense, play.IsPitcherSaveCondition());
    if (!in) return false;  // the bullpen is empty: he pitches on
    const uint32_t inID = in->TBL_CARD_ID();
    if (!defense->ChangePlayer(before.cardID, inID)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "pitching change refused: " + std::to_string(inID) + " for " +
                                                       std::to_string(before.cardID));
        return false;
    }
    // The batters' adaptation to the pitches starts again against the new pitcher.
    attack->ResetPitchBallAdaptatioinRate();
    const PlayerCard* now = PitcherCard(defense);
    if (now) PitcherLine(side, *now);
    PITCHING_CHANGE change;
    change.inning = play.CURR_INNING();
    change.side = side;
    change.outCardID = before.cardID;
    change.outName = before.name;
    change.outPitches = before.pitches;
    change.inCardID = inID;
    change.inName = now ? CardName(*now) : std::string();
    change.reason = reason;
    m_PitchingChanges.push_back(std::move(change));
    PushState(S::eTPS_ACTION_PITCHER_CHANGE_APP);
    return true;
}

}  // namespace ballpark
