/*
 * Hands the match object cache the class, start-up count and reset routine of one pooled type.
 */
#include "presentation/PresentationPoolTypes.h"

#include "match/players/TBAECache.h"
#include "presentation/stadium/AUDData.h"

namespace ballpark {

void PresentationPoolTypes::Register(TBAECache& cache) {
    cache.RegisterClass<AUDData>(TBAE_CACHE_TYPE::eCT_CROWDDATA, 15000, &AUDData::Initialize);
}

}  // namespace ballpark
