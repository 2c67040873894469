#pragma once
// League levels and feature-open values, created and cleared on first read of TINFO::league_info().
// It holds the highest league level reached (1 until set).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class LeagueInfoManager {
public:
    LeagueInfoManager() = default;
    virtual ~LeagueInfoManager() = default;
    // Back to the first league, as before the server said more.
    void Clear() { m_MaxLeagueLevel = 1; }
    // The highest league level the user has reached (the first until the server says more).
    uint8_t MaxLegueLevel() const { return m_MaxLeagueLevel; }
    void MaxLegueLevel(uint8_t value) { m_MaxLeagueLevel = value; }

private:
    uint8_t m_MaxLeagueLevel = 1;
};

}  // namespace ballpark
