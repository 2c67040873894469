/*
 * Ties each of three cache type values to a class, so the enum value and the template argument on
 * one line must name the same class.
 */
#include "match/timeline/TimelinePoolTypes.h"

#include "match/players/TBAECache.h"
#include "match/timeline/TBA_BOPlayer.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_BOPlayer.h"

namespace ballpark {

void TimelinePoolTypes::Register(TBAECache& cache) {
    cache.RegisterClass<TBE_BBPlayer>(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER);
    cache.RegisterClass<TBE_BOPlayer>(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER);
    cache.RegisterClass<TBA_BOPlayer>(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER);
}

}  // namespace ballpark
