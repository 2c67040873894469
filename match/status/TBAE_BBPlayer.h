#pragma once
// TBAE_BBPlayer: the action brain of a match player in action mode. It counts its fixed steps, keeps
// the swing timing, the practice batter's wait and the runner's lead step, answers the run times from
// the play math, and hands every request to its observer (BrainObserver) when one is attached. It
// queues no timed statuses: requests change nothing else, and the runner's advance decision and lead
// steps answer false.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"
#include "match/status/BrainObserver.h"
#include "match/status/RUNNER_LEAD_DIST.h"
#include "match/status/TBA_STATUS.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class TBAEPlayer;
class TBAETeam;

class TBAE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The position of the player's body; the origin without a player.
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return nullptr; }

    // Binds the brain to its player and the team he acts for; no status is queued.
    void Initialize(TBAETeam* tTeam, TBAEPlayer* tPlayer) {
        m_Team = tTeam;
        m_Player = tPlayer;
    }
    // Applies the due statuses and runs the current one's step.
    void UpdateAction() { ++m_UpdateCount; }
    // Drops every queued status, forgets player and team and resets the lead step.
    void Destroy() {
        m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
        m_Player = nullptr;
        m_Team = nullptr;
        m_Observer = nullptr;
    }
    // Drops every queued status and resets the lead step.
    void ClearPreData() { m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE; }
    // Drops every queued status.
    void DefenderClearAllMsg() { Note("DefenderClearAllMsg"); }

    // The player whose brain this is (not owned); set when the player takes the brain.
    TBAEPlayer* PLAYER() const { return m_Player; }
    void PLAYER(TBAEPlayer* value) { m_Player = value; }
    // The team the brain acts for (not owned); set by Initialize.
    TBAETeam* TEAM() const { return m_Team; }

    // Fixed steps run so far.
    int UPDATE_COUNT() const { return m_UpdateCount; }

    // The batter's swing time, as the batting timing sets it.
    float BATTER_HIT_TIMMING() const { return m_fBatterHitTimming; }
    void BATTER_HIT_TIMMING(float value) { m_fBatterHitTimming = value; }
    float GetHitTimming() const { return m_fBatterHitTimming; }
    // The practice batter's wait (with or without the bunt stance); the last request is kept.
    void DBY_BatterHitWait(bool bBunt) {
        m_bDBYBunt = bBunt;
        ++m_DBYWaitCount;
    }
    bool DBY_BUNT() const { return m_bDBYBunt; }
    int DBY_WAIT_COUNT() const { return m_DBYWaitCount; }

    // ---- status list and replay
    void ForceClearStatus() { Note("ForceClearStatus"); }
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) { Note("PlayerMotionStatus", ePMotion, bUseForce); }
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) {
        Note("PlayerMotionStatus", ePMotion, bUseMotionTime, bUseForce);
    }
    void DefencePrepare4Replay() { Note("DefencePrepare4Replay"); }
    void RunnerPrepare4Replay() { Note("RunnerPrepare4Replay"); }
    void DefenceClearReplay() { Note("DefenceClearReplay"); }
    void RunnerClearReplay() { Note("RunnerClearReplay"); }

    // ---- defence
    void DEFMoveStop() { Note("DEFMoveStop"); }
    void DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) { Note("DefenderRunnerSlowRun", v3TargetPos, fDist); }
    void DefenderSlowRun(const Vector3& v3TargetPos) { Note("DefenderSlowRun", v3TargetPos); }
    void DefenderWalk(const Vector3& v3TargetPos) { Note("DefenderWalk", v3TargetPos); }
    void DEFFBManDefencePosition_Wait() { Note("DEFFBManDefencePosition_Wait"); }
    void DEFFBManDefencePosition() { Note("DEFFBManDefencePosition"); }
    void DefenderMoveStart() { Note("DefenderMoveStart"); }
    // The player's run time for a distance (the wait of a pending move is not added).
    float CalcTimeToMove(float fDist) const;
    // The player's run time for a distance over the time left until the fielding side's catch.
    float CalcRunnerReachRateByBallCatch(float fDist) const;

    // ---- throws and receptions
    void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist) {
        Note("ThrowStartMessage", ePMType, eTarget, eType, fDist);
    }
    void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                          float fWaitTime) {
        Note("ThrowWaitMessage", ePMType, eTarget, eType, fDist, fWaitTime);
    }
    void InitThrow2Infielder(SIPLAYER_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) {
        Note("InitThrow2Infielder", eTarget, ePMType, eSpeed);
    }
    void InitThrow2Infielder(DEFENSE_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) {
        Note("InitThrow2Infielder", eTarget, ePMType, eSpeed);
    }
    void RecvFinAction() { Note("RecvFinAction"); }
    void BaseTagStart(TBAEPlayer* tRunner) { Note("BaseTagStart", tRunner); }
    void RecvMovingThrow() { Note("RecvMovingThrow"); }
    void CatcherStealbaseThrow() { Note("CatcherStealbaseThrow"); }
    void ExecuteFoulballAction() { Note("ExecuteFoulballAction"); }
    void DefOutFielderThrowReady(TBAEPlayer* tReceiver) { Note("DefOutFielderThrowReady", tReceiver); }
    void DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver) {
        Note("DefenderTHrowBallEvent", tThrower, tReceiver);
    }
    void SendMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                         const Vector3& v3Target) {
        Note("SendMoveMessage", eStatus, eRole, fDur, v3Start, v3Target);
    }
    void SendMotionMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                               const Vector3& v3End, const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) {
        Note("SendMotionMoveMessage", eStatus, eRole, fDur, v3Start, v3End, v3Target, ePMType);
    }
    // After that many seconds the throw is decided again.
    void DefWaitThrowCalc(float fTime) { Note("DefWaitThrowCalc", fTime); }

    // ---- batter
    void BatterWait() { Note("BatterWait"); }
    void BatterReady(float fBallTime) { Note("BatterReady", fBallTime); }
    void Batter4BallThrowReady() { Note("Batter4BallThrowReady"); }
    void BatterSwingStart(const Vector3& v3ContactPos) { Note("BatterSwingStart", v3ContactPos); }
    void BatterSlashSwingStart(const Vector3& v3ContactPos) { Note("BatterSlashSwingStart", v3ContactPos); }
    void BatterBuntStart() { Note("BatterBuntStart"); }
    void BatterBuntCancel() { Note("BatterBuntCancel"); }
    void BatterBuntCancelWait(float fDur) { Note("BatterBuntCancelWait", fDur); }
    void BuntCancel() { Note("BuntCancel"); }
    void BuntModeCancel() { Note("BuntModeCancel"); }
    void BatterBuntHit() { Note("BatterBuntHit"); }

    // ---- pitcher
    void PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) { Note("PitcherThrowStart", ePMType); }
    void PitcherThrow() { Note("PitcherThrow"); }
    void PitcherThrowEnd() { Note("PitcherThrowEnd"); }
    void PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) {
        Note("PitcherPracticeThrowWait", fWaitTime, ePMType);
    }
    void PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) { Note("PitcherPracticeThrowStart", ePMType); }
    void PitcherPracticeThrow() { Note("PitcherPracticeThrow"); }

    // ---- catcher
    void CatcherPracticeCatchEnd(float fDur) { Note("CatcherPracticeCatchEnd", fDur); }
    void CatcherSighReady() { Note("CatcherSighReady"); }
    void CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) { Note("CatcherCatchMotionSatus", ePMotion); }
    void CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) { Note("CatcherCatchBlendSatus", v2Pos, bActive); }
    void CatcherCatchWait(float fThrowTime) { Note("CatcherCatchWait", fThrowTime); }
    void Catcher4BallWait(bool bLeft, float fThrowTime) { Note("Catcher4BallWait", bLeft, fThrowTime); }

    // ---- runner
    // The runner's lead step.
    RUNNER_LEAD_DIST RUNNER_LEAD_TYPE() const { return m_eRunnerLead; }
    // One lead step further out or back; true when the lead moved.
    bool RunnerLeadAdjust() {
        Note("RunnerLeadAdjust");
        return false;
    }
    bool RunnerLeadAddSub(bool bAdd) {
        Note("RunnerLeadAddSub", bAdd);
        return false;
    }
    // Places the runner at a lead step.
    void SetRunnerLead(RUNNER_LEAD_DIST eDist) {
        Note("SetRunnerLead", eDist);
        m_eRunnerLead = eDist;
    }
    void RunnerLeadResetPosition() { Note("RunnerLeadResetPosition"); }
    void RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) { Note("RunnerSetPosition", v3Pos, epMotion); }
    void RunnerLeadShuffle() { Note("RunnerLeadShuffle"); }
    void DirectorRunnerLeadShuffle() { Note("DirectorRunnerLeadShuffle"); }
    void RunnerHomeReach() { Note("RunnerHomeReach"); }
    void RunnerSlowRun(const Vector3& v3TargetPos) { Note("RunnerSlowRun", v3TargetPos); }
    void LeadSlowReturnStart() { Note("LeadSlowReturnStart"); }
    void LeadReturnStart() { Note("LeadReturnStart"); }
    void PickOffLeadReturnWait(float fThrowMotionTime) { Note("PickOffLeadReturnWait", fThrowMotionTime); }
    void BaseRunStart() { Note("BaseRunStart"); }
    void RetouchStart() { Note("RetouchStart"); }
    // The runner's advance decision: false (no advance).
    bool CheckAdance() {
        Note("CheckAdance");
        return false;
    }
    void ActiveActionAdvance() { Note("ActiveActionAdvance"); }
    void StopActionAdvance() { Note("StopActionAdvance"); }
    void ProcessOutMotion() { Note("ProcessOutMotion"); }
    void BatterHomeRunAdvance(TBA_STATUS eStatus, const Vector3& v3Start, const Vector3& v3Target) {
        Note("BatterHomeRunAdvance", eStatus, v3Start, v3Target);
    }
    void RunnerHomeRunEnd(const Vector3& v3Pos, const Vector3& v3Dir) { Note("RunnerHomeRunEnd", v3Pos, v3Dir); }
    // Starts the armed steal; true when it started.
    bool ActiveStealBase(int tLine) {
        Note("ActiveStealBase", tLine);
        return false;
    }

    // The observer of the requests the brain receives; none unless one is attached. Destroy
    // detaches it.
    BrainObserver* OBSERVER() const { return m_Observer; }
    void OBSERVER(BrainObserver* value) { m_Observer = value; }

private:
    template <typename... Args>
    void Note(const char* name, const Args&... args) const {
        BrainObserver::Report(m_Observer, name, args...);
    }

    int m_UpdateCount = 0;
    float m_fBatterHitTimming = 0.0f;
    bool m_bDBYBunt = false;
    int m_DBYWaitCount = 0;
    RUNNER_LEAD_DIST m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
    TBAETeam* m_Team = nullptr;
    TBAEPlayer* m_Player = nullptr;
    BrainObserver* m_Observer = nullptr;
};

}  // namespace ballpark
