#pragma once
// TBAEPlayInfo: the play state of one match: the two teams in play (slot 0 away, slot 1 home, taken
// from the object pool), which side bats and which is the user's, the half-inning counter, the seven
// pitch and play counters, the swing of the pitch in progress, the player who last decided a play,
// the team names, the engine-mode flag, the match's settings record (borrowed), the skill effects in
// force and the replay snapshot. Each match mode owns one, sets it up, steps it and changes it from
// its state handlers; the timeline engine, the brains, the presentation and the in-game UI read it.
//
// A mode sets it up with Initialize, SetMatchInfo, CreateTeam, SetCurrInning (where the match does
// not start at 0) and InitializeInning; Destroy returns the teams to the pool.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardPlayState.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"
#include "match/physics/AimPlayState.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/BATTER_SWING_TYPE.h"
#include "match/physics/MatchContext.h"
#include "match/players/BATTER_SWING_JUDGMENT.h"
#include "match/players/PLAYER_OUT_TYPE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SI_RESULT.h"
#include "match/team/PITCHER_GAME_RESULT_TYPE.h"
#include "match/team/PLAY_INFO_TYPE.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBAETeam.h"
#include "match/team/TURN_RESULT.h"

namespace engine {
class Stream;
}

namespace ballpark {

class PlayerRecordData;
class TBDGameInfo;
class TBDTeam;
struct ST_RTPLAY_ACTION;

// The play state's counters.
#define ENUM_TYPE BALL_COUNT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/BALL_COUNT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// What a home score in the coming bottom half would be: none, breaking a tie, coming from behind.
#define ENUM_TYPE E_END_GAME_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/E_END_GAME_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A match whose teams cannot be put in play: a side's team data fields no team (its team is not in
// the tables, its line-up is short, ...). Whoever starts the match decides what becomes of it.
class MatchSetUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBAEPlayInfo : public AimPlayState, public CardPlayState {
public:
    // Pick-off throws allowed in one plate appearance.
    static constexpr int32_t kMaxPickOff = 3;

    TBAEPlayInfo();
    ~TBAEPlayInfo() override;
    TBAEPlayInfo(const TBAEPlayInfo&) = delete;
    TBAEPlayInfo& operator=(const TBAEPlayInfo&) = delete;

