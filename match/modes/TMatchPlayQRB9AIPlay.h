#pragma once
// TMatchPlayQRB9AIPlay: the mode of a whole match between the user's team and a computer-controlled
// team, played on the client alone (match-player type 1, first state eTPS_QRB9_AIPLAY_PREPARE). The
// user bats or fields through the sticks and buttons of the in-game UI; the other side is played by
// the computer decisions of this mode and of the team and player logic. Every pitch is played frame
// by frame in action mode; a batted ball is previewed, put back to the moment of the hit (the time
// machine) and played again in action mode. Each finished plate appearance is stored by the
// plate-appearance replayer; at the game end the winning team's plate appearances are replayed.
//
// Its states and their entries are the action-play handler family that the other action-play modes
// share: the simulated match derives from it and changes only its own states and the hand-over of
// a fair ball in play.
//
// Files by concept: states and flow here and in TMatchPlayQRB9AIPlay.cpp; pitches and the throw end
// (Pitch); batting, hits and the time machine (Batting); input, parameters, camera and commentary
// (Input); play events and turn results (Events).
//
// Every change of state goes through the match's state queue with the timer restarted. Three waits
// are used by the per-frame rules: the state's table time (SIModuleTimeTBL), a fixed time, and
// m_fModuleChangeTime computed on entry.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/random/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/Engine.h"
#include "foundation/SOUND_TYPE.h"
#include "match/framework/COMMENTARY_TYPE.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/framework/TMatchPlayer.h"
#include "match/modes/BatterAimController.h"
#include "match/modes/PitchingChangeRule.h"
#include "match/physics/BATTER_SWING_TYPE.h"
#include "match/physics/CALC_THROW_METHOD.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/RUNNER_ADVANCE_TYPE.h"
#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SI_RESULT.h"
#include "match/players/SmoothRotator.h"
#include "match/players/TBAStatus.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/TURN_RESULT.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/RuleTypes.h"

namespace ballpark {

class BBBallManager;
class TBAEPlayer;
class TBAETeam;
class TBParameter;
class TMatchDirector;
class TMatchReplayer;

#define ENUM_TYPE E_MATCHPLAYER_MODE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/modes/E_MATCHPLAYER_MODE.def"
#include "engine/enum/EnumDefine.inc"

// One finished plate appearance as the mode saw it at its turn result: who batted against whom,
// what the pitch or play came to, and the score after it. A pitch after which the batter stays at the
// plate has a line of its own when the runners made something of it (a steal, a pick-off): its record
// is then no plate appearance, and its runner plays say what happened.
struct PLATE_APPEARANCE_LINE {
    int32_t inning = 0;  // the half-inning counter
    uint32_t batterCardID = 0;
    std::string batterName;
    uint32_t pitcherCardID = 0;
    std::string pitcherName;
    SI_RESULT siResult = SI_RESULT::eSI_NONE;
    TURN_RESULT turnResult = TURN_RESULT::eTR_NONE;
    RUNNER_STATE batterState = RUNNER_STATE::eRRE_NONE;  // where the play left the batter
    bool batted = false;                                  // a ball was put in play
    TURN_RECORD_SUMMARY record;                           // what the turn's records count
    int32_t runs = 0;                                     // runs scored on the play
    int32_t outsBefore = 0;                               // outs when the plate appearance's play began
    int32_t outs = 0;                                     // outs after the play
    int32_t pitches = 0;                                  // pitches of the plate appearance
    int32_t fouls = 0;                                    // fouls among them
    int32_t awayScore = 0;
    int32_t homeScore = 0;

