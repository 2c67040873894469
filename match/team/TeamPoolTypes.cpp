/*
 * Binds each of two cache type keys to its class; the save-play key also gets a number and an
 * initializer.
 */
#include "match/team/TeamPoolTypes.h"

#include "match/players/TBAECache.h"
#include "match/team/SAVE_PLAY_DATA.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

void TeamPoolTypes::Register(TBAECache& cache) {
    cache.RegisterClass<TBAETeam>(TBAE_CACHE_TYPE::eCT_TBA_TEAM);
    cache.RegisterClass<SAVE_PLAY_DATA>(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA, 200, &SAVE_PLAY_DATA::Initialize);
}

}  // namespace ballpark
