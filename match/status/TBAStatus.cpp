/*
 * Measures a status's elapsed time, resets and copies its fields, and moves records in and out of
 * a shared cache, with ownership handed over by unique_ptr both ways.
 */
#include "match/status/TBAStatus.h"

#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"

namespace ballpark {

float TBAStatus::CURR_DELTA() const { return R27_GLOBAL::FIXED_TIME() - m_fStartTime; }

// Both times keep their old values, so a reused record needs them set before CURR_DELTA means
// anything.
void TBAStatus::ResetFromCache() {
    m_eStatus = TBA_STATUS::eTBA_NONE;
    m_PlayerKey = 0;
    m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
    eDType = TBE_DATA_TYPE::eTDT_NONE;
    D.Clear();
}

void TBAStatus::Copy(const TBAStatus& tStatus) {
    m_eStatus = tStatus.m_eStatus;
    m_fStartTime = tStatus.m_fStartTime;
    m_fTargetTime = tStatus.m_fTargetTime;
    m_PlayerKey = tStatus.m_PlayerKey;
    m_ApplyType = tStatus.m_ApplyType;
    eDType = tStatus.eDType;
    D = tStatus.D;
}

std::unique_ptr<TBAStatus> PopStatusFromCache() {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    std::unique_ptr<TBAECacheObject> object = cache ? cache->PopTBAECache(TBAE_CACHE_TYPE::eCT_TBA_STATUS) : nullptr;
    if (auto* status = dynamic_cast<TBAStatus*>(object.get())) {
        // Released only once the cast has succeeded; an object of another type stays owned and is
        // destroyed on return, and a new status is made.
        object.release();
        return std::unique_ptr<TBAStatus>(status);
    }
    return std::make_unique<TBAStatus>();
}

void PushStatusToCache(std::unique_ptr<TBAStatus> tStatus) {
    if (!tStatus) return;
    // Without a cache the status is simply destroyed.
    if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE())
        cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_STATUS, std::unique_ptr<TBAECacheObject>(tStatus.release()));
}

}  // namespace ballpark