    // AimPlayState: the user's team bats; the fielding side; the batting team's current batter's
    // card; the settings' match level.
    bool IsMyTeamAttack() const override { return m_MyTeam && m_MyTeam == ATTACK_TEAM(); }
    bool MyTeamBats() const override { return m_MyTeam && m_MyTeam->IS_ATTACK_TEAM(); }
    TEAM_TYPE DefenseTeamType() const override;
    const PlayerCard* CurrentBatterCard() const override;
    uint8_t MatchLevel() const override { return m_CurrentMatchInfo ? m_CurrentMatchInfo->m_MatchLv : 0; }
    // Whether fielders boot balls by their error-catch rates: in a whole match against the computer
    // played on this client alone (the AI match, the simulated match), whose plays and records are its
    // own. The online modes exchange no misplays between their clients, so theirs make none.
    bool FieldingErrors() const {
        return m_CurrentMatchInfo && (m_CurrentMatchInfo->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY ||
                                      m_CurrentMatchInfo->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    }
    // CardPlayState (with the counts, the inning, the engine mode and AddSkillEffect below): the
    // settings' innings; the teams' runs and the batting team's runners, none before the teams are
    // in play.
    int32_t PlayInningCount() const override { return m_CurrentMatchInfo ? m_CurrentMatchInfo->m_PlayInningCount : 0; }
    int32_t AttackScore() const override;
    int32_t DefenseScore() const override;
    bool IsExistRunner(RUNNER_TYPE eType) const override;
    int32_t RunnerCountExceptBatter() const override;
    bool IsActiveStealBase() const override;

    // ---- life cycle
    // Stores the engine-mode flag; true.
    bool Initialize(bool bUseTBE);
    // Each team: Destroy, back to the pool, slot emptied; then the away side bats, no user's team,
    // the counters 0, no last player. The half-inning counter, the end-game type, the names and the
    // match record stay.
    void Destroy();
    // Drops the teams (not to the pool), the snapshot's values and the skill effects.
    void Finalize();

    // ---- set-up
    // Keeps the match record (borrowed) and takes the team names of its entries 0 and 1.
    void SetMatchInfo(::ballpark::MATCH_INFO* matchInfo);
    // Both teams from the match team data, away first. A side that cannot be created throws
    // MatchSetUpError naming it: the match is not set up on an empty slot.
    void CreateTeam(TBDGameInfo& gInfo);
    // One team into one slot: a team from the pool bound to the data, made the user's team when its
    // control type says so (user control, or no control and the account's team key). False, with
    // the error line " CreateTeam tbaeTeam == null " when the pool gives no team or a reason when the
    // data is refused, and the slot left empty.
    bool CreateTeam(TEAM_TYPE eTTYpe, TBDTeam* tbDTeam);
    // Sets up the half-inning the counter names: the batting side from the counter, the teams'
    // attack flags, the fielding team's motion lists, defence and brains, the batting team's motions.
    void InitializeInning();
    // The same, keeping the batting side as it is.
    void InitializeInningFromChangeModule();

    // ---- per step
    // The fielding team's step, then the batting team's. An error inside a team's step is logged,
    // once per kind of error, and the step ends there; the match keeps running.
    void UpdateAction();

    // ---- copies
    void CopyScoreFromPlayInfo(const TBAEPlayInfo& src);
    // Makes this emptied play state a copy of another for a calculation: a team from the pool in each
    // slot made a copy of the source's (TBAETeam::Copy, in this play state's mode), the batting side,
    // the match record, the half-inning counter and the strike, ball and out counts; the user's team
    // is the copy of the source's. A slot the source leaves empty stays empty.
    void CopyFromPlayInfo(const TBAEPlayInfo& src);

    // ---- the replay snapshot
    // Reads a stored snapshot from the stream into the owned one and applies it (below). A snapshot
    // that does not read, or does not fit these teams (a line-up card or substitute who is not one of
    // the side's players, a batter or runner who does not bat for the batting side or holds two
    // slots), throws InvalidDataError before anything of the play state changes.
    void LoadFromBinary(Stream& pLoadStream);
    // Applies a read snapshot: the half-inning counter and its batting side, the counts and outs,
    // both totals and batting orders, each team's inning scores and substitutes, then the batter and
    // runners (LoadRunner). The fielding side is set up by InitializeInning afterwards.
    void LoadFromBinary(const TBAEPlayInfoSave& pSave);
    // The batter of the stored card steps in and the runners of the stored cards take their bases;
    // the batting order keeps pointing at a batter still due to bat.
    void LoadRunner(const TBAEPlayInfoSave& pSave);
    TBAEPlayInfoSave& GetPlayInfoSave() { return m_PlayInfoSave; }

    // ---- properties
    TBAETeam* ATTACK_TEAM() const { return Team(static_cast<int>(m_CurrentAttckTeam)); }
    TBAETeam* DEFENSE_TEAM() const { return Team(m_CurrentAttckTeam == TEAM_TYPE::eTM_AWAY ? 1 : 0); }
    TBAETeam* AWAY_TEAM() const { return Team(0); }
    TBAETeam* HOME_TEAM() const { return Team(1); }
    TBAETeam* MY_TEAM() const { return m_MyTeam; }
    // The team of a side; none for a value that is not a side or an empty slot.
    TBAETeam* GetTeam(TEAM_TYPE eTeamType) const { return Team(static_cast<int>(eTeamType)); }
    const std::string& AWAY_TEAM_NAME() const { return m_AwayTeamName; }
    const std::string& HOME_TEAM_NAME() const { return m_HomeTeamName; }
    ::ballpark::MATCH_INFO* MATCH_INFO() const { return m_CurrentMatchInfo; }
    bool USE_TBE() const override { return m_bUseTBEEngine; }
    void USE_TBE(bool value) { m_bUseTBEEngine = value; }
    // The links to the match that runs this play state, which its teams, players and brains reach
    // (events, the status recorder, the result record, the match's answers). The match (or the
    // director, for its calculation copy) hands them over when it sets the play state up; its
    // playInfo (and aimState) is always this play state.
    const MatchContext& CONTEXT() const { return m_Context; }
    void CONTEXT(const MatchContext& value) {
        m_Context = value;
        m_Context.playInfo = this;
        m_Context.aimState = this;
    }
    // The ball manager and the pitch and swing parameters of the match that runs a play state, as its
    // context hands them; the client's for none or for a play state outside a match.
    static BBBallManager* MATCH_BALLS(const TBAEPlayInfo* play) { return MatchContext::BALLS(play ? &play->m_Context : nullptr); }
    static TBParameter* MATCH_PARAM(const TBAEPlayInfo* play) { return MatchContext::PARAMS(play ? &play->m_Context : nullptr); }
    // The half-inning counter: 0 the top of the first, 1 its bottom, and so on.
    int32_t CURR_INNING() const override { return m_CurrentInning; }
    void SetCurrInning(int32_t inning) { m_CurrentInning = inning; }
    TEAM_TYPE CURR_ATTACK_TEAM_TYPE() const { return m_CurrentAttckTeam; }
    int32_t STRIKE_COUNT() const override { return Count(BALL_COUNT_TYPE::E_STRIKE); }
    int32_t BALL_COUNT() const override { return Count(BALL_COUNT_TYPE::E_BALL); }
    int32_t OUT_COUNT() const override { return Count(BALL_COUNT_TYPE::E_OUT); }
    int32_t PICK_OFF_COUNT() const { return Count(BALL_COUNT_TYPE::E_PICKOFF); }
    float SWING_TIMING_VALUE() const { return m_SwingTiming; }
    void SWING_TIMING_VALUE(float value) { m_SwingTiming = value; }
    BATTER_SWING_TYPE BSWING_TYPE() const { return m_eBatterSwing; }
    void BSWING_TYPE(BATTER_SWING_TYPE value) { m_eBatterSwing = value; }
    BATTER_SWING_MODE BSWING_MODE() const { return m_eSwingMode; }
    void BSWING_MODE(BATTER_SWING_MODE value) { m_eSwingMode = value; }
    // The swing mode of a turn at bat: the predicted swing for the computer, the normal one for the user.
    void InitilaizeSwingMode(bool bAI) {
        m_eSwingMode = bAI ? BATTER_SWING_MODE::eBST_PREDICT_SWING : BATTER_SWING_MODE::eBST_NORMAL_SWING;
    }
    BATTER_SWING_JUDGMENT BSWING_JUDGE() const { return m_eBatterSwingJudg; }
    void BSWING_JUDGE(BATTER_SWING_JUDGMENT value) { m_eBatterSwingJudg = value; }
    void SetBatterSwingJudge(BATTER_SWING_JUDGMENT eJudge) { m_eBatterSwingJudg = eJudge; }
    E_END_GAME_TYPE END_GAME_TYPE() const { return m_EndGameType; }
    void END_GAME_TYPE(E_END_GAME_TYPE value) { m_EndGameType = value; }
    TBAEPlayInfoSave& PLAY_INFO_SAVE() { return m_PlayInfoSave; }

    // ---- counters
    // Strike / ball + 1, pitches to the batter + 1, fouls in a row 0.
    void AddStrikeCount();
    void AddBallCount();
    // A foul: pitches, fouls and fouls in a row + 1; below two strikes, or for any bunt foul, a
    // strike more and the batter's card earns one foul achievement count. A foul with two strikes
    // that is no bunt leaves the strikes at 2.
    void AddFoulCount(bool bBunt);
    // Strike + 1, at most 2.
    void AddFoul();
    // The counter - 1, without a floor.
    void DecStrikeCount() { --Count(BALL_COUNT_TYPE::E_STRIKE); }
    void DecBallCount() { --Count(BALL_COUNT_TYPE::E_BALL); }
    void DecOutCount() { --Count(BALL_COUNT_TYPE::E_OUT); }
    void Make3BallCount() { Count(BALL_COUNT_TYPE::E_BALL) = 3; }
    // Out + 1, without a cap: the rules end the half-inning when outs exceed 2.
    void AddOutCount() { ++Count(BALL_COUNT_TYPE::E_OUT); }
    void SetBallCount(int32_t sCount, int32_t bCount);
    void SetOutCount(int32_t outCount) { Count(BALL_COUNT_TYPE::E_OUT) = outCount; }
    // Strike, ball, out, fouls, fouls in a row and pitches 0; the pick-off counter stays.
    void ClearCount();
    // Pick-off throws in this plate appearance: + 1 up to 3; cleared only when a batter comes up.
    void AddPickOffCount();
    void ClearPickOffCount() { Count(BALL_COUNT_TYPE::E_PICKOFF) = 0; }
    bool PickOffPossible() const { return PICK_OFF_COUNT() < kMaxPickOff; }
    // The counter of that type; 0 for a value outside 0 to 6.
    int32_t GetBallCount(BALL_COUNT_TYPE eType) const;
    bool IsFullCount() const { return STRIKE_COUNT() == 2 && BALL_COUNT() == 3; }
    bool Is2OutFullCount() const { return OUT_COUNT() == 2 && IsFullCount(); }
    // The half-inning counter + 1 / - 1 (the developer buttons).
    void AddInningCount() { ++m_CurrentInning; }
    void DecInningCount() { --m_CurrentInning; }

    // ---- the pitch cycle and turn results
    // The next batter of the batting team's order steps in; strike, ball, fouls, fouls in a row and
    // pitches 0 (outs and pick-offs stay).
    void NextBatter();
    // Ends the half-inning: every ball in flight gone, both sides' runners cleared, the fielding
    // side's fielders cleared, the batting side swapped, the end-game type set after a top half
    // (away ahead: a home score would come from behind; level: it would break the tie; home ahead:
    // none), the counter + 1 and the count cleared. The mode then sets the new half up with
    // InitializeInning.
    void ChangeInning();
    // Both teams' runners and fielders cleared (before a match situation is set up from scratch).
    void ClearAllPlayer();
    // Runs to the away team (eTM_AWAY) or the home team (any other value) in the current inning.
    void AddScore(TEAM_TYPE eTType, int32_t addScore);
    // Books a play's runs (nothing for fewer than one) to the batting team in the current inning;
    // while the user's team bats, the opponent's pitcher is to be replaced when the inning's runs
    // reach the pitcher-change rule value and his runs today exceed it.
    void UpdateTurnResult(int32_t addScore);
    // The turn result of the rules of play (PLAYER_AI::ProcessTurnResult): the runners settled, the
    // runs booked and written into homeInPoint, and what the turn amounts to.
    TURN_RESULT ProcessTurnResult(int32_t& homeInPoint);
    // The end of a play, reported to the running mode: in engine mode the current match receives
    // ePE_TBE_CALC_TURNEND, in action mode the play manager ePE_TBA_TURN_END, each with the player.
    void CalcTurnEndMessage(TBAEPlayer* tbPlayer);
    // A team's runs over its first innings: for the away team (0) innings 0 to inning - 1; for the
    // home team one fewer unless bEndInning. 0 when that is none.
    int32_t CalcInningScore(TEAM_TYPE teamType, int32_t inning, bool bEndInning) const;

    // ---- pitcher rules and the match result
    // A save situation for the fielding side: it leads by 1 to 4 from the ninth inning on, and its
    // pitcher entered before the ninth and is not the closer.
    bool IsPitcherSaveCondition() const;
    // The fielding side's starter is to be replaced: from the seventh inning on against 3 runs, from
    // the eighth on against 2.
    bool IsPitcherSPCondition() const;
    // The outs a reliever entering now must record for a save: 0 without a lead, 1 for a lead of at
    // most the runners on base + 2, 3 for a three-run lead with the bases empty, 9 otherwise.
    uint8_t GetPitcherSaveConditionInning() const;
    // The match record marked as ended with both scores; a side that won by 5 runs or more credits
    // its current pitcher with the large-win achievement. Nothing without a match record.
    void CalcPitcherRecord();
    // The match result at the end: CalcPitcherRecord, then the current match's result record
    // filled: the winner (a draw, eTM_NONE, for equal totals) and both teams' results.
    void EndGameReady();
    // The same for a match the opponent gave up: the user's side wins whatever the score.
    void GiveUpGameReady();
    // The pitchers and counts of today's records into both team results, and the records into the
    // season set.
    void CalcMatchResult();
    // A starter's personal result: with the win pulled, a shutout, a complete-game quality start or
    // a complete game by his runs; else a quality start for 3 runs or fewer over 18 outs or more.
    static PITCHER_GAME_RESULT_TYPE CalcPitcherPersnalRecord_SP(const PlayerRecordData& record, bool pitchPullWinner);
    // A starter's win or loss at his exit (half-inning counter), kept only when the lead it stands
    // on holds to the end of the game.
    PITCHER_GAME_RESULT_TYPE CalcPitcherRecord_SP(int32_t inning, TEAM_TYPE myTeamType, const PlayerRecordData& record,
                                                  int32_t prevAllOuts) const;
    // A reliever's (or the closer's) win, loss, hold or save from the scores at his entry and exit.
    PITCHER_GAME_RESULT_TYPE CalcPitcherRecord_RP(TEAM_TYPE myTeamType, int32_t startInning, int32_t endInning,
                                                  int32_t saveConditionOutCount, const PlayerRecordData& record,
                                                  int32_t prevAllPRuns, int32_t prevAllOuts, bool isCP,
                                                  int32_t winnerIndex, int32_t loserIndex) const;

    // ---- queries and small operations
    // The match record names a real-time match against another player.
    bool IsRTPlay() const;
    // The user's team bats: in a real-time match this client computes the play.
    bool MustCalcRTPlay() const { return MyTeamBats(); }

    // ---- user commands and real-time agreement
    // The user's throw command goes to his team while it fields; his runner command while it bats.
    // Otherwise nothing happens.
    void OnDefenceActionEVent(DEFENCE_THROW_EVENT eDTEvent);
    void OnAttackActionEVent(ATTACK_RUNNER_EVENT eAEvent);
    // An opponent's play action goes to the action brain of the player it concerns: a runner action
    // (1 to 6) to the batting side's batter or runner of that role, a base result (7) to the fielding
    // side's fielder of that role. Any other action, and one whose player is not on the field, is
    // dropped.
    void ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction);
    // Whether the other client's totals, and its outs, strikes and balls, are this play state's.
    bool ComparePoint(int32_t awayPoint, int32_t homePoint) const;
    bool CompareCount(int32_t outCount, int32_t strikeCount, int32_t ballCount) const;
    // 0 when the user's team is the away team, 1 the home team, -1 otherwise.
    int32_t CheckMyTeamType() const;

