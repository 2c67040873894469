/*
 * Keeps a player's per-play state and passes play orders on to whichever brain and body he holds.
 * Bodies and brains come from the object pool: CreateObject, Copy and TakeBrain take them,
 * ClearData hands them back. The engine flag set by Initialize or Copy picks the body kind and
 * decides which brain the mode-aware forwards reach; other forwards only ask whether a brain is
 * present. Initialize or Copy must therefore run before a body is taken, and the field role must
 * be set before a rendered body is named. The dump functions near the end save and restore the
 * action brain's current status, a body's place and a motion as binary records.
 */
#include "match/players/TBAEPlayer.h"

#include <cmath>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/math/Mathf.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PlayerTypes.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/MatchContext.h"
#include "match/players/IActionBrain.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAStatus.h"
#include "match/players/TBEMessage.h"

namespace ballpark {

// The spline is created once with the player. ClearPrevActionData calls Destroy on it between
// actions but keeps the object, so B4SPLINE stays usable across plays.
TBAEPlayer::TBAEPlayer() : m_B4Spline(std::make_unique<B4Spline>()) {}

// Defined here because the header only forward-declares the brain types, and the unique_ptr
// members need them complete to delete them. A body or brain still held at this point is freed,
// not pooled; ClearData is the way back to the pool.
TBAEPlayer::~TBAEPlayer() = default;

Vector3 TBAEPlayer::GetPosition() { return m_PlayerObject ? m_PlayerObject->GetPosition() : Vector3::zero(); }

GameObject* TBAEPlayer::GetBaseObject() { return m_PlayerObject ? m_PlayerObject->OBJECT() : nullptr; }

Animator* TBAEPlayer::GetBaseAnimator() { return m_PlayerObject ? m_PlayerObject->ANIMATOR() : nullptr; }

// A missing card gives key 0, so 0 stands for no card rather than for a player.
uint64_t TBAEPlayer::CalcPlayerKey(const PlayerCard* card) {
    if (!card) return 0;
    return BuildCompositeID::ConvertToLID(card->TEAM_DBKEY(), card->TBL_CARD_ID());
}

engine::RandomStream& TBAEPlayer::MATCH_RANDOM() const { return MatchContext::RANDOM(m_PlayContext); }

TBAEPlayInfo* TBAEPlayer::PLAY_INFO() const {
    const MatchContext* context = PLAY_CONTEXT();
    return context ? context->playInfo : nullptr;
}

bool TBAEPlayer::Initialize(TBAETeam* tTeam, TBDPlayer* tbDPlayer, bool bUseTBEEngine) {
    m_Team = tTeam;
    // The play context belongs to the team, which sets it on its players. Without a team an old
    // one must not linger, or PLAY_INFO would still answer for a play the player has left.
    if (!tTeam) m_PlayContext = nullptr;
    m_TBDPlayer = tbDPlayer;
    m_bUseTBEEngine = bUseTBEEngine;
    // PLAYER_CARD reads m_TBDPlayer, so the key can only be computed after that is assigned.
    m_ulPlayerKey = CalcPlayerKey(PLAYER_CARD());
    return true;
}

// Takes ownership of a popped object and keeps two views of it: the holder owns it as the pool's
// base type, and m_PlayerObject points to the same object as a body. Both are set or both are
// empty on return. A body still held on entry would be destroyed here, which is why the callers
// run ReleaseBodyToPool first.
void TBAEPlayer::TakeBody(std::unique_ptr<TBAECacheObject> object, bool bHeadless) {
    m_PlayerObject = nullptr;
    m_PlayerObjectHolder.reset();
    TBAEObject* body = nullptr;
    if (bHeadless)
        body = dynamic_cast<TBAEAIObject*>(object.get());
    else
        body = dynamic_cast<TBAE3DObject*>(object.get());
    if (!body) {
        // Not a body of the expected class: the pool's queue held the wrong object. It goes back to
        // the pool rather than being lost: a body of the other kind to that kind's queue, anything else
        // to the end of the queue it came from.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " CreateObject : the pool gave no body of the expected class");
        TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
        // An empty pop also arrives here: the cast of null gives null, the error is logged, and
        // there is nothing to hand back. Without a pool, the wrong object is freed with the
        // parameter.
        if (!object || !cache) return;
        TBAE_CACHE_TYPE queue = bHeadless ? TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT : TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT;
        // The object's real kind picks the queue. For example, a rendered body popped from the
        // headless queue goes to the 3D queue, so the same mix-up does not recur on the next pop.
        if (const auto* other = dynamic_cast<const TBAEObject*>(object.get()))
            queue = other->EOBJ_TYPE() == OBJ_TYPE::eOT_3DOBJECT ? TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT
                                                                : TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT;
        cache->PushTBAECache(queue, std::move(object));
        return;
    }
    m_PlayerObjectHolder = std::move(object);
    m_PlayerObject = body;
}

// Replaces the player's body with one of the mode's kind. With no pool it throws before the
// present body is touched; if the pool gives no usable body, the player is left without one and
// the build steps are skipped.
void TBAEPlayer::CreateObject(PITCHER_HAND ePPHand) {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    if (!cache) throw std::logic_error("TBAEPlayer::CreateObject: no object pool");
    // The old body goes back before the new one is popped, so the pool never has to supply two
    // bodies for one player.
    ReleaseBodyToPool();
    TakeBody(cache->PopTBAECache(m_bUseTBEEngine ? TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT
                                                 : TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT),
             m_bUseTBEEngine);
    if (!m_PlayerObject) return;
    m_PlayerObject->Initialize(this);
    m_PlayerObject->BuildPlayerBasic(this, ePPHand);
    // Only the rendered body gets a name, taken from the field role, so the role has to be
    // assigned before this call.
    if (!m_bUseTBEEngine) m_PlayerObject->SetName(Enum<SIPLAYER_ROLE>::ToString(m_PlayerRole));
    m_PlayerObject->BuildEquip(this, ePPHand);
}

// Fills the whole clip table, one id per motion type, so a later call for the other side leaves no
// entry of the earlier one. Batting clips depend on the batter's hand; a player without a card is
// treated as right-handed. Fielding clips take no account of the hand here.
void TBAEPlayer::BuildMotionList(bool bAttack) {
    const PlayerCard* card = PLAYER_CARD();
    const bool bLeftHitter = card && card->IS_LEFTHITTER();
    for (int i = 0; i < kMotionCount; ++i) {
        const auto type = static_cast<PLAYER_MOTION_TYPE>(i);
        if (bAttack)
            m_MotionList[i] = bLeftHitter ? MOTION_CONVERT::ATTACKER_L_MOTION(type) : MOTION_CONVERT::ATTACKER_R_MOTION(type);
        else
            m_MotionList[i] = MOTION_CONVERT::DEFENDER_MOTION(type);
    }
}

// A null source throws before anything changes. In engine mode a missing pool throws only after
// the plain fields have been written. In action mode no body is taken and any body already held
// stays as it is.
void TBAEPlayer::Copy(TBAETeam* tTeam, TBAEPlayer* tPlayer, bool bUseTBEEngine) {
    if (!tPlayer) throw std::invalid_argument("TBAEPlayer::Copy: no source player");
    m_Team = tTeam;
    // The source's play context is not taken over: the copy may be bound to another team, and the
    // context follows the team.
    if (!tTeam) m_PlayContext = nullptr;
    m_TBDPlayer = tPlayer->m_TBDPlayer;
    m_PlayerRole = tPlayer->m_PlayerRole;
    m_v3P1ThrowPos = tPlayer->m_v3P1ThrowPos;
    m_v3P2ThrowPos = tPlayer->m_v3P1ThrowPos;
    m_eRunnerState = tPlayer->m_eRunnerState;
    m_ulPlayerKey = CalcPlayerKey(PLAYER_CARD());
    m_bUseTBEEngine = bUseTBEEngine;
    if (m_bUseTBEEngine) {
        TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
        if (!cache) throw std::logic_error("TBAEPlayer::Copy: no object pool");
        ReleaseBodyToPool();
        TakeBody(cache->PopTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT), true);
        if (m_PlayerObject) {
            // The copied body gets only Initialize and a position. The looks and equipment that
            // CreateObject builds are left out, and so is the source's rotation.
            m_PlayerObject->Initialize(this);
            if (tPlayer->m_PlayerObject) m_PlayerObject->SetPosition(tPlayer->m_PlayerObject->GetPosition());
        }
    }
    m_MotionList = tPlayer->m_MotionList;
}

