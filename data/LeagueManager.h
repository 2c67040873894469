#pragma once
// League records, reached as R27_GLOBAL::LEAGUE_MANAGER().
// (Least form: the game data work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class LeagueManager {
public:
    LeagueManager() = default;
    virtual ~LeagueManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
