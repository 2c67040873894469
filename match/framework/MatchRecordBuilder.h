#pragma once
// MatchRecordBuilder: the turn record of a plate appearance. After every plate appearance the modes
// that report to the server call CalcTurnRecord on the play state as the play left it; it adds the
// per-card records (outs, plate appearances, hits by kind, walks, strike-outs, runs, runs batted in,
// home runs, steals, pick-offs, comeback wins) and the per-team achievement counts to the online
// match manager's turn lists (TINFO::ONLINE_MATCH_OUTLET()), and the walks and hits to the stadium's
// score board (TINFO::SCORE_BOARD_OUTLET()).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayInfo;

class MatchRecordBuilder {
public:
    // outCountBefore: the half-inning's outs before the play. The batter's runner slot must be
    // filled (std::logic_error otherwise); a player without a card earns nothing.
    static void CalcTurnRecord(const TBAEPlayInfo& tPlayInfo, uint8_t outCountBefore);
};

}  // namespace ballpark
