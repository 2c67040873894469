#pragma once
// OnlineMatchOutlet: the online match manager as the match framework and the modes reach it, above
// them in the real-time match: this plate appearance's record and achievement lists, which the turn
// record fills and the turn result sends (a local match empties them at its start and end), and the
// opponent's data, cleared when the match lets its mode go. The play state reaches only the
// achievement list (AchievementOutlet). The registry hands out the client's
// (TINFO::ONLINE_MATCH_OUTLET(): the online match manager, none before it exists).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/team/AchievementOutlet.h"

namespace ballpark {

class PlayerCard;

class OnlineMatchOutlet : public AchievementOutlet {
public:
    ~OnlineMatchOutlet() override = default;

    // One entry of this turn's record list: the card, the record kind (BATTER_RECORD_TYPE or
    // PITCHER_RECORD_TYPE) and the count.
    virtual void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) = 0;
    // This turn's record and achievement lists emptied.
    virtual void ClearTurnRecord() = 0;
    // The opponent's data cleared: no base info has arrived.
    virtual void ClearVSTeamInfo() = 0;
    // The runners' lead that the match set for both sides (on, and its lead distance 0 to 3).
    virtual void SetRunnerLead(bool bOn, int32_t iValue) = 0;
};

}  // namespace ballpark
