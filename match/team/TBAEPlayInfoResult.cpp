// The play state's pitcher rules and the match result: when the opponent's pitcher is to be
// replaced, the outs a reliever needs for a save, the end of the match in the match record and the
// result record, and the pitchers' game results from the inning scores.
#include <algorithm>
#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerRecordManager.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/AchievementOutlet.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDTeam.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"

namespace ballpark {

namespace {

// Half-inning counters: the ninth inning starts at 16; the seventh and eighth at 12 and 14.
constexpr int32_t kNinthInning = 16;
// The counter turned into an inning is counter / 2 + 1, so 12 and 13 are both halves of the
// seventh.
constexpr int32_t kSeventhInning = 12;
constexpr int32_t kEighthInning = 14;
// Order numbers: below 3 a starter, 10 the closer.
constexpr int32_t kLastStarterOrder = 2;
constexpr int32_t kCloserOrder = 10;
// The largest lead of a save situation; the run lead of the large-win achievement.
constexpr int32_t kMaxSaveLead = 4;
constexpr int32_t kLargeWinLead = 5;

// A null team, a team without a current pitcher and a pitcher without a card all give null, so
// callers need one test. A non-null card also proves that the team pointer was not null.
const PlayerCard* PitcherCard(const TBAETeam* team) {
    const TBAEPlayer* pitcher = team ? team->CURR_PITCHER() : nullptr;
    return pitcher ? pitcher->PLAYER_CARD() : nullptr;
}

// Any side other than away maps to away, so eTM_NONE gives eTM_AWAY too; callers must pass a real
// side.
TEAM_TYPE OtherSide(TEAM_TYPE side) { return side == TEAM_TYPE::eTM_AWAY ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY; }

int32_t Runs(const PlayerRecordData& record) { return record.GetRecord(PLAYER_RECORD_TYPE::ePRT_P_RUNS); }
int32_t Outs(const PlayerRecordData& record) { return record.GetRecord(PLAYER_RECORD_TYPE::ePRT_P_OUTS); }

}  // namespace

// True from the ninth inning on while the fielding side leads by 1 to 4 runs, its pitcher came in
// before the ninth and he is not the closer. At counter 17 with a 5 to 2 lead, a pitcher who
// started at counter 10 qualifies; one who started at 16 does not.
bool TBAEPlayInfo::IsPitcherSaveCondition() const {
    const TBAETeam* attack = ATTACK_TEAM();
    const TBAETeam* defense = DEFENSE_TEAM();
    // The defence is not tested by itself: a card can only come from a team that exists, so the
    // check on pitcher below covers the later use of defense.
    const PlayerCard* pitcher = PitcherCard(defense);
    if (!attack || !pitcher) return false;
    const int32_t lead = defense->TOTAL_SCORE() - attack->TOTAL_SCORE();
    return lead > 0 && m_CurrentInning >= kNinthInning && lead <= kMaxSaveLead &&
           pitcher->PITCHER_START_INNING() < kNinthInning && pitcher->BATTING_ORDER() != kCloserOrder;
}

// The runs are the attacking team's whole total, not those charged to this pitcher. Three are
// enough from counter 12 and two from counter 14: with 2 runs the answer is false at 13 and true
// at 14.
bool TBAEPlayInfo::IsPitcherSPCondition() const {
    const TBAETeam* attack = ATTACK_TEAM();
    const PlayerCard* pitcher = PitcherCard(DEFENSE_TEAM());
    if (!attack || !pitcher || pitcher->BATTING_ORDER() > kLastStarterOrder) return false;
    const int32_t runs = attack->TOTAL_SCORE();
    return (m_CurrentInning >= kSeventhInning && runs >= 3) || (m_CurrentInning >= kEighthInning && runs >= 2);
}

// The result is a number of outs, with 0 for no save situation. The men on base are taken off the
// lead: a lead of 4 with two runners leaves 2 and gives 1, and a lead of 3 with empty bases gives
// 3. A lead of 4 with one runner also leaves 3, but falls through to 9 because somebody is on
// base.
uint8_t TBAEPlayInfo::GetPitcherSaveConditionInning() const {
    const TBAETeam* attack = ATTACK_TEAM();
    const TBAETeam* defense = DEFENSE_TEAM();
    if (!attack || !defense) return 0;
    const int32_t lead = defense->TOTAL_SCORE() - attack->TOTAL_SCORE();
    const int32_t runners = attack->CalcRunnerCountExceptBatter();
    if (lead <= 0) return 0;
    if (lead - runners < 3) return 1;
    if (lead - runners == 3 && runners == 0) return 3;
    return 9;
}

// Closes the match record: sets its end flag, stores both totals and hands out the large-win
// achievement. Without a current match record it returns at once, and the achievement is not given
// either.
void TBAEPlayInfo::CalcPitcherRecord() {
    if (!m_CurrentMatchInfo) return;
    const TBAETeam& away = SideTeam(TEAM_TYPE::eTM_AWAY, "CalcPitcherRecord");
    const TBAETeam& home = SideTeam(TEAM_TYPE::eTM_HOME, "CalcPitcherRecord");
    m_CurrentMatchInfo->m_IsGameEnd = true;
    // The record keeps a score in one byte. Clamping comes before the cast because a total of 256
    // would otherwise wrap round to 0.
    const auto byte = [](int32_t score) { return static_cast<uint8_t>(std::clamp(score, 0, 255)); };
    m_CurrentMatchInfo->AWAY_TEAM()->m_Score = byte(away.TOTAL_SCORE());
    m_CurrentMatchInfo->HOME_TEAM()->m_Score = byte(home.TOTAL_SCORE());
    AchievementOutlet* achievements = TINFO::ACHIEVEMENT_OUTLET();
    // Both sides are tried as the winner; a lead of 5 can hold in one direction at most, so no
    // more than one card is rewarded. It is the card of the pitcher in place when the match ends,
    // whoever is credited with the win.
    for (const TBAETeam* winner : {&away, &home}) {
        const TBAETeam* loser = winner == &away ? &home : &away;
        const PlayerCard* pitcher = PitcherCard(winner);
        if (winner->TOTAL_SCORE() - loser->TOTAL_SCORE() >= kLargeWinLead && pitcher && achievements)
            achievements->AddAchievement(*pitcher, static_cast<uint8_t>(E_ACHIEVEMENT_CONDITION_TYPE::E_WIN_SCORE5), 1);
    }
}

void TBAEPlayInfo::EndGameReady() {
    CalcPitcherRecord();
    const int32_t away = SideTeam(TEAM_TYPE::eTM_AWAY, "EndGameReady").TOTAL_SCORE();
    const int32_t home = SideTeam(TEAM_TYPE::eTM_HOME, "EndGameReady").TOTAL_SCORE();
    // Equal totals give eTM_NONE, so a draw has no winner in the result.
    FillMatchResult(away > home ? TEAM_TYPE::eTM_AWAY : home > away ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_NONE, false);
}

// The score plays no part here: the side belonging to the account is written as the winner. If the
// away team's index does not match the account's team key, or there is no account, the home side
// is taken.
void TBAEPlayInfo::GiveUpGameReady() {
    CalcPitcherRecord();
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const bool awayIsMine = account && SideTeam(TEAM_TYPE::eTM_AWAY, "GiveUpGameReady").GAME_INDEX() == account->m_TeamDBKey;
    FillMatchResult(awayIsMine ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME, true);
}

void TBAEPlayInfo::FillMatchResult(TEAM_TYPE eWinner, bool bGiveUp) {
    SD_MATCH_RESULT_INFO* result = m_Context.MatchResult();
    // By this point CalcPitcherRecord has already run, so a match record may be marked as ended
    // although no result is filled.
    if (!result) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAEPlayInfo: no running match takes the match result");
        return;
    }
    result->Initialize();
    result->m_Winner = eWinner;
    result->m_IsGiveUpMatch = bGiveUp;
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const TBAETeam& team = SideTeam(side, "EndGameReady");
        // The numeric value of the side is the array index, so changing the values of TEAM_TYPE
        // would change which entry a team gets.
        SD_TEAM_MATCH_RESULT& entry = result->m_TeamMatchResult[static_cast<std::size_t>(side)];
        entry.Init();
        entry.m_UserIndex = team.GAME_INDEX();
        entry.m_TeamID = team.TEAM_ID();
        entry.m_TeamLogo = team.TEAM_LOGO();
        // This takes the half-inning counter unchanged: a match ending at counter 17 stores 17,
        // not 9.
        entry.m_PlayInningCnt = m_CurrentInning;
        // The whole score array is copied, so m_InningScore must have room for every element of
        // the team's array. A team without data keeps what Init left.
        if (const TBDTeam* data = team.TEAM_DATA())
            std::copy(data->GetInningScore().begin(), data->GetInningScore().end(), entry.m_InningScore.begin());
        entry.m_TotalScore = team.TOTAL_SCORE();
        entry.m_TeamName = team.TEAM_NAME();
    }
}