    // False for the action-mode kinds (basic, engine, derby, action, engine action), true otherwise.
    static bool ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE ePIType);
    bool IsBuntSwing() const {
        return m_eBatterSwing == BATTER_SWING_TYPE::eBST_BUNT_SWING ||
               m_eBatterSwing == BATTER_SWING_TYPE::eBST_BUNT_SUDDEN_SWING;
    }
    // Normal swing mode, no swing, no judgement: before each pitch and for each new batter.
    void ClearTurnVariable();

    // ---- player lookups
    // A fielding role gives the fielding team's fielder of that slot; the batter and runner roles the
    // batting team's runner slots 0 to 3; any other role none.
    TBAEPlayer* GetPlayer(SIPLAYER_ROLE ePlayerRole) const;
    void SetLastPlayer(TBAEPlayer* tPlayer, SIPLAYER_ROLE siRole) {
        m_LastPlayer = tPlayer;
        m_LastPlayerRole = siRole;
    }
    TBAEPlayer* GetLastPlayer() const { return m_LastPlayer; }
    SIPLAYER_ROLE GetLastPlayerRole() const { return m_LastPlayerRole; }
    // The batter for the batter role, else the fielding team's fielder of the stored role.
    TBAEPlayer* GetLastPlayerFromRole() const;
    // The player credited with an out: the fielding team's catch player for a fly out, its last
    // thrower for a base out (out states 14 to 20 only), its current pitcher for a batter out, the
    // batter himself for a bunt out; other types credit nobody. The pitch result plays no part.
    void CalcLastPlayer(TBAEPlayer* oPlayer, PLAYER_OUT_TYPE ePOutType, RUNNER_STATE eRState,
                        SI_RESULT siResult = SI_RESULT::eSI_NONE);

