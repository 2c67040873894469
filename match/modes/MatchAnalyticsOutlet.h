#pragma once
// MatchAnalyticsOutlet: the analytics reports as a local match mode reaches them, above it in the
// server connection: the end of a match, won (1) or not (any other value). The registry hands out
// the client's (TINFO::MATCH_ANALYTICS_OUTLET(): the analytics adapter, TINFO::singular()).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class MatchAnalyticsOutlet {
public:
    virtual ~MatchAnalyticsOutlet() = default;

    // A match has ended: 1 a win, any other value a loss; either counts as a play.
    virtual void MatchGameEnd(uint8_t won) = 0;
};

}  // namespace ballpark
