#pragma once
// IActionBrain: a match player's action brain (the action-status machine of action mode) as the
// player sees it: the requests his operations pass on to it while he plays in action mode, and the
// status and timing it keeps that his play math and his saved record read. The action-status
// machine (TBAE_BBPlayer), which is built on the players and the team, implements it; the player
// takes one from the match object cache, which hands out what the action-status layer registers.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/ST_RTPLAY_ACTION.h"
#include "match/players/TBA_STATUS.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class TBAEPlayer;
class TBAETeam;
class TBAStatus;

class IActionBrain : public TBAECacheObject {
public:
    // ---- binding and clearing
    // Binds the brain to its team and player; true.
    virtual bool Initialize(TBAETeam* tTeam, TBAEPlayer* tPlayer) = 0;
    // ClearAllStatus, then the player and team unbound, lead step eRLD_B_NONE and the observer
    // detached.
    virtual void Destroy() = 0;
    // ClearAllStatus, then lead step eRLD_B_NONE.
    virtual void ClearPreData() = 0;
    // Every queued status back to the pool, in queue order.
    virtual void ClearStatusList() = 0;
    // The fielder's clear of his action statuses: ClearAllStatus.
    virtual void DefenderClearAllMsg() = 0;

    // ---- the machine
    // One fixed step: UpdateStatusList, then OnUpdate.
    virtual void UpdateAction() = 0;
    // The generic motion status: eTBA_PLAYER_MOTION of duration 0, the motion played now; forced,
    // it replaces the current status without its transition.
    virtual void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) = 0;
    // The same lasting the motion's length, the motion restarted (bUseMotionTime is not read).
    virtual void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) = 0;
    // A blank status that ends the current one through its transition and leaves the brain idle.
    virtual void ForceClearStatus() = 0;
    // A called foul ball stops the fielder's action by his current status (the queue head's when he
    // is idle in a blank status).
    virtual void ExecuteFoulballAction() = 0;
    // The current status copied into the record (nothing without a current status).
    virtual void Copy2TBAStatus(TBAStatus& tStatus) const = 0;
    // The record copied into the current status, a status taken from the pool first when there is
    // none. Neither copy runs the enter or exit steps.
    virtual void CopyFromTBAStatus(const TBAStatus& tStatus) = 0;
    virtual const TBAStatus* CURR_TBA_STATUS() const = 0;
    // The batter's swing time, as the batting timing sets it.
    virtual float BATTER_HIT_TIMMING() const = 0;
    virtual void BATTER_HIT_TIMMING(float value) = 0;

    // ---- defence: a fielder's moves, waits and stops (each builder queues its statuses and starts
    // the motion on the body at once)
    // The fielder's first action of a play by his process role: a catch try, a wait, the catch
    // player's approach, the catcher's stand, or a move to his start point (jog when told slow).
    virtual void DefenderMoveStart() = 0;
    // A run is cut short by a stop (without its transition); a jog ends through its transition.
    virtual void DEFMoveStop() = 0;
    // The first baseman's wait before a pitch, then his short jog toward the mound while the pitcher
    // delivers.
    virtual void DEFFBManDefencePosition_Wait() = 0;
    virtual void DEFFBManDefencePosition() = 0;
    // Jogs and walks between plays.
    virtual void DefenderSlowRun(const Vector3& v3TargetPos) = 0;
    virtual void DefenderWalk(const Vector3& v3TargetPos) = 0;
    // A jog when the way is longer than the limit, else a walk.
    virtual void DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) = 0;
    // A move status of this brain's building pushed on the brain of his side's fielder of that role
    // (a role-change notice is handed over as a notice).
    virtual void SendMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                                 const Vector3& v3Target) = 0;
    virtual void SendMotionMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                                       const Vector3& v3End, const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) = 0;
    // A standing fielder turns toward the receiver of a throw.
    virtual void DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver) = 0;
    // The player's run time for a distance, plus what is left of his reaction wait while he waits.
    virtual float CalcTimeToMove(float fDist) const = 0;
    // The player's run time for a distance over the time left until the fielding side's catch.
    virtual float CalcRunnerReachRateByBallCatch(float fDist) const = 0;

    // ---- defence: throws, receives and tags
    // A throw to the fielder of a role (motion ePMT_NONE: chosen for the distance); the second form
    // also stops the receiver where the ball will reach him.
    virtual void InitThrow2Infielder(SIPLAYER_ROLE eTarget, PLAYER_MOTION_TYPE ePMType,
                                     THROW_BALL_SPEED_TYPE eSpeed) = 0;
    virtual void InitThrow2Infielder(DEFENSE_ROLE eTarget, PLAYER_MOTION_TYPE ePMType,
                                     THROW_BALL_SPEED_TYPE eSpeed) = 0;
    // The start of a throw (the thrower locked until the release), and a wait before it.
    virtual void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType,
                                   float fDist) = 0;
    virtual void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                                  float fWaitTime) = 0;
    // After that many seconds the throw is decided again.
    virtual void DefWaitThrowCalc(float fTime) = 0;
    // An outfielder's throw-ready toward the receiver; the throw follows.
    virtual void DefOutFielderThrowReady(TBAEPlayer* tReceiver) = 0;
    // The closing motion of a fielder who keeps the ball.
    virtual void RecvFinAction() = 0;
    // A base man's run to his base to take a throw on the move.
    virtual void RecvMovingThrow() = 0;
    // The tag of a runner coming to this fielder's base: a wait while he is far, then the tag.
    virtual void BaseTagStart(TBAEPlayer* tRunner) = 0;
    // The out motion of a batter or runner just put out, by his current status.
    virtual void ProcessOutMotion() = 0;

    // ---- opening decision of a play
    // The player's first action when his team builds its actions, by his player status: the
    // batter's swing after contact, a runner's start, a fielder's reaction wait, the pitcher's dodge
    // decision; any other status gives the pitcher his fielding wait pose.
    virtual void BuildAction() = 0;

    // ---- batter
    // The batter at rest in his box (replacing his status).
    virtual void BatterWait() = 0;
    // The wait before the ready motion, timed so that the motion ends when the ball arrives; nothing
    // in the bunt stance.
    virtual void BatterReady(float fBallTime) = 0;
    // The ready stance for a pitch thrown wide, lasting the pitch's flight time.
    virtual void Batter4BallThrowReady() = 0;
    // The swing at a contact point: the swing blend set from the point, the blend swing restarted.
    virtual void BatterSwingStart(const Vector3& v3ContactPos) = 0;
    // From the bunt stance the bunt is pulled back first and the slash hit follows after the cancel
    // motion; otherwise the slash hit at once.
    virtual void BatterSlashSwingStart(const Vector3& v3ContactPos) = 0;
    // The bunt stance, held until a later status replaces it.
    virtual void BatterBuntStart() = 0;
    virtual void BatterBuntCancelWait(float fDur) = 0;
    virtual void BatterBuntCancel() = 0;
    virtual void BatterBuntHit() = 0;
    // BatterBuntCancel in the bunt stance; nothing otherwise.
    virtual void BuntCancel() = 0;
    virtual void BuntModeCancel() = 0;
    // The practice batter's swing (the bunt pulled back with bBunt).
    virtual void DBY_BatterHitWait(bool bBunt) = 0;
    virtual float GetHitTimming() const = 0;

    // ---- pitcher
    // The wind-up, facing home plate; at its end the pitch (PitcherThrow).
    virtual void PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) = 0;
    // The pitch parameters (recorded for the replay) and the follow-through.
    virtual void PitcherThrow() = 0;
    virtual void PitcherThrowEnd() = 0;
    virtual void PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) = 0;
    virtual void PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) = 0;
    virtual void PitcherPracticeThrow() = 0;

    // ---- catcher
    virtual void CatcherPracticeCatchEnd(float fDur) = 0;
    // The sign; at its end one of three sign motions at random.
    virtual void CatcherSighReady() = 0;
    // The catcher steps aside for a walk pitch thrown wide, the motion played when the wait ends.
    virtual void Catcher4BallWait(bool bLeft, float fThrowTime) = 0;
    // The catch-ready motion, held so that the catch comes when the ball does.
    virtual void CatcherCatchWait(float fThrowTime) = 0;
    virtual void CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) = 0;
    // The blend-tree catch at the blend values; with bActive the blend is played on the body.
    virtual void CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) = 0;
    // The steal throw's rise (quicker for a quicker catcher); at its end the throw.
    virtual void CatcherStealbaseThrow() = 0;

    // ---- runner
    // Base runs. Each builds its statuses (stamped with the clock, the runner's key and his process
    // role where the payload has one), queues them and acts on the body at once.
    // The run start from a base or a lead: the state moves on to the run toward the next base, the
    // runner faces along the base path and plays the cast motion.
    virtual void BaseRunStart() = 0;
    // The tag-up start, for a runner whose advance type is the re-touch; nothing otherwise.
    virtual void RetouchStart() = 0;
    // The turn back toward the base he left: a running-to state becomes the running-back state.
    virtual void BackBaseStart() = 0;
    // The run on to the base his state points at: rounding while an outfielder fields the ball.
    virtual void BaseRunAdvance() = 0;
    virtual void BaseRun(const Vector3& v3TargetPos) = 0;
    virtual void BaseRunRound(const Vector3& v3TargetPos) = 0;
    virtual void RunnerHomeReach() = 0;
    // The placement of a scripted scene: replaces the current status at once.
    virtual void RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) = 0;
    // The marker of where a replay starts from, and the blank that clears the player for it.
    virtual void RunnerPrepare4Replay() = 0;
    virtual void RunnerClearReplay() = 0;
    virtual void DefencePrepare4Replay() = 0;
    virtual void DefenceClearReplay() = 0;
    // Jogs, the home-run trot and the wait at home plate.
    // A jog to the point that replaces the current status (its transition does not run).
    virtual void RunnerSlowRun(const Vector3& v3TargetPos) = 0;
    virtual void BatterHomeRunAdvance(TBA_STATUS eStatus, const Vector3& v3Start, const Vector3& v3Target) = 0;
    virtual void RunnerHomeRunEnd(const Vector3& v3Pos, const Vector3& v3Dir) = 0;
    // Leads. The lead step is a RUNNER_LEAD_DIST value; each step names a level before and after
    // it (the extra steps beyond the first lead).
    virtual RUNNER_LEAD_DIST RUNNER_LEAD_TYPE() const = 0;
    // Sets the lead step and places the runner there (the status is current when it returns).
    virtual void SetRunnerLead(RUNNER_LEAD_DIST eDist) = 0;
    // One step out (bAdd) or back, or the next step of the cycle; the new lead step.
    virtual RUNNER_LEAD_DIST RunnerLeadAddSub(bool bAdd) = 0;
    virtual RUNNER_LEAD_DIST RunnerLeadAdjust() = 0;
    // The runner at his current lead point, with the reset status or without any.
    virtual void RunnerLeadResetPosition() = 0;
    virtual void RunnerLeadShuffle() = 0;
    // A scripted scene's lead: the runner part-way into the shuffle, set off for the next base.
    virtual void DirectorRunnerLeadShuffle() = 0;
    // Steals, lead returns and pick-off returns. A runner already running the bases (player status
    // ePS_RUNNER_BASE_RUN) ignores every return and pick-off order.
    // Starts the armed steal (notification eNC_ACTIVE_STEALBASE); true when it started. The time
    // line is not read.
    virtual bool ActiveStealBase(int tLine) = 0;
    virtual void LeadReturnStart() = 0;
    // Not while a steal is ordered or running.
    virtual void LeadSlowReturnStart() = 0;
    virtual void PickOffLeadReturnWait(float fThrowMotionTime) = 0;
    // The computer's decision only, nothing recorded; true to advance.
    virtual bool CheckAdance() = 0;
    // Records advance (eNC_ACTIVE_ADVANCE, eRAT_ADVANCE; the play event when this client bats) or
    // stop (eNC_ACTIVE_ADVANCE_STOP, eRAT_NONE).
    virtual void ActiveActionAdvance() = 0;
    virtual void StopActionAdvance() = 0;
    // Sends one of this player's decisions, stamped with his role and the match clock.
    virtual void SendRTPlayAction(E_RTPLAY_ACTION eAction, E_RTPLAY_ACTION_RESULT eResult) = 0;
    // Applies the other client's action (actions 1 to 7; others are ignored): the leg decision, the
    // advance on reaching a base, the advance because the runner ahead set off (only when he stands
    // on a base; else it waits for his base reach), the fielder's base result. All but the event
    // advance restore the normal time scale and end the wait; all set the match clock to the
    // sender's stamp. An action stamped too far from this client's clock is refused, logged.
    virtual void ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction) = 0;

protected:
    IActionBrain() = default;
};

}  // namespace ballpark