// Cleans the body and returns it to the queue of its own kind. The kind is asked of the body
// rather than of the engine flag, because the flag may have changed since the body was taken.
void TBAEPlayer::ReleaseBodyToPool() {
    if (!m_PlayerObject) return;
    m_PlayerObject->Destroy();
    const auto type = m_PlayerObject->EOBJ_TYPE() == OBJ_TYPE::eOT_3DOBJECT ? TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT
                                                                           : TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT;
    // The raw pointer is cleared before ownership leaves, so the player never points at a body
    // that the pool may give to someone else.
    m_PlayerObject = nullptr;
    if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE())
        cache->PushTBAECache(type, std::move(m_PlayerObjectHolder));
    // Matters when there is no pool: the holder still owns the body then, and this frees it.
    m_PlayerObjectHolder.reset();
}

// Returns the body and both brains to the pool and resets the play state. Team, match data, key
// and engine flag survive, so the player keeps his identity but needs a new body and brain before
// he can act.
void TBAEPlayer::ClearData() {
    ReleaseBodyToPool();
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    if (m_TBEPlayer) {
        m_TBEPlayer->Destroy();
        // Destroy runs before the push so that the brain enters the pool already cleaned up.
        // Without a pool, the reset below frees it instead.
        if (cache) cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER, std::move(m_TBEPlayer));
        m_TBEPlayer.reset();
    }
    if (m_TBAPlayer) {
        m_TBAPlayer->Destroy();
        if (cache) cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER, std::move(m_TBAPlayer));
        m_TBAPlayer.reset();
    }
    m_PlayerRole = SIPLAYER_ROLE::eSR_NONE;
    m_bUpdateThrowPos = false;
    m_eRunnerState = RUNNER_STATE::eRRE_NONE;
    m_bBallAttached = false;
    m_ePlayerStatus = PLAYER_STATUS::ePS_NONE;
    m_BaseRole = BASE_ROLE::eBR_NONE;
    m_eReturnCase = RUNNER_RETURN_CASE::eRRC_NORMAL;
    m_eNCommand = NOTIFY_COMMAND::eNC_NONE;
    m_eRunnerAdvanceType = RUNNER_ADVANCE_TYPE::eRAT_NONE;
    m_fMoveRemain = 0.0f;
    m_breturn2Base = false;
    // Zeroes the clip table, so GetMotionData answers 0 for every type until BuildMotionList or
    // Copy fills it again.
    ClearMotionData();
}

