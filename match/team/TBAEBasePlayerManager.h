#pragma once
// TBAEBasePlayerManager: the fielding side's base cover men (one per base), its relay man and its
// infield back-up man.
// It holds the registrations.
#include <array>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"

namespace ballpark {

class TBAEPlayer;

class TBAEBasePlayerManager {
public:
    TBAEBasePlayerManager() = default;
    virtual ~TBAEBasePlayerManager() = default;

    // The cover man of a base, or none (also for a role outside 0 to 3).
    TBAEPlayer* GetBasePlayer(BASE_ROLE eBRole) const;
    // Makes the player that base's cover man and sets his base role; a role outside 0 to 3 is refused
    // (std::out_of_range).
    void RegistBasePlayer(BASE_ROLE eBRole, TBAEPlayer* tPlayer);
    void UnRegistBasePlayer(BASE_ROLE eBRole);

    TBAEPlayer* RELEAY_PLAYER() const { return m_RelayPlayer; }
    void RELEAY_PLAYER(TBAEPlayer* value) { m_RelayPlayer = value; }

    TBAEPlayer* m_INFBackUPPlayer = nullptr;

private:
    std::array<TBAEPlayer*, 4> m_BasePlayer{};
    TBAEPlayer* m_RelayPlayer = nullptr;
};

}  // namespace ballpark
