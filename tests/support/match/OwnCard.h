#pragma once
// The match player's own card for tests that build a player without tables: a copy of a blank card,
// made once, which the test then fills in place (identity, base row, stats, pitches).
//
//     TBDPlayer data;
//     PlayerCard& card = OwnCard(data);
#include "cards/PlayerCard.h"
#include "foundation/PlayerTypes.h"
#include "match/players/TBDPlayer.h"

namespace ballpark::test {

inline PlayerCard& OwnCard(TBDPlayer& data, DEF_POSITION ePosition = DEF_POSITION::ePDP_DH) {
    if (!data.PLAYER_CARD()) {
        const PlayerCard blank;
        data.CreatePlayer(0, ePosition, &blank);
    }
    return *data.PLAYER_CARD();
}

}  // namespace ballpark::test
