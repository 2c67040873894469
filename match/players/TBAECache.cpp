/*
 * Pools match objects by type, so that they can be reused instead of built anew. The constructor
 * registers the factories, Initialize fills the queues from them, and pop and push then move
 * ownership out and back. A set of waiting addresses runs beside the queues; each push adds to it
 * and each pop removes from it, which is how a double push is noticed.
 */
#include "match/players/TBAECache.h"

#include <utility>

#include "foundation/Enum.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"

namespace ballpark {

// Value 0 is not a cache type, so valid indices run from 1 to kTypeCount - 1.
bool TBAECache::IsCacheType(TBAE_CACHE_TYPE eCType) {
    int index = static_cast<int>(eCType);
    return index > 0 && index < kTypeCount;
}

TBAECache::TBAECache() {
    RegisterClass<TBAEPlayer>(TBAE_CACHE_TYPE::eCT_TBAEPLAYER, 200);
    RegisterClass<TBAE3DObject>(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT, 60);
    RegisterClass<TBAEAIObject>(TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT, 100);
    RegisterClass<TBDPlayer>(TBAE_CACHE_TYPE::eCT_TBD_PLAYER, 100);
}

// Registering a type again replaces its factory, reset and count, but objects already queued stay
// and get the new reset when popped.
void TBAECache::RegisterType(TBAE_CACHE_TYPE eCType, Factory make, Reset reset, int startupCount) {
    if (!IsCacheType(eCType)) return;
    m_Types[static_cast<std::size_t>(eCType)] = {std::move(make), std::move(reset), startupCount};
}

int TBAECache::StartupCount(TBAE_CACHE_TYPE eCType) const {
    return IsCacheType(eCType) && m_Types[static_cast<std::size_t>(eCType)].make
               ? m_Types[static_cast<std::size_t>(eCType)].startupCount
               : 0;
}

// Types without a factory count as 0 and are passed over without an error line. Each further call
// adds another full set.
void TBAECache::Initialize() {
    for (int t = 1; t < kTypeCount; ++t) {
        const auto type = static_cast<TBAE_CACHE_TYPE>(t);
        for (int i = StartupCount(type); i > 0; --i) PushTBAECache(type, CreateTBAEObject(type));
    }
}

std::unique_ptr<TBAECacheObject> TBAECache::CreateTBAEObject(TBAE_CACHE_TYPE eCType) {
    if (IsCacheType(eCType)) {
        // An empty factory tests false, so an unregistered type falls through to the error line.
        if (const Factory& make = m_Types[static_cast<std::size_t>(eCType)].make) return make();
    }
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " CreateTBAEObject ~~~~~" + Enum<TBAE_CACHE_TYPE>::ToString(eCType));
    return nullptr;
}

std::unique_ptr<TBAECacheObject> TBAECache::PopTBAECache(TBAE_CACHE_TYPE eCType) {
    if (!IsCacheType(eCType) || m_TBAECacheList[static_cast<int>(eCType)].empty())
        return CreateTBAEObject(eCType);  // a new object gets no reset
    auto& queue = m_TBAECacheList[static_cast<int>(eCType)];
    std::unique_ptr<TBAECacheObject> object = std::move(queue.front());
    queue.pop_front();
    if (!object) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              " - PopTBAECache = tNewPlayer NULL " + std::to_string(queue.size()));
        return nullptr;
    }
    // The address must leave the set here, or the object would be refused when it is pushed back.
    m_Queued.erase(object.get());
    if (const Reset& reset = m_Types[static_cast<std::size_t>(eCType)].reset) reset(*object);
    return object;
}

bool TBAECache::PushTBAECache(TBAE_CACHE_TYPE eCType, std::unique_ptr<TBAECacheObject> tPlayer) {
    if (!tPlayer || !IsCacheType(eCType)) return false;
    tPlayer->CheckNull();
    // The set spans all types, so an object waiting under one type is also refused under another.
    if (m_Queued.count(tPlayer.get()) != 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              " PushTBAECache : object already in the cache " + Enum<TBAE_CACHE_TYPE>::ToString(eCType));
        (void)tPlayer.release();  // still owned by the queue it waits in
        return false;
    }
    // Recorded before the move, because tPlayer is null afterwards.
    m_Queued.insert(tPlayer.get());
    m_TBAECacheList[static_cast<int>(eCType)].push_back(std::move(tPlayer));
    return true;
}

int TBAECache::GetCacheSize(TBAE_CACHE_TYPE eCType) const {
    return IsCacheType(eCType) ? static_cast<int>(m_TBAECacheList[static_cast<int>(eCType)].size()) : 0;
}

}  // namespace ballpark