// Ends a play without giving up the brains: they drop their old data but stay with the player. A
// headless body is kept too; only the rendered one is let go. The clip table and the runner state
// are left alone.
void TBAEPlayer::ClearPrevData() {
    m_PlayerRole = SIPLAYER_ROLE::eSR_NONE;
    m_bUpdateThrowPos = false;
    ClearPrevActionData();
    if (m_TBEPlayer) m_TBEPlayer->ClearPrevData();
    if (m_TBAPlayer) m_TBAPlayer->ClearPreData();
    if (!m_bUseTBEEngine && m_PlayerObject) {
        // The rendered body of a finished play is let go without going back to the pool.
        m_PlayerObject->Destroy();
        m_PlayerObject = nullptr;
        m_PlayerObjectHolder.reset();
    }
}

// Resets only what belongs to one action, so the field role, the body and the runner state carry
// on into the next one.
void TBAEPlayer::ClearPrevActionData() {
    if (m_TBEPlayer) m_TBEPlayer->ClearPrevData();
    if (m_TBAPlayer) m_TBAPlayer->ClearPreData();
    m_bBallAttached = false;
    m_eProcessRole = PROCESS_ROLE::ePR_NONE;
    m_eNextProcessRole = PROCESS_ROLE::ePR_NONE;
    m_ePlayerStatus = PLAYER_STATUS::ePS_NONE;
    m_BaseRole = BASE_ROLE::eBR_NONE;
    m_eReturnCase = RUNNER_RETURN_CASE::eRRC_NORMAL;
    m_eLockState = LOCK_SATTE::eLS_NONE;
    m_eNCommand = NOTIFY_COMMAND::eNC_NONE;
    m_eRunnerAdvanceType = RUNNER_ADVANCE_TYPE::eRAT_NONE;
    m_fMoveRemain = 0.0f;
    m_breturn2Base = false;
    if (m_B4Spline) m_B4Spline->Destroy();
}

void TBAEPlayer::SetAction(PROCESS_ROLE ePRole, PLAYER_STATUS ePStatus) {
    // The short form clears the notify command as well, so an earlier "reached" mark cannot make
    // BASE_REACH true for the new action.
    SetAction(ePRole, ePStatus, NOTIFY_COMMAND::eNC_NONE);
}

void TBAEPlayer::SetAction(PROCESS_ROLE ePRole, PLAYER_STATUS ePStatus, NOTIFY_COMMAND eNCommand) {
    m_eProcessRole = ePRole;
    m_ePlayerStatus = ePStatus;
    m_eNCommand = eNCommand;
}

