#pragma once
// TBAEPlayer: one player on the field during a match: a fielder, the batter, a runner or a player
// just put out. It holds the player's identity and field role, the per-play bookkeeping both match
// engines share, the table of animation clip ids by motion type, its body and exactly one brain.
//
// In action mode (USE_TBE false) the body is rendered and the brain is the action brain; in engine
// mode the body is headless and the brain is the timeline brain. Every operation that depends on
// the mode tests the flag itself. Body and brains are taken from the object pool and go back to it
// in ClearData.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/B4Spline.h"
#include "match/physics/BallHolder.h"
#include "match/physics/LOCK_SATTE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBEObject.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/BALL_RESULT.h"
#include "match/players/BASE_REACH_RESULT.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/BASE_ROLE_CALCTHROW.h"
#include "match/players/BattingMath.h"
#include "match/players/CatchMath.h"
#include "match/players/DefenseMath.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAYER_OUT_TYPE.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/PitchingMath.h"
#include "match/players/RUNNER_ADVANCE_TYPE.h"
#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SI_RESULT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBDPlayer.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"
#include "tables/DEFENSE_ROLE.h"
#include "tables/SIRepositionTBL.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class AIBuildParam;
class BBBallFlight;
class BBHitBall;
class BBPithcerThrowBall;
class BBThrowBall;
class PlayerCard;
class SIBallData;
class TBParameter;
class TBAEPlayInfo;
struct MatchContext;
class TBAERunnerManager;
class TBAETeam;
class IActionBrain;
class ITimelineBrain;
class TBAStatus;
class TBEMessage;
struct ST_RTPLAY_ACTION;
// Enumerations of the action-status machine that the player's operations take; whoever names their
// values includes their headers.
enum class RUNNER_LEAD_DIST : int32_t;
enum class TBA_STATUS : int32_t;
// The play events; whoever names their values includes match/players/PLAY_EVENT.h.
enum class PLAY_EVENT : int32_t;
enum class E_RTPLAY_ACTION : int32_t;
enum class E_RTPLAY_ACTION_RESULT : int32_t;

class TBAEPlayer : public TBAECacheObject, public TBEObject, public BallHolder {
public:
    static constexpr int kMotionCount = static_cast<int>(PLAYER_MOTION_TYPE::ePMT_MAX);
    using MotionList = std::array<int32_t, kMotionCount>;

    TBAEPlayer();
    ~TBAEPlayer() override;
    TBAEPlayer(const TBAEPlayer&) = delete;
    TBAEPlayer& operator=(const TBAEPlayer&) = delete;