// Needs the entries FillMatchResult prepared, since m_UserIndex selects the records to read. The
// counts are added to the entry and the records to the instance totals, so a second call would add
// the same records again.
void TBAEPlayInfo::CalcMatchResult() {
    SD_MATCH_RESULT_INFO* result = m_Context.MatchResult();
    PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    if (!result || !records) return;
    for (SD_TEAM_MATCH_RESULT& entry : result->m_TeamMatchResult) {
        if (const auto pitchers = records->GetTodayRecord(entry.m_UserIndex, true)) {
            for (const PlayerRecordPtr& record : *pitchers) {
                entry.m_StrikeOutCount += record->GetRecord(PLAYER_RECORD_TYPE::ePRT_P_STRIKEOUTS);
                // A record without a player base gives an empty name. The three pitcher names are
                // overwritten as the loop goes, so if two records carried the same mark, the later
                // one would remain.
                const std::string name = record->PLAYER_BASE() ? record->PLAYER_BASE()->m_playerName : std::string();
                if (record->GetRecord(PLAYER_RECORD_TYPE::ePRT_P_WIN) > 0) result->m_WinPitcher = name;
                if (record->GetRecord(PLAYER_RECORD_TYPE::ePRT_P_LOSE) > 0) result->m_LosePitcher = name;
                if (record->GetRecord(PLAYER_RECORD_TYPE::ePRT_P_SAVE) > 0) result->m_SavePitcher = name;
                records->AddPitcherRecord(RECORD_TYPE::eRT_INSTANCE_RECORD, *record);
            }
        }
        if (const auto batters = records->GetTodayRecord(entry.m_UserIndex, false)) {
            for (const PlayerRecordPtr& record : *batters) {
                entry.m_HitsCount += record->GetHits();
                entry.m_BallsCount += record->GetRecord(PLAYER_RECORD_TYPE::ePRT_B_BALLS);
                entry.m_HomerunCount += record->GetRecord(PLAYER_RECORD_TYPE::ePRT_B_HOMERUN);
                entry.m_StealCount += record->GetRecord(PLAYER_RECORD_TYPE::ePRT_B_STEAL_SUCCESS);
                records->AddBatterRecord(RECORD_TYPE::eRT_INSTANCE_RECORD, *record);
            }
        }
        // Runs after both lists have been added, and also for a team that has neither list.
        records->CalcTodayPlayPoint(entry.m_UserIndex);
    }
}