// Promotes the queued role and empties the queue. A second call without a new PR_NEXT_ROLE
// therefore leaves the player with ePR_NONE.
void TBAEPlayer::SetNextProcessRole() {
    m_eProcessRole = m_eNextProcessRole;
    m_eNextProcessRole = PROCESS_ROLE::ePR_NONE;
}

void TBAEPlayer::UpdateRoleIndex() {
    if (m_bUseTBEEngine && m_TBEPlayer) m_TBEPlayer->ROLE_INDEX(static_cast<int>(m_PlayerRole));
}

// The new brain is popped and bound before the old one is given up, so when the pool has none the
// answer is false and the present brain stays. The engine flag of the player is not changed here;
// it has to match bUseTBEEngine for the mode-aware forwards to find the new brain.
bool TBAEPlayer::TakeBrain(bool bUseTBEEngine, TBAETeam* tTeam) {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    if (!cache) return false;
    if (bUseTBEEngine) {
        std::unique_ptr<ITimelineBrain> brain = cache->PopTBAECacheAs<ITimelineBrain>(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER);
        if (!brain) return false;
        brain->Initialize(this);
        if (m_TBEPlayer) {
            m_TBEPlayer->Destroy();
            cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER, std::move(m_TBEPlayer));
        }
        TBE_PLAYER(std::move(brain));
        return true;
    }
    std::unique_ptr<IActionBrain> brain = cache->PopTBAECacheAs<IActionBrain>(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER);
    if (!brain) return false;
    brain->Initialize(tTeam, this);
    if (m_TBAPlayer) {
        m_TBAPlayer->Destroy();
        cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER, std::move(m_TBAPlayer));
    }
    TBA_PLAYER(std::move(brain));
    return true;
}

void TBAEPlayer::ProcessMessage(TBEMessage* tMsg) {
    if (m_TBEPlayer) m_TBEPlayer->ProcessMessage(tMsg);
}

void TBAEPlayer::BuildMessage(int32_t tLine) {
    if (m_TBEPlayer) m_TBEPlayer->BuildMessage(tLine);
}

void TBAEPlayer::UpdatePosition(int32_t timeLine) {
    if (m_TBEPlayer) m_TBEPlayer->UpdatePosition(timeLine);
}

int32_t TBAEPlayer::MessageRoleIndex(const TBEMessage* tMsg) { return tMsg ? tMsg->RoleIndex : -1; }

void TBAEPlayer::FixedUpdatePlayer() {
    // The brain acts before the body updates, so the body's forced update already sees what the
    // brain decided in this step.
    if (m_TBAPlayer) m_TBAPlayer->UpdateAction();
    if (m_PlayerObject) m_PlayerObject->ForceUpdate();
}

bool TBAEPlayer::UpdateLOD() {
    if (!m_PlayerObject) return false;
    m_PlayerObject->UpdateObject();
    return true;
}

// Assigning destroys a brain still held instead of pooling it, which is why TakeBrain pushes the
// old one first. A null value simply removes the brain.
void TBAEPlayer::TBE_PLAYER(std::unique_ptr<ITimelineBrain> value) {
    m_TBEPlayer = std::move(value);
    if (m_TBEPlayer) m_TBEPlayer->PLAYER(this);
}

// Binds the brain to m_Team, so the player's team must be set before a brain is handed in.
void TBAEPlayer::TBA_PLAYER(std::unique_ptr<IActionBrain> value) {
    m_TBAPlayer = std::move(value);
    if (m_TBAPlayer) m_TBAPlayer->Initialize(m_Team, this);
}

void TBAEPlayer::BuildAction() {
    if (m_TBAPlayer) m_TBAPlayer->BuildAction();
}

void TBAEPlayer::StopIK() {
    if (m_PlayerObject) m_PlayerObject->StopIK();
}

void TBAEPlayer::ClearActionStatus() {
    if (m_TBAPlayer) m_TBAPlayer->DefenderClearAllMsg();
}

// Does the same as ClearActionStatus, but only in action mode; ClearActionStatus also reaches an
// action brain held in engine mode.
void TBAEPlayer::ClearAllStatus() {
    if (!m_bUseTBEEngine && m_TBAPlayer) m_TBAPlayer->DefenderClearAllMsg();
}

// The gate for mode-aware forwards: in engine mode it answers null even if an action brain is
// held. Together with TimelineBrain, at most one of the two is non-null, so an "else if" over both
// picks the brain of the mode.
IActionBrain* TBAEPlayer::ActionBrain() const { return m_bUseTBEEngine ? nullptr : m_TBAPlayer.get(); }