    // The outs the play made (a half-inning's count that started again counts to the third out).
    int32_t OutsMade() const { return outs < outsBefore ? 3 - outsBefore : outs - outsBefore; }
};

class TMatchPlayQRB9AIPlay : public TMatchPlayer {
public:
    static constexpr uint32_t kNormalFormation = 100001;
    // The director's scene of the opening.
    static constexpr int32_t kOpeningSceneID = 1000;
    static constexpr std::size_t kSyncBufferSize = 8192;
    // Pitch-out and intentional-walk target on the plate plane (x to the batter's side).
    static constexpr float kSidePitchX = 0.606f;
    static constexpr float kSidePitchY = 1.333f;
    static constexpr float kSidePitchZ = -1.54f;
    // Umpire clips of the foul call and the plate umpire's wait.
    static constexpr int32_t kCU_call_foul = 4000001;
    static constexpr int32_t kU_call_foul = 4000012;
    static constexpr int32_t kU_wait = 4000016;

    TMatchPlayQRB9AIPlay();
    ~TMatchPlayQRB9AIPlay() override;
    TMatchPlayQRB9AIPlay(const TMatchPlayQRB9AIPlay&) = delete;
    TMatchPlayQRB9AIPlay& operator=(const TMatchPlayQRB9AIPlay&) = delete;