// ---------------------------------------------------------------- pitchers' game results

PITCHER_GAME_RESULT_TYPE TBAEPlayInfo::CalcPitcherPersnalRecord_SP(const PlayerRecordData& record, bool pitchPullWinner) {
    // With pitchPullWinner set, no runs give E_SHO, 1 to 3 give E_CG_QS and 4 or more give E_CG;
    // the outs are not looked at.
    const int32_t runs = Runs(record);
    if (pitchPullWinner)
        return runs == 0 ? PITCHER_GAME_RESULT_TYPE::E_SHO
                         : runs <= 3 ? PITCHER_GAME_RESULT_TYPE::E_CG_QS : PITCHER_GAME_RESULT_TYPE::E_CG;
    // Eighteen outs are six full innings: 3 runs in 18 outs give E_QS, while 2 runs in 17 outs
    // give E_NONE.
    return runs <= 3 && Outs(record) >= 18 ? PITCHER_GAME_RESULT_TYPE::E_QS : PITCHER_GAME_RESULT_TYPE::E_NONE;
}

// Replays the innings from index from onward and drops the candidate once the score is level or
// turned round. A win starting at 3 to 2 becomes E_NONE after an inning of 0 to 1, because 3 to 3
// is no longer a lead. Both halves are added before the comparison, so a tie inside an inning goes
// unnoticed. Any candidate other than E_WIN is tested as a loss.
PITCHER_GAME_RESULT_TYPE TBAEPlayInfo::HoldsToTheEnd(PITCHER_GAME_RESULT_TYPE candidate, TEAM_TYPE myTeamType,
                                                     int32_t from, int32_t own, int32_t opponent) const {
    const TBAETeam* mine = GetTeam(myTeamType);
    const TBAETeam* other = GetTeam(OtherSide(myTeamType));
    if (!mine || !other || !mine->TEAM_DATA() || !other->TEAM_DATA()) return PITCHER_GAME_RESULT_TYPE::E_NONE;
    // The loop runs to the end of the score arrays, past the last inning played, so it relies on
    // unplayed innings adding nothing.
    for (int32_t i = std::max(from, 0); i < TBDTeam::ciInningMax; ++i) {
        own += mine->TEAM_DATA()->GetInningScore(i);
        opponent += other->TEAM_DATA()->GetInningScore(i);
        const bool lost = candidate == PITCHER_GAME_RESULT_TYPE::E_WIN ? own <= opponent : own >= opponent;
        if (lost) return PITCHER_GAME_RESULT_TYPE::E_NONE;
    }
    return candidate;
}

