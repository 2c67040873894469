#pragma once
// TBAE_BBPlayer: the action brain of a match player in action mode, a small machine of timed
// statuses (TBAStatus). It holds one current status, a first-in first-out queue of statuses waiting
// to be applied and at most one pending receive notice. Builders stamp a status with the fixed match
// clock (R27_GLOBAL::FIXED_TIME), push it, and give it up. Once per fixed step UpdateAction applies
// everything queued (each status replaces the one before it, running the status-end transition of
// the one it replaces unless it is applied as eTSAT_REPLACE), then runs the current status: a move
// places the body on its path, a blend move feeds the "Speed" parameter, a batter's stance raises
// the pitch updates. A status whose target time the clock has reached is ended by a blank status,
// and the transition queues what follows, which the next step makes current. Every replaced status
// other than a blank or cleared one goes to the running match's status recorder when there is one;
// the others go back to the object pool.
//
// The status-end transitions (OnExitStatus) of the fielders, the batter, the runner, the pitcher, the
// catcher and the generic motion are built, as are the actions that build their statuses and every
// player's opening decision of a play (BuildAction), and in a real-time match the runners' decisions
// and the base calls (after a receive or a tag at a base) shared with the other client. The requests
// the brain receives are reported to its observer (BrainObserver) when one is attached. The player
// reaches it as his IActionBrain.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/IActionBrain.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAStatus.h"
#include "match/players/TBA_STATUS.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"
#include "match/status/BrainObserver.h"
#include "match/status/RTPLAY_PLAYER_STATUS.h"
#include "match/status/RTPlayActionOutlet.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class BBHitBallObject;
class BBPithcerThrowBall;
class BBThrowBall;
class TBAERunnerManager;
class TBAEPlayInfo;
class TBAEPlayer;
struct MatchContext;
class TBAETeam;
enum class PLAY_EVENT : int32_t;

