/*
 * Registers the two line-up row data types with the object cache; each cache type must stay paired
 * with the class and Initialize of the same row.
 */
#include "ui/team/LineupPoolTypes.h"

#include "match/players/TBAECache.h"
#include "ui/team/LUList_BatterData.h"
#include "ui/team/LUList_PitcherData.h"

namespace ballpark {

void LineupPoolTypes::Register(TBAECache& cache) {
    cache.RegisterClass<LUList_BatterData>(TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA, 30, &LUList_BatterData::Initialize);
    cache.RegisterClass<LUList_PitcherData>(TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA, 30, &LUList_PitcherData::Initialize);
}

}  // namespace ballpark
