#pragma once
// League levels and feature-open values, created and cleared on first read of TINFO::league_info().
// (Least form: the game data work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class LeagueInfoManager {
public:
    LeagueInfoManager() = default;
    virtual ~LeagueInfoManager() = default;
    void Clear() { ++m_nClearCount; }
    int ClearCount() const { return m_nClearCount; }

private:
    int m_nClearCount = 0;
};

}  // namespace ballpark