class TBAE_BBPlayer : public IActionBrain {
public:
    TBAE_BBPlayer() = default;
    // Every status it still holds goes back to the object pool.
    ~TBAE_BBPlayer() override;
    TBAE_BBPlayer(const TBAE_BBPlayer&) = delete;
    TBAE_BBPlayer& operator=(const TBAE_BBPlayer&) = delete;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The position of the player's body; the origin without a player.
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return nullptr; }

    // The action brain of a player as the action-status machine; none for none or a player without
    // one.
    static TBAE_BBPlayer* Of(const TBAEPlayer* player);
    // The context of the play state the brain's player is in (none outside one): the play state,
    // where its events go, the status recorder and the match's answers.
    const MatchContext* PLAY_CONTEXT() const;
    // The play state the brain's player is in, or none.
    TBAEPlayInfo* PLAY_INFO() const;

    // ---- binding and clearing
    // Binds the brain to its team and player; true.
    bool Initialize(TBAETeam* tTeam, TBAEPlayer* tPlayer) override;
    // ClearAllStatus, then the player and team unbound, lead step eRLD_B_NONE and the observer
    // detached.
    void Destroy() override;
    // ClearAllStatus, then lead step eRLD_B_NONE.
    void ClearPreData() override;
    // Every queued status back to the pool, in queue order.
    void ClearStatusList() override;
    // The current status and the pending notice back to the pool, the queue cleared, eRPS_CLEAR.
    // Nothing cleared here reaches the recorder.
    void ClearAllStatus();
    // The fielder's clear of his action statuses: ClearAllStatus.
    void DefenderClearAllMsg() override {
        Note("DefenderClearAllMsg");
        ClearAllStatus();
    }

    // ---- the machine
    // One fixed step: UpdateStatusList, then OnUpdate.
    void UpdateAction() override;
    // Applies the queue head by head; statuses the transitions push meanwhile are applied in the
    // same loop, so the queue ends empty and the last status pushed is current.
    void UpdateStatusList();
    // Appends the status to the tail of the queue; the brain owns it from then on.
    void PushStatus(std::unique_ptr<TBAStatus> tStatus);
    // Makes the status current at once: the current one is ended (its transition run unless the new
    // one is eTSAT_REPLACE) and recorded or pooled, then the new one is entered.
    void SetTBAStatus(std::unique_ptr<TBAStatus> tStatus);
    // A receive notice: the receive calculation is queued at once when the fielder stands ready,
    // replaces a slow move, or waits for the end of his run (eNC_RECV_BALL). A notice of another
    // kind, and a notice kept earlier, go back to the pool.
    void PushNotify(std::unique_ptr<TBAStatus> tStatus);
    // The generic motion status: eTBA_PLAYER_MOTION of duration 0, the motion played now; forced,
    // it replaces the current status without its transition.
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) override;
    // The same lasting the motion's length, the motion restarted (bUseMotionTime is not read).
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) override;
    // A blank status that ends the current one through its transition and leaves the brain idle.
    void ForceClearStatus() override;
    // A called foul ball stops the fielder's action by his current status (the queue head's when he
    // is idle in a blank status).
    void ExecuteFoulballAction() override;
    // Places the player's body.
    void SetPosition(const Vector3& v3Pos);
    // The current status copied into the record (nothing without a current status).
    void Copy2TBAStatus(TBAStatus& tStatus) const override;
    // The record copied into the current status, a status taken from the pool first when there is
    // none. Neither copy runs the enter or exit steps.
    void CopyFromTBAStatus(const TBAStatus& tStatus) override;

    // The player whose brain this is (not owned) and his team in play.
    TBAEPlayer* TBAE_PLAYERT() const { return m_tPlayer; }
    void TBAE_PLAYERT(TBAEPlayer* value) { m_tPlayer = value; }
    TBAETeam* PLAYER_TEAM() const { return m_PlayerTeam; }
    // The current status's id; eTBA_NONE without one.
    TBA_STATUS CURR_STATUS() const;
    const TBAStatus* CURR_TBA_STATUS() const override { return m_TBAStaus.get(); }
    // The pending receive notice, or none.
    const TBAStatus* NOTIFY_STATUS() const { return m_TBANotifyStaus.get(); }
    const std::deque<std::unique_ptr<TBAStatus>>& STATUS_LIST() const { return m_TBAStatusList; }
    void SetRTPlayStatus(RTPLAY_PLAYER_STATUS eStatus) { m_eRTPlayStatus = eStatus; }
    RTPLAY_PLAYER_STATUS GetRTPlayStatus() const { return m_eRTPlayStatus; }

    // The batter's swing time, as the batting timing sets it.
    float BATTER_HIT_TIMMING() const override { return m_BatterHitTimming; }
    void BATTER_HIT_TIMMING(float value) override { m_BatterHitTimming = value; }

    // ---- status list and replay (the replay markers are with the runner's base runs)

    // ---- defence: a fielder's moves, waits and stops (each builder queues its statuses and starts
    // the motion on the body at once)
    // The fielder's first action of a play by his process role: a catch try, a wait, the catch
    // player's approach, the catcher's stand, or a move to his start point (jog when told slow).
    void DefenderMoveStart() override;
    // A run, a jog, a blend run and a curved blend run from where he stands to the point.
    void DefenderMove(const Vector3& v3TargetPos);
    void DefenderSlowMove(const Vector3& v3TargetPos);
    void DefenderBlendMove(const Vector3& v3TargetPos);
    void DefenderBlendSplineMove(const Vector3& v3TargetPos);
    // Arrival at a point, standing in the wait pose of his kind.
    void DefenderMoveEnd(const Vector3& v3Pos);
    // A blend run to the point of a base.
    void BaseManMoveMyPos(BASE_ROLE eBRole);
    // The wait pose of a fielder who has nothing to do.
    void DEFWait();
    // A run is cut short by a stop (without its transition); a jog ends through its transition.
    void DEFMoveStop() override;
    // The first baseman's wait before a pitch, then his short jog toward the mound while the pitcher
    // delivers.
    void DEFFBManDefencePosition_Wait() override;
    void DEFFBManDefencePosition() override;
    // Jogs and walks between plays.
    void DefenderSlowRun(const Vector3& v3TargetPos) override;
    void DefenderWalk(const Vector3& v3TargetPos) override;
    // A jog when the way is longer than the limit, else a walk.
    void DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) override;
    void DEFSlowRun(const Vector3& v3TargetPos);
    // A move status of this brain's building pushed on the brain of his side's fielder of that role
    // (a role-change notice is handed over as a notice).
    void SendMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                         const Vector3& v3Target) override;
    void SendMotionMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                               const Vector3& v3End, const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) override;
    // A standing fielder turns toward the receiver of a throw.
    void DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver) override;
    // The player's run time for a distance, plus what is left of his reaction wait while he waits.
    float CalcTimeToMove(float fDist) const override;
    // The player's run time for a distance over the time left until the fielding side's catch.
    float CalcRunnerReachRateByBallCatch(float fDist) const override;

    // ---- defence: catch plays
    // The catch player's approach, chosen by his side's fielding command.
    void DefMoveStartCatchPlayer();
    void CatchPlayerFlyCatchStand();
    void CatchPlayerFlyCatchRun();
    void CatchPlayerMidGroundCatchRun();
    void CatchPlayerGroundTrace();
    void CatchPlayerPositionTrace();
    // A curved approach from s to p that ends sd before p, lasting fDur, then the motion m.
    void BuildOTFSplineMove(const Vector3& v3Start, const Vector3& v3Target, float fStartDist, PLAYER_MOTION_TYPE ePMotion,
                            float fDur);
    // An infielder's try for a ball another fielder is to field.
    void DefCatchTry();
    // The end of a catch: the end motion, the reduced end, and the stop after a running catch.
    void DefCatchEndMotion(PLAYER_MOTION_TYPE ePMotion);
    void DefCatchEndReduce(PLAYER_MOTION_TYPE ePMotion);
    void DefCatchReduce();
    // Whether the motion is one of the six running-catch ready motions.
    static bool CheckReduceModtion(PLAYER_MOTION_TYPE ePMotion);

    // ---- defence: throws, receives and tags
    // A throw to the fielder of a role (motion ePMT_NONE: chosen for the distance); the second form
    // also stops the receiver where the ball will reach him.
    void InitThrow2Infielder(SIPLAYER_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) override;
    void InitThrow2Infielder(DEFENSE_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) override;
    // A short toss to the cover man of a base.
    void InitThrow2BaseWithToss(BASE_ROLE eBRole);
    // The start of a throw (the thrower locked until the release), and a wait before it.
    void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist) override;
    void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                          float fWaitTime) override;
    // The release: the thrown ball built and recorded, the other fielders told, the receiver given
    // the notice of the ball's arrival.
    void ThrowBall(THROW_BALL_SPEED_TYPE eSpeed);
    void BuildTHrowBallStatus(const BBThrowBall& tBall, int32_t roleIndex);
    // After that many seconds the throw is decided again.
    void DefWaitThrowCalc(float fTime) override;
    // An outfielder's throw-ready toward the receiver; the throw follows.
    void DefOutFielderThrowReady(TBAEPlayer* tReceiver) override;
    // The receiver's decision when the ball has reached him, and his next step with it.
    void CalcRecv();
    void CalcNextActionFromRecv();
    // The closing motion of a fielder who keeps the ball.
    void RecvFinAction() override;
    void DEFRecvFin(PLAYER_MOTION_TYPE ePMotion, float fDur);
    // A base man's run to his base to take a throw on the move.
    void RecvMovingThrow() override;
    // Drops the pending receive notice.
    void DeleteNotifStatus();
    // The tag of a runner coming to this fielder's base: a wait while he is far, then the tag.
    void BaseTagStart(TBAEPlayer* tRunner) override;
    // The out motion of a batter or runner just put out, by his current status.
    void ProcessOutMotion() override;
    // An infielder's next step after a catch try or a stop.
    void DefCalcNextAI();
    // The midpoint between the relay's base and the catch point.
    Vector3 CalcRelayPosition();
    // Distance a throw is timed by when its measure comes to nothing (the thrower stands on the
    // receiver).
    static constexpr float kMinThrowDist = 0.1f;

    // ---- opening decision of a play
    // The player's first action when his team builds its actions, by his player status: the
    // batter's swing after contact, a runner's start, a fielder's reaction wait, the pitcher's dodge
    // decision; any other status gives the pitcher his fielding wait pose.
    void BuildAction() override;
    // The fielder's reaction wait (eTBA_DEF_MOVE_WAIT, replacing his status): the pitcher's computed
    // wait, another infielder's reaction statistic (the catcher also rising), an outfielder's.
    void DEFWaitForReaction();

    // ---- batter
    // The batter at rest in his box (replacing his status).
    void BatterWait() override;
    // The wait before the ready motion, timed so that the motion ends when the ball arrives; nothing
    // in the bunt stance.
    void BatterReady(float fBallTime) override;
    // The ready stance for a pitch thrown wide, lasting the pitch's flight time.
    void Batter4BallThrowReady() override;
    // The swing at a contact point: the swing blend set from the point, the blend swing restarted.
    void BatterSwingStart(const Vector3& v3ContactPos) override;
    // From the bunt stance the bunt is pulled back first and the slash hit follows after the cancel
    // motion; otherwise the slash hit at once.
    void BatterSlashSwingStart(const Vector3& v3ContactPos) override;
    void BatterSlashHit(const Vector3& v3ContactPos);
    // The bunt stance, held until a later status replaces it.
    void BatterBuntStart() override;
    void BatterBuntCancelWait(float fDur) override;
    void BatterBuntCancel() override;
    void BatterBuntModeCancel();
    // The cancel lasting its motion, replacing the current status.
    void BatterBuntModeCancelWithTime();
    void BatterBuntHit() override;
    // BatterBuntCancel in the bunt stance; nothing otherwise.
    void BuntCancel() override;
    void BuntModeCancel() override;
    // The swing after contact by the batter's player status (normal, power or bunt swing; any other
    // status a swing of no motion and no length); the batter then runs to first.
    void ATKHitWait(PLAYER_STATUS ePStatus);
    // The swing of a foul ball, one of two at random.
    void ATKFoulHitWait();
    // The practice batter's swing (the bunt pulled back with bBunt).
    void DBY_BatterHitWait(bool bBunt) override;
    float GetHitTimming() const override { return m_BatterHitTimming; }
    // The user's bunt by time: once the hit timing has passed on the pitched ball's clock, the bunt
    // hit (only while the user's side bats in a bunt swing mode and the batter is in the stance).
    void UpdateBatterSwingTiming(const BBPithcerThrowBall* pBall);
    // The computer batter's swing by time, at 95 % of the pitch's time to the zone.
    void ForceUpdateBatterSwingTiming(const BBPithcerThrowBall* pBall);

    // ---- pitcher
    // The wind-up, facing home plate; at its end the pitch (PitcherThrow).
    void PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) override;
    // The pitch parameters (recorded for the replay) and the follow-through.
    void PitcherThrow() override;
    void PitcherThrowEnd() override;
    // Back on the rubber with the return motion (the first return of a play with bFirst).
    void PitcherReturn(bool bFirst);
    void PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) override;
    void PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) override;
    void PitcherPracticeThrow() override;
    void PitcherPracticeThrowReturn();
    // Whether a batted ball coming at the pitcher makes him dodge, else his reaction wait.
    void DEFPithcerDodgeCalc();
    // The dodge of a ball reaching him in fReachTime at height fHeight: high above 1 m, low below;
    // at once when there is no time to wait.
    void PitcherDodge(float fReachTime, float fHeight);

    // ---- catcher
    void CatcherPracticeCatchEnd(float fDur) override;
    // The catcher rises from his crouch; at its end he moves to his start point of the play.
    void CatcherStand();
    // The sign; at its end one of three sign motions at random.
    void CatcherSighReady() override;
    // The catcher steps aside for a walk pitch thrown wide, the motion played when the wait ends.
    void Catcher4BallWait(bool bLeft, float fThrowTime) override;
    // The catch-ready motion, held so that the catch comes when the ball does.
    void CatcherCatchWait(float fThrowTime) override;
    void CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) override;
    // The blend-tree catch at the blend values; with bActive the blend is played on the body.
    void CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) override;
    // The steal throw's rise (quicker for a quicker catcher); at its end the throw.
    void CatcherStealbaseThrow() override;
    // The catch at the end of the pitch, recorded for the replay.
    void CatcherThrowEnd(const Vector3& v3Pos, bool bCatch);

    // ---- runner
    // Base runs. Each builds its statuses (stamped with the clock, the runner's key and his process
    // role where the payload has one), queues them and acts on the body at once.
    // The run start from a base or a lead: the state moves on to the run toward the next base, the
    // runner faces along the base path and plays the cast motion.
    void BaseRunStart() override;
    // The tag-up start, for a runner whose advance type is the re-touch; nothing otherwise.
    void RetouchStart() override;
    // The steal run's start when the steal wait ends.
    void StealBaseRunStart();
    // The turn back toward the base he left: a running-to state becomes the running-back state.
    void BackBaseStart() override;
    // The short lead off the base while a fly ball is in the air (30 % of the way to the next base),
    // or back to the base behind him when he is running back.
    void BaseRunFlyLead();
    // The run on to the base his state points at: rounding while an outfielder fields the ball.
    void BaseRunAdvance() override;
    void BaseRun(const Vector3& v3TargetPos) override;
    void BaseRunRound(const Vector3& v3TargetPos) override;
    // The batter's run to first base from the end of his swing, straight or rounding.
    void BatterBaseRun(const Vector3& v3StartPos, const Vector3& v3TargetPos);
    void BatterRoundBaseRun(const Vector3& v3StartPos, const Vector3& v3TargetPos);
    void RunnerHomeReach() override;
    // The placement of a scripted scene: replaces the current status at once.
    void RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) override;
    // The marker of where a replay starts from, and the blank that clears the player for it.
    void RunnerPrepare4Replay() override;
    void RunnerClearReplay() override;
    void DefencePrepare4Replay() override;
    void DefenceClearReplay() override;
    // Jogs, the home-run trot and the wait at home plate.
    // A jog to the point that replaces the current status (its transition does not run).
    void RunnerSlowRun(const Vector3& v3TargetPos) override;
    void BatterHomeRunRun(const Vector3& v3StartPos, const Vector3& v3TargetPos);
    void BatterHomeRunAdvance(TBA_STATUS eStatus, const Vector3& v3Start, const Vector3& v3Target) override;
    void RunnerHomeRunEnd(const Vector3& v3Pos, const Vector3& v3Dir) override;
    // A wait of that length with the motion in its payload (none is -1); then he leaves the field.
    void RunnerBasewWait(float fTime, PLAYER_MOTION_TYPE ePMotion);

    // Leads. The lead step is a RUNNER_LEAD_DIST value; each step names a level before and after
    // it (the extra steps beyond the first lead).
    RUNNER_LEAD_DIST RUNNER_LEAD_TYPE() const override { return m_eRunnerLeadDist; }
    // The step tables: the next step of the lead cycle, one step out, one step back, and the motion
    // that reaches a step. A value outside eRLD_B_NONE to eRLD_B_1ST takes the last row.
    static RUNNER_LEAD_DIST AdjustNextLead(RUNNER_LEAD_DIST eLead);
    static RUNNER_LEAD_DIST AdjustNextLeadAdd(RUNNER_LEAD_DIST eLead);
    static RUNNER_LEAD_DIST AdjustNextLeadSub(RUNNER_LEAD_DIST eLead);
    static PLAYER_MOTION_TYPE AdjustNextLeadMotion(RUNNER_LEAD_DIST eLead);
    // The distance of the current lead from the base (the base itself is not read).
    float CalcRunnerLeadPosition(const Vector3& v3BasePos) const;
    // Sets the lead step and places the runner there (the status is current when it returns).
    void SetRunnerLead(RUNNER_LEAD_DIST eDist) override;
    // One step out (bAdd) or back, or the next step of the cycle; the new lead step.
    RUNNER_LEAD_DIST RunnerLeadAddSub(bool bAdd) override;
    RUNNER_LEAD_DIST RunnerLeadAdjust() override;
    // The runner at his current lead point, with the reset status or without any.
    void RunnerLeadResetPosition() override;
    void RunnerLeadResetPosition_NoMotion();
    void RunnerLeadShuffle() override;
    void DirectorCalcRunnerPos();
    // A scripted scene's lead: the runner part-way into the shuffle, set off for the next base.
    void DirectorRunnerLeadShuffle() override;

    // Steals, lead returns and pick-off returns. A runner already running the bases (player status
    // ePS_RUNNER_BASE_RUN) ignores every return and pick-off order.
    // Starts the armed steal (notification eNC_ACTIVE_STEALBASE); true when it started. The time
    // line is not read.
    bool ActiveStealBase(int tLine) override;
    // The steal wait, longer for a slower runner; then the steal run.
    void StealBaseStart();
    void LeadReturnStart() override;
    // Not while a steal is ordered or running.
    void LeadSlowReturnStart() override;
    void PickOffLeadReturnWait(float fThrowMotionTime) override;
    void PickOffLeadReturnStart();
    void BaseLeadReturnStart();
    void BaseLeadSlowReturnStart();
    // The wait that matches the pitcher's pick-off motion, then the dive back.
    void PiackOffBaseLeadReturnWait(float fThrowMotionTime);
    void PickOffBaseLeadReturnStart();
    // A runner on first to third gives up his base and runs to the next one, or back to his own.
    void ChangeRunnerStateByStealbase();
    void ChangeRunnerStateByLeadReturn();
    // The fraction of the dive motion already played at a lead step.
    static float PickOffStartRate(RUNNER_LEAD_DIST eLead);

    // Advance decisions and the base reach.
    // Decides and records, outside a real-time match.
    void CalcRunnerAdvance();
    // The computer's decision only, nothing recorded; true to advance.
    bool CheckAdance() override;
    bool CalcAIRunnerAdvance();
    // Records advance (eNC_ACTIVE_ADVANCE, eRAT_ADVANCE; the play event when this client bats) or
    // stop (eNC_ACTIVE_ADVANCE_STOP, eRAT_NONE).
    void ActiveActionAdvance() override;
    void StopActionAdvance() override;
    // Whether the fielding side's catch player is an infielder.
    bool CalcRunner1BAdvanceStop() const;
    // The end of a run without a slide or stop: the base taken, the body at the run's end point, and
    // with an advance order the next leg unless the runner ahead holds it up.
    void AIPlayerBaseReach(const Vector3& v3EndPos);
    // The outfielder-only decision, recorded.
    void CalcNoneNextRunnerAdvanceByOutfielder();

    // ---- real-time play actions: in a real-time match the client whose own team bats decides
    // each runner decision and sends it; the other client takes it over.
    // Seconds of match clock a brain waits for the other client's action before it gives the wait
    // up and goes on as if the runner had been stopped (a base call left open); the turn result
    // agreement then takes over the deciding client's runners and count.
    static constexpr float kRTPlayWaitTimeout = 3.0f;
    // Seconds a received action's clock stamp may lie from this client's clock to be taken.
    static constexpr float kRTPlaySyncWindow = 10.0f;
    // The leg decision's action of a run state: to first, second or third, none toward home (the
    // runner is stopped without an exchange), eRA_RUNNER_ADVANCE for any other state.
    static E_RTPLAY_ACTION LegAction(RUNNER_STATE eState);
    // Sends one of this player's decisions, stamped with his role and the match clock.
    void SendRTPlayAction(E_RTPLAY_ACTION eAction, E_RTPLAY_ACTION_RESULT eResult) override;
    // Applies the other client's action (actions 1 to 7; others are ignored): the leg decision, the
    // advance on reaching a base, the advance because the runner ahead set off (only when he stands
    // on a base; else it waits for his base reach), the fielder's base result. All but the event
    // advance restore the normal time scale and end the wait; all set the match clock to the
    // sender's stamp. An action stamped too far from this client's clock is refused, logged.
    void ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction) override;
    // The end of a run in a real-time match: on the deciding client the base reach with the advance
    // decision sent, on the other client the base reach that takes the received decision or waits
    // for it (during the play of a batted ball only).
    void RTPlayerCalcBaseReach(const Vector3& v3EndPos);
    void RTPlayerBaseReach(const Vector3& v3EndPos);
    // The wait's step: gives the wait up once it has lasted kRTPlayWaitTimeout.
    void UpdateRTPlayWait();
    // Whether this client decides the plays of a real-time match: its own team bats.
    bool RTPlayDecides() const;
    // The base call at this fielder's base after he has taken the ball (bJudge: a runner is forced
    // there or has reached it; else there is no call): the deciding client judges the base, sends the
    // call and goes on with the ball; the other client takes the received call or waits for it.
    void RTPlayRecvBaseResult(bool bJudge);
    // The other client's base call taken (it goes on with the ball), or waited for.
    void RTPlayTakeBaseResult();
    // The observer of the requests the brain receives; none unless one is attached. Destroy
    // detaches it.
    BrainObserver* OBSERVER() const { return m_Observer; }
    void OBSERVER(BrainObserver* value) { m_Observer = value; }

