// The play state's pitch cycle: the count of the plate appearance in progress, the outs and
// pick-offs, the next batter, the change of half-inning, the runs of a finished play and its turn
// result, and the report of the end of a play to the running mode.
#include <any>
#include <stdexcept>
#include <string>

#include "cards/PlayerRecordManager.h"
#include "foundation/BehaviourExt.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/MatchContext.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/AchievementOutlet.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDTeam.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// Keeps the counters and scores that move a game from pitch to pitch, batter to batter and
// half-inning to half-inning. m_CurrentInning counts half-innings from zero, so halving it gives
// the index under which runs are booked: 4 and 5 both give 2. Operations that cannot work without
// a team fetch it through SideTeam, which throws and names the operation, while the plain queries
// and ClearAllPlayer tolerate an absent team.
TBAETeam& TBAEPlayInfo::SideTeam(TEAM_TYPE eType, const char* operation) const {
    TBAETeam* team = GetTeam(eType);
    if (!team)
        throw std::logic_error(std::string("TBAEPlayInfo::") + operation + ": the " + Enum<TEAM_TYPE>::ToString(eType) +
                               " team is not in play");
    return *team;
}

// A strike that is not a foul ends the run of consecutive fouls, so E_STREAK_FOUL restarts at
// zero, while E_FOUL keeps its total for the plate appearance.
void TBAEPlayInfo::AddStrikeCount() {
    ++Count(BALL_COUNT_TYPE::E_STRIKE);
    ++Count(BALL_COUNT_TYPE::E_PITCHING_1TURN);
    Count(BALL_COUNT_TYPE::E_STREAK_FOUL) = 0;
}

void TBAEPlayInfo::AddBallCount() {
    ++Count(BALL_COUNT_TYPE::E_BALL);
    ++Count(BALL_COUNT_TYPE::E_PITCHING_1TURN);
    Count(BALL_COUNT_TYPE::E_STREAK_FOUL) = 0;
}

// Every foul counts as a pitch and lengthens the foul streak, but it becomes a strike only below
// two strikes or on a bunt. At 0-2 a swinging foul leaves two strikes, and a bunted one makes
// three.
void TBAEPlayInfo::AddFoulCount(bool bBunt) {
    ++Count(BALL_COUNT_TYPE::E_PITCHING_1TURN);
    ++Count(BALL_COUNT_TYPE::E_FOUL);
    ++Count(BALL_COUNT_TYPE::E_STREAK_FOUL);
    if (!bBunt && STRIKE_COUNT() >= 2) return;
    ++Count(BALL_COUNT_TYPE::E_STRIKE);
    // Reached only when the foul was also booked as a strike, so fouls that leave the strike count
    // alone add nothing to the achievement.
    const PlayerCard* batter = CurrentBatterCard();
    AchievementOutlet* achievements = TINFO::ACHIEVEMENT_OUTLET();
    if (batter && achievements)
        achievements->AddAchievement(*batter, static_cast<uint8_t>(E_ACHIEVEMENT_CONDITION_TYPE::E_B_FOUL), 1);
}

// Applies just the strike part of a foul, with the same limit of two; pitch and foul counters stay
// as they are, unlike in AddFoulCount.
void TBAEPlayInfo::AddFoul() {
    if (STRIKE_COUNT() < 2) ++Count(BALL_COUNT_TYPE::E_STRIKE);
}

// Overwrites strikes and balls without a range check and leaves the pitch and foul counters
// untouched.
void TBAEPlayInfo::SetBallCount(int32_t sCount, int32_t bCount) {
    Count(BALL_COUNT_TYPE::E_STRIKE) = sCount;
    Count(BALL_COUNT_TYPE::E_BALL) = bCount;
}

// Outs are reset here as well, which NextBatter does not do. E_PICKOFF is in neither list and
// keeps its value.
void TBAEPlayInfo::ClearCount() {
    for (BALL_COUNT_TYPE type : {BALL_COUNT_TYPE::E_STRIKE, BALL_COUNT_TYPE::E_BALL, BALL_COUNT_TYPE::E_OUT,
                                 BALL_COUNT_TYPE::E_FOUL, BALL_COUNT_TYPE::E_STREAK_FOUL, BALL_COUNT_TYPE::E_PITCHING_1TURN})
        Count(type) = 0;
}

// Once kMaxPickOff is reached, further calls change nothing.
void TBAEPlayInfo::AddPickOffCount() {
    if (PICK_OFF_COUNT() < kMaxPickOff) ++Count(BALL_COUNT_TYPE::E_PICKOFF);
}

// An index outside the list reads as zero instead of failing.
int32_t TBAEPlayInfo::GetBallCount(BALL_COUNT_TYPE eType) const {
    const int index = static_cast<int>(eType);
    return index >= 0 && index < static_cast<int>(m_BallCountList.size()) ? m_BallCountList[static_cast<std::size_t>(index)]
                                                                           : 0;
}

void TBAEPlayInfo::NextBatter() {
    // The batter is created first, so if the attacking team is missing the exception leaves the
    // old count intact.
    SideTeam(m_CurrentAttckTeam, "NextBatter").CreateBatter(DEFENSE_TEAM());
    for (BALL_COUNT_TYPE type : {BALL_COUNT_TYPE::E_STRIKE, BALL_COUNT_TYPE::E_BALL, BALL_COUNT_TYPE::E_FOUL,
                                 BALL_COUNT_TYPE::E_STREAK_FOUL, BALL_COUNT_TYPE::E_PITCHING_1TURN})
        Count(type) = 0;
}

