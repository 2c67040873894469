#pragma once
// GameUtilCard: the screens' card swap rule, which reads the league's pitcher rotation
// (R27_GLOBAL::LEAGUE_MANAGER; std::logic_error without it when a starter's rest decides).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

class GameUtilCard {
public:
    // The matches before a starting pitcher of rotation slot `battingOrder` starts, counted from the
    // league's current slot (PITCHER_ROT) through the slots 0, 1, 2 in a cycle: 0 for the next
    // match's starter. -1 when the slot or the league's slot lies outside 0-2, which no count of
    // steps reaches.
    static int TurnDistance(int32_t battingOrder);
    // Whether the two cards may trade places: a card that must still rest cannot move into a
    // rotation slot that pitches before its rest is over. A starting pitcher whose rotation slot has
    // no turn distance (outside 0-2) trades with nothing but itself.
    static bool IsChangeCard(const PlayerCard* card1, const PlayerCard* card2);
};

}  // namespace ballpark
