#include "foundation/R27_GLOBAL.h"

#include <limits>
#include <stdexcept>

#include "cards/PlayerCardManager.h"
#include "cards/PlayerRecordManager.h"
#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "data/ShopProductManager.h"
#include "engine/time/Time.h"
#include "foundation/BehaviourExt.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/PreLoadManager.h"
#include "foundation/TINFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "foundation/WatchException.h"
#include "match/framework/TimeScaleManager.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAECache.h"
#include "net/AdsManager.h"
#include "net/FaceBookManager.h"
#include "presentation/GameCameraManager.h"
#include "presentation/LookIKManager.h"
#include "presentation/SBCommentaryManager.h"
#include "tables/TBLManager.h"
#include "ui/framework/AndroidBackKeyManager.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

std::unique_ptr<TODAY_PLAYCHECK_INFO> R27_GLOBAL::m_PlayCheckInfo;
std::unique_ptr<DBManager> R27_GLOBAL::m_DBManager;
std::unique_ptr<TBLManager> R27_GLOBAL::m_TBLManager;
std::unique_ptr<PlayerCardManager> R27_GLOBAL::m_PlayerCardManager;
std::unique_ptr<RecordManager> R27_GLOBAL::m_RecordManager;
std::unique_ptr<TeamRecordManager> R27_GLOBAL::m_TeamRecordManager;
std::unique_ptr<PlayerRecordManager> R27_GLOBAL::m_PlayerRecordManager;
std::unique_ptr<OptionManager> R27_GLOBAL::m_OptionManager;
std::unique_ptr<PreLoadManager> R27_GLOBAL::m_CacheManager;
std::unique_ptr<TBParameter> R27_GLOBAL::m_TBParameter;
std::unique_ptr<TBAECache> R27_GLOBAL::m_TBAECache;
std::unique_ptr<SpriteManager> R27_GLOBAL::m_SpriteManager;
std::unique_ptr<ItemManager> R27_GLOBAL::m_ItemManager;
std::unique_ptr<MissionManager> R27_GLOBAL::m_MissionManager;
std::unique_ptr<ShopProductManager> R27_GLOBAL::m_ShopManager;
std::unique_ptr<LeagueManager> R27_GLOBAL::m_LeagueManager;
std::unique_ptr<AchievementManager> R27_GLOBAL::m_AchievementManager;
float R27_GLOBAL::m_fUpdateTime = 0.0f;
std::unique_ptr<LookIKManager> R27_GLOBAL::m_IKLookManager;
std::unique_ptr<AndroidBackKeyManager> R27_GLOBAL::m_AndroidBackKeyManager;
std::unique_ptr<SBCommentaryManager> R27_GLOBAL::m_SBCommentaryManager;
std::unique_ptr<FaceBookManager> R27_GLOBAL::m_FaceBookManager;
std::unique_ptr<AdsManager> R27_GLOBAL::m_AdsManager;
std::unique_ptr<GObjectManager> R27_GLOBAL::m_PSOBJManager;
std::unique_ptr<BBBallManager> R27_GLOBAL::m_PSBallManager;
std::unique_ptr<GameCameraManager> R27_GLOBAL::m_PSCameraManager;
uint32_t R27_GLOBAL::m_ProtocolVersion = 1;
std::unique_ptr<std::array<uint32_t, 3>> R27_GLOBAL::m_RandomReward;
Ref<BehaviourExt> R27_GLOBAL::m_TPlayManager;
std::unique_ptr<WatchException> R27_GLOBAL::m_WatchException;

bool R27_GLOBAL::Initilaize() {
    if (!m_DBManager) m_DBManager = std::make_unique<DBManager>();
    m_DBManager->Initialize();
    m_WatchException = std::make_unique<WatchException>();
    m_WatchException->Initialize();
    return true;
}

bool R27_GLOBAL::After_Patch_Initilaize() {
    if (m_TBLManager) return true;

    m_OptionManager = std::make_unique<OptionManager>();
    m_OptionManager->Initialize();

    m_PlayCheckInfo = std::make_unique<TODAY_PLAYCHECK_INFO>();

    m_TBLManager = std::make_unique<TBLManager>();
    DataReadManager* facade = TINFO::data();
    if (!facade) throw std::runtime_error("After_Patch_Initilaize: no \"DataReadManager\" object in the scene");
    m_TBLManager->Initilaize(facade->LOAD_BIN_TBL());

    m_PlayerCardManager = std::make_unique<PlayerCardManager>();
    m_PlayerCardManager->Initialize();
    m_RecordManager = std::make_unique<RecordManager>();
    m_RecordManager->Initialize();
    m_TeamRecordManager = std::make_unique<TeamRecordManager>();
    m_TeamRecordManager->Initialize();
    m_PlayerRecordManager = std::make_unique<PlayerRecordManager>();
    m_PlayerRecordManager->Initialize();

    m_CacheManager = std::make_unique<PreLoadManager>();
    m_CacheManager->Initialize();

    m_TBParameter = std::make_unique<TBParameter>();

    m_TBAECache = std::make_unique<TBAECache>();
    m_TBAECache->Initialize();

    m_SpriteManager = std::make_unique<SpriteManager>();
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
        m_SpriteManager->LoadSprite(static_cast<SPRITE_PACK>(pack));

    m_ItemManager = std::make_unique<ItemManager>();
    m_ItemManager->Initialize();
    m_MissionManager = std::make_unique<MissionManager>();
    m_MissionManager->Initialize();
    m_ShopManager = std::make_unique<ShopProductManager>();
    m_ShopManager->Initialize();
    m_LeagueManager = std::make_unique<LeagueManager>();
    m_LeagueManager->Initialize();
    m_AchievementManager = std::make_unique<AchievementManager>();
    m_AchievementManager->Initialize();

    m_IKLookManager = std::make_unique<LookIKManager>();
    m_AndroidBackKeyManager = std::make_unique<AndroidBackKeyManager>();

    m_SBCommentaryManager = std::make_unique<SBCommentaryManager>();
    m_SBCommentaryManager->Initialize();
    m_FaceBookManager = std::make_unique<FaceBookManager>();
    m_FaceBookManager->Initailize();
    m_AdsManager = std::make_unique<AdsManager>();
    m_AdsManager->Initialize();

    m_RandomReward = std::make_unique<std::array<uint32_t, 3>>();
    m_RandomReward->fill(0);
    return true;
}