    // ---- TMatchPlayer
    // In replay mode the replayer's play state, otherwise the director's working one (the match's
    // own, or the calculation copy while a simulation is built).
    TBAEPlayInfo* TPLAY_INFO() const override;
    UmpireCrew* UP_MANAGER() const override { return m_UmpireManager.get(); }
    TBARecoder* RECORDER() const override;
    TBAPlayer* PLAYER() const override;
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) override {}
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t /*iControl*/, float /*fValue*/) override {}
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // The mode reports no result anywhere.
    int32_t BuildResult() override { return 0; }
    bool OnProcessPacket(PACKET_TYPE /*ePacketType*/) override { return false; }

    // ---- IParameterHandler
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;
    Vector3 RetriveParameterV3(IPARAM_TYPE /*eParamType*/) override { return Vector3::zero(); }
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) override;

    // ---- what the mode holds, read by its driver
    TMatch* MATCH() const { return m_Match; }
    TURN_RESULT LAST_TURN_RESULT() const { return m_eLastTurnResult; }
    SI_RESULT SIRESULT() const { return m_SIResult; }
    AIBATTER_RESULT AIBATTER() const { return m_eAIBatterResult; }
    E_MATCHPLAYER_MODE PLAYER_MODE() const { return m_ePlayerMode; }
    float MODULE_CHANGE_TIME() const { return m_fModuleChangeTime; }
    TMatchDirector* DIRECTOR() const { return m_MatchDirector.get(); }
    TMatchReplayer* REPLAYER() const { return m_Replayer.get(); }
    // The team key whose plate appearances the replay state shows (0 before it is entered).
    uint32_t REPLAY_TEAM_KEY() const { return m_ReplayTeamKey; }
    // The plate appearances finished since the last call, with the runners' plays between them,
    // oldest first.
    std::vector<PLATE_APPEARANCE_LINE> TakeTurnLines() { return std::exchange(m_TurnLines, {}); }
    // How many finished plate appearances wait to be taken.
    std::size_t TURN_LINE_COUNT() const { return m_TurnLines.size(); }
    // Every pitcher of the match so far, both sides, in the order they took the mound (kept after
    // the game's end, when the play state is gone).
    const std::vector<PITCHER_LINE>& PITCHER_LINES() const { return m_PitcherLines; }
    // The pitching changes made since the last call, oldest first.
    std::vector<PITCHING_CHANGE> TakePitchingChanges() { return std::exchange(m_PitchingChanges, {}); }
    // Whether the mode manages both sides' pitchers: a hit given up tires the pitcher, and a pitcher
    // the change rules call for is relieved from his side's bullpen before the next batter or
    // half-inning (the AI and the simulated match; the tutorial, practice and the online matches do
    // not).
    virtual bool ManagesPitchers() const { return true; }

    // ---- the mode's decisions, as tables of cases
    // The pitching stick's release grade (PITCHER_RELEASE) for the aim ring's rate.
    static int32_t CalcReleaseGrade(float fAimRate);
    // The pitcher's throw motion with that many runners on base: the wind-up (ePMT_P_THROW_2) with
    // none, the set position (ePMT_P_THROW_1) with any.
    static PLAYER_MOTION_TYPE PitchMotion(int32_t runners) {
        return runners == 0 ? PLAYER_MOTION_TYPE::ePMT_P_THROW_2 : PLAYER_MOTION_TYPE::ePMT_P_THROW_1;
    }
    // A pitch that reaches the catcher: with a swing, inside the zone or outside, into the batter's
    // body or not, at these counts (before the pitch): the result (-1 none, a strike-out, a walk, or a
    // hit batter when he took it) and the play event it raises.
    static SI_RESULT JudgeThrowEnd(bool bSwung, bool bInZone, bool bHitsBatter, int32_t strikes, int32_t balls,
                                   int32_t& ePlayEvent);
    // The batter's body on the plate plane, where a pitch meets it (metres from the middle of the
    // plate toward his side, and up): from his front knee and hands, which reach the inner line of the
    // box (the hit-by-pitch throw aims at his chest, 0.606 m out), to the back of the box, shin to
    // shoulder.
    static constexpr float kBatterBodyInnerX = 0.39f;
    static constexpr float kBatterBodyOuterX = 1.2f;
    static constexpr float kBatterBodyLowY = 0.2f;
    static constexpr float kBatterBodyHighY = 1.6f;
    // Whether a pitch ending at the point meets the batter's body (a left-handed batter on the side of
    // positive x).
    static bool PitchHitsBatter(const Vector3& v3FinPos, bool bLeftHitter);
    // The state after the throw end's judgement.
    static TMATCHPLAYER_STATE ThrowEndResultNext(bool bSteal, SI_RESULT siResult);
    // The hit sound of a batted ball.
    static AUDIO_CLIP HitSound(BATTER_SWING_TYPE eSwingType, float fHitPower);
    // The commentary classes of a hit: force (from the hit power and the ball's base force),
    // direction (horizontal angle) and height (vertical angle).
    static int32_t CommentaryForceClass(float fHitPower, float fBaseForce);
    static int32_t CommentaryDirectionClass(float fLRDegree);
    static int32_t CommentaryHeightClass(float fLHDegree);
    // Whether an outfielder's fielding command is followed by the hit judgement: the ground trace,
    // and with bRunningCatches also the running catches of a fly and of a grounder.
    static bool JudgedFieldingCommand(AI_COMMAND eCommand, bool bRunningCatches);
    // The state a turn result leads to, and whether its plate appearance is stored.
    static TMATCHPLAYER_STATE TurnResultNext(TURN_RESULT eResult);
    static bool StoresPlateAppearance(TURN_RESULT eResult);
    // The state the pitcher's release moves to from the state it arrives in.
    static TMATCHPLAYER_STATE ReleaseNext(TMATCHPLAYER_STATE eState);

    // The action-play state whose input the user gives in this state of the mode (the auto-player
    // acts by it): the state itself in the action-play modes.
    virtual TMATCHPLAYER_STATE UserStep(TMATCHPLAYER_STATE eState) const { return eState; }

    // Whether the user's batter is shown the guide to the pitch (BatterAimController) while it
    // flies: for a user at the controls; off for the auto-player, whose swings the marker's
    // movement would otherwise change (the marker is the ball point the swing reads).
    void BATTER_GUIDE(bool bOn) { m_bBatterGuide = bOn; }

    // A whole match against the computer played on this client alone (the AI match, the simulated
    // match): there both sides make their strategy plays (ActionPlayStrategy), the computer's by the
    // mode, the user's by whoever holds the controls.
    bool IsWholeLocalMatch() const;

    // In a match against a computer-controlled substitute, the levels its decisions are made at
    // (every decision at aiLevel, the swing-or-take choice at leagueLevel), so that the auto-player
    // plays the user's side by the same rules; false in every other match.
    virtual bool SubstituteLevels(uint8_t& /*aiLevel*/, uint8_t& /*leagueLevel*/) const { return false; }