    // ---- pooled object
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The body's position; the zero vector without a body (also as the ball's holder).
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override;
    Animator* GetBaseAnimator();

    // ---- life cycle
    // Binds team, match player data and engine mode and computes the player key; true.
    bool Initialize(TBAETeam* tTeam, TBDPlayer* tbDPlayer, bool bUseTBEEngine);
    // Takes a body of the mode's kind from the pool and builds it.
    void CreateObject(PITCHER_HAND ePPHand);
    // The 365 clip ids for batting (true) or fielding (false).
    void BuildMotionList(bool bAttack);
    // Makes this entity a copy of another for a calculation: team, data, role, release points,
    // runner state, key, mode and clip ids; in engine mode a headless body standing where the
    // source's body stands. Nothing else is copied.
    void Copy(TBAETeam* tTeam, TBAEPlayer* tPlayer, bool bUseTBEEngine);
    void ClearData();
    void ClearPrevData();
    void ClearPrevActionData();
    void ClearMotionData() { m_MotionList.fill(0); }
    void ClearTBDPlayer() { m_TBDPlayer = nullptr; }
    void SetAction(PROCESS_ROLE ePRole, PLAYER_STATUS ePStatus);
    void SetAction(PROCESS_ROLE ePRole, PLAYER_STATUS ePStatus, NOTIFY_COMMAND eNCommand);
    void SetNextProcessRole();
    void UpdateRoleIndex();
    // Gives the player a brain of the mode from the object pool, in place of any he had: in engine
    // mode a timeline brain bound to him (its role index his field role), in action mode an action
    // brain bound to him and the team he acts for. False, and no brain, when the pool has none.
    bool TakeBrain(bool bUseTBEEngine, TBAETeam* tTeam);
    void FixedUpdatePlayer();
    bool UpdateLOD();
    // The timeline engine's messages through his timeline brain: a message addressed to him, the
    // messages of his current status at a time line, his body's place at a time line. Nothing
    // without a timeline brain.
    void ProcessMessage(TBEMessage* tMsg);
    void BuildMessage(int32_t tLine);
    void UpdatePosition(int32_t timeLine);
    // The field role a timeline message is addressed to; -1 for none or no message.
    static int32_t MessageRoleIndex(const TBEMessage* tMsg);

    // ---- forwarding to the brain of the mode
    // Each passes its arguments to the brain unchanged and returns its answer. The ones marked
    // "action only" go to the action brain without testing the mode (they are used in action mode
    // only); every one does nothing (answers 0 or false) when the brain it needs is missing.
    // Status list and replay: action brain in action mode, nothing in engine mode (except
    // ClearActionStatus, which goes to the action brain whenever there is one).
    // The opening decision of the play in the action brain, by his player status (action only).
    void BuildAction();
    void ClearActionStatus();
    void ClearAllStatus();
    void ForceClearStatus();
    // The body's IK stops: its blend, the head's look and both hands' goals go off (nothing without
    // a body).
    void StopIK();
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce);
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce);
    void DefencePrepare4Replay();
    void RunnerPrepare4Replay();
    void DefenceClearReplay();
    void RunnerClearReplay();
    // Defence. DEFMoveStop, InfielderBackupStop and DEFFBManDefencePosition_Wait go to the brain of
    // the mode; InfielderBackupStop is the timeline brain's DefInfielderStop.
    void DEFMoveStop();
    void InfielderBackupStop();
    // A backing-up infielder stops once the catch player has caught the ball.
    void RecvCatchEventFromCatchPlayer(TBAEPlayer* tCatchPlayer);
    void DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist);
    void ActionDefenderSlowRun(const Vector3& v3TargetPos);  // action only
    void ActionDefenderWalk(const Vector3& v3TargetPos);     // action only
    void DEFFBManDefencePosition_Wait();
    void DEFFBManDefencePosition();
    // Umpire calls: timeline brain in engine mode, nothing in action mode.
    void CallStrike();
    void CallBall();
    void CallHitByPitch();
    // Batter: BatterWait in action mode only; the rest action only.
    void BatterWait();
    void BatterReady(float fBallTime);
    void Batter4BallThrowReady();
    void BatterSwingStart(const Vector3& v3ContactPos);
    void BatterSlahSwingStart(const Vector3& v3ContactPos);
    void BatterBuntStart();
    void BatterBuntCancel();
    void BatterBuntCancelWait(float fDur);
    void BuntCancel();
    void BuntModeCancel();
    void BatterBuntHit();
    float GetHitTiming();
    // Pitcher: action only.
    void PitcherThrowStart(PLAYER_MOTION_TYPE ePMType);
    void PitcherThrow();
    void PitcherThrowEnd();
    void PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType);
    void PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType);
    void PitcherPracticeThrow();
    // Catcher: the practice catch action only; the rest in action mode only.
    void CatcherPracticeCatchEnd(float fDur);
    void CatcherSighReady();
    void CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion);
    void CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive);
    void CatcherCatchWait(float fThrowTime);
    void Catcher4BallWait(bool bLeft, float fThrowTime);
    // Runner: the lead steps, the scripted positions, the home reach and the way to the dugout in
    // action mode only; RunnerLeadSuffle and ActiveStealBase by mode; DirectorRunnerLeadShuffle and
    // LeadSlowReturnStart action only; NotifyHomeIn and RunnerInningEnd in engine mode only.
    RUNNER_LEAD_DIST GetRunnerLeadType();
    // The next lead step of the cycle, or one step out or back; the new step (eRLD_B_NONE without an
    // action brain).
    RUNNER_LEAD_DIST RunnerLeadAdjust();
    RUNNER_LEAD_DIST RunnerLeadAddSub(bool bAdd);
    void SetRunnerLead(RUNNER_LEAD_DIST eDist);
    void RunnerLeadResetPosition();
    void RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion);
    void RunnerLeadSuffle();
    void DirectorRunnerLeadShuffle();
    void RunnerHomeReach();
    void RunnerReturn2Dugout(const Vector3& v3TargetPos);
    void LeadSlowReturnStart();
    bool ActiveStealBase(int tLine);
    void NotifyHomeIn();
    void RunnerInningEnd();

    // ---- real-time play actions (action brain; nothing without one)
    // An opponent's play action applied by the action brain; one of this player's decisions sent
    // to the other client.
    void ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction);
    void SendRTPlayAction(E_RTPLAY_ACTION eAction, E_RTPLAY_ACTION_RESULT eResult);

    // ---- the hit-time dump (a match mode's in-memory snapshot of the play at the hit)
    // A copy of the action brain's current status; none when the brain is idle or there is none.
    std::shared_ptr<TBAStatus> CopyDumpStatus() const;
    // The id of a dumped status in its low 8 bits, 0 for none; and its name (eTBA_NONE for none).
    static uint8_t DumpStatusID(const TBAStatus* tStatus);
    static std::string DumpStatusName(const TBAStatus* tStatus);
    // One status record written (InvalidDataError, nothing written, for a status that cannot be
    // stored), and one read and checked against the id byte that announced it (InvalidDataError for
    // one that cannot stand, EndOfStream when cut). A status read goes back to the object pool with
    // its last owner.
    static void WriteDumpStatus(BinaryWriter& bw, const TBAStatus& tStatus);
    static std::shared_ptr<TBAStatus> ReadDumpStatus(BinaryReader& br, uint8_t announcedID);
    // The action brain's queued statuses dropped and the status made its current one, without its
    // enter step (nothing without an action brain).
    void RestoreDumpStatus(const TBAStatus& tStatus);
    // A motion as a dump stores it (16 bits; ePMT_NONE is 0xFFFF), and back: InvalidDataError for a
    // value that is no motion.
    static uint16_t DumpMotion(PLAYER_MOTION_TYPE ePMotion) { return static_cast<uint16_t>(ePMotion); }
    static PLAYER_MOTION_TYPE ReadDumpMotion(uint16_t value);
    // A body's place as a dump stores it: position x, y, z, then rotation x, y, z, w (float32 each);
    // read back, a value that is not finite is refused (InvalidDataError).
    static void WriteDumpPlace(BinaryWriter& bw, const Vector3& v3Pos, const Quaternion& qRotation);
    static void ReadDumpPlace(BinaryReader& br, Vector3& v3Pos, Quaternion& qRotation);
    // The body's world rotation (identity without a body), and its setting.
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& qRotation);

    // ---- properties
    uint64_t PLAYER_KEY() const { return m_ulPlayerKey; }
    TBDPlayer* TBD_PLAYER() const { return m_TBDPlayer; }
    void TBD_PLAYER(TBDPlayer* player) { m_TBDPlayer = player; }
    PlayerCard* PLAYER_CARD() const { return m_TBDPlayer ? m_TBDPlayer->PLAYER_CARD() : nullptr; }
    TBAEObject* POBJECT() const { return m_PlayerObject; }
    SIPLAYER_ROLE PLAYER_ROLE() const { return m_PlayerRole; }
    void PLAYER_ROLE(SIPLAYER_ROLE value) { m_PlayerRole = value; }
    // The player's two brains: the timeline brain (engine mode) and the action brain (action mode).
    ITimelineBrain* TBE_PLAYER() const { return m_TBEPlayer.get(); }
    void TBE_PLAYER(std::unique_ptr<ITimelineBrain> value);
    IActionBrain* TBA_PLAYER() const { return m_TBAPlayer.get(); }
    void TBA_PLAYER(std::unique_ptr<IActionBrain> value);
    TBAETeam* PLAYER_TEAM() const { return m_Team; }
    // The context of the play state the player's team is in (none outside one): the play state,
    // where the player's play events go and the match's answers. The team sets it on the players it
    // holds; a player bound to no team has none.
    const MatchContext* PLAY_CONTEXT() const { return m_PlayContext; }
    void PLAY_CONTEXT(const MatchContext* value) { m_PlayContext = value; }
    // The play state the player's team is in, or none.
    TBAEPlayInfo* PLAY_INFO() const;
    // The random stream of the player's match (his client's outside one).
    engine::RandomStream& MATCH_RANDOM() const;
    PROCESS_ROLE PR_ROLE() const { return m_eProcessRole; }
    void PR_ROLE(PROCESS_ROLE value) { m_eProcessRole = value; }
    PROCESS_ROLE PR_NEXT_ROLE() const { return m_eNextProcessRole; }
    void PR_NEXT_ROLE(PROCESS_ROLE value) { m_eNextProcessRole = value; }
    PLAYER_STATUS PSTATUS() const { return m_ePlayerStatus; }
    void PSTATUS(PLAYER_STATUS value) { m_ePlayerStatus = value; }
    bool USE_TBE() const { return m_bUseTBEEngine; }
    const Vector3& THROW_POS1() const { return m_v3P1ThrowPos; }
    const Vector3& THROW_POS2() const { return m_v3P2ThrowPos; }
    // Both release points (they are always equal) and the computed flag.
    void SetThrowPos(const Vector3& v3Pos) {
        m_v3P1ThrowPos = v3Pos;
        m_v3P2ThrowPos = v3Pos;
        m_bUpdateThrowPos = true;
    }
    bool UPDATE_THROW_POS() const { return m_bUpdateThrowPos; }
    float THROW_REMAIN() const { return m_fThrowRemain; }
    void THROW_REMAIN(float value) { m_fThrowRemain = value; }
    BASE_ROLE BaseRole() const { return m_BaseRole; }
    void BaseRole(BASE_ROLE value) { m_BaseRole = value; }
    bool IsBallAttached() const { return m_bBallAttached; }
    void IsBallAttached(bool value) override { m_bBallAttached = value; }
    LOCK_SATTE LOCKSTATE() const { return m_eLockState; }
    void LOCKSTATE(LOCK_SATTE value) override { m_eLockState = value; }
    // BallHolder: a body to hold the ball, and the ball hung on the body's point for the hand he
    // fields with.
    bool HasBody() const override { return m_PlayerObject != nullptr; }
    void AttachToHand(GameObject* ball, DUMMY_TYPE point) override;
    B4Spline* B4SPLINE() { return m_B4Spline.get(); }
    RUNNER_STATE RUN_STATE() const { return m_eRunnerState; }
    void RUN_STATE(RUNNER_STATE value) { m_eRunnerState = value; }
    NOTIFY_COMMAND NCommand() const { return m_eNCommand; }
    void NCommand(NOTIFY_COMMAND value) { m_eNCommand = value; }
    RUNNER_ADVANCE_TYPE R_ADVANCE() const { return m_eRunnerAdvanceType; }
    void R_ADVANCE(RUNNER_ADVANCE_TYPE value) { m_eRunnerAdvanceType = value; }
    float MoveRemain() const { return m_fMoveRemain; }
    void MoveRemain(float value) { m_fMoveRemain = value; }
    bool IS_RETURNED_PLAYER() const { return m_breturn2Base; }
    void IS_RETURNED_PLAYER(bool value) { m_breturn2Base = value; }
    RUNNER_RETURN_CASE RRCASE() const { return m_eReturnCase; }
    void RRCASE(RUNNER_RETURN_CASE value) { m_eReturnCase = value; }
    const Vector2& HIT_PREDICT_POS() const { return m_v2HitPredictPos; }
    void HIT_PREDICT_POS(const Vector2& value) { m_v2HitPredictPos = value; }

    // Roles 0 to 5: the catcher, the pitcher and the four infielders.
    bool IS_INFIELDER() const;
    bool IsBasePlayer() const;
    bool BASE_REACH() const;
    // The body's last motion; ePMT_NONE without a body.
    PLAYER_MOTION_TYPE LAST_MOTION() const;
    // The clip id of a motion type; 0 for a type outside 0 to 364.
    int32_t GetMotionData(PLAYER_MOTION_TYPE ePMType) const;
    const MotionList& MOTION_LIST() const { return m_MotionList; }

    // The player key of a card: its table id high, its team's database key low.
    static uint64_t CalcPlayerKey(const PlayerCard* card);

    // ---- animation and body (the bridge between play logic and the body)
    void PlayAnimation(PLAYER_MOTION_TYPE ePMotionType, float fStartRate);
    void PlayAnimationForce(PLAYER_MOTION_TYPE ePMotionType, float fStartRate);
    void PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float fRate, float fStartRate);
    void PlayAnimationForceRandom(PLAYER_MOTION_TYPE ePMotionType);
    void PlayAnimationAI(PLAYER_MOTION_TYPE ePMotionType, float fStartRate);
    void PlayAnimation(const std::string& animName);
    void CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate);
    void LastSampleAnimation(PLAYER_MOTION_TYPE ePMType);
    void ForceAnimationUpdate(float fDelta);
    // The ball into the hand for a throwing motion, into the glove for the pitcher's entrance.
    void CheckAttachBall(PLAYER_MOTION_TYPE ePMotionType);
    // True for the 45 motions that put the ball into the throwing hand.
    static bool IsThrowMotion(PLAYER_MOTION_TYPE ePMotionType);
    float CalcDEFMotionSpeed() const;
    float CalcDEFMotionRatio() const;
    PLAYER_MOTION_TYPE CalcNextMotion(PLAYER_MOTION_TYPE epMotion) const;
    PLAYER_MOTION_TYPE CalcNextMotion() const;
    // The motion that follows the end of a motion; ePMT_NONE when none.
    static PLAYER_MOTION_TYPE NextMotionOf(PLAYER_MOTION_TYPE eLast);

    void SetPosition(const Vector3& v3Pos);
    Vector3 GetForward();
    Vector3 SetAdjustPosition(float fDist);
    void LookAt(const Vector3& v3Pos, bool bSmooth);
    void LookAtBack(const Vector3& v3Pos, bool bSmooth);
    void LookAtTurn(const Vector3& v3Pos, float fDur, bool bLeft);
    // Turn with a turning motion toward the defending side's catch point or another player; false
    // (nothing done) when the target is already ahead. Both need a body.
    bool LookBall();
    bool LookPlayer(TBAEPlayer* tPlayer);
    // Restarts the pitcher's set motion: the windup set with no runner on base, else the stretch.
    void PicherThrowAnimation(TBAEPlayInfo* TPLAY_INFO);
    Vector3 GetThrowHandPosition();
    Vector3 GetFootStepPosition();
    Vector3 ApplyBezierPos(float fRate);

    void ApplyAnimationReposition(PLAYER_MOTION_TYPE ePMType);
    Vector3 GetAnimationReposition(PLAYER_MOTION_TYPE ePMType);
    // The start and end distances of the motion's reposition row; 0 and a warning line when the
    // motion has no row.
    float GetAnimationRepositionStartDist(PLAYER_MOTION_TYPE ePMType) const;
    float GetAnimationRepositionEndDist(PLAYER_MOTION_TYPE ePMType) const;
    Vector3 GetRepositionData(PLAYER_MOTION_TYPE ePMType) const;

    // ---- runner state and base running
    // (runner section)
    // A base's fixed field position (table 66); the origin for any other value.
    static Vector3 GetBasePosition(BASE_ROLE eBRole);
    // Raises a play event to the match of this player's play state, with tPlayer as its object
    // (none: no object); nothing outside a play state. The contact events are handled at once, the
    // others after the step (see PlayEventSink).
    void RaisePlayEvent(PLAY_EVENT ePlayEvent, TBAEPlayer* tPlayer) const;

    // Runner state changes. The runner touches the base he runs to: false (nothing changed) when
    // the base's cover man blocks him with a tag, another runner owns the base, or he is neither
    // running nor standing on a base.
    bool ProcessReach(TBAEPlayInfo* PLAY_INFO);
    // The same for the playback of a simulated play: the base is taken over without checks.
    bool ProcessReachForce4SimPlayer();
    // The runner sets off for the next base; false when he has scored or his state is not one
    // of a runner (that is logged).
    bool ProcessAdvance();
    // The runner or batter is put out (a batter caught on a fly is out as one before first base).
    void ProcessOut(PLAYER_OUT_TYPE ePOutType, SI_RESULT siResult);
    // Its reduced form for the playback of a simulated play: the role and the state only (and the
    // runner manager told of the out, with its kind when the caller knows it).
    void ProcessOut_TBO(PLAYER_OUT_TYPE ePOutType = PLAYER_OUT_TYPE::ePOT_NONE);
    void ProcessSafe();
    // A ground-rule double puts the runner on the base of that state.
    void Process2BAdvance(RUNNER_STATE eRState);
    void ProcessHomeRunAdvance();
    // A tag is made from the left while the runner runs toward a base.
    bool IsTagLeft() const;

    // Running actions: each decides, then hands the work to the brain of the mode.
    void BaseRunStart();
    // The action brain's turn back, run on to the next base and stop order; nothing (false)
    // without one.
    void BackBaseStart();
    void BaseRunAdvance();
    void StopActionAdvance();
    bool CheckAdance();
    // A run to the point, straight or rounding, by the brain of the mode.
    void BaseRun(const Vector3& v3TargetPos);
    void BaseRunRound(const Vector3& v3TargetPos);
    // Engine mode: the timeline brain's advance decision at the recorder's time line, and its mark to
    // go on at the next base; false, nothing without one.
    bool CalcRunnerAdvance2();
    void MarkTimelineAdvance(bool bAdvance);
    void CalcRunnerAdvance();
    void AdvanceNextBase() { m_eRunnerAdvanceType = RUNNER_ADVANCE_TYPE::eRAT_ADVANCE; }
    void ReturnToMyBase() { m_eRunnerAdvanceType = RUNNER_ADVANCE_TYPE::eRAT_RETURN; }
    void ChangeRunnerAdvance() {}
    // A runner goes back to touch his base after a caught fly.
    void ActiveReTouch();
    void RetouchStart();
    void LeadReturnStart();
    void PickOffLeadReturnWait(float fThrowMotionTime);
    // A foul ball: the running runner slows down toward the base of his leg.
    void FoulSlowRun();
    // One leg of the home-run trot, and its end on home plate (action mode only).
    void RunnerHomeRunAdvance(TBA_STATUS eStatus, BASE_ROLE eStart, BASE_ROLE eEnd);
    void RunnerHomeRunEnd();

    // Run times and distances by the running stat (seconds per 100 m).
    float CalcRunTime(float fDistance) const;
    float CalcRunDistByTime(float fDuration) const;
    // Where the runner is after running fDuration toward the target; the target once he gets there.
    Vector3 CalcRunnerPosition2TargetByTime(const Vector3& v3TargetPos, float fDuration);
    // The base-to-base time from the base the runner is at or bound for to the next one, and that
    // next base; 10 s and eBR_NONE without a next base.
    float CalcNextBaseReachTime(BASE_ROLE& eBRole);
    // From where the runner is to the base of his leg.
    float CalcRunnerBaseReachTIme();
    float CalcRunnerReachDist(BASE_ROLE eBRole);
    // From where the runner is to base eTBRole and one base length (27.26 m) beyond it.
    float CalcRunnerOverRunTime(BASE_ROLE eTBRole);

    // Advance decisions against an outfielder's throw: eRAT_STOP or eRAT_ADVANCE.
    RUNNER_ADVANCE_TYPE CalcBallCatchProcess(float fDeltaTime);
    RUNNER_ADVANCE_TYPE CalcNextRunnerAdvanceByOutFielder2(TBAEPlayer* tCatchPlayer, float fDelta);
    // A rule on the catch distance alone.
    RUNNER_ADVANCE_TYPE CalcNextRunnerAdvanceByOutFielder(TBAEPlayer* tCatchPlayer, float fDelta);
    // Whether tThrowPlayer's throw from the catch point reaches the base on the fly, and its flight
    // time (false when it cannot be computed).
    bool CheckDirectThrow2Base(TBAEPlayer* tThrowPlayer, const Vector3& v3CatchPos, BASE_ROLE eBRole);
    bool CheckDirectThrowTime(TBAEPlayer* tThrowPlayer, const Vector3& v3CatchPos, BASE_ROLE eBRole,
                              float& fThowTime);
    // The throw through the fielding side's relay man to the base: false (0) when either throw
    // cannot be timed or the base is eBR_NONE; another role outside the bases times the first
    // throw alone.
    bool CalcThrowTime2BaseFromOutFielderBeforeCatch(TBAEPlayer* tThrowPlayer, const Vector3& v3ThrowPos,
                                                     BASE_ROLE eBRole, float& fThrowTime);

    // ---- batter and catcher actions
    // (batter-catcher section)
    // The hitting-range test of a swing against the ball's current depth: keeps the judgement and
    // the depth in the play state (its swing judgement and timing value) and answers whether the swing
    // met the ball. Without a pitched ball: late, -1.5, true.
    bool CheckBatterHitFromHitRange(TBAEPlayInfo* TPLAY_INFO, const BBPithcerThrowBall* pThrowBall);
    // The push or pull angle of a hit at ball depth fBallZ for the batter tBatter (his hand).
    float CalcPushPullAngleFromHitRange(const TBAEPlayer* tBatter, float fBallZ) const;
    // The waiting mitt's blend values of a target on the zone plane.
    Vector2 ConvertCatcherIKValue(const Vector2& v2PickerPos) const;
    // Holds the mitt at a target: the waiting blend tree (faded in over 0.2 s or at once) with its
    // values; nothing while the body's scene object is inactive.
    void CatcherIKMotionChange(const Vector2& v2PickerPos, bool bFade);
    // Moves the held mitt: the blend values only.
    void CatcherIKMotionUpate(const Vector2& v2PickerPos);
    // The catch of the pitch as it reaches the catcher. A wide-pitch or pitch-out stance ends with
    // its own catch (false); otherwise he looks at where the pitch arrives and catches it with a
    // single motion or the blend tree (true). The argument is not read.
    bool CatcherCatchMotion(const Vector2& v2PickerPos);

    // ---- catch judgement and running catch motions
    // (catch section)
    // Catch judgements on a batted ball. Each answers the AI_COMMAND of the play the fielder can
    // make (eAC_NONE when he cannot) with where he goes, the ball there, his reach time (reaction
    // included) and the ball's time, on the ball's own clock. The fly, short-fly and rolling-ball
    // judgements take his position from the caller; the bounding-ball ones take it from his body.
    // A fly before its first landing: eAC_FLY_CATCH_STAND or eAC_FLY_CATCH_RUN.
    AI_COMMAND CheckFlyCatching(const Vector3& v3PlayerPos, const BBHitBall& ball, Vector3& rPlayerPos,
                                float& fPlayerReachTime, float& fBallReachTime, Vector3& rBallPos);
    // A short fly near the infield, a jump catch when his card allows one (the build parameters are
    // not read); eCatchMotion is the catch-ready motion that fits the time to spare.
    AI_COMMAND CheckMiddleFlyCatching(AIBuildParam* param, const Vector3& v3PlayerPos, const BBHitBall& ball,
                                      Vector3& rPlayerPos, Vector3& rBallPos, float& fPlayerReachTime,
                                      float& fBallReachTime, PLAYER_MOTION_TYPE& eCatchMotion);
    // A bounding ball: fielded standing, on the run or with a slide.
    AI_COMMAND CalcMiddleCatchingBoundBall(const BBHitBall& ball, Vector3& rPlayerPos, Vector3& rBallPos,
                                           float& fPlayerReachTime, float& fBallReachTime);
    // Whether he reaches the last impact point no later than the ball.
    bool CalcPlayerFasterThanLastImpact(const BBHitBall& ball);
    // The ball between the impact before and the first impact point he reaches before the ball.
    AI_COMMAND CalcGroundImpactCatchingResult(const BBHitBall& ball, float fJumpHeight, float& fPReachTime,
                                              float& fBReachTime, Vector3& rPlayerPos, Vector3& rBallPos);
    // A rolling ball (the pitcher only takes the balls CatchMath::CalcPitcherCatchRoll gives him).
    AI_COMMAND CalcMiddleCatchingRolllBall(const Vector3& v3PlayerPos, const BBHitBall& ball, Vector3& rPlayerPos,
                                           Vector3& rBallPos, float& fPlayerReachTime, float& fBallReachTime);
    // The roll of a thrown ball after its last impact.
    AI_COMMAND CalcGroundRollCatchingResult(const BBThrowBall& ball, float fJumpHeight, float& fPReachTime,
                                            float& fBReachTime, Vector3& rPlayerPos, Vector3& rBallPos);
    // The receiving motion for a throw arriving at height fY: by his base role (and the double-play
    // stance of the second-base cover), or by the process role given.
    PLAYER_MOTION_TYPE CalcRecvMotion(float fY);
    PLAYER_MOTION_TYPE CalcRecvMotion(float fY, PROCESS_ROLE ePRole);
    // Body turns of catch motions: side-on to home plate for the standing side catches (smooth),
    // otherwise toward the target at once; home plate after the side catches and the inning-change
    // fly catch.
    void CatchReadyMotionLookAt(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion);
    void CatchMotionLookAtEnd(PLAYER_MOTION_TYPE ePMotion);
    void CatchEndMotionLookAtEnd(PLAYER_MOTION_TYPE ePMotion);
    // The ready motion of a running catch, by the ball's height at the catch (bands above 1.5 m,
    // 1.15 m and 0.45 m, and lower), the side of the catch point from his body's place and facing,
    // his field role, his team's catch command and the distance from v3MyPos to the catch point.
    PLAYER_MOTION_TYPE DEFCalcGroundRunCatchReadyMotion(Vector3 v3MyPos, Vector3 v3TargetPos, float fY);
    // An infielder's line-drive catch by the side of the catch point; ePMT_NONE from behind.
    PLAYER_MOTION_TYPE CalcLineDriveCatchReadyMotion(Vector3 v3MyPos, Vector3 v3TargetPos, float fY);
    PLAYER_MOTION_TYPE CalcRunCatch1Motion(Vector3 v3MyPos, Vector3 v3TargetPos);
    PLAYER_MOTION_TYPE CalcRunCatch2Motion(Vector3 v3MyPos, Vector3 v3TargetPos);
    PLAYER_MOTION_TYPE CalcRunCatch3Motion(Vector3 v3MyPos, Vector3 v3TargetPos);
    PLAYER_MOTION_TYPE CalcRunCatch4Motion(Vector3 v3MyPos, Vector3 v3TargetPos);

    // ---- throw execution and throw motions
    // (throw section)
    // Throw starters. InitThrow throws to the fielder covering base bRole (nothing without one or
    // without the brain of the mode): a waiting throw for eTT_WAIT, else a throw for an out (eTT_BASE)
    // or to the fielder (any other type).
    void InitThrow(BASE_ROLE bRole, float fWaitTime, THROW_TYPE eTType, PLAYER_MOTION_TYPE ePMotion);
    void InitThrow2Player(SIPLAYER_ROLE eRole);
    void InitThrow2Player(DEFENSE_ROLE eDRole);
    // The slow, short-range throw in action mode; a normal throw in engine mode.
    void InitSlowThrow2Player(SIPLAYER_ROLE eRole);
    // Forwards to the brain of the mode.
    void BaseTagStart(TBAEPlayer* tRunner);
    void RecvFinAction();
    void RecvMovingThrow();
    void DefWaitThrowCalc(float fTime);
    void DEFInfielerStop();
    void DEFOutFielderStop();
    // Action mode only (nothing in engine mode).
    void DefOutFielderThrowReady(TBAEPlayer* tReceiver);
    void DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver);
    void CatcherStealbaseThrow();
    void ExecuteFoulballAction();
    // Moving throw: the fielder runs toward base bRole with the ball while its cover man gets there.
    static constexpr float kMovingThrowMaxDist = 20.0f;
    bool CalcPossibleMovingThrow(BASE_ROLE bRole);
    bool CalcMovingThrow(BASE_ROLE bRole);
    // Body turns before and after a throw motion.
    void ThrowMotionLookAt(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion);
    void ThrowMotionLookAtEnd(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion);
    // True for the end motions that are played in full.
    static bool ThrowEndReduce(PLAYER_MOTION_TYPE ePMotion);
    // The end motion that follows the throw just made (the body's last motion).
    PLAYER_MOTION_TYPE ThrowFinMotion();
    // The end motion of a throw motion.
    static PLAYER_MOTION_TYPE ThrowFinMotionOf(PLAYER_MOTION_TYPE eThrow);
    // Throw motions and times of this fielder.
    PLAYER_MOTION_TYPE CalcThrowMotion(BASE_ROLE eBRole, const Vector3& v3Target, float fDist);
    bool CalcThrowTime2Base(BASE_ROLE bRole, BASE_REACH_RESULT eBRResult, PLAYER_MOTION_TYPE& eMotion, float& fTime);
    bool CalcThrowTime2Base(BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion, float& fTime);
    // The length of the throw motion toward the fielder of a defence role, floored at 0.
    float CalcThrowWaitTime2Player(DEFENSE_ROLE eDRole, PLAYER_MOTION_TYPE& eMotion);
    // The action brain's reach rate for a distance; 0 in engine mode.
    float CalcRunnerReachRateByBallCatch(float fDist);

    // ---- throw decisions, relays and base coverage
    // (throw-decision section)
    // Throw decisions of the fielder holding the ball. Each answers true when he goes on acting
    // (throws, covers a base, waits); a play that ends here has the brain finish the action and
    // the play state check the end of the turn.
    bool CalcThrow();
    bool CalcAIThrow();
    bool CalcThrowStealBase();
    bool CalcThrowBasePlayer();
    // Where a base player receiving the ball will throw, without throwing.
    BASE_ROLE_CALCTHROW CalcPossible2ThrowBasePlayer();
    bool CalcThrowInfielder();
    // False (the play may be over) when no throw is needed; the out count is not read.
    bool CheckNotThrowCase(int32_t nRunnerCount, int32_t nOutCount, BALL_RESULT eBResult);
    bool CalcInfielder1Runner(BASE_ROLE eBRole, RUNNER_STATE eRState);
    // A throw to eFirst when it makes the out, else a throw to eSecond timed to its cover man.
    bool CheckThrowAndWaitThrow(TBAETeam* tDefTeam, BASE_ROLE eFirst, BASE_ROLE eSecond);
    bool IF_TBManCatchThrow_3Run(int32_t nOutCount, bool bBatter, bool b1stRunner, bool b2ndRunner, bool b3rdRunner);
    // The brain decides again after the runner bound for the base has had 1.5 times his time.
    bool ProcessNextThrowCalc(TBAERunnerManager* tRunnerManager, BASE_ROLE eBRole);
    bool IsRelayPlayer() const;
    // Whether his throw carries to the base, or to the fielder of that defence role.
    bool CalcThrow2Player(BASE_ROLE eBRole);
    bool CalcThrow2Player(DEFENSE_ROLE eDRole);
    bool CalcThrowOutfielder();
    bool OutFielderThrow2Relay(int32_t nRunnerCount);
    bool CalcLFTHrow();
    bool CalcCFThrow();
    bool CalcRFThrow();
    bool CalcThrowOutfielder2();
    bool CalcFlyBallOut();
    // Throws the user directs with the defence buttons.
    bool CalcUserThrow();
    void UserThrow2Base(BASE_ROLE eBRole);
    bool CalcCatcherHomeTag();
    // Distances and limits of the decisions.
    static constexpr float kRelayOnlyDist = 85.0f;      // outfielders this far from home throw to the relay man
    static constexpr float kHomeThrowRate = 0.6f;       // a runner going home is thrown at below this rate
    static constexpr float kSlowRelayDist = 30.0f;      // a relay man nearer than this gets a slow throw
    static constexpr float kCatcherNearHomeDist = 10.0f;
    static constexpr float kThirdBaseStepDist = 4.0f;
    static constexpr float kSlowThrowMargin = 1.0f;     // seconds the slow throw must still beat the runner by
    static constexpr float kMovingThrowMinRemain = 0.3f;

    // Base coverage: taking a base over from its cover man.
    bool CheckAndChangeBaseman(BASE_ROLE eBRole);
    bool CheckBasemanReach(TBAETeam* tDefTeam, BASE_ROLE eBRole);
    bool CheckAndReplaceBaseman(TBAETeam* tDefTeam, BASE_ROLE eBRole);
    bool CheckAndChangeBasemanForTag(BASE_ROLE eBRole);
    // The base he covers after a throw.
    BASE_ROLE CalcNearestBase();
    // The process role of the cover man of a base; ePR_NONE outside 0 to 3.
    static PROCESS_ROLE BaseProcessRole(BASE_ROLE eBRole);
    static constexpr float kReplaceBaseDist = 4.0f;     // a base is taken from the man on it within this
    static constexpr float kReplaceBackupDist = 4.0f;   // and he slides this far off it
    static constexpr float kReplaceBackupTime = 1.08f;

    // ---- the play math of the fielding clock, batting and pitching, as members
    // (forwards section)
    // Pitching: the release points (both computed once, again with bforce), the repertoire, the aim
    // and its scatter, the pitch's speed and quality.
    void CalcPitcherThrowPos(bool bforce);
    int CalcPitchingBallType() const { return PitchingMath::CalcPitchingBallType(*this); }
    int CalcPitcherPitchType(PLAYER_PITCH pitch) const { return PitchingMath::CalcPitcherPitchType(*this, pitch); }
    int Calc1stPitcherPitchType() const { return PitchingMath::Calc1stPitcherPitchType(*this); }
    bool FindPitcherPitchType(int ballTypeID) const { return PitchingMath::FindPitcherPitchType(*this, ballTypeID); }
    THROW_COURSE CalcPitcherThrowCourse(CALC_THROW_METHOD eThrowMethod) const {
        return PitchingMath::CalcPitcherThrowCourse(eThrowMethod, MATCH_RANDOM());
    }
    PITCHER_THROWPOS_TYPE CalcPitcherThrowPosType(int StrikeCount, int BallCount, CALC_THROW_METHOD eThrowMethod) const {
        return PitchingMath::CalcPitcherThrowPosType(StrikeCount, BallCount, eThrowMethod, MATCH_RANDOM());
    }
    Vector3 CalcPitchingPositionByConner2(THROW_COURSE pCourcse, int fControlLevel, PITCHER_RELEASE pRelease,
                                          PITCHER_THROWPOS_TYPE PosType) const {
        return PitchingMath::CalcPitchingPositionByConner2(pCourcse, fControlLevel, pRelease, PosType, MATCH_RANDOM());
    }
    Vector3 CalcPitchingPositionByConner(THROW_COURSE pCourcse, float fControlWidth,
                                         PITCHER_THROWPOS_TYPE PosType) const {
        return PitchingMath::CalcPitchingPositionByConner(pCourcse, fControlWidth, PosType, MATCH_RANDOM());
    }
    Vector3 CalcPitchingPosition(THROW_COURSE pCourse) const { return PitchingMath::CalcPitchingPosition(*this, pCourse); }
    Vector2 AdjustPitchPosition(PITCHER_RELEASE pitchRelease, const Vector2& v2TargetPoint) const {
        return PitchingMath::AdjustPitchPosition(*this, pitchRelease, v2TargetPoint);
    }
    float CalcPitcherControlWidth() const { return PitchingMath::CalcPitcherControlWidth(*this); }
    float CalcPitcherReleaseWidth(PITCHER_RELEASE pRelease) const { return PitchingMath::CalcPitcherReleaseWidth(pRelease); }
    Vector3 CalcPitcherReleaseRate() const { return PitchingMath::CalcPitcherReleaseRate(*this); }
    float CalcPitcherReleaseSpeed(int runnerCount) const { return PitchingMath::CalcPitcherReleaseSpeed(*this, runnerCount); }
    float CalcBallSpeed(const SIBallData* ballData, PITCHER_RELEASE pitcherRelease, bool bPractice, float& fThrowPower,
                        float& fKMSpeed) const {
        return PitchingMath::CalcBallSpeed(*this, ballData, pitcherRelease, bPractice, fThrowPower, fKMSpeed);
    }
    float CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease) const {
        return PitchingMath::CalcBallSpeedApplyReleaseTime(pitcherRelease);
    }
    float CalcBallSpeedApplyStrengthValue() const { return PitchingMath::CalcBallSpeedApplyStrengthValue(*this); }
    float CalcBallQuality(PITCHER_RELEASE pitcherRelease, int ballTypeID) const {
        return PitchingMath::CalcBallQuality(*this, pitcherRelease, ballTypeID);
    }
    float CalcPitcherPitchValue(int ballTypeID) const { return PitchingMath::CalcPitcherPitchValue(*this, ballTypeID); }
    float CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease) const {
        return PitchingMath::CalcBallQualityApplyReleaseTime(pitcherRelease);
    }
    float CalcBallQualityApplyStrengthValue() const { return PitchingMath::CalcBallQualityApplyStrengthValue(*this); }
    // The fielding clock: reaction, reach and run times, throw motions and throw times, motion moves.
    float CalcDEFWaitTime() const { return DefenseMath::CalcDEFWaitTime(*this); }
    float PreCalcReachTime(const Vector3& v3PlayerPos, const Vector3& v3TargetPos, bool bUseReAction) const {
        return DefenseMath::PreCalcReachTime(*this, v3PlayerPos, v3TargetPos, bUseReAction);
    }
    float CalcRunTime(const Vector3& v3Pos) { return DefenseMath::CalcRunTime(*this, v3Pos); }
    float CalcRunTime2MyBase() { return DefenseMath::CalcRunTime2MyBase(*this); }
    static float CalcSlowRunTime(float fDist) { return DefenseMath::CalcSlowRunTime(fDist); }
    static float CalcMidSlowRunTime(float fDist) { return DefenseMath::CalcMidSlowRunTime(fDist); }
    static float CalcWalkTime(float fDist) { return DefenseMath::CalcWalkTime(fDist); }
    static float CalcSlowRunDistByTime(float fTime) { return DefenseMath::CalcSlowRunDistByTime(fTime); }
    float CalcBaseManReachRemainTime() const { return DefenseMath::CalcBaseManReachRemainTime(*this); }
    PLAYER_MOTION_TYPE CalcThrowMotion2Base(BASE_ROLE bRole) { return DefenseMath::CalcThrowMotion2Base(*this, bRole); }
    float CalcThrowDist2Base(BASE_ROLE bRole, Vector3& v3Target) {
        return DefenseMath::CalcThrowDist2Base(*this, bRole, v3Target);
    }
    bool CalcBallReach2Player(BASE_ROLE bRole, PLAYER_MOTION_TYPE eMotion, float& fTime) {
        return DefenseMath::CalcBallReach2Player(*this, bRole, eMotion, fTime);
    }
    bool CalcThrowTime(const Vector3& v3Start, const Vector3& v3Target, float& fTime) const {
        return DefenseMath::CalcThrowTime(*this, v3Start, v3Target, fTime);
    }
    bool CalcThrowTime2BaseFromOutFielder(BASE_ROLE eBRole, float& fTime) {
        return DefenseMath::CalcThrowTime2BaseFromOutFielder(*this, eBRole, fTime);
    }
    float CalcThrowWaitTIme2Base(BASE_ROLE bRole, PLAYER_MOTION_TYPE& eMotion) {
        return DefenseMath::CalcThrowWaitTIme2Base(*this, bRole, eMotion);
    }
    Vector3 CalcMotionMovePosition(const Vector3& v3Target, PLAYER_MOTION_TYPE eMotion, float& fStartDist) {
        return DefenseMath::CalcMotionMovePosition(*this, v3Target, eMotion, fStartDist);
    }
    float CalcMotionMoveStartDist(PLAYER_MOTION_TYPE eMotion) const {
        return DefenseMath::CalcMotionMoveStartDist(*this, eMotion);
    }
    float CalcMotionMoveEndDist(PLAYER_MOTION_TYPE eMotion) const {
        return DefenseMath::CalcMotionMoveEndDist(*this, eMotion);
    }
    // Catch helpers: the short-fly and fly catch motions, their reach test, the pitcher's pick-up
    // and the end motion of the last throw.
    PLAYER_MOTION_TYPE FindMidCatchMotion(AI_COMMAND eCommand, float fDelta) const {
        return CatchMath::FindMidCatchMotion(*this, eCommand, fDelta);
    }
    bool CalcFlyCatchMotion(float fBallTime, float fReachTime, PLAYER_MOTION_TYPE& eMotion) const {
        return CatchMath::CalcFlyCatchMotion(*this, fBallTime, fReachTime, eMotion);
    }
    bool CalcMotionReachTime(float fBallTime, float fReachTime, PLAYER_MOTION_TYPE eMotion) const {
        return CatchMath::CalcMotionReachTime(*this, fBallTime, fReachTime, eMotion);
    }
    static bool CalcPitcherCatchRoll(const BBBallFlight& ball, const Vector3& v3PlayerPos, const Vector3& v3BallPos) {
        return CatchMath::CalcPitcherCatchRoll(ball, v3PlayerPos, v3BallPos);
    }
    PLAYER_MOTION_TYPE CalcFinMotion() const { return CatchMath::CalcFinMotion(*this); }
    // Batting: the swing time, the computer's aim, the contact ellipse, the practice waits.
    void CalcBatterHitTimming(const TBParameter* tbParam) { BattingMath::CalcBatterHitTimming(*this, tbParam); }
    Vector2 CalcAIHitPredictPosition(const TBParameter* tbParam) const {
        return BattingMath::CalcAIHitPredictPosition(*this, tbParam);
    }
    Vector2 AdjustBatterPredictPosition(float fAdaptRate) const {
        return BattingMath::AdjustBatterPredictPosition(*this, fAdaptRate);
    }
    float CalcContactRadius(SI_RULE_DEFINE eMinRow, SI_RULE_DEFINE eMaxRow, float fScale) const {
        return BattingMath::CalcContactRadius(*this, eMinRow, eMaxRow, fScale);
    }
    bool CalcContactInside(const Vector2& v2ContactPos, const Vector2& v2BallPos, float fScale) const {
        return BattingMath::CalcContactInside(*this, v2ContactPos, v2BallPos, fScale);
    }
    void DBY_BatterHitWait(bool bBunt) { BattingMath::DBY_BatterHitWait(*this, bBunt); }
    void DBY_BatterPowerHitWait() { BattingMath::DBY_BatterPowerHitWait(*this); }