ITimelineBrain* TBAEPlayer::TimelineBrain() const { return m_bUseTBEEngine ? m_TBEPlayer.get() : nullptr; }

void TBAEPlayer::ForceClearStatus() {
    if (auto* b = ActionBrain()) b->ForceClearStatus();
}

void TBAEPlayer::PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) {
    if (auto* b = ActionBrain()) b->PlayerMotionStatus(ePMotion, bUseForce);
}

void TBAEPlayer::PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) {
    if (auto* b = ActionBrain()) b->PlayerMotionStatus(ePMotion, bUseMotionTime, bUseForce);
}

void TBAEPlayer::DefencePrepare4Replay() {
    if (auto* b = ActionBrain()) b->DefencePrepare4Replay();
}

void TBAEPlayer::RunnerPrepare4Replay() {
    if (auto* b = ActionBrain()) b->RunnerPrepare4Replay();
}

void TBAEPlayer::DefenceClearReplay() {
    if (auto* b = ActionBrain()) b->DefenceClearReplay();
}

void TBAEPlayer::RunnerClearReplay() {
    if (auto* b = ActionBrain()) b->RunnerClearReplay();
}

void TBAEPlayer::DEFMoveStop() {
    if (auto* t = TimelineBrain()) t->DEFMoveStop();
    else if (auto* b = ActionBrain()) b->DEFMoveStop();
}

// The two modes differ here: the timeline brain has a stop of its own for this case, while the
// action brain uses the same stop as DEFMoveStop.
void TBAEPlayer::InfielderBackupStop() {
    if (auto* t = TimelineBrain()) t->DefInfielderStop();
    else if (auto* b = ActionBrain()) b->DEFMoveStop();
}

void TBAEPlayer::RecvCatchEventFromCatchPlayer(TBAEPlayer* tCatchPlayer) {
    // Both roles must fit: the sender is the catch player and this player is backing up. Fielders
    // with other jobs, such as covering a base, ignore the catch and keep moving.
    if (tCatchPlayer && tCatchPlayer->m_eProcessRole == PROCESS_ROLE::ePR_CATCH_PLAYER &&
        m_eProcessRole == PROCESS_ROLE::ePR_INFIELDER_BACKUP)
        DEFMoveStop();
}

void TBAEPlayer::DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) {
    if (auto* b = ActionBrain()) b->DefenderRunnerSlowRun(v3TargetPos, fDist);
}

void TBAEPlayer::ActionDefenderSlowRun(const Vector3& v3TargetPos) {
    // Uses the action brain directly, without the mode gate that DefenderRunnerSlowRun goes
    // through.
    if (m_TBAPlayer) m_TBAPlayer->DefenderSlowRun(v3TargetPos);
}

void TBAEPlayer::ActionDefenderWalk(const Vector3& v3TargetPos) {
    if (m_TBAPlayer) m_TBAPlayer->DefenderWalk(v3TargetPos);
}

void TBAEPlayer::DEFFBManDefencePosition_Wait() {
    if (auto* t = TimelineBrain()) t->DEFFBManDefencePosition_Wait();
    else if (auto* b = ActionBrain()) b->DEFFBManDefencePosition_Wait();
}

// Unlike the _Wait form above, this has no timeline counterpart and does nothing in engine mode.
void TBAEPlayer::DEFFBManDefencePosition() {
    if (auto* b = ActionBrain()) b->DEFFBManDefencePosition();
}

void TBAEPlayer::CallStrike() {
    if (auto* t = TimelineBrain()) t->CallStrike();
}

void TBAEPlayer::CallBall() {
    if (auto* t = TimelineBrain()) t->CallBall();
}

void TBAEPlayer::CallHitByPitch() {
    if (auto* t = TimelineBrain()) t->CallHitByPitch();
}

void TBAEPlayer::BatterWait() {
    if (auto* b = ActionBrain()) b->BatterWait();
}

void TBAEPlayer::BatterReady(float fBallTime) {
    if (m_TBAPlayer) m_TBAPlayer->BatterReady(fBallTime);
}

void TBAEPlayer::Batter4BallThrowReady() {
    if (m_TBAPlayer) m_TBAPlayer->Batter4BallThrowReady();
}

void TBAEPlayer::BatterSwingStart(const Vector3& v3ContactPos) {
    if (m_TBAPlayer) m_TBAPlayer->BatterSwingStart(v3ContactPos);
}

