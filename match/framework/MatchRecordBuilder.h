#pragma once
// MatchRecordBuilder: the turn record of a plate appearance. After every plate appearance the modes
// that report to the server call CalcTurnRecord on the play state as the play left it; it adds the
// per-card records (outs, plate appearances, hits by kind, walks, strike-outs, runs, runs batted in,
// home runs, steals, pick-offs, comeback wins) and the per-team achievement counts to the online
// match manager's turn lists (TINFO::ONLINE_MATCH_OUTLET()), the walks and hits to the stadium's
// score board (TINFO::SCORE_BOARD_OUTLET()), and each ended plate appearance to the batter's line of
// today's match (PlayerRecordManager's today records: the score board's "hits/at-bats").
//
// A turn that ends with the batter still at the plate (a ball, a strike, a foul, a steal) is no
// plate appearance of his: it adds no E_BATS, so at-bats and averages built from the records count
// each plate appearance once.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/RecordManager.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/players/BASE_ROLE.h"

namespace ballpark {

class TBAEPlayInfo;

// What a runner made of a steal on or a pick-off while the batter stayed at the plate (or struck out).
enum class RUNNER_PLAY_KIND : int32_t {
    eRPK_STOLEN_BASE = 0,      // he took the base
    eRPK_CAUGHT_STEALING = 1,  // he was put out on his way to it
    eRPK_PICKED_OFF = 2,       // he was put out at his own base on a pick-off throw
};

struct RUNNER_PLAY_RECORD {
    RUNNER_PLAY_KIND kind = RUNNER_PLAY_KIND::eRPK_STOLEN_BASE;
    BASE_ROLE base = BASE_ROLE::eBR_NONE;  // the base taken, run for or picked off at
    std::string runnerName;
};

// What a turn came to for the batter, as the records count it: the modes that print or show a
// plate appearance name it by this, so the text and the records agree.
struct TURN_RECORD_SUMMARY {
    bool plateAppearance = false;  // the batter left the plate: a plate appearance ended
    // The batter's result record: E_HIT1, E_HIT2, E_HIT3, E_HOMERUN, E_BALLS (a walk or a hit by
    // pitch) or E_STRIKEOUTS; E_MAX for none (an out in play, a fielder's choice, a turn that goes on).
    BATTER_RECORD_TYPE batterRecord = BATTER_RECORD_TYPE::E_MAX;
    bool fieldersChoice = false;  // put in play, the batter safe at first, a forced runner out
    bool bunt = false;            // the ball was put in play on a bunt
    bool sacrificeBunt = false;   // a bunt: the batter out, a runner moved up to second
    int32_t forcedOuts = 0;       // force outs: forced runners put out at the base they were forced to
    int32_t runs = 0;             // the runs the play counts
    // The fielding error charged on the play: a booted ground ball on which the batter reached with
    // no one put out (he is credited with no hit); the fielder by his field role.
    int32_t errors = 0;
    bool reachedOnError = false;
    SIPLAYER_ROLE errorRole = SIPLAYER_ROLE::eSR_NONE;
    std::vector<RUNNER_PLAY_RECORD> runnerPlays;  // in base order, first base first
    bool IsHit() const;
    int32_t Count(RUNNER_PLAY_KIND kind) const;
};

class MatchRecordBuilder {
public:
    // outCountBefore: the half-inning's outs before the play. The batter's runner slot must be
    // filled (std::logic_error otherwise); a player without a card earns nothing.
    static TURN_RECORD_SUMMARY CalcTurnRecord(const TBAEPlayInfo& tPlayInfo, uint8_t outCountBefore);
};

}  // namespace ballpark