void R27_GLOBAL::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE())
        m_fUpdateTime += Time::fixedDeltaTime();
    else
        m_fUpdateTime += Time::smoothDeltaTime();
}

float R27_GLOBAL::UPDATE_TIME() {
    if (!GAME_OPTION_MANAGER::USE_FIXED_UPDATE()) return Time::smoothDeltaTime();
    const float scale = Time::timeScale();
    if (!(scale > 0.0f)) return 0.0f;
    const TimeScaleManager* timeScale = TINFO::TIME_SCALE();
    float step = (timeScale ? timeScale->GetCurrentFixedFrameTime() : 0.02f) * scale;
    // The engine keeps its fixed step positive and finite, as the runtime clamps it.
    if (!(step >= 0.0001f)) step = 0.0001f;
    if (!(step <= std::numeric_limits<float>::max())) step = std::numeric_limits<float>::max();
    Time::fixedDeltaTime(step);
    return Time::fixedDeltaTime();
}

void R27_GLOBAL::IterateChildren(GameObject* obj, const ChildHandler& handler, bool recursive) {
    if (!obj) return;
    Transform* parent = obj->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        handler(child);
        if (recursive) IterateChildren(child, handler, true);
    }
}

void R27_GLOBAL::SetRandomReward(uint8_t btIndex, uint32_t RewardID) {
    if (btIndex > 2 || !m_RandomReward) return;
    (*m_RandomReward)[btIndex] = RewardID;
}

uint32_t R27_GLOBAL::GetRandomReward(uint8_t btIndex) {
    if (btIndex > 2 || !m_RandomReward) return 0;
    return (*m_RandomReward)[btIndex];
}

void R27_GLOBAL::PLAY_CHECK_INFO(std::unique_ptr<TODAY_PLAYCHECK_INFO> value) { m_PlayCheckInfo = std::move(value); }
void R27_GLOBAL::DB_MANAGER(std::unique_ptr<DBManager> value) { m_DBManager = std::move(value); }
void R27_GLOBAL::TBAE_CACHE(std::unique_ptr<TBAECache> value) { m_TBAECache = std::move(value); }
void R27_GLOBAL::TB_PARAM(std::unique_ptr<TBParameter> value) { m_TBParameter = std::move(value); }
void R27_GLOBAL::ITEM_MANAGER(std::unique_ptr<ItemManager> value) { m_ItemManager = std::move(value); }
void R27_GLOBAL::LEAGUE_MANAGER(std::unique_ptr<LeagueManager> value) { m_LeagueManager = std::move(value); }
void R27_GLOBAL::MISSION_MANAGER(std::unique_ptr<MissionManager> value) { m_MissionManager = std::move(value); }
void R27_GLOBAL::ACHIEVEMENT_MANAGER(std::unique_ptr<AchievementManager> value) {
    m_AchievementManager = std::move(value);
}
void R27_GLOBAL::PS_OBJMANAGER(std::unique_ptr<GObjectManager> value) { m_PSOBJManager = std::move(value); }
void R27_GLOBAL::PS_BALLMAMANAGER(std::unique_ptr<BBBallManager> value) { m_PSBallManager = std::move(value); }
void R27_GLOBAL::PS_CAMERAMANAGER(std::unique_ptr<GameCameraManager> value) {
    m_PSCameraManager = std::move(value);
}

BehaviourExt* R27_GLOBAL::TPLAY_MANAGER() { return m_TPlayManager.get(); }
void R27_GLOBAL::TPLAY_MANAGER(BehaviourExt* value) { m_TPlayManager = value; }

void R27_GLOBAL::Release() {
    m_WatchException.reset();
    m_TPlayManager = nullptr;
    m_RandomReward.reset();
    m_ProtocolVersion = 1;
    m_PSCameraManager.reset();
    m_PSBallManager.reset();
    m_PSOBJManager.reset();
    m_AdsManager.reset();
    m_FaceBookManager.reset();
    m_SBCommentaryManager.reset();
    m_AndroidBackKeyManager.reset();
    m_IKLookManager.reset();
    m_fUpdateTime = 0.0f;
    m_AchievementManager.reset();
    m_LeagueManager.reset();
    m_ShopManager.reset();
    m_MissionManager.reset();
    m_ItemManager.reset();
    m_SpriteManager.reset();
    m_TBAECache.reset();
    m_TBParameter.reset();
    m_CacheManager.reset();
    m_OptionManager.reset();
    m_PlayerRecordManager.reset();
    m_TeamRecordManager.reset();
    m_RecordManager.reset();
    m_PlayerCardManager.reset();
    m_TBLManager.reset();
    m_DBManager.reset();
    m_PlayCheckInfo.reset();
}

}  // namespace ballpark