void TBAEPlayer::BatterSlahSwingStart(const Vector3& v3ContactPos) {
    if (m_TBAPlayer) m_TBAPlayer->BatterSlashSwingStart(v3ContactPos);
}

void TBAEPlayer::BatterBuntStart() {
    if (m_TBAPlayer) m_TBAPlayer->BatterBuntStart();
}

void TBAEPlayer::BatterBuntCancel() {
    if (m_TBAPlayer) m_TBAPlayer->BatterBuntCancel();
}

void TBAEPlayer::BatterBuntCancelWait(float fDur) {
    if (m_TBAPlayer) m_TBAPlayer->BatterBuntCancelWait(fDur);
}

void TBAEPlayer::BuntCancel() {
    if (m_TBAPlayer) m_TBAPlayer->BuntCancel();
}

void TBAEPlayer::BuntModeCancel() {
    if (m_TBAPlayer) m_TBAPlayer->BuntModeCancel();
}

void TBAEPlayer::BatterBuntHit() {
    if (m_TBAPlayer) m_TBAPlayer->BatterBuntHit();
}

float TBAEPlayer::GetHitTiming() { return m_TBAPlayer ? m_TBAPlayer->GetHitTimming() : 0.0f; }

void TBAEPlayer::PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) {
    if (m_TBAPlayer) m_TBAPlayer->PitcherThrowStart(ePMType);
}

void TBAEPlayer::PitcherThrow() {
    if (m_TBAPlayer) m_TBAPlayer->PitcherThrow();
}

void TBAEPlayer::PitcherThrowEnd() {
    if (m_TBAPlayer) m_TBAPlayer->PitcherThrowEnd();
}

void TBAEPlayer::PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) {
    if (m_TBAPlayer) m_TBAPlayer->PitcherPracticeThrowWait(fWaitTime, ePMType);
}

void TBAEPlayer::PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) {
    if (m_TBAPlayer) m_TBAPlayer->PitcherPracticeThrowStart(ePMType);
}

void TBAEPlayer::PitcherPracticeThrow() {
    if (m_TBAPlayer) m_TBAPlayer->PitcherPracticeThrow();
}

void TBAEPlayer::CatcherPracticeCatchEnd(float fDur) {
    if (m_TBAPlayer) m_TBAPlayer->CatcherPracticeCatchEnd(fDur);
}

void TBAEPlayer::CatcherSighReady() {
    if (auto* b = ActionBrain()) b->CatcherSighReady();
}

void TBAEPlayer::CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) {
    if (auto* b = ActionBrain()) b->CatcherCatchMotionSatus(ePMotion);
}

void TBAEPlayer::CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) {
    if (auto* b = ActionBrain()) b->CatcherCatchBlendSatus(v2Pos, bActive);
}

void TBAEPlayer::CatcherCatchWait(float fThrowTime) {
    if (auto* b = ActionBrain()) b->CatcherCatchWait(fThrowTime);
}

void TBAEPlayer::Catcher4BallWait(bool bLeft, float fThrowTime) {
    if (auto* b = ActionBrain()) b->Catcher4BallWait(bLeft, fThrowTime);
}

RUNNER_LEAD_DIST TBAEPlayer::GetRunnerLeadType() {
    if (auto* b = ActionBrain()) return b->RUNNER_LEAD_TYPE();
    // eRLD_B_NONE also answers for engine mode and for a missing brain, so callers cannot tell
    // those cases from a runner without a lead.
    return RUNNER_LEAD_DIST::eRLD_B_NONE;
}

RUNNER_LEAD_DIST TBAEPlayer::RunnerLeadAdjust() {
    auto* b = ActionBrain();
    return b ? b->RunnerLeadAdjust() : RUNNER_LEAD_DIST::eRLD_B_NONE;
}

RUNNER_LEAD_DIST TBAEPlayer::RunnerLeadAddSub(bool bAdd) {
    auto* b = ActionBrain();
    return b ? b->RunnerLeadAddSub(bAdd) : RUNNER_LEAD_DIST::eRLD_B_NONE;
}

void TBAEPlayer::SetRunnerLead(RUNNER_LEAD_DIST eDist) {
    if (auto* b = ActionBrain()) b->SetRunnerLead(eDist);
}

void TBAEPlayer::RunnerLeadResetPosition() {
    if (auto* b = ActionBrain()) b->RunnerLeadResetPosition();
}

void TBAEPlayer::RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) {
    if (auto* b = ActionBrain()) b->RunnerSetPosition(v3Pos, epMotion);
}