private:
    // The brain of the mode: the action brain in action mode, the timeline brain in engine mode;
    // none in the other mode or when it is missing.
    IActionBrain* ActionBrain() const;
    ITimelineBrain* TimelineBrain() const;
    // Takes a body popped from the pool queue of that kind (headless or rendered). An object of
    // another class goes back to the pool, and the player stays without a body.
    void TakeBody(std::unique_ptr<TBAECacheObject> object, bool bHeadless);
    void ReleaseBodyToPool();
    bool IsLeftDefender() const;
    bool LookTurnToward(const Vector3& v3Target);
    // The reposition row of a motion (mirrored for a left-handed fielder); none without one.
    const SIRepositionData* FindReposition(PLAYER_MOTION_TYPE ePMType) const;

    uint64_t m_ulPlayerKey = 0;
    TBDPlayer* m_TBDPlayer = nullptr;
    TBAEObject* m_PlayerObject = nullptr;
    std::unique_ptr<TBAECacheObject> m_PlayerObjectHolder;  // the same object, as the pool holds it
    SIPLAYER_ROLE m_PlayerRole = SIPLAYER_ROLE::eSR_NONE;
    std::unique_ptr<ITimelineBrain> m_TBEPlayer;
    std::unique_ptr<IActionBrain> m_TBAPlayer;
    TBAETeam* m_Team = nullptr;
    const MatchContext* m_PlayContext = nullptr;
    PROCESS_ROLE m_eProcessRole = PROCESS_ROLE::ePR_NONE;
    PROCESS_ROLE m_eNextProcessRole = PROCESS_ROLE::ePR_NONE;
    PLAYER_STATUS m_ePlayerStatus = PLAYER_STATUS::ePS_NONE;
    bool m_bUseTBEEngine = false;
    Vector3 m_v3P1ThrowPos = Vector3::zero();
    Vector3 m_v3P2ThrowPos = Vector3::zero();
    bool m_bUpdateThrowPos = false;
    float m_fThrowRemain = 0.0f;
    BASE_ROLE m_BaseRole = BASE_ROLE::eBR_NONE;
    bool m_bBallAttached = false;
    LOCK_SATTE m_eLockState = LOCK_SATTE::eLS_NONE;
    std::unique_ptr<B4Spline> m_B4Spline;
    RUNNER_STATE m_eRunnerState = RUNNER_STATE::eRRE_NONE;
    NOTIFY_COMMAND m_eNCommand = NOTIFY_COMMAND::eNC_NONE;
    RUNNER_ADVANCE_TYPE m_eRunnerAdvanceType = RUNNER_ADVANCE_TYPE::eRAT_NONE;
    float m_fMoveRemain = 0.0f;
    bool m_breturn2Base = false;
    RUNNER_RETURN_CASE m_eReturnCase = RUNNER_RETURN_CASE::eRRC_NORMAL;
    Vector2 m_v2HitPredictPos = Vector2::zero();
    MotionList m_MotionList{};
    // (runner data)
    // (batter-catcher data)
    // The body's scene object exists and is active.
    bool IsBodyActive();
    // (catch data)
    // (throw data)
    // (throw-decision data)
};

}  // namespace ballpark