private:
    // Reports a request to the observer, unless the brain makes it of itself while it carries out
    // another request.
    template <typename... Args>
    void Note(const char* name, const Args&... args) const {
        if (m_RequestDepth == 0) BrainObserver::Report(m_Observer, name, args...);
    }
    // Held while a request runs: the requests it makes of the brain in turn are not reported.
    class RequestScope {
    public:
        explicit RequestScope(TBAE_BBPlayer& tBrain) : m_Brain(tBrain) { ++m_Brain.m_RequestDepth; }
        ~RequestScope() { --m_Brain.m_RequestDepth; }
        RequestScope(const RequestScope&) = delete;
        RequestScope& operator=(const RequestScope&) = delete;

    private:
        TBAE_BBPlayer& m_Brain;
    };
    template <typename... Args>
    [[nodiscard]] RequestScope Request(const char* name, const Args&... args) {
        Note(name, args...);
        return RequestScope(*this);
    }

    // The new current status's entry step (turns, placements, splines, the motions they start).
    void OnEnterStatus(const TBAStatus& tStatus);
    // The current status's step after the apply loop; ends it once the clock reaches its target.
    void OnUpdate();
    // The status-end transition of the finished status, with the status that replaces it.
    void OnExitStatus(const TBAStatus& tCurrent, const TBAStatus& tNext);
    // The status-end transitions by concept; each runs for the finished ids of its own.
    void OnExitBatterStatus(const TBAStatus& tCurrent, const TBAStatus& tNext);
    void OnExitRunnerStatus(const TBAStatus& tCurrent, const TBAStatus& tNext);
    // The current status to the recorder (not a blank or cleared one, and only in a match that has
    // a recorder) or back to the pool.
    void DisposeCurrent();
    // A status from the pool stamped with the clock, the body's key, the apply type and the payload
    // type; its duration still to be set.
    std::unique_ptr<TBAStatus> NewStatus(TBA_STATUS eStatus, TBA_STATUS_APPLY_TYPE eApply, TBE_DATA_TYPE eDType) const;
    // Queues the generic motion status: the motion in the target payload, replacing the current
    // status when forced.
    void PushMotionStatus(PLAYER_MOTION_TYPE ePMotion, float fDur, bool bUseForce);
    // The same carrying a motion in the motion field that the target and throw payloads share.
    void QueueMotion(TBA_STATUS eStatus, PLAYER_MOTION_TYPE ePMotion, float fDur, TBE_DATA_TYPE eDType,
                     TBA_STATUS_APPLY_TYPE eApply = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL);
    // The batter's float animator values "BLR" and "BLH" from a contact point's zone rates.
    void SetSwingBlend(const Vector2& v2Rate);
    // A swing of no length at a contact point: the status holds the point's zone rates, the swing
    // blend is set from them and the blend swing restarts.
    void QueueBlendSwing(TBA_STATUS eStatus, const Vector3& v3ContactPos);
    bool InBuntStance() const;
    // A play event, with no object, to the match of the player's play state (the pitch's update at
    // once, the others after the step); nothing outside a play state.
    void RaisePlayEvent(PLAY_EVENT ePlayEvent) const;
    // The pitcher's and the catcher's branches of the status-end transitions.
    void OnExitPitcherStatus(const TBAStatus& tCurrent);
    void OnExitCatcherStatus(const TBAStatus& tCurrent);
    // A move of his own (a move payload with his process role) from where he stands to the point,
    // lasting fDur, the body turned at once to face the point.
    TBAStatus& MoveTo(TBA_STATUS eStatus, const Vector3& v3Target, float fDur);
    // The start of a throw to a receiver (the throw status, the receiver as his side's next one, the
    // turn for the throw); the motion is chosen for the distance when none is given. The motion
    // used, and the aim point.
    PLAYER_MOTION_TYPE StartThrowTo(TBAEPlayer& tReceiver, int32_t targetRole, PLAYER_MOTION_TYPE ePMType,
                                    THROW_BALL_SPEED_TYPE eSpeed, Vector3& v3Aim);
    // The batted ball in play, and the batting runners of the player's play state, or none.
    BBHitBallObject* HitBall() const;
    TBAERunnerManager* AttackRunners() const;
    // The fielder's length of a motion (0 without a player).
    float Len(PLAYER_MOTION_TYPE ePMotion) const;
    // Seen from the body's facing: the turn toward a point (degrees round one way, 0 to 360),
    // whether it lies to the left, and how far a curved run toward it bulges (a share of its
    // distance, at most 0.3 from a turn of 45 degrees either way). A body is needed.
    float Turn(const Vector3& v3Target) const;
    bool IsOnLeft(const Vector3& v3Target) const;
    float Bulge(const Vector3& v3Target) const;
    // Blends into the motion over 0.2 s unless it is the last one already.
    void CrossFadeTo(PLAYER_MOTION_TYPE ePMotion);
    // The standing pose of a base player, or of any other fielder.
    PLAYER_MOTION_TYPE WaitPose() const;
    // The catch player's target (his start point by his process role), and the time left before the
    // catch once motion m is played, never below 0. A team is needed for the second.
    Vector3 CatchTarget();
    float CatchTimeLeft(PLAYER_MOTION_TYPE ePMotion) const;
    // The status-end transitions of the fielders' moves and catches (2 to 32, 38) and of their throws,
    // receives, tags and positions (33 to 53).
    void OnExitDefenceMoveStatus(const TBAStatus& tCurrent);
    void OnExitDefenceThrowStatus(const TBAStatus& tCurrent);
    // The end of a fielder's move (status 7) by his command and duty, and the catch player's
    // approach to the ball (21, 22, 32).
    void DefMoveEnd(const TBAStatus& tCurrent);
    void DefCatchApproachEnd(const TBAStatus& tCurrent);
    void DefCatchEnd(const TBAStatus& tCurrent);
    // The receive (39, 40) and the tag (44) of a fielder awaiting a throw.
    void DefRecvCalcEnd(const TBAStatus& tCurrent);
    void DefRecvMotionEnd(const TBAStatus& tCurrent);
    void DefTagStartEnd();
    // Whether the running match is a real-time one.
    bool InRealTimePlay() const;
    // The pick-off throw step: the throw decided, the hit camera when it or the user's control asks.
    void PickOffThrowStep();
    // The throw lock released and the next throw decided; true when a throw was started.
    bool ReleaseAndThrow();
    // The runner's sliding check on his way to a base: once less than 9.3 m of the leg is left, the
    // advance decision until one is recorded, then the slide, stop or run-through onto the base.
    void CalcRunnerSliding(float fRate, const Vector3& v3Pos);
    // Whether the runner must slide (or run through) rather than stop.
    bool CheckNeedSliding() const;
    // The end of a run: the base taken, the body at the run's end point; true when the runner took
    // it with an advance order that no standing runner ahead holds up.
    bool ReachWithAdvanceOrder(const Vector3& v3EndPos);
    // The leg decision in a real-time match: decided and sent on the deciding client, taken over or
    // waited for on the other.
    void CalcRTPlayRunnerAdvance();
    // Registers a wait for that action of this player (once until it ends) under the synchronisation
    // time scale.
    void WaitRTPlayAction(E_RTPLAY_ACTION eAction);
    // Applies the first received action of this player and action; false when none has arrived.
    bool TakeRTPlayAction(E_RTPLAY_ACTION eAction);
    // The runner's branches of the status-end transitions.
    void RunStartEnd();
    void SlideEnd();
    void LeadReturnCastEnd(const TBAStatus& tCurrent);
    // A status of this brain's player from the pool, stamped with the clock, of that id, payload type
    // and duration, apply type normal unless given, pushed on this brain's queue; the payload is the
    // caller's to write.
    TBAStatus& QueueStatus(TBA_STATUS eStatus, TBE_DATA_TYPE eDType, float fDur,
                           TBA_STATUS_APPLY_TYPE eApply = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL);
    // The body's position; the origin without a player.
    Vector3 BodyPosition() const;
    float MotionTime(PLAYER_MOTION_TYPE ePMotion) const;

    TBAEPlayer* m_tPlayer = nullptr;
    std::unique_ptr<TBAStatus> m_TBAStaus;
    std::unique_ptr<TBAStatus> m_TBANotifyStaus;
    std::deque<std::unique_ptr<TBAStatus>> m_TBAStatusList;
    TBAETeam* m_PlayerTeam = nullptr;
    RUNNER_LEAD_DIST m_eRunnerLeadDist = RUNNER_LEAD_DIST::eRLD_B_NONE;
    float m_BatterHitTimming = 0.0f;
    RTPLAY_PLAYER_STATUS m_eRTPlayStatus = RTPLAY_PLAYER_STATUS::eRPS_CLEAR;
    // What the brain waits for, and since when on the match clock.
    E_RTPLAY_ACTION m_eRTPlayWaitAction = E_RTPLAY_ACTION::eRA_NONE;
    float m_fRTPlayWaitStart = 0.0f;
    BrainObserver* m_Observer = nullptr;
    int m_RequestDepth = 0;
};

}  // namespace ballpark
