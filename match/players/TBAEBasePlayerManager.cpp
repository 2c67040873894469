/*
 * Keeps the base cover slots and the relay and back-up men, and answers who covers what.
 * Registering writes both the slot and the fielder's own base role, while the lookups by base,
 * runner state or fielder read the slots alone. Clearing resets the roles through the slots, so it
 * reaches just the fielders still registered. The nearest-base choice stands apart: it uses role
 * and position and ignores the slots.
 */
#include "match/players/TBAEBasePlayerManager.h"

#include <stdexcept>
#include <string>

#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

// Guards the array index: a role passes only when its value is 0 to 3.
bool IsBase(BASE_ROLE eBRole) {
    const int i = static_cast<int>(eBRole);
    return i >= 0 && i < TBAEBasePlayerManager::kBaseCount;
}

// Accepts null, because a relay registration may pass no player and still has to log a name.
std::string RoleName(const TBAEPlayer* player) {
    return player ? Enum<SIPLAYER_ROLE>::ToString(player->PLAYER_ROLE()) : std::string("none");
}

}  // namespace

void TBAEBasePlayerManager::ClearBasePlayer() {
    for (TBAEPlayer*& holder : m_BasePlayerList) {
        // The role is reset before the pointer is dropped, since the slot is the only way to the
        // fielder here.
        if (holder) holder->BaseRole(BASE_ROLE::eBR_NONE);
        holder = nullptr;
    }
    m_RelayPlayer = nullptr;
    m_BackUPPlayer = nullptr;
    m_INFBackUPPlayer = nullptr;
}

void TBAEBasePlayerManager::RegistBasePlayer(BASE_ROLE eBRole, TBAEPlayer* tPlayer) {
    // Checked before anything is written, so a throw leaves slots and roles unchanged.
    if (!IsBase(eBRole))
        throw std::out_of_range("TBAEBasePlayerManager: no base " + std::to_string(static_cast<int>(eBRole)));
    // Moving a fielder from second to first empties second before first is filled, which keeps him
    // in one slot at most. A null player skips this step and simply empties the target slot.
    if (tPlayer)
        for (TBAEPlayer*& holder : m_BasePlayerList)
            if (holder == tPlayer) holder = nullptr;
    m_BasePlayerList[static_cast<std::size_t>(eBRole)] = tPlayer;
    if (tPlayer) tPlayer->BaseRole(eBRole);
}

void TBAEBasePlayerManager::UnRegistBasePlayer(BASE_ROLE eBRole) {
    if (IsBase(eBRole)) m_BasePlayerList[static_cast<std::size_t>(eBRole)] = nullptr;
}

TBAEPlayer* TBAEBasePlayerManager::GetBasePlayer(BASE_ROLE eBRole) const {
    return IsBase(eBRole) ? m_BasePlayerList[static_cast<std::size_t>(eBRole)] : nullptr;
}

TBAEPlayer* TBAEBasePlayerManager::GetBasePlayer(RUNNER_STATE eRState) const {
    using RS = RUNNER_STATE;
    // A batter counts as already heading for first, and a runner going back is matched to the base
    // he returns to, not the one he left.
    switch (eRState) {
        case RS::eRRE_BATTER:
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B:
        case RS::eRRE_1B: return GetBasePlayer(BASE_ROLE::eBR_1BASE);
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B:
        case RS::eRRE_2B: return GetBasePlayer(BASE_ROLE::eBR_2BASE);
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B:
        case RS::eRRE_3B: return GetBasePlayer(BASE_ROLE::eBR_3BASE);
        case RS::eRRE_TO_HOME:
        case RS::eRRE_HOME: return GetBasePlayer(BASE_ROLE::eBR_HOME_BASE);
        default:
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, " 러너스테이트 오류 = " + Enum<RUNNER_STATE>::ToString(eRState));
            return nullptr;
    }
}

BASE_ROLE TBAEBasePlayerManager::GetEmptyBase() const {
    for (int b = 0; b < kBaseCount; ++b)
        if (!m_BasePlayerList[static_cast<std::size_t>(b)]) return static_cast<BASE_ROLE>(b);
    return BASE_ROLE::eBR_NONE;
}

// Compares pointers in the slots, not the fielder's own role, so a man replaced at his base gets
// eBR_NONE even while his own role still names it.
BASE_ROLE TBAEBasePlayerManager::GetBaseRole(const TBAEPlayer* tPlayer) const {
    if (!tPlayer) return BASE_ROLE::eBR_NONE;
    for (int b = 0; b < kBaseCount; ++b)
        if (m_BasePlayerList[static_cast<std::size_t>(b)] == tPlayer) return static_cast<BASE_ROLE>(b);
    return BASE_ROLE::eBR_NONE;
}

void TBAEBasePlayerManager::RegistRelayPlayer(TBAEPlayer* tPlayer) {
    // The warnings don't stop the change: the new man is stored either way, and null clears the
    // post. Both lines are logged before the assignment so that the second can still name the old
    // relay man.
    if (m_RelayPlayer) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                " 릴레이 플레이어가 이미 있습니다. 새릴레이 플레이어 = " + RoleName(tPlayer));
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, " 릴레이 플레이어가 플레이어 = " + RoleName(m_RelayPlayer));
    }
    m_RelayPlayer = tPlayer;
}

void TBAEBasePlayerManager::RegistBackUPPlayer(TBAEPlayer* tPlayer) {
    if (m_BackUPPlayer) LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, " 백업 플레이어가 이미 있습니다.");
    m_BackUPPlayer = tPlayer;
}

void TBAEBasePlayerManager::InfielderBackupStop() {
    if (m_INFBackUPPlayer) m_INFBackUPPlayer->InfielderBackupStop();
}

BASE_ROLE TBAEBasePlayerManager::CalcNearestEmptyBase(TBAEPlayer* tPlayer) const {
    // Without a player there is no position to measure, so home is the answer.
    if (!tPlayer) return BASE_ROLE::eBR_HOME_BASE;
    const Vector3 at = tPlayer->GetPosition();
    // The comparison is strict, so a tie goes to the second base named: a shortstop equally far
    // from second and third gets third.
    auto nearer = [&](BASE_ROLE a, BASE_ROLE b) {
        return Vector3::Distance(at, TBAEPlayer::GetBasePosition(a)) < Vector3::Distance(at, TBAEPlayer::GetBasePosition(b));
    };
    switch (tPlayer->PLAYER_ROLE()) {
        case SIPLAYER_ROLE::eSR_TBMAN:
        case SIPLAYER_ROLE::eSR_SSMAN:
            return nearer(BASE_ROLE::eBR_2BASE, BASE_ROLE::eBR_3BASE) ? BASE_ROLE::eBR_2BASE : BASE_ROLE::eBR_3BASE;
        case SIPLAYER_ROLE::eSR_FBMAN:
        case SIPLAYER_ROLE::eSR_SBMAN:
            return nearer(BASE_ROLE::eBR_1BASE, BASE_ROLE::eBR_2BASE) ? BASE_ROLE::eBR_1BASE : BASE_ROLE::eBR_2BASE;
        default: return BASE_ROLE::eBR_HOME_BASE;
    }
}

}  // namespace ballpark
