/*
 * Writes a player argument as his role name, with a null check before the role is read.
 */
#include "match/players/BrainCallLog.h"

#include "match/players/TBAEPlayer.h"

namespace ballpark {

void BrainCallLog::Put(std::ostream& os, const TBAEPlayer* player) {
    if (!player) {
        os << "none";
        return;
    }
    os << Enum<SIPLAYER_ROLE>::ToString(player->PLAYER_ROLE());
}

}  // namespace ballpark