void TBAEPlayer::RunnerLeadSuffle() {
    if (auto* t = TimelineBrain()) t->RunnerLeadShuffle();
    else if (auto* b = ActionBrain()) b->RunnerLeadShuffle();
}

void TBAEPlayer::DirectorRunnerLeadShuffle() {
    if (m_TBAPlayer) m_TBAPlayer->DirectorRunnerLeadShuffle();
}

void TBAEPlayer::RunnerHomeReach() {
    if (auto* b = ActionBrain()) b->RunnerHomeReach();
}

void TBAEPlayer::RunnerReturn2Dugout(const Vector3& v3TargetPos) {
    // The walk off the field is the action brain's ordinary slow run with the dugout as its
    // target.
    if (auto* b = ActionBrain()) b->RunnerSlowRun(v3TargetPos);
}

void TBAEPlayer::LeadSlowReturnStart() {
    if (m_TBAPlayer) m_TBAPlayer->LeadSlowReturnStart();
}

bool TBAEPlayer::ActiveStealBase(int tLine) {
    if (auto* t = TimelineBrain()) return t->ActiveStealBase(tLine);
    if (auto* b = ActionBrain()) return b->ActiveStealBase(tLine);
    return false;
}

void TBAEPlayer::NotifyHomeIn() {
    if (auto* t = TimelineBrain()) t->NotifyHomeIn();
}

void TBAEPlayer::RunnerInningEnd() {
    if (auto* t = TimelineBrain()) t->RunnerInningEnd();
}

void TBAEPlayer::ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction) {
    if (m_TBAPlayer) m_TBAPlayer->ProcessRTPlayAction(stAction);
}

void TBAEPlayer::SendRTPlayAction(E_RTPLAY_ACTION eAction, E_RTPLAY_ACTION_RESULT eResult) {
    if (m_TBAPlayer) m_TBAPlayer->SendRTPlayAction(eAction, eResult);
}

// Answers null when there is no current status, so a caller must be ready for an idle player. The
// copy lives in a pooled object, separate from the brain's own status, and the custom deleter
// sends it back to the pool when the last shared owner lets go.
std::shared_ptr<TBAStatus> TBAEPlayer::CopyDumpStatus() const {
    if (!m_TBAPlayer || !m_TBAPlayer->CURR_TBA_STATUS()) return nullptr;
    std::shared_ptr<TBAStatus> status(PopStatusFromCache().release(),
                                      [](TBAStatus* s) { PushStatusToCache(std::unique_ptr<TBAStatus>(s)); });
    m_TBAPlayer->Copy2TBAStatus(*status);
    return status;
}

uint8_t TBAEPlayer::DumpStatusID(const TBAStatus* tStatus) {
    // Only the low byte is kept, so a value of 300 would be stored as 44 (300 - 256). Null gives
    // 0.
    return tStatus ? static_cast<uint8_t>(static_cast<int32_t>(tStatus->m_eStatus) & 0xFF) : 0;
}

std::string TBAEPlayer::DumpStatusName(const TBAStatus* tStatus) {
    return Enum<TBA_STATUS>::ToString(tStatus ? tStatus->m_eStatus : TBA_STATUS::eTBA_NONE);
}

void TBAEPlayer::WriteDumpStatus(BinaryWriter& bw, const TBAStatus& tStatus) { tStatus.WriteRecord(bw); }

// Reads one record and accepts it only if it passes its own check and matches the id byte
// announced before it. The status is put under its pooling deleter before the first read, so a
// throw at any later step still returns it to the pool.
std::shared_ptr<TBAStatus> TBAEPlayer::ReadDumpStatus(BinaryReader& br, uint8_t announcedID) {
    std::shared_ptr<TBAStatus> status(PopStatusFromCache().release(),
                                      [](TBAStatus* s) { PushStatusToCache(std::unique_ptr<TBAStatus>(s)); });
    status->ReadRecord(br);
    if (const std::string why = status->CheckRecord(); !why.empty())
        throw InvalidDataError("a status of the hit-time dump: " + why);
    // The comparison goes through DumpStatusID, the same low-byte reduction the id is defined by,
    // so a status value above 255 still matches its announced byte.
    if (DumpStatusID(status.get()) != announcedID)
        throw InvalidDataError("a status of the hit-time dump is " + Enum<TBA_STATUS>::ToString(status->m_eStatus) +
                               ", announced as status " + std::to_string(announcedID));
    return status;
}

