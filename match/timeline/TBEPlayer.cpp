/*
 * Plays a computed play back on pooled bodies, one per slot. InitializePlayerData fills the slots
 * and keeps the match context; after that ShowMessage sends each due message to the body of its
 * slot, and UpdatePlayer moves the bodies to the shared clock. Messages about the ball or the
 * whole play are handled before any slot is looked at. Play events leave through the context, so
 * none is raised by this object until a play info has been given.
 */
#include "match/timeline/TBEPlayer.h"

#include <any>
#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/enum/Enum.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Debug.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBEMessage.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/BodyPlayback.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BOPlayer.h"

namespace ballpark {

namespace {

using M = TBE_MSG;

// Guards each index into the body array that comes from a role or a message; -1, the value for no
// role or no slot, fails it too.
bool IsSlot(int32_t slot) { return slot >= 0 && slot < TBEPlayer::kSlotCount; }

}  // namespace

TBEPlayer::TBEPlayer() = default;

TBEPlayer::~TBEPlayer() { ClearPlayer(); }

// Resets bodies, clock and flag only; the match context and the last catch point stay.
void TBEPlayer::Initialize() {
    ClearPlayer();
    m_fActionTIme = 0.0f;
    m_bActive = false;
}

void TBEPlayer::ClearPlayer() {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) ReturnBody(slot);
}

// The body is destroyed before it is pushed, so it enters the pool already reset. An empty slot is
// left alone, which makes repeated clearing harmless.
void TBEPlayer::ReturnBody(int32_t slot) {
    std::unique_ptr<TBE_BOPlayer>& body = m_PlayerList[static_cast<size_t>(slot)];
    if (!body) return;
    body->Destroy();
    BodyPlayback::PushBody(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER, std::move(body));
}

// If two players resolve to one slot, the later one wins and the earlier body goes back to the
// pool first.
void TBEPlayer::StoreBody(TBAEPlayer* tPlayer, int32_t slot) {
    ReturnBody(slot);
    std::unique_ptr<TBE_BOPlayer> body = BodyPlayback::PopBody<TBE_BOPlayer>(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER);
    body->Initialize(tPlayer, this);
    m_PlayerList[static_cast<size_t>(slot)] = std::move(body);
}

// With no play info the slots are left empty and the context is none, which silences this object's
// events.
void TBEPlayer::InitializePlayerData(TBAEPlayInfo* tPlayInfo) {
    ClearPlayer();
    // Held by address and not owned: the context has to stay alive for as long as events may be
    // raised through it.
    m_Context = tPlayInfo ? &tPlayInfo->CONTEXT() : nullptr;
    if (!tPlayInfo) return;
    if (TBAETeam* defence = tPlayInfo->DEFENSE_TEAM()) {
        for (int32_t role = 0; role <= static_cast<int32_t>(DEFENSE_ROLE::eDR_RFMAN); ++role) {
            const auto eRole = static_cast<DEFENSE_ROLE>(role);
            RegistDefencePlayer(defence->GetDefenceLineup(eRole), eRole);
        }
    }
    if (TBAETeam* attack = tPlayInfo->ATTACK_TEAM()) {
        for (int32_t type = 0; type <= static_cast<int32_t>(RUNNER_TYPE::eRT_3ST_BASE); ++type) {
            const auto eType = static_cast<RUNNER_TYPE>(type);
            // An empty base is normal, so it is skipped here without a log, whereas a missing
            // fielder is logged as an error.
            if (TBAEPlayer* runner = attack->GetRunner(eType)) RegistAttackPlayer(runner, eType);
        }
    }
}

