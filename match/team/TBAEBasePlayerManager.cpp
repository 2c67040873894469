/*
 * Keeps the fielding side's cover men in an array indexed by base role, holding borrowed pointers
 * it does not delete. Reading or clearing a role outside the array does nothing harmful, while
 * registering one throws.
 */
#include "match/team/TBAEBasePlayerManager.h"

#include <stdexcept>
#include <string>

#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

bool IsBase(BASE_ROLE eBRole) {
    const int i = static_cast<int>(eBRole);
    return i >= 0 && i < 4;
}

}  // namespace

TBAEPlayer* TBAEBasePlayerManager::GetBasePlayer(BASE_ROLE eBRole) const {
    return IsBase(eBRole) ? m_BasePlayer[static_cast<std::size_t>(eBRole)] : nullptr;
}

void TBAEBasePlayerManager::RegistBasePlayer(BASE_ROLE eBRole, TBAEPlayer* tPlayer) {
    if (!IsBase(eBRole))
        throw std::out_of_range("TBAEBasePlayerManager: no base " + std::to_string(static_cast<int>(eBRole)));
    m_BasePlayer[static_cast<std::size_t>(eBRole)] = tPlayer;
    // The role is also written into the player. Registering null just empties the slot, and
    // neither replacing nor unregistering a player resets the role he carries.
    if (tPlayer) tPlayer->BaseRole(eBRole);
}

void TBAEBasePlayerManager::UnRegistBasePlayer(BASE_ROLE eBRole) {
    if (IsBase(eBRole)) m_BasePlayer[static_cast<std::size_t>(eBRole)] = nullptr;
}

}  // namespace ballpark
