#include "match/players/TBAEPlayer.h"

#include "engine/math/Mathf.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAECache.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "presentation/MOTION_CONVERT.h"
#include "tables/PlayerTypes.h"

namespace ballpark {

TBAEPlayer::TBAEPlayer() : m_B4Spline(std::make_unique<B4Spline>()) {}

TBAEPlayer::~TBAEPlayer() = default;

Vector3 TBAEPlayer::GetPosition() { return m_PlayerObject ? m_PlayerObject->GetPosition() : Vector3::zero(); }

GameObject* TBAEPlayer::GetBaseObject() { return m_PlayerObject ? m_PlayerObject->OBJECT() : nullptr; }

Animator* TBAEPlayer::GetBaseAnimator() { return m_PlayerObject ? m_PlayerObject->ANIMATOR() : nullptr; }

uint64_t TBAEPlayer::CalcPlayerKey(const PlayerCard* card) {
    if (!card) return 0;
    return BuildCompositeID::ConvertToLID(card->TEAM_DBKEY(), card->TBL_CARD_ID());
}

bool TBAEPlayer::Initialize(TBAETeam* tTeam, TBDPlayer* tbDPlayer, bool bUseTBEEngine) {
    m_Team = tTeam;
    m_TBDPlayer = tbDPlayer;
    m_bUseTBEEngine = bUseTBEEngine;
    m_ulPlayerKey = CalcPlayerKey(PLAYER_CARD());
    return true;
}

void TBAEPlayer::TakeBody(std::unique_ptr<TBAECacheObject> object, bool bHeadless) {
    m_PlayerObject = nullptr;
    m_PlayerObjectHolder.reset();
    TBAEObject* body = nullptr;
    if (bHeadless)
        body = dynamic_cast<TBAEAIObject*>(object.get());
    else
        body = dynamic_cast<TBAE3DObject*>(object.get());
    if (!body) {
        // Not a body of the expected class: the pool's queue holds the wrong object. Put it back
        // where it belongs rather than lose it.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " CreateObject : the pool gave no body of the expected class");
        return;
    }
    m_PlayerObjectHolder = std::move(object);
    m_PlayerObject = body;
}

void TBAEPlayer::CreateObject(PITCHER_HAND ePPHand) {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    if (!cache) throw std::logic_error("TBAEPlayer::CreateObject: no object pool");
    ReleaseBodyToPool();
    TakeBody(cache->PopTBAECache(m_bUseTBEEngine ? TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT
                                                 : TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT),
             m_bUseTBEEngine);
    if (!m_PlayerObject) return;
    m_PlayerObject->Initialize(this);
    m_PlayerObject->BuildPlayerBasic(this, ePPHand);
    if (!m_bUseTBEEngine) m_PlayerObject->SetName(Enum<SIPLAYER_ROLE>::ToString(m_PlayerRole));
    m_PlayerObject->BuildEquip(this, ePPHand);
}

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

void TBAEPlayer::Copy(TBAETeam* tTeam, TBAEPlayer* tPlayer, bool bUseTBEEngine) {
    if (!tPlayer) throw std::invalid_argument("TBAEPlayer::Copy: no source player");
    m_Team = tTeam;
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
            m_PlayerObject->Initialize(this);
            if (tPlayer->m_PlayerObject) m_PlayerObject->SetPosition(tPlayer->m_PlayerObject->GetPosition());
        }
    }
    m_MotionList = tPlayer->m_MotionList;
}

void TBAEPlayer::ReleaseBodyToPool() {
    if (!m_PlayerObject) return;
    m_PlayerObject->Destroy();
    const auto type = m_PlayerObject->EOBJ_TYPE() == OBJ_TYPE::eOT_3DOBJECT ? TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT
                                                                           : TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT;
    m_PlayerObject = nullptr;
    if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE())
        cache->PushTBAECache(type, std::move(m_PlayerObjectHolder));
    m_PlayerObjectHolder.reset();
}

void TBAEPlayer::ClearData() {
    ReleaseBodyToPool();
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    if (m_TBEPlayer) {
        m_TBEPlayer->Destroy();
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
    ClearMotionData();
}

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
    SetAction(ePRole, ePStatus, NOTIFY_COMMAND::eNC_NONE);
}

void TBAEPlayer::SetAction(PROCESS_ROLE ePRole, PLAYER_STATUS ePStatus, NOTIFY_COMMAND eNCommand) {
    m_eProcessRole = ePRole;
    m_ePlayerStatus = ePStatus;
    m_eNCommand = eNCommand;
}

void TBAEPlayer::SetNextProcessRole() {
    m_eProcessRole = m_eNextProcessRole;
    m_eNextProcessRole = PROCESS_ROLE::ePR_NONE;
}

void TBAEPlayer::UpdateRoleIndex() {
    if (m_bUseTBEEngine && m_TBEPlayer) m_TBEPlayer->ROLE_INDEX(static_cast<int>(m_PlayerRole));
}

void TBAEPlayer::FixedUpdatePlayer() {
    if (m_TBAPlayer) m_TBAPlayer->UpdateAction();
    if (m_PlayerObject) m_PlayerObject->ForceUpdate();
}

bool TBAEPlayer::UpdateLOD() {
    if (!m_PlayerObject) return false;
    m_PlayerObject->UpdateObject();
    return true;
}

void TBAEPlayer::TBE_PLAYER(std::unique_ptr<TBE_BBPlayer> value) { m_TBEPlayer = std::move(value); }

void TBAEPlayer::TBA_PLAYER(std::unique_ptr<TBAE_BBPlayer> value) { m_TBAPlayer = std::move(value); }

void TBAEPlayer::ClearActionStatus() {
    if (m_TBAPlayer) m_TBAPlayer->DefenderClearAllMsg();
}

void TBAEPlayer::ClearAllStatus() {
    if (!m_bUseTBEEngine && m_TBAPlayer) m_TBAPlayer->DefenderClearAllMsg();
}

bool TBAEPlayer::IS_INFIELDER() const {
    const int role = static_cast<int>(m_PlayerRole);
    return role >= 0 && role <= 5;
}

bool TBAEPlayer::IsBasePlayer() const {
    const int role = static_cast<int>(m_BaseRole);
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
    return (i >= 0 && i < kMotionCount) ? m_MotionList[i] : 0;
}

}  // namespace ballpark
