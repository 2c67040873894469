#include "match/players/TBAECache.h"

#include "foundation/Enum.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/SAVE_PLAY_DATA.h"

namespace ballpark {

bool TBAECache::IsCacheType(TBAE_CACHE_TYPE eCType) {
    int index = static_cast<int>(eCType);
    return index > 0 && index < kTypeCount;
}

void TBAECache::Initialize() {
    for (int i = 0; i < kSavePlayDataCount; ++i) {
        PushTBAECache(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA,
                      CreateTBAEObject(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA));
    }
}

std::unique_ptr<TBAECacheObject> TBAECache::CreateTBAEObject(TBAE_CACHE_TYPE eCType) {
    switch (eCType) {
        case TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA:
            return std::make_unique<SAVE_PLAY_DATA>();
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  " CreateTBAEObject ~~~~~" + Enum<TBAE_CACHE_TYPE>::ToString(eCType));
            return nullptr;
    }
}

std::unique_ptr<TBAECacheObject> TBAECache::PopTBAECache(TBAE_CACHE_TYPE eCType) {
    std::unique_ptr<TBAECacheObject> object;
    if (IsCacheType(eCType) && !m_TBAECacheList[static_cast<int>(eCType)].empty()) {
        auto& queue = m_TBAECacheList[static_cast<int>(eCType)];
        object = std::move(queue.front());
        queue.pop_front();
    } else {
        object = CreateTBAEObject(eCType);
    }
    if (eCType == TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA && object)
        static_cast<SAVE_PLAY_DATA*>(object.get())->Initialize();
    return object;
}

void TBAECache::PushTBAECache(TBAE_CACHE_TYPE eCType, std::unique_ptr<TBAECacheObject> tPlayer) {
    if (!tPlayer || !IsCacheType(eCType)) return;
    tPlayer->CheckNull();
    m_TBAECacheList[static_cast<int>(eCType)].push_back(std::move(tPlayer));
}

int TBAECache::GetCacheSize(TBAE_CACHE_TYPE eCType) const {
    return IsCacheType(eCType) ? static_cast<int>(m_TBAECacheList[static_cast<int>(eCType)].size()) : 0;
}

}  // namespace ballpark
