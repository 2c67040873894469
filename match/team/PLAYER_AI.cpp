// The rules of play: game end, inning change, the turn result and the fielding side's pending
// change.
#include "match/team/PLAYER_AI.h"

#include <stdexcept>

#include "foundation/MATCH_INFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

// The regulation innings when the match record sets none.
constexpr int32_t kDefaultInnings = 9;
// The half-inning counter of the regulation bottom of the ninth.
constexpr int32_t kNinthBottom = 17;

// Called for both teams on each game-end check, so a missing side throws even in an early inning
// when the score would not decide anything.
const TBAETeam& Side(const TBAETeam* team) {
    if (!team) throw std::logic_error("PLAYER_AI: the rules need both teams in play");
    return *team;
}

}  // namespace

bool PLAYER_AI::CheckGameEnd(const TBAEPlayInfo& playInfo) {
    const MATCH_INFO* match = playInfo.MATCH_INFO();
    const int32_t n = match && match->m_PlayInningCount != 0 ? match->m_PlayInningCount : kDefaultInnings;
    // Half-innings count from 0 with even tops and odd bottoms: nine innings give 17, five give 9,
    // and last - 1 is the top half before it.
    const int32_t last = 2 * n - 1;
    const int32_t h = playInfo.CURR_INNING();
    const int32_t outs = playInfo.OUT_COUNT();
    const int32_t away = Side(playInfo.AWAY_TEAM()).TOTAL_SCORE();
    const int32_t home = Side(playInfo.HOME_TEAM()).TOTAL_SCORE();
    const bool retired = outs >= 3;
    if (h >= kLastHalfInning && retired) return true;
    if (h == last - 1 && retired && home > away) return true;
    // Must stay ahead of the next test: at 17 with three outs and a 4-4 score this yields false,
    // so play goes on, while a five-inning game tied at 9 falls through and ends.
    if (h == last && last >= kNinthBottom) return (away > home && retired) || home > away;
    if (h == last) return home > away || retired;
    if (h < kNinthBottom + 1) return false;
    return home > away || (retired && away > home && (h & 1) != 0);
}

bool PLAYER_AI::CheckChangeInning(const TBAEPlayInfo& playInfo) { return playInfo.OUT_COUNT() > 2; }

TURN_RESULT PLAYER_AI::ProcessTurnResult(TBAEPlayInfo& playInfo, int32_t& homeInPoint) {
    TBAETeam* attack = playInfo.ATTACK_TEAM();
    if (!attack) throw std::logic_error("PLAYER_AI::ProcessTurnResult: no team bats");
    homeInPoint = 0;
    // Order matters: the runners settle first to fill homeInPoint, then the runs are booked, and
    // only then can the game-end check read the new totals.
    attack->UpdateRunners(homeInPoint);
    playInfo.UpdateTurnResult(homeInPoint);
    const bool over = CheckGameEnd(playInfo);
    if (over) return TURN_RESULT::eTR_GAME_END;
    if (homeInPoint > 0) return TURN_RESULT::eTR_GET_POINT;
    if (CheckChangeInning(playInfo)) return TURN_RESULT::eTR_CHANGE_INNING;
    return attack->IsExistRunner(RUNNER_TYPE::eRT_BATTER) ? TURN_RESULT::eTR_NEXT_BALL : TURN_RESULT::eTR_NEXT_BATTER;
}

// Settles the runners and books the runs just the same; only the run count is dropped.
TURN_RESULT PLAYER_AI::ProcessTurnResult(TBAEPlayInfo& playInfo) {
    int32_t runs = 0;
    return ProcessTurnResult(playInfo, runs);
}

CHANGED_PLAYER_TYPE PLAYER_AI::CheckChangePitcher(const TBAEPlayInfo& playInfo) {
    const TBAETeam* defense = playInfo.DEFENSE_TEAM();
    return defense ? defense->CHECK_CHANGE_PLAYER() : CHANGED_PLAYER_TYPE::eCPT_NONE;
}

}  // namespace ballpark
