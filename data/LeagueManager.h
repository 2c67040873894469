#pragma once
// League records, reached as R27_GLOBAL::LEAGUE_MANAGER().
// It holds the pitcher rotation index and no league records; Initialize only marks it ready.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class LeagueManager {
public:
    LeagueManager() = default;
    virtual ~LeagueManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

    // The index of the current starting pitcher in the rotation (0-2).
    uint8_t PITCHER_ROT() const { return m_PitcherRot; }
    void PITCHER_ROT(uint8_t value) { m_PitcherRot = value; }

private:
    bool m_bInitialized = false;
    uint8_t m_PitcherRot = 0;
};

}  // namespace ballpark