void TBAEPlayer::RestoreDumpStatus(const TBAStatus& tStatus) {
    if (!m_TBAPlayer) return;
    // The queue is emptied first so that statuses left from the abandoned play cannot follow the
    // restored one.
    m_TBAPlayer->ClearStatusList();
    m_TBAPlayer->CopyFromTBAStatus(tStatus);
}

void TBAEPlayer::WriteDumpPlace(BinaryWriter& bw, const Vector3& v3Pos, const Quaternion& qRotation) {
    // Seven floats in a fixed order, 28 bytes in all. ReadDumpPlace walks the same order, so the
    // two lists must change together.
    for (float v : {v3Pos.x, v3Pos.y, v3Pos.z, qRotation.x, qRotation.y, qRotation.z, qRotation.w}) bw.WriteSingle(v);
}

void TBAEPlayer::ReadDumpPlace(BinaryReader& br, Vector3& v3Pos, Quaternion& qRotation) {
    for (float* v : {&v3Pos.x, &v3Pos.y, &v3Pos.z, &qRotation.x, &qRotation.y, &qRotation.z, &qRotation.w}) {
        *v = br.ReadSingle();
        // Each value is stored before it is tested, so a throw leaves the outputs partly
        // overwritten: a NaN in the third float has already replaced all of v3Pos. Callers should
        // discard both outputs on an error.
        if (!std::isfinite(*v)) throw InvalidDataError("a position or rotation of a hit-time dump is not finite");
    }
}

PLAYER_MOTION_TYPE TBAEPlayer::ReadDumpMotion(uint16_t value) {
    // ePMT_NONE has to be handled first: it is stored as 0xFFFF, and casting 65535 back to the
    // enum would not give the original value.
    if (value == DumpMotion(PLAYER_MOTION_TYPE::ePMT_NONE)) return PLAYER_MOTION_TYPE::ePMT_NONE;
    const auto motion = static_cast<PLAYER_MOTION_TYPE>(value);
    // ePMT_MAX is a declared enumerator but only the count, one past the last valid index of the
    // clip table, so it is refused along with undefined values.
    if (!Enum<PLAYER_MOTION_TYPE>::IsDefined(motion) || motion == PLAYER_MOTION_TYPE::ePMT_MAX)
        throw InvalidDataError("motion " + std::to_string(value) + " of a hit-time dump is not a motion");
    return motion;
}


Quaternion TBAEPlayer::GetRotation() const { return m_PlayerObject ? m_PlayerObject->GetRotation() : Quaternion::identity(); }

void TBAEPlayer::SetRotation(const Quaternion& qRotation) {
    if (m_PlayerObject) m_PlayerObject->SetRotation(qRotation);
}

bool TBAEPlayer::IS_INFIELDER() const {
    const int role = static_cast<int>(m_PlayerRole);
    // A test on the numeric order of SIPLAYER_ROLE: adding or moving enumerators among the first
    // six would change who counts as an infielder.
    return role >= 0 && role <= 5;
}

bool TBAEPlayer::IsBasePlayer() const {
    const int role = static_cast<int>(m_BaseRole);
    // Also relies on enumerator values: the bases are 0 to 3, and any other value, such as a
    // negative one, means he covers no base.
    return role >= 0 && role <= 3;
}

bool TBAEPlayer::BASE_REACH() const {
    return m_eNCommand == NOTIFY_COMMAND::eNC_DEF_REACHED || m_eNCommand == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED;
}

PLAYER_MOTION_TYPE TBAEPlayer::LAST_MOTION() const {
    return m_PlayerObject ? m_PlayerObject->LAST_MOTION() : PLAYER_MOTION_TYPE::ePMT_NONE;
}

int32_t TBAEPlayer::GetMotionData(PLAYER_MOTION_TYPE ePMType) const {
    const int i = static_cast<int>(ePMType);
    // The range check guards the array index: 364 reads the last entry, while 365 or a negative
    // type gives 0. A cleared table also gives 0, so 0 does not tell an invalid type from an
    // unfilled table.
    return (i >= 0 && i < kMotionCount) ? m_MotionList[i] : 0;
}

// The release point is computed once and reused, since SetThrowPos raises the flag tested here.
// ClearData and ClearPrevData lower it, so the next call computes afresh; bforce does so at once,
// for instance after the pitcher's body or stance has changed.
void TBAEPlayer::CalcPitcherThrowPos(bool bforce) {
    if (!bforce && m_bUpdateThrowPos) return;
    SetThrowPos(PitchingMath::CalcPitcherThrowPos(*this));
}

}  // namespace ballpark
