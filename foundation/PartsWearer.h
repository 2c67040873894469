#pragma once
// PartsWearer: what the part-list builders read of a player card: its look (look items, personal
// gear, under shirt, pants), whether it is the user's ace, its batting and throwing hands, its
// defence position and its team row. A card makes its own (PlayerCard::PARTS_WEARER()).
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class PlayerCostumeData;

struct PartsWearer {
    const PlayerCostumeData* look = nullptr;  // none: no look items, gear or clothing
    bool ace = false;
    bool leftHitter = false;
    bool leftDefender = false;
    DEF_POSITION defensePosition = DEF_POSITION::ePDP_NONE;
    std::uint32_t teamID = 0;
};

}  // namespace ballpark