void TBEPlayer::RegistDefencePlayer(TBAEPlayer* tPlayer, DEFENSE_ROLE eRole) {
    if (!tPlayer) {
        Debug::LogError("Exception!!!!!!!!!!!!!!!!!!!!!!!! PlayerRole = ", Enum<DEFENSE_ROLE>::ToString(eRole),
                        " Exception = ", "no player");
        return;
    }
    // The player's own role wins over the line-up position: a player of role 4 listed at position
    // 6 is stored at slot 4. Only a role of -1 falls back to the position.
    const int32_t own = static_cast<int32_t>(tPlayer->PLAYER_ROLE());
    const int32_t slot = own != -1 ? own : static_cast<int32_t>(eRole);
    if (!IsSlot(slot)) {
        Debug::LogError("Exception!!!!!!!!!!!!!!!!!!!!!!!! PlayerRole = ", std::to_string(slot), " Exception = ",
                        "no slot");
        return;
    }
    StoreBody(tPlayer, slot);
}

void TBEPlayer::RegistAttackPlayer(TBAEPlayer* tPlayer, RUNNER_TYPE eType) {
    if (!tPlayer) return;
    // The batter's slot is 9, so type 3 (third base) gives slot 12, while a type of 4 would give
    // 13 and be refused below.
    const int32_t byType = static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER) + static_cast<int32_t>(eType);
    const SIPLAYER_ROLE role = tPlayer->PLAYER_ROLE();
    int32_t slot = static_cast<int32_t>(role);
    // A player already put out is an expected case and takes the slot of his type quietly; any
    // other role without a slot gets the same slot but leaves a warning.
    if (role == SIPLAYER_ROLE::eSR_OUTER) {
        slot = byType;
    } else if (!IsSlot(slot)) {
        Debug::LogWarning("Exception 핸들링함.!! PlayerRole = ", Enum<SIPLAYER_ROLE>::ToString(role),
                          ", RunnerType = ", Enum<RUNNER_TYPE>::ToString(eType), "Exception = ", "no slot");
        slot = byType;
    }
    if (!IsSlot(slot)) return;  // a runner type above third has no slot
    StoreBody(tPlayer, slot);
}

TBE_BOPlayer* TBEPlayer::GetPlayer(int32_t eRole) const {
    if (!IsSlot(eRole)) return nullptr;
    return m_PlayerList[static_cast<size_t>(eRole)].get();
}

void TBEPlayer::PauseAllPlayer() {
    for (const auto& body : m_PlayerList)
        if (Animator* animator = body ? body->GetBaseAnimator() : nullptr) animator->speed(0.0f);
}

void TBEPlayer::ResumeAllPlayer() {
    for (const auto& body : m_PlayerList)
        if (Animator* animator = body ? body->GetBaseAnimator() : nullptr) animator->speed(1.0f);
}

// Chooses by the player's present role, not by the slot he is stored at. Roles 2 to 5 get the
// ready motion and 6 to 8 the wait motion; roles 0 and 1 and the attacking side keep what they are
// playing.
void TBEPlayer::DefenseStart() {
    for (const auto& body : m_PlayerList) {
        TBAEPlayer* player = body ? body->PLAYER() : nullptr;
        if (!player) continue;
        const int32_t role = static_cast<int32_t>(player->PLAYER_ROLE());
        if (role >= 2 && role <= 5)
            player->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DI_DEFENSE_READY, 0.0f);
        else if (role >= 6 && role <= 8)
            player->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DO_DEFENSE_WAIT, 0.0f);
    }
}

void TBEPlayer::DefenseEnd() {
    for (const auto& body : m_PlayerList) {
        TBAEPlayer* player = body ? body->PLAYER() : nullptr;
        if (!player) continue;
        const int32_t role = static_cast<int32_t>(player->PLAYER_ROLE());
        if (role >= 2 && role <= 8) player->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DI_DEFENSE_END, 0.0f);
    }
}

