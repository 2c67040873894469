#pragma once
// GameUtilCard: the screens' card swap rule, which reads the league's pitcher rotation
// (R27_GLOBAL::LEAGUE_MANAGER; std::logic_error without it when a starter's rest decides).
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

class GameUtilCard {
public:
    // Whether the two cards may trade places: a card that must still rest cannot move into a
    // rotation slot that pitches before its rest is over.
    static bool IsChangeCard(const PlayerCard* card1, const PlayerCard* card2);
};

}  // namespace ballpark