PITCHER_GAME_RESULT_TYPE TBAEPlayInfo::CalcPitcherRecord_SP(int32_t inning, TEAM_TYPE myTeamType,
                                                            const PlayerRecordData& record, int32_t prevAllOuts) const {
    const int32_t n = inning / 2 + 1;
    const int32_t own = CalcInningScore(myTeamType, n, prevAllOuts / 3 == inning);
    const int32_t runs = Runs(record);
    // His runs equal to his own team's score means a level game at his exit, which decides nothing
    // for him.
    if (runs == own) return PITCHER_GAME_RESULT_TYPE::E_NONE;
    PITCHER_GAME_RESULT_TYPE candidate = PITCHER_GAME_RESULT_TYPE::E_LOSE;
    if (runs < own) {
        // A win needs 15 outs, five full innings; a starter who leaves ahead after 14 gets E_NONE.
        // A loss has no such minimum.
        if (Outs(record) < 15) return PITCHER_GAME_RESULT_TYPE::E_NONE;
        candidate = PITCHER_GAME_RESULT_TYPE::E_WIN;
    }
    // The scores before the inning of his exit, then followed from that inning on.
    const int32_t before = inning / 2;
    const int32_t ownBefore = CalcInningScore(myTeamType, before, true);
    const int32_t otherBefore = CalcInningScore(OtherSide(myTeamType), before, true);
    // From counter 24, the thirteenth inning, the candidate stands without being followed through
    // later innings.
    if (before >= 1 && inning > 23) return candidate;
    return HoldsToTheEnd(candidate, myTeamType, before, ownBefore, otherBefore);
}

// Compares the score at the reliever's entry with that at his exit to pick a candidate, then lets
// HoldsToTheEnd confirm it for anyone but a closer. winnerIndex and loserIndex are negative while
// no earlier pitcher has been credited.
PITCHER_GAME_RESULT_TYPE TBAEPlayInfo::CalcPitcherRecord_RP(TEAM_TYPE myTeamType, int32_t startInning, int32_t endInning,
                                                            int32_t saveConditionOutCount, const PlayerRecordData& record,
                                                            int32_t prevAllPRuns, int32_t prevAllOuts, bool isCP,
                                                            int32_t winnerIndex, int32_t loserIndex) const {
    using R = PITCHER_GAME_RESULT_TYPE;
    const int32_t atEntry = CalcInningScore(myTeamType, startInning / 2 + 1, false);
    const int32_t exitInning = endInning / 2 + 1;
    const int32_t atExit = CalcInningScore(myTeamType, exitInning, prevAllOuts / 3 == exitInning);
    // The opponent's score at his exit is put together from pitchers' runs: 3 allowed before him
    // and 1 by him make 4.
    const int32_t against = prevAllPRuns + Runs(record);
    if (against == atExit) return R::E_NONE;
    const bool aheadAtExit = atExit > against;
    R candidate = R::E_NONE;
    if (prevAllPRuns == atEntry) {
        // Counter 10 is the first half of the sixth inning; leaving with a new lead before that
        // earns no win. The same limit applies below when he came in behind.
        if (aheadAtExit && endInning < 10) return R::E_NONE;
        candidate = aheadAtExit ? R::E_WIN : R::E_LOSE;
    } else if (prevAllPRuns < atEntry) {
        if (aheadAtExit) {
            // A count of 0 means there was no save situation. Otherwise enough outs settle the
            // matter here, without HoldsToTheEnd and without the log line: with a count of 3,
            // three outs give a closer E_SAVE and another reliever E_HOLD.
            if (saveConditionOutCount != 0 && Outs(record) >= saveConditionOutCount) return isCP ? R::E_SAVE : R::E_HOLD;
            if (winnerIndex >= 0) return R::E_NONE;
            candidate = R::E_WIN;
        } else {
            candidate = R::E_LOSE;
        }
    } else if (aheadAtExit) {
        if (endInning < 10) return R::E_NONE;
        candidate = R::E_WIN;
    } else {
        // He came in behind and left behind, so the loss is his only if no earlier pitcher has it.
        if (loserIndex >= 0) return R::E_NONE;
        candidate = R::E_LOSE;
    }
    if (!isCP) {
        // One value serves as both the number of innings finished before his exit and the index to
        // continue from: counter 17 gives 8, and index 8 is the ninth inning.
        const int32_t before = endInning / 2;
        candidate = HoldsToTheEnd(candidate, myTeamType, before, CalcInningScore(myTeamType, before, true),
                                  CalcInningScore(OtherSide(myTeamType), before, true));
    }
    // Tested after HoldsToTheEnd, so a win or loss that did not last is not logged.
    if (candidate == R::E_WIN || candidate == R::E_LOSE) {
        const std::string name = record.PLAYER_BASE() ? record.PLAYER_BASE()->m_playerName : std::string();
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                engine::Format("CalcPitcherRecord {0} Name = {1} 자책점 = {2} result = {3}",
                                               Enum<TEAM_TYPE>::ToString(myTeamType), name, Runs(record),
                                               Enum<R>::ToString(candidate)));
    }
    return candidate;
}

}  // namespace ballpark
