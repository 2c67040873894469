#pragma once
// MatchRecordBuilder: the turn record of a plate appearance. After every plate appearance the modes
// that report to the server call CalcTurnRecord on the play state as the play left it; it adds the
// per-card records (outs, plate appearances, hits by kind, walks, strike-outs, runs, runs batted in,
// home runs, steals, pick-offs, comeback wins) and the per-team achievement counts to the online
// match manager's turn lists (TINFO::ONLINE_MATCH_OUTLET()), and the walks and hits to the stadium's
// score board (TINFO::SCORE_BOARD_OUTLET()).
//
// A turn that ends with the batter still at the plate (a ball, a strike, a foul, a steal) is no
// plate appearance of his: it adds no E_BATS, so at-bats and averages built from the records count
// each plate appearance once.
#include <cstdint>

#include "cards/RecordManager.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayInfo;

// What a turn came to for the batter, as the records count it: the modes that print or show a
// plate appearance name it by this, so the text and the records agree.
struct TURN_RECORD_SUMMARY {
    bool plateAppearance = false;  // the batter left the plate: a plate appearance ended
    // The batter's result record: E_HIT1, E_HIT2, E_HIT3, E_HOMERUN, E_BALLS (a walk or a hit by
    // pitch) or E_STRIKEOUTS; E_MAX for none (an out in play, a fielder's choice, a turn that goes on).
    BATTER_RECORD_TYPE batterRecord = BATTER_RECORD_TYPE::E_MAX;
    bool fieldersChoice = false;  // put in play, the batter safe at first, a forced runner out
    bool sacrificeBunt = false;   // a bunt: the batter out, a runner moved up to second
    int32_t forcedOuts = 0;       // force outs: forced runners put out at the base they were forced to
    int32_t runs = 0;             // the runs the play counts
    int32_t errors = 0;           // the fielding errors charged on the play: none while no fielder misplays a ball
    bool IsHit() const;
};

class MatchRecordBuilder {
public:
    // outCountBefore: the half-inning's outs before the play. The batter's runner slot must be
    // filled (std::logic_error otherwise); a player without a card earns nothing.
    static TURN_RECORD_SUMMARY CalcTurnRecord(const TBAEPlayInfo& tPlayInfo, uint8_t outCountBefore);
};

}  // namespace ballpark