protected:
    // ---- states and flow (TMatchPlayQRB9AIPlay.cpp)
    // The play state made or reused for the match, given its match info and both teams.
    void BuildPlayState(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo);
    // The play state made (or reused) in action mode for this match and its teams, with the stadium
    // of that home-team id and its dugouts.
    void InitializePlayState(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo, uint32_t stadiumHomeTeamID);
    // The ground the stadium and the dugouts are built for: the home team's stadium here.
    virtual uint32_t StadiumGround(const MATCH_INFO& matchInfo) const;
    // One frame of the play (the play state, the umpires, the commentary), then the state's rule.
    void UpdateAction(TMATCHPLAYER_STATE eState);
    void AdvanceFrame();
    void ApplyStateRule(TMATCHPLAYER_STATE eState);
    // The match start: the umpires come out, then eNext (the setting state of the mode).
    void OnEnterAIPlayStart(TMATCHPLAYER_STATE eNext);
    void OnEnterPlaySetting();
    void OnEnterMainPlaySetting();
    void OnEnterLoadGame();
    // The opening scene of the director (only behind m_bUseMatchDirector).
    void OnEnterDirectorPrepare();
    void OnEnterDirectorCalc();
    void OnEnterDirectorPlay();
    void OnEnterDirectorPlayEnd();
    // The tutorial-setting states, for the tutorial match types.
    void OnEnterTUTBatterStart();
    void OnEnterTUTBatterSetting();
    void OnEnterTUTPitchingBallType();
    void OnEnterTUTPithingThrowPos();
    // The turn preparation's steps shared with the pitching tutorial's: everything up to the
    // fielding side's own steps.
    void TurnPrepareCommon();
    // Its last steps, which the real-time turn shares: the field's objects, the fielders' results,
    // the runners and the batter back to their places, the skills, the bat, the umpires and the turn
    // variables.
    void ResetTurnPlayers();
    // The scene of the top of the ninth that the tutorials start from.
    void TutorialNinthScene();
    bool IsTutorialType() const;
    // The developer panel answers only with the cheat menu on, and never in an online match.
    bool DeveloperButtonsOn() const;
    void OnDeveloperClick(int32_t iButton);
    // The batter comes up; with bReport also on the score board and in the commentary.
    void OnEnterBatterApp(bool bReport = true);
    void OnEnterCheckTurn();
    void OnEnterTurnPrepare();
    // The computer pitcher's pitch for the turn, drawn as the turn is prepared.
    virtual void CalcAIDefenceStrategyTurn();
    // The computer's batting plan for the turn (the runners' lead, a bunt, a steal), as the turn is
    // prepared while the user fields.
    void CalcAIAttackStrategyTurn();
    // The user's batter is ready: the computer's pitcher first throws to a base when he picks a
    // runner off, else the pitch starts (eStart: the state that starts it).
    void StartPitchOrPickOff(TMATCHPLAYER_STATE eStart);
    void OnEnterInningApp();
    void OnEnterPitcherApp();
    void OnEnterPitcherChangeApp();
    void OnEnterBatterChangeApp();
    void OnEnterRunnerChangeApp();
    void OnEnterDefenderChangeApp();
    virtual void OnEnterChangeInning();
    void OnEnterChangeInningEnd();
    void OnEnterActionGameEnd();
    void OnEnterReplayPlay();
    void ReleasePlay();
    // Whether the user's team bats / fields in the current half-inning.
    bool MyTeamAttack() const;
    TBAEPlayInfo* Play() const { return m_PlayInfo.get(); }
    // The match's ball manager and pitch and swing parameters, as its play state was handed them.
    BBBallManager* BALLS() const;
    TBParameter* PARAM() const;

    // ---- pitches (TMatchPlayQRB9AIPlayPitch.cpp)
    void OnPrepareReplay();
    void OnEnterPThrowPos();
    // The pitch marker and the aim ring shown for the pitcher's aim.
    void ShowPitchAim();
    void OnEnterThrowStart();
    void OnEnterBuntThrowStart();
    void StartNormalPitch();
    void OnEnterCommonThrowStart();
    // The computer batter's decision of the pitch as it starts (the fake and sudden bunt, the swing
    // or the take), when the user's team fields; a mode whose batting side another client plays
    // makes none.
    virtual void DecideComputerBatter(float fPitchTime);
    // The pitch resolved towards the aim point (TBParameter::CalcThrow in this mode).
    virtual void CalcPitch(TBAEPlayInfo& play, const Vector2& v2Aim, PLAYER_MOTION_TYPE eMotion, bool bMyAttack);
    void OnEnterThrow();
    // The batter's part of the pitch flight: the computer batter's predicted contact point and swing
    // timing when the user's team fields.
    virtual void PrepareBatterForPitch(TBAEPlayer& tBatter, bool bMyAttack);
    // The pitched ball has arrived: the throw end here; a client that is told the end of the pitch
    // by another waits for it.
    virtual void OnPitchArrived();
    // Whether the pitch's flight runs the skill check after pitching and the full-count and steal
    // step (a mode with no match situation skips them).
    virtual bool PitchFlightChecks() const { return true; }
    // Whether a normal pitch counts in the pitcher's pitch frequency and lowers his stamina (the
    // pitch-out, the intentional walk and the hit-by-pitch throw count in every mode).
    virtual bool NormalPitchTiresPitcher() const { return true; }
    void UpdateThrow();
    void OnEnterThrowEnd();
    void OnEnterThrowVisual1();
    void OnEnterThrowEndResult();
    void ProcessThrowEnd(SI_RESULT siResult, bool bIntentional);
    void PutBatterOut(SI_RESULT siResult);
    // The pitcher back to his plate (first: after a walk or a hit batter), the catcher's return throw.
    void PitcherReturn(bool bFirst);
    void CatcherThrowEnd(const Vector3& v3Pos);
    void OnEnterThrowEndStealBase();
    void ApplyUmpireStealBase();
    PLAYER_MOTION_TYPE OnEnterDirectThrowStart(const Vector3& v3Target, CALC_THROW_METHOD eMethod);
    void OnEnterDirectThrow();
    void OnEnter4BallThrowStart();
    void OnEnter4BallThrowReady();
    void OnEnter4BallThrow();
    void OnEnter4BallThrowEnd();
    void OnEnterDeadBallThrowStart();
    void OnEnterDeadBallThrow();
    void OnEnterDeadBallThrowEnd();
    void OnEnterPOutThrowStart();
    void OnEnterPOutThrow();
    void OnEnterPickOff(TMATCHPLAYER_STATE eState);
    // Moves the pitched ball one frame; true once it has arrived (a missing ball skips the frame).
    bool MovePitchedBall();
    Vector3 SidePitchTarget(bool bHitByPitch) const;

    // ---- batting (TMatchPlayQRB9AIPlayBatting.cpp)
    void SwingByAction();
    // The user's swing at the contact area, when the batter stands ready for it; false otherwise.
    bool StartSwing(TBAEPlayer& tBatter);
    void OnPthrowUpdate();
    void PthrowUpdateAITeam();
    void PthrowUpdateMyTeamHit();
    virtual void ProcessBatterHit(bool bBunt);
    // A batted ball goes to the fielders and runners; this mode previews every hit and plays it again
    // from the time machine.
    virtual void HandOverHit();
    void ProcessBatterHutSwing(bool bJudged);
    // The miss's sound and motion (a bunt contact's miss without sound).
    void PlaySwingMiss(TBAEPlayer& tBatter);
    // The batter's bunt withdrawn (the return swing mode) and a sudden bunt squared, with the
    // contact area and the UI told.
    void InputBuntCancel(TBAEPlayer* tBatter);
    void InputSuddenBunt(TBAEPlayer* tBatter);
    // Whether the swing's contact area holds the ball: the user's by the contact scale of his swing
    // mode, the computer batter's only on a swing or bunt decision.
    virtual bool CheckPlayerContactInSide(const Vector2& v2Contact, const Vector2& v2Ball) const;
    // The contact scale of the current swing mode (the bunt modes' rules, else 1).
    float ContactScale() const;
    // The swing's hit values; false when the bat misses the ball.
    bool BuildHitParam(const Vector2& v2Contact, const Vector2& v2Ball);
    // Called once the swing's hit values are built; this mode only logs them.
    virtual void BatterHitAdjustForce() const;
    void BatterHit(BATTER_SWING_TYPE eSwingType);
    // Whether the crowd shouts as a ball is hit: with any crowd in the stands.
    virtual bool CrowdShoutsAtHit() const;
    void BuildBattedBall();
    void CreateHitStatus(TBAEPlayer* tBatter, bool bTimeMachine);
    void BatterAction(TBAEPlayer* tBatter);
    void BuildAfterHitCommon();
    // The runners on base as they stand before their actions for the batted ball are built (run
    // and player states, advance and return decisions, notify command, place, action status), kept
    // for the time machine and put back before it builds those actions again.
    void KeepRunnersBeforeActions();
    void RestoreRunnersBeforeActions();
    // The bodies' smooth turns of the fielders, batter and runners, kept at the hit and put back.
    void KeepHitTurns();
    void RestoreHitTurns();
    void BuildHitAfterAction();
    // The hit snapshot: the match clock, the attack command's bytes, the runners and the fielders.
    void WriteHitSnapshot();
    // The snapshot's head read back from its reader: the match clock and the attack command put back,
    // and the batted ball built again from the hit values with its status to the batter.
    void ReadHitSnapshotHead(BinaryReader& br);
    void StartHitPlayPresentation();
    // The commentary of a batted ball: a bunt's, or the facts of the hit (UpdateCommentary).
    void HitCommentary();
    bool CheckGoodHit() const;
    void OnEnterHitdirectorPlay();
    void OnEnterHitDirectorReset();
    // The step of the rewind: the play is put back to the moment of contact, which falls inside the
    // batter's step of the contact step. What that step did after the contact is done again (the
    // batter's body, then the runners on base and the players out of play take their step); the
    // fielders, who stepped before the batter, take their next step in the next step.
    void FinishContactStep();
    void OnEnterFoulBall();
    // Whether a foul with two strikes strikes the batter out as a bunt's: by the swing mode here.
    virtual bool FoulIsBunt() const;
    void OnEnterHomeRun1();
    void OnEnterHomeRun2();
    void OnEnterHomeRun3();
    void OnEnterHomeRunAdvance();
    void OnEnter2BaseAdvance();
    float PreviewTime() const;

    // ---- input (TMatchPlayQRB9AIPlayInput.cpp)
    void UpdateHitStick(const Vector3& v3Value);
    void UpdatePitStick(const Vector3& v3Value);
    void ReleasePitStick();
    void ApplyBatterCamera(int32_t iValue);
    void ApplyStrategyCamera();
    virtual void UpdateCommentary();
    // The hit commentary's facts of the batted ball (force, the direction class given, height, the
    // fielding command and the catching fielder's role), then its judgement: a foul's, or for an
    // outfielder's play on a ball in the park, the one of the judged fielding commands.
    void HitFactsCommentary(int32_t directionClass, bool bRunningCatches);
    void UIRefresh();

    // ---- play events and turn results (TMatchPlayQRB9AIPlayEvents.cpp)
    void CalcTurnEndMessage(TBAEPlayer* tPlayer);
    // The player a play event's object is, or none.
    static TBAEPlayer* PlayerOf(const std::any& tbeObj);
    // A base called safe or out: the call's sound, the judgement commentary of an out, the UI.
    void CallBaseSafe(int32_t ePlayEvent, const std::any& tbeObj);
    // A strike called: the call's sound, the plate umpire, the UI; with bCountCommentary the count's
    // commentary is reserved too.
    void CallStrike(int32_t ePlayEvent, const std::any& tbeObj, bool bCountCommentary);
    void CallBaseOut(int32_t ePlayEvent, const std::any& tbeObj);
    void OnEnterTurnResult();
    // The fielding team's pitcher-change mark of a turn's end: a save situation, a starter's limit,
    // or a pitcher's stamina rate at or below the rule's.
    void CheckPitcherChange();
    TURN_RESULT ProcessTurnResult(int32_t& homeInPoint);
    void ApplyTurnResult();
    void ClearReplayStatus();
    void OnEnterGetPoint();
    PLATE_APPEARANCE_LINE TurnLineBefore() const;
    void NoteTurnLine(PLATE_APPEARANCE_LINE line, int32_t runs);

    // ---- the pitchers (TMatchPlayQRB9AIPlayPitchers.cpp)
    // A turn's end: the hit it gave up tires the pitcher, and the fielding side's pitcher is marked
    // (CHECK_CHANGE_PLAYER eCPT_PITCHER_REQUIRE) when the change rules call for his relief.
    void CheckPitchersAtTurnEnd(const TURN_RECORD_SUMMARY& record);
    // The change point, before a new batter comes up or a half-inning starts: a fielding pitcher who
    // is due or marked is relieved from the bullpen and the pitcher-change scene follows (true);
    // false when he stays or the bullpen is empty.
    bool StartPitchingChange();
    // The line of a side's pitcher, made when he first appears.
    PITCHER_LINE& PitcherLine(TEAM_TYPE eSide, const PlayerCard& card);
    // A finished plate appearance counted for the pitcher who pitched it.
    void NotePitcherLine(const PLATE_APPEARANCE_LINE& line);
    // The end of a plate appearance that both modes share: the balls go, the turn result is worked
    // out (runs onto the score board) and the turn's line is noted with its record.
    void CloseTurn(const TURN_RECORD_SUMMARY& record);
    // Whether the batter is still at the plate after the play's turn result (the runners' play of a
    // steal or a pick-off left him batting).
    bool BatterStaysAtPlate() const;

    // ---- scene helpers
    // The mode's own copy of an action-play state: the shared action play pushes and compares the
    // action states (1 to 53) through it, so a mode with states of its own (the real-time match)
    // runs the same steps in them. The action state itself here.
    virtual TMATCHPLAYER_STATE ModeState(TMATCHPLAYER_STATE eActionState) const { return eActionState; }
    // Whether the state is the mode's copy of that action state.
    bool InState(TMATCHPLAYER_STATE eState, TMATCHPLAYER_STATE eActionState) const { return eState == ModeState(eActionState); }
    // Pushes the mode's copy of the state.
    void PushState(TMATCHPLAYER_STATE eState);
    TMATCHPLAYER_STATE State() const;
    TMATCHPLAYER_STATE PushedState() const;
    // A shot of the camera type at once, or by the action over fActionTime seconds; the current type.
    void Camera(E_CAMERA_TYPE eType) const;
    void Camera(E_CAMERA_TYPE eType, CAMERA_ACTION eAction, float fActionTime) const;
    E_CAMERA_TYPE CameraType() const;
    void Sound(AUDIO_CLIP eClip) const;
    void Sound(SOUND_TYPE eChannel, AUDIO_CLIP eClip) const;
    void Commentary(int32_t slot, int32_t value) const;
    void PlayCommentary(COMMENTARY_TYPE eType) const;
    void ReserveCommentary(COMMENTARY_TYPE eType, float fDelay) const;
    void ToUI(int32_t ePlayEvent, const std::any& tbeObj = std::any()) const;
    // The player shown on the score board as the batter (or, with bPitcher, as the pitcher).
    void ScoreBoardPlayer(const TBAEPlayer* player, bool bPitcher) const;
    // The runs just booked for the attacking team shown on the score board: its inning's runs and
    // its total. The modes tell the board at the turn result, so that the runs of a game-ending
    // turn, which has no get-point state, show too.
    void ScoreBoardRuns() const;
    // The catcher's body and the plate umpire shown or hidden together.
    void ShowCatcherAndMainUmpire(bool bShow) const;
    // A rule-define value of the table, 1 without the table.
    static float RuleDefine(SI_RULE_DEFINE eRow);

    TMatch* m_Match = nullptr;
    std::unique_ptr<TBAEPlayInfo> m_PlayInfo;
    std::unique_ptr<UmpireCrew> m_UmpireManager;  // made by the registry's umpire maker
    TURN_RESULT m_eLastTurnResult = TURN_RESULT::eTR_NONE;
    SI_RESULT m_SIResult = SI_RESULT::eSI_NONE;
    AIBATTER_RESULT m_eAIBatterResult = AIBATTER_RESULT::eABR_NONE;
    int32_t m_CurrentOutCount = 0;
    float m_fModuleChangeTime = 0.0f;
    std::unique_ptr<TMatchDirector> m_MatchDirector;
    std::unique_ptr<TMatchReplayer> m_Replayer;
    BatterAimController m_BatterAim;  // the user's batter's guide while a pitch flies
    bool m_bBatterGuide = false;
    bool m_bUseMatchDirector = false;
    bool m_bUseTimeMachine = true;
    E_MATCHPLAYER_MODE m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_NATIVE;
    std::vector<uint8_t> m_SyncBuffer;
    std::unique_ptr<MemoryStream> m_SyncStream;
    // The match's random stream as the hit time machine keeps it, beside the snapshot bytes (whose
    // layout is fixed and holds no random state): as it stood at contact, before the fielders and
    // runners were given their actions for the batted ball, and as it stood when the first showing's
    // play began. The rewind puts back the first before it builds those actions again and the second
    // before the second showing's play, so both showings draw alike and play the same.
    engine::Random::State m_HitRandomAtContact;
    engine::Random::State m_HitRandomAtPlay;
    // Kept beside the snapshot at the hit, for the rewind: the runners before their actions were
    // built, and the pitcher's status (the snapshot holds neither).
    struct KeptRunner {
        bool present = false;
        RUNNER_STATE runState = RUNNER_STATE::eRRE_NONE;
        PLAYER_STATUS playerStatus{};
        RUNNER_ADVANCE_TYPE advance{};
        RUNNER_RETURN_CASE returnCase{};
        NOTIFY_COMMAND command{};
        Vector3 position;
        Quaternion rotation;
        bool busy = false;
        TBAStatus status;
    };
    std::array<KeptRunner, 3> m_HitRunnersBeforeActions{};  // first, second, third base
    TBAStatus m_HitPitcherStatus;
    bool m_bHitPitcherBusy = false;
    PLAYER_STATUS m_eHitPitcherPStatus{};  // his player status at the hit (the rebuilt actions may move it on)
    // The smooth turns of the players' and the umpires' bodies at the hit (a fielder or an umpire
    // may be turning at contact, and the snapshot holds facings only): the rewind puts each back, so the turn goes on alike.
    std::vector<std::pair<TBAEPlayer*, SmoothRotator::Turn>> m_HitTurns;
    std::vector<SmoothRotator::Turn> m_HitUmpireTurns;  // the umpires', likewise
    // Where the basemen and outfielders stood when the actions for the batted ball were first built
    // (the catcher and the pitcher the reset places itself, as the snapshot does not hold them): the
    // rewind builds them again from there, not from the reset's places (a first baseman off the bag
    // at the pitch would stand back at it), so the same fielder goes for the ball.
    std::vector<std::pair<TBAEPlayer*, Vector3>> m_HitFielderPlaces;
    // The rewind was done in this step: its play step is the rest of the contact step.
    bool m_bRewoundInStep = false;

    // The team key whose plate appearances the replay shows: chosen at the first entry to the
    // replay state and kept for every later entry (the play state is gone by then).
    uint32_t m_ReplayTeamKey = 0;
    bool m_bReplayTeamChosen = false;
    std::vector<PLATE_APPEARANCE_LINE> m_TurnLines;
    std::vector<PITCHER_LINE> m_PitcherLines;
    std::vector<PITCHING_CHANGE> m_PitchingChanges;
};

}  // namespace ballpark
