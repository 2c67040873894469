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

#include "cards/PlayerCard.h"
#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "match/physics/B4Spline.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/LOCK_SATTE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAYER_MOTION_TYPE.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_ADVANCE_TYPE.h"
#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SIPLAYER_ROLE.h"
#include "match/players/TBAECacheObject.h"
#include "match/players/TBAEObject.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBDPlayer.h"
#include "tables/SIRepositionTBL.h"

namespace ballpark {

class TBAEPlayInfo;
class TBAETeam;
class TBE_BBPlayer;

// The empty marker of objects that can travel as the object of a play event.
class TBEObject {
public:
    virtual ~TBEObject() = default;
};

class TBAEPlayer : public TBAECacheObject, public TBEObject {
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
    // The body's position; the zero vector without a body.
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
    void FixedUpdatePlayer();
    bool UpdateLOD();

    // ---- forwarding to the brain of the mode
    // Each passes its arguments to the brain unchanged and returns its answer. The ones marked
    // "action only" go to the action brain without testing the mode (they are used in action mode
    // only); every one does nothing (answers 0 or false) when the brain it needs is missing.
    // Status list and replay: action brain in action mode, nothing in engine mode (except
    // ClearActionStatus, which goes to the action brain whenever there is one).
    void ClearActionStatus();
    void ClearAllStatus();
    void ForceClearStatus();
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
    bool RunnerLeadAdjust();
    bool RunnerLeadAddSub(bool bAdd);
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

    // ---- properties
    uint64_t PLAYER_KEY() const { return m_ulPlayerKey; }
    TBDPlayer* TBD_PLAYER() const { return m_TBDPlayer; }
    void TBD_PLAYER(TBDPlayer* player) { m_TBDPlayer = player; }
    PlayerCard* PLAYER_CARD() const { return m_TBDPlayer ? m_TBDPlayer->PLAYER_CARD() : nullptr; }
    TBAEObject* POBJECT() const { return m_PlayerObject; }
    SIPLAYER_ROLE PLAYER_ROLE() const { return m_PlayerRole; }
    void PLAYER_ROLE(SIPLAYER_ROLE value) { m_PlayerRole = value; }
    TBE_BBPlayer* TBE_PLAYER() const { return m_TBEPlayer.get(); }
    void TBE_PLAYER(std::unique_ptr<TBE_BBPlayer> value);
    TBAE_BBPlayer* TBA_PLAYER() const { return m_TBAPlayer.get(); }
    void TBA_PLAYER(std::unique_ptr<TBAE_BBPlayer> value);
    TBAETeam* PLAYER_TEAM() const { return m_Team; }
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
    void IsBallAttached(bool value) { m_bBallAttached = value; }
    LOCK_SATTE LOCKSTATE() const { return m_eLockState; }
    void LOCKSTATE(LOCK_SATTE value) { m_eLockState = value; }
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
    float GetAnimationRepositionStartDist(PLAYER_MOTION_TYPE ePMType) const;
    float GetAnimationRepositionEndDist(PLAYER_MOTION_TYPE ePMType) const;
    Vector3 GetRepositionData(PLAYER_MOTION_TYPE ePMType) const;

private:
    // The brain of the mode: the action brain in action mode, the timeline brain in engine mode;
    // none in the other mode or when it is missing.
    TBAE_BBPlayer* ActionBrain() const;
    TBE_BBPlayer* TimelineBrain() const;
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
    std::unique_ptr<TBE_BBPlayer> m_TBEPlayer;
    std::unique_ptr<TBAE_BBPlayer> m_TBAPlayer;
    TBAETeam* m_Team = nullptr;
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
};

}  // namespace ballpark
