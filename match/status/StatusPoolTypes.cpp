/*
 * Registers the brain class by type id alone and the status class with a count of 300 and its
 * ResetFromCache member.
 */
#include "match/status/StatusPoolTypes.h"

#include "match/players/TBAECache.h"
#include "match/players/TBAStatus.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

void StatusPoolTypes::Register(TBAECache& cache) {
    cache.RegisterClass<TBAE_BBPlayer>(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER);
    cache.RegisterClass<TBAStatus>(TBAE_CACHE_TYPE::eCT_TBA_STATUS, 300, &TBAStatus::ResetFromCache);
}

}  // namespace ballpark
