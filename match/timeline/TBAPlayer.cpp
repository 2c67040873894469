/*
 * Keeps the bodies of a status replay and passes each status to the one it is meant for. Two
 * tables describe the same bodies: m_PlayerList owns one per slot, and m_PlayerDicList maps a
 * player key to a borrowed pointer. Registering fills both, ShowMessage looks up by key, and
 * UpdatePlayer walks the slots. They must change together, or the map would point to bodies
 * already given back to the pool.
 */
#include "match/timeline/TBAPlayer.h"

#include "cards/RUNNER_TYPE.h"
#include "match/players/IUmpireManager.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/BodyPlayback.h"
#include "match/timeline/TBA_BOPlayer.h"

namespace ballpark {

namespace {

// Slots below this one take the defenders by DEFENSE_ROLE; from here on the slot is this value
// plus the RUNNER_TYPE.
constexpr int32_t kFirstAttackSlot = static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER);

bool IsSlot(int32_t slot) { return slot >= 0 && slot < TBAPlayer::kSlotCount; }

}  // namespace

TBAPlayer::TBAPlayer() = default;

TBAPlayer::~TBAPlayer() { ClearPlayer(); }

// Leaves the umpire manager in place; Destroy is what lets go of it.
void TBAPlayer::Initialize() {
    ClearPlayer();
    m_fActionTIme = 0.0f;
    m_bActive = false;
}

void TBAPlayer::ClearPlayer() {
    m_PlayerDicList.clear();
    for (int32_t slot = 0; slot < kSlotCount; ++slot) ReturnBody(slot);
}

void TBAPlayer::Destroy() {
    m_UmpireManager = nullptr;
    ClearPlayer();
}

void TBAPlayer::ReturnBody(int32_t slot) {
    std::unique_ptr<TBA_BOPlayer>& body = m_PlayerList[static_cast<size_t>(slot)];
    if (!body) return;
    body->Destroy();
    // The move empties the slot, so a second call for it does nothing.
    BodyPlayback::PushBody(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER, std::move(body));
}

void TBAPlayer::RegistPlayer(TBAEPlayer* tPlayer, int32_t slot) {
    if (tPlayer) RegistPlayer(tPlayer, slot, tPlayer->PLAYER_KEY());
}

void TBAPlayer::RegistPlayer(TBAEPlayer* tPlayer, int32_t slot, uint64_t ulPlayerKey) {
    if (!tPlayer || !IsSlot(slot) || m_PlayerDicList.contains(tPlayer->PLAYER_KEY())) return;
    std::unique_ptr<TBA_BOPlayer> body = BodyPlayback::PopBody<TBA_BOPlayer>(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER);
    body->Initialize(tPlayer, static_cast<SIPLAYER_ROLE>(slot), this);
    // A body the slot held before is forgotten under its key too.
    if (TBA_BOPlayer* old = m_PlayerList[static_cast<size_t>(slot)].get())
        std::erase_if(m_PlayerDicList, [old](const auto& entry) { return entry.second == old; });
    // Empties the slot, so the old pointer has to be read and its keys erased before this.
    ReturnBody(slot);
    // The pointer must be taken before the move below, which leaves body null.
    m_PlayerDicList[ulPlayerKey] = body.get();
    m_PlayerList[static_cast<size_t>(slot)] = std::move(body);
}

void TBAPlayer::RegistDefenceTeam(TBAETeam* tTeam) {
    if (!tTeam) return;
    for (int32_t slot = 0; slot < kFirstAttackSlot; ++slot)
        RegistPlayer(tTeam->GetDefenceLineup(static_cast<DEFENSE_ROLE>(slot)), slot);
}

// Files each defender under the key given for his slot instead of his own, so statuses that carry
// that key reach him. A short span leaves the later slots as they were.
void TBAPlayer::RegistDefenceTeam(TBAETeam* tTeam, std::span<const uint64_t> keys) {
    if (!tTeam) return;
    for (int32_t slot = 0; slot < kFirstAttackSlot && static_cast<size_t>(slot) < keys.size(); ++slot)
        RegistPlayer(tTeam->GetDefenceLineup(static_cast<DEFENSE_ROLE>(slot)), slot, keys[static_cast<size_t>(slot)]);
}

void TBAPlayer::RegistAttackTeam(TBAETeam* tTeam) {
    if (!tTeam) return;
    for (int32_t type = 0; type <= static_cast<int32_t>(RUNNER_TYPE::eRT_3ST_BASE); ++type)
        RegistPlayer(tTeam->ATTACK_RUNNER()->GetExistRunner(static_cast<RUNNER_TYPE>(type)), kFirstAttackSlot + type);
}

void TBAPlayer::RegistAttackTeam(TBAETeam* tTeam, std::span<const uint64_t> keys) {
    if (!tTeam) return;
    for (int32_t type = 0; type <= static_cast<int32_t>(RUNNER_TYPE::eRT_3ST_BASE); ++type) {
        // The keys are indexed by slot across both sides, so the attackers' keys start at
        // kFirstAttackSlot, not at 0; a span with defenders alone registers no attacker.
        const auto slot = static_cast<size_t>(kFirstAttackSlot + type);
        if (slot >= keys.size()) break;
        RegistPlayer(tTeam->ATTACK_RUNNER()->GetExistRunner(static_cast<RUNNER_TYPE>(type)),
                     static_cast<int32_t>(slot), keys[slot]);
    }
}

// Switches on the body of slot 0 alone; the other slots are not touched.
void TBAPlayer::ActivePlayer() {
    TBA_BOPlayer* body = GetPlayer(0);
    TBAEPlayer* player = body ? body->PLAYER() : nullptr;
    if (TBAEObject* object = player ? player->POBJECT() : nullptr) object->SetActive(true, 0.0f);
}

TBA_BOPlayer* TBAPlayer::GetPlayer(int32_t slot) const {
    return IsSlot(slot) ? m_PlayerList[static_cast<size_t>(slot)].get() : nullptr;
}

TBA_BOPlayer* TBAPlayer::GetPlayer(uint64_t ulPlayerKey) const {
    auto it = m_PlayerDicList.find(ulPlayerKey);
    return it == m_PlayerDicList.end() ? nullptr : it->second;
}

void TBAPlayer::ShowMessage(const TBAStatus& tStatus) {
    // The umpire key is tested first and returns even without an umpire manager, so such a status
    // is never looked up among the players. A key without a body is dropped.
    if (tStatus.m_PlayerKey == TBAStatus::kUmpireKey) {
        if (m_UmpireManager) m_UmpireManager->ShowMessage(tStatus);
        return;
    }
    if (TBA_BOPlayer* body = GetPlayer(tStatus.m_PlayerKey)) body->ShowMessage(tStatus);
}

void TBAPlayer::UpdatePlayer() {
    for (const auto& body : m_PlayerList) {
        if (!body) continue;
        // Bodies and umpires get the same action time, which keeps them in step with each other.
        body->Update(m_fActionTIme);
        body->UpdateLOD();
    }
    if (m_UmpireManager) m_UmpireManager->UpdatePlayer(m_fActionTIme);
}

}  // namespace ballpark