// Both teams are looked up before anything is changed, so a missing side throws with the
// half-inning still whole.
void TBAEPlayInfo::ChangeInning() {
    TBAETeam& away = SideTeam(TEAM_TYPE::eTM_AWAY, "ChangeInning");
    TBAETeam& home = SideTeam(TEAM_TYPE::eTM_HOME, "ChangeInning");
    if (BBBallManager* balls = MatchContext::BALLS(&CONTEXT())) balls->DestroyAllBall();
    // Runners go on both sides, but defenders only on the side that was fielding, chosen before
    // m_CurrentAttckTeam flips below.
    away.ClearRunnerList();
    home.ClearRunnerList();
    (away.IS_ATTACK_TEAM() ? home : away).ClearDefenders();
    const bool topHalfEnded = m_CurrentAttckTeam == TEAM_TYPE::eTM_AWAY;
    m_CurrentAttckTeam = topHalfEnded ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
    // The end type is worked out only after the away side has batted: 3-2 for away gives
    // E_REVERSAL, 2-2 gives E_FINISH and 1-2 gives E_NONE. After the home half it keeps its
    // earlier value.
    if (topHalfEnded) {
        const int32_t a = away.TOTAL_SCORE();
        const int32_t h = home.TOTAL_SCORE();
        m_EndGameType = a > h ? E_END_GAME_TYPE::E_REVERSAL : a == h ? E_END_GAME_TYPE::E_FINISH : E_END_GAME_TYPE::E_NONE;
    }
    ++m_CurrentInning;
    ClearCount();
}

// Unlike ChangeInning, this clears the defenders of both sides, and it touches neither counts nor
// inning.
void TBAEPlayInfo::ClearAllPlayer() {
    for (TBAETeam* team : {AWAY_TEAM(), HOME_TEAM()}) {
        if (!team) continue;
        team->ClearRunnerList();
        team->ClearDefenders();
    }
}

// Any type other than eTM_AWAY is booked to the home side.
void TBAEPlayInfo::AddScore(TEAM_TYPE eTType, int32_t addScore) {
    const TEAM_TYPE side = eTType == TEAM_TYPE::eTM_AWAY ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME;
    SideTeam(side, "AddScore").AddScore(m_CurrentInning / 2, addScore);
}

// Books the runs for the attacking side, then, only while the user's team bats, checks whether the
// opposing pitcher has conceded enough to be replaced. The runs are already booked when a missing
// rule table throws.
void TBAEPlayInfo::UpdateTurnResult(int32_t addScore) {
    if (addScore < 1) return;
    TBAETeam& attack = SideTeam(m_CurrentAttckTeam, "UpdateTurnResult");
    const int32_t inning = m_CurrentInning / 2;
    if (!attack.AddScore(inning, addScore)) return;  // refused and logged: no inning to book them in
    if (!IsMyTeamAttack()) return;
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    if (!rules) throw std::runtime_error("TBAEPlayInfo::UpdateTurnResult: the rule table is not loaded");
    TBAETeam* defense = DEFENSE_TEAM();
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    const PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    const float condition = rules->GetData(SI_RULE_DEFINE::eSRD_PITCHER_CHANGE_CONDITION_1);
    // Read after AddScore, so the runs just scored are included.
    const float inningRuns = static_cast<float>(attack.TEAM_DATA()->GetInningScore(inning));
    // With no pitcher or no record manager the figure is 0, which cannot exceed a threshold of
    // zero or more, so no change is requested.
    const float pitcherRuns = static_cast<float>(
        pitcher && records ? records->GetPitcherTodayRecord(pitcher->PLAYER_CARD(), PLAYER_RECORD_TYPE::ePRT_P_RUNS) : 0);
    // The two limits differ at the edge: with a threshold of 4, four runs in the inning are
    // enough, but the pitcher needs at least five today.
    if (defense && condition <= inningRuns && condition < pitcherRuns)
        defense->CHECK_CHANGE_PLAYER(CHANGED_PLAYER_TYPE::eCPT_PITCHER_REQUIRE);
}

TURN_RESULT TBAEPlayInfo::ProcessTurnResult(int32_t& homeInPoint) { return PLAYER_AI::ProcessTurnResult(*this, homeInPoint); }

void TBAEPlayInfo::CalcTurnEndMessage(TBAEPlayer* tbPlayer) {
    // The turn end is handled at once: the simulation stamps it with the time line it is at, and in
    // action play the rest of the step reads the player who ended the turn.
    const std::any player(static_cast<TBEObject*>(tbPlayer));
    // The std::any holds a TBEObject*, not a TBAEPlayer*, and std::any_cast matches the exact
    // type, so a receiver has to ask for TBEObject*.
    m_Context.Send(static_cast<int32_t>(m_bUseTBEEngine ? PLAY_EVENT::ePE_TBE_CALC_TURNEND : PLAY_EVENT::ePE_TBA_TURN_END), player);
}

// Sums a side's runs from the first inning on, or gives 0 when the team or its data is absent.
int32_t TBAEPlayInfo::CalcInningScore(TEAM_TYPE teamType, int32_t inning, bool bEndInning) const {
    const TBAETeam* team = GetTeam(teamType);
    const TBDTeam* data = team ? team->TEAM_DATA() : nullptr;
    if (!data) return 0;
    // The home side's latest inning is left out until it has ended: for inning 3, away adds
    // indices 0 to 2, while home adds 0 and 1 unless bEndInning is set. A result of zero or less
    // skips the loop and yields 0.
    int32_t n = teamType == TEAM_TYPE::eTM_AWAY || bEndInning ? inning : inning - 1;
    if (n > TBDTeam::ciInningMax) n = TBDTeam::ciInningMax;  // only twelve innings are kept
    int32_t runs = 0;
    for (int32_t i = 0; i < n; ++i) runs += data->GetInningScore(i);
    return runs;
}

}  // namespace ballpark