    // ---- skill effects in play
    // The skill check of everyone on the field at one moment of the pitch: with clearSkill the list
    // of effects is emptied and both sides' skill statistics reset first; then the batting side's
    // batter and runners check against the fielding side's pitcher, the fielders against the batter,
    // and every listed effect goes to its targets (UpdateOtherTargetSkill).
    void CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE timingType, bool clearSkill);
    // The list of fired skill effects aimed at other players; a card's skill check adds to it.
    void AddSkillEffect(const USED_SKILL_EFFECT_INFO& info) override { m_UsedSkillEffectList.push_back(info); }
    const std::vector<USED_SKILL_EFFECT_INFO>& SKILL_EFFECT_LIST() const { return m_UsedSkillEffectList; }
    // Each listed effect, in list order, applied to the card of every player it aims at.
    void UpdateOtherTargetSkill();
    // The cards an effect of that target type reaches now: a fielder by his defence role, the
    // batter, a runner who is on his base, or a group (the four infielders, the three outfielders,
    // the runners on base, the nine fielders, the batter and then the runners). None for E_MINE or
    // another value.
    std::vector<PlayerCard*> SkillEffectTargets(SKILL_TARGET_TYPE eTargetType) const;

    // Daily and replay saves, logs and records this play state keeps no data for: each does nothing.
    void Save_DaliyData_Base() {}
    void Save_DailyData_Score() {}
    void Save_DailyData_Lineup() {}
    void Save_DailyData_OppentTeamConditioin() {}
    void Save_ULData_Base() {}
    void Save_ULData_Score() {}
    void Save_ULData_Lineup() {}
    void Save_ULData_OppentTeamConditioin() {}
    void Load_DailyData() {}
    void Load_DailyData_Runner() {}
    void LogPlayInfo() {}
    void LogPlayInfo2File() {}
    void AddTodayRecord() {}
    void EndGame() {}
    void AddCalcPitcherRecord() {}
    void ChangePitcherResultToWin() {}
    void CalcMatchTeamRecord() {}