void TBEPlayer::ShowMessage(TBEMessage& tMsg) {
    switch (tMsg.eTMsg) {
        // The cases that return here never read the message's slot, so they work whatever slot it
        // carries.
        case M::eTMSG_HITBALL_CREATE:
            ShowHitBall(tMsg);
            return;
        case M::eTMSG_HITBALL_HOMERUN_IMPACT:
        case M::eTMSG_HITBALL_2BASE_IMPACT:
        case M::eTMSG_FOUL_BALL:
            return;
        case M::eTMSG_DTEAM_CATCH_INFO:
            v3CatchPos = tMsg.D.Get<TBE_TARGET>().v3Target;
            return;
        case M::eTMSG_NOTIFY_HOMERUN:
            RaisePlayEvent(PLAY_EVENT::ePE_TBO_HOMERUN, nullptr);
            return;
        case M::eTMSG_NOTIFY_2BASERUN:
            RaisePlayEvent(PLAY_EVENT::ePE_TBO_2BASE_RUN, nullptr);
            return;
        default:
            break;
    }
    // Kept as a member, so it still names the slot of the last message that got past the switch.
    t_idx = tMsg.RoleIndex;
    // A message addressed to no player (the turn end, for one) has no body to show it.
    if (t_idx == TBEMessage::kNoSlot) return;
    const std::string kind = Enum<TBE_MSG>::ToString(tMsg.eTMsg);
    auto indexError = [&](const std::string& failure) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBEPlayer Index오류 메세지 = " + kind + "인덱스 = " +
                                                       std::to_string(t_idx) + " Exception = " + failure);
    };
    if (!IsSlot(t_idx)) {
        indexError("slot " + std::to_string(t_idx) + " is outside 0-12");
        return;
    }
    TBE_BOPlayer* body = m_PlayerList[static_cast<size_t>(t_idx)].get();
    if (!body) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBEPlayer SHowMessage Player == null, Role = " +
                                                       Enum<SIPLAYER_ROLE>::ToString(static_cast<SIPLAYER_ROLE>(t_idx)) +
                                                       ", Msg = " + kind);
        return;
    }
    // One failing message must not stop the playback: the error is logged with kind and slot, and
    // the next message is handled as usual.
    try {
        body->ShowMessage(tMsg);
    } catch (const std::exception& e) {
        indexError(e.what());
    }
}

void TBEPlayer::ShowHitBall(TBEMessage& tMsg) {
    const TBE_BALL ball = tMsg.D.Get<TBE_BALL>();
    // The force is applied only when a ball object was launched, but the creation event is raised
    // either way.
    if (BBHitBallObject* hit = BodyPlayback::LaunchHitBall(m_Context, ball, BALL_UPDATE_TYPE::e_BUT_TBEPLAYER))
        hit->BOForce(ball.fForce);
    RaisePlayEvent(PLAY_EVENT::ePE_TBO_HITBALL_CREATE, &tMsg);
}

// All bodies are moved to the same clock value, so the caller must set the clock before this call.
void TBEPlayer::UpdatePlayer() {
    for (const auto& body : m_PlayerList)
        if (body) body->Update(m_fActionTIme);
}

IUmpireManager* TBEPlayer::Umpires() {
    TBEMatchLink* match = TBEMatchLink::Current();
    return match ? match->UP_MANAGER() : nullptr;
}

void TBEPlayer::RaisePlayEvent(PLAY_EVENT ePlayEvent, TBEObject* tObject) const {
    if (!m_Context) return;
    // The value is stored as a TBEObject pointer even when a message was passed, so a receiver has
    // to cast it to exactly that type. No object gives an empty value, not a null pointer.
    std::any object = tObject ? std::any(tObject) : std::any();
    // Send delivers at once, while the message is still valid. Post delivers later and carries
    // only the pointer, so a posted object must live until then.
    if (ePlayEvent == PLAY_EVENT::ePE_TBO_HITBALL_CREATE)
        m_Context->Send(static_cast<int32_t>(ePlayEvent), object);
    else
        m_Context->Post(static_cast<int32_t>(ePlayEvent), std::move(object));
}

// Uses the raiser's own context, so it works without a TBEPlayer; a player with no context raises
// nothing.
void TBEPlayer::RaisePlayEvent(const TBAEPlayer& raiser, PLAY_EVENT ePlayEvent, TBEObject* tObject) {
    if (const MatchContext* context = raiser.PLAY_CONTEXT())
        context->Post(static_cast<int32_t>(ePlayEvent), tObject ? std::any(tObject) : std::any());
}

}  // namespace ballpark
