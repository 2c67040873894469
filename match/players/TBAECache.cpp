#include "match/players/TBAECache.h"

#include "foundation/Enum.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/SAVE_PLAY_DATA.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/status/TBAStatus.h"
#include "match/timeline/TBA_BOPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_BOPlayer.h"
#include "presentation/AUDData.h"
#include "ui/team/LUList_BatterData.h"
#include "ui/team/LUList_PitcherData.h"

namespace ballpark {

bool TBAECache::IsCacheType(TBAE_CACHE_TYPE eCType) {
    int index = static_cast<int>(eCType);
    return index > 0 && index < kTypeCount;
}

int TBAECache::StartupCount(TBAE_CACHE_TYPE eCType) {
    switch (eCType) {
        case TBAE_CACHE_TYPE::eCT_TBAEPLAYER: return 200;
        case TBAE_CACHE_TYPE::eCT_TBA_STATUS: return 300;
        case TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT: return 60;
        case TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT:
        case TBAE_CACHE_TYPE::eCT_TBD_PLAYER: return 100;
        case TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA: return 200;
        case TBAE_CACHE_TYPE::eCT_CROWDDATA: return 15000;
        case TBAE_CACHE_TYPE::eCT_NONE:
        case TBAE_CACHE_TYPE::eCT_MAX: return 0;
        default: return IsCacheType(eCType) ? 30 : 0;
    }
}

void TBAECache::Initialize() {
    auto fill = [this](TBAE_CACHE_TYPE type) { PushTBAECache(type, CreateTBAEObject(type)); };
    for (int i = 0; i < 30; ++i) {
        fill(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER);
        fill(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER);
        fill(TBAE_CACHE_TYPE::eCT_TBA_TEAM);
        fill(TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER);
        fill(TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER);
        fill(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT);
        fill(TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT);
        fill(TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA);
        fill(TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA);
    }
    for (int i = 0; i < 100; ++i) {
        fill(TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT);
        fill(TBAE_CACHE_TYPE::eCT_TBD_PLAYER);
    }
    for (int i = 0; i < 200; ++i) {
        fill(TBAE_CACHE_TYPE::eCT_TBAEPLAYER);
        fill(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA);
    }
    for (int i = 0; i < 300; ++i) fill(TBAE_CACHE_TYPE::eCT_TBA_STATUS);
    for (int i = 0; i < 15000; ++i) fill(TBAE_CACHE_TYPE::eCT_CROWDDATA);
}

std::unique_ptr<TBAECacheObject> TBAECache::CreateTBAEObject(TBAE_CACHE_TYPE eCType) {
    switch (eCType) {
        case TBAE_CACHE_TYPE::eCT_TBAEPLAYER: return std::make_unique<TBAEPlayer>();
        case TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER: return std::make_unique<TBE_BBPlayer>();
        case TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER: return std::make_unique<TBAE_BBPlayer>();
        case TBAE_CACHE_TYPE::eCT_TBA_STATUS: return std::make_unique<TBAStatus>();
        case TBAE_CACHE_TYPE::eCT_TBA_TEAM: return std::make_unique<TBAETeam>();
        case TBAE_CACHE_TYPE::eCT_TBE_BOPLAYER: return std::make_unique<TBE_BOPlayer>();
        case TBAE_CACHE_TYPE::eCT_TBAE_3DOBJECT: return std::make_unique<TBAE3DObject>();
        case TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT: return std::make_unique<TBAEAIObject>();
        case TBAE_CACHE_TYPE::eCT_TBD_PLAYER: return std::make_unique<TBDPlayer>();
        case TBAE_CACHE_TYPE::eCT_TBA_BOPLAYER: return std::make_unique<TBA_BOPlayer>();
        case TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA: return std::make_unique<SAVE_PLAY_DATA>();
        case TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA: return std::make_unique<LUList_BatterData>();
        case TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA: return std::make_unique<LUList_PitcherData>();
        case TBAE_CACHE_TYPE::eCT_CROWDDATA: return std::make_unique<AUDData>();
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  " CreateTBAEObject ~~~~~" + Enum<TBAE_CACHE_TYPE>::ToString(eCType));
            return nullptr;
    }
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
    m_Queued.erase(object.get());
    switch (eCType) {
        case TBAE_CACHE_TYPE::eCT_TBA_STATUS: static_cast<TBAStatus*>(object.get())->ResetFromCache(); break;
        case TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA: static_cast<SAVE_PLAY_DATA*>(object.get())->Initialize(); break;
        case TBAE_CACHE_TYPE::eCT_LINEUP_LISTBATTER_DATA:
            static_cast<LUList_BatterData*>(object.get())->Initialize();
            break;
        case TBAE_CACHE_TYPE::eCT_LINEUP_LISTPITCHER_DATA:
            static_cast<LUList_PitcherData*>(object.get())->Initialize();
            break;
        case TBAE_CACHE_TYPE::eCT_CROWDDATA: static_cast<AUDData*>(object.get())->Initialize(); break;
        default: break;
    }
    return object;
}

bool TBAECache::PushTBAECache(TBAE_CACHE_TYPE eCType, std::unique_ptr<TBAECacheObject> tPlayer) {
    if (!tPlayer || !IsCacheType(eCType)) return false;
    tPlayer->CheckNull();
    if (m_Queued.count(tPlayer.get()) != 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              " PushTBAECache : object already in the cache " + Enum<TBAE_CACHE_TYPE>::ToString(eCType));
        (void)tPlayer.release();  // still owned by the queue it waits in
        return false;
    }
    m_Queued.insert(tPlayer.get());
    m_TBAECacheList[static_cast<int>(eCType)].push_back(std::move(tPlayer));
    return true;
}

int TBAECache::GetCacheSize(TBAE_CACHE_TYPE eCType) const {
    return IsCacheType(eCType) ? static_cast<int>(m_TBAECacheList[static_cast<int>(eCType)].size()) : 0;
}

}  // namespace ballpark