private:
    TBAETeam* Team(int side) const {
        return side >= 0 && side < 2 ? m_TeamList[static_cast<std::size_t>(side)].get() : nullptr;
    }
    int32_t& Count(BALL_COUNT_TYPE eType) { return m_BallCountList[static_cast<std::size_t>(eType)]; }
    int32_t Count(BALL_COUNT_TYPE eType) const { return m_BallCountList[static_cast<std::size_t>(eType)]; }
    void SetUpHalfInning();
    // The team of a side, which must be there (std::logic_error naming the operation otherwise).
    TBAETeam& SideTeam(TEAM_TYPE eType, const char* operation) const;
    // Fills the current match's result record for a game end; the winner decided by the caller.
    void FillMatchResult(TEAM_TYPE eWinner, bool bGiveUp);
    // Whether a candidate win (or loss) holds from inning index `from` to the end of the game, the
    // cumulative scores starting at own / opponent.
    PITCHER_GAME_RESULT_TYPE HoldsToTheEnd(PITCHER_GAME_RESULT_TYPE candidate, TEAM_TYPE myTeamType, int32_t from,
                                           int32_t own, int32_t opponent) const;
    // Logs a failed team step the first time its message is seen.
    void ReportStepError(const std::string& what);

    // Puts a team in a side's slot, bound to this play state.
    void PlaceTeam(std::size_t side, std::unique_ptr<TBAETeam> team);

    std::array<std::unique_ptr<TBAETeam>, 2> m_TeamList;
    MatchContext m_Context;
    TBAEPlayInfoSave m_PlayInfoSave;
    TEAM_TYPE m_CurrentAttckTeam = TEAM_TYPE::eTM_AWAY;
    TBAETeam* m_MyTeam = nullptr;
    bool m_bUseTBEEngine = false;
    ::ballpark::MATCH_INFO* m_CurrentMatchInfo = nullptr;
    std::array<int32_t, 7> m_BallCountList{};
    int32_t m_CurrentInning = 0;
    float m_SwingTiming = 0.0f;
    std::string m_AwayTeamName;
    std::string m_HomeTeamName;
    TBAEPlayer* m_LastPlayer = nullptr;
    SIPLAYER_ROLE m_LastPlayerRole = SIPLAYER_ROLE::eSR_NONE;
    BATTER_SWING_TYPE m_eBatterSwing = BATTER_SWING_TYPE::eBST_NONE;
    BATTER_SWING_JUDGMENT m_eBatterSwingJudg = BATTER_SWING_JUDGMENT::eBSJ_NONE;
    BATTER_SWING_MODE m_eSwingMode = BATTER_SWING_MODE::eBST_NORMAL_SWING;
    E_END_GAME_TYPE m_EndGameType = E_END_GAME_TYPE::E_NONE;
    std::vector<USED_SKILL_EFFECT_INFO> m_UsedSkillEffectList;
    std::vector<std::string> m_ReportedStepErrors;
};

}  // namespace ballpark
