#pragma once
// The registry of the data-side services. First stage (scene creation, Initilaize): the database
// manager and an exception watcher. Second stage (after the patch download, After_Patch_Initilaize,
// effective once): the build switches, the attendance record, the table registry and every game-data
// manager, created in a fixed order. It also keeps the match clock and runs the global step of
// each frame.
//
// The registry owns its managers for the life of the process; getters hand out borrowed pointers
// (nullptr for an empty slot). Setters take ownership. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/OptionManager.h"

namespace ballpark {

class AchievementManager;
class AdsManager;
class AndroidBackKeyManager;
class BBBallManager;
class BehaviourExt;
class DBManager;
class FaceBookManager;
class GameCameraManager;
class GObjectManager;
class ItemManager;
class ItemCountOutlet;
class PitcherRotationOutlet;
class LeagueManager;
class LookIKManager;
class LookIKOutlet;
class MissionManager;
class PlayerCardManager;
class DailyCardSource;
class PlayerRecordManager;
class PreLoadManager;
class RecordManager;
class SBCommentaryManager;
class ShopProductManager;
class SpriteManager;
class TBAECache;
class TBLManager;
class TBParameter;
class TeamRecordManager;
class TODAY_PLAYCHECK_INFO;
class WatchException;

class R27_GLOBAL {
public:
    // Called with each visited child of IterateChildren.
    using ChildHandler = std::function<void(GameObject*)>;

    // First stage: the database manager (created once, initialized on every call) and a new
    // exception watcher. Always true.
    static bool Initilaize();
    // Second stage, effective once (guarded by the table registry's slot). Always true.
    static bool After_Patch_Initilaize();

    // The global step of each frame: advances the match clock by the engine's fixed step, or by its
    // smoothed frame time when the fixed-update option is off.
    static void FixedUpdate();
    static float FIXED_TIME() { return S().m_fUpdateTime; }
    // The clock itself, which a match hands its objects (it lives as long as the client).
    static const float* FIXED_CLOCK() { return &S().m_fUpdateTime; }
    // The step per-frame logic advances by in this update. With the fixed-update option on it also
    // sets the engine's fixed step: the time-scale manager's fixed frame time (0.02 s without one)
    // times the time scale, or leaves it alone and answers 0 when the time scale is not above 0.
    static float UPDATE_TIME();
    static void ResetFixedTime() { S().m_fUpdateTime = 0.0f; }
    static void SetFixedTime(float fixedTime) { S().m_fUpdateTime = fixedTime; }
    // Adds exactly 0.001 s to the clock.
    static void FixedTimeAdjustUpdate() { S().m_fUpdateTime += 0.001f; }

    // Visits the object's children in transform order (the count is read again before each visit);
    // with recursive, each child's whole subtree before its next sibling.
    static void IterateChildren(GameObject* obj, const ChildHandler& handler, bool recursive);

    // Slots 0 to 2; other indices are ignored (Get answers 0).
    static void SetRandomReward(uint8_t btIndex, uint32_t RewardID);
    static uint32_t GetRandomReward(uint8_t btIndex);

    static TODAY_PLAYCHECK_INFO* PLAY_CHECK_INFO() { return S().m_PlayCheckInfo.get(); }
    static void PLAY_CHECK_INFO(std::unique_ptr<TODAY_PLAYCHECK_INFO> value);
    static DBManager* DB_MANAGER() { return S().m_DBManager.get(); }
    static void DB_MANAGER(std::unique_ptr<DBManager> value);
    static TBLManager* TBL_MANAGER() { return S().m_TBLManager.get(); }
    static PlayerCardManager* PLAYERCARD_MANAGER() { return S().m_PlayerCardManager.get(); }
    // The daily shop offer's way to the user's cards: the card manager unless one is set.
    static DailyCardSource* DAILY_CARD_SOURCE();
    static void DAILY_CARD_SOURCE(DailyCardSource* value) { S().m_DailyCardSource = value; }
    static RecordManager* RECORD_MANAGER() { return S().m_RecordManager.get(); }
    static TeamRecordManager* TEAM_RECORD_MANAGER() { return S().m_TeamRecordManager.get(); }
    static PlayerRecordManager* PLAYER_RECORD_MANAGER() { return S().m_PlayerRecordManager.get(); }
    static OptionManager* OPTION_MANAGER() { return S().m_OptionManager.get(); }
    static PreLoadManager* CACHE_MANAGER() { return S().m_CacheManager.get(); }
    static TBParameter* TB_PARAM() { return M().m_TBParameter.get(); }
    static void TB_PARAM(std::unique_ptr<TBParameter> value);
    static TBAECache* TBAE_CACHE() { return M().m_TBAECache.get(); }
    static void TBAE_CACHE(std::unique_ptr<TBAECache> value);
    // Registers the pooled types of every layer with the cache (the players' own are registered by
    // the cache itself); After_Patch_Initilaize does it before filling the cache.
    static void RegisterPoolTypes(TBAECache& cache);
    static SpriteManager* SPR_MANAGER() { return S().m_SpriteManager.get(); }
    static ItemManager* ITEM_MANAGER() { return D().m_ItemManager.get(); }
    // The item manager as the cards reach it: the user's item counts; none before it is made.
    static ItemCountOutlet* ITEM_COUNTS();
    static PitcherRotationOutlet* PITCHER_ROTATION();
    static void ITEM_MANAGER(std::unique_ptr<ItemManager> value);
    static MissionManager* MISSION_MANAGER() { return D().m_MissionManager.get(); }
    static void MISSION_MANAGER(std::unique_ptr<MissionManager> value);
    static ShopProductManager* SHOP_MANAGER() { return D().m_ShopManager.get(); }
    static LeagueManager* LEAGUE_MANAGER() { return D().m_LeagueManager.get(); }
    static void LEAGUE_MANAGER(std::unique_ptr<LeagueManager> value);
    static AchievementManager* ACHIEVEMENT_MANAGER() { return D().m_AchievementManager.get(); }
    static void ACHIEVEMENT_MANAGER(std::unique_ptr<AchievementManager> value);
    static LookIKManager* IKLOOK() { return S().m_IKLookManager.get(); }
    // The look-IK manager as the ball manager and the bodies reach it; none before initialisation.
    static LookIKOutlet* LOOK_IK();
    static AndroidBackKeyManager* ANDROID_BK_MANAGER() { return S().m_AndroidBackKeyManager.get(); }
    static SBCommentaryManager* SB_COMMENTARY_MANAGER() { return S().m_SBCommentaryManager.get(); }
    static FaceBookManager* FB_MANAGER();
    static AdsManager* ADS_MANAGER();
    static GObjectManager* PS_OBJMANAGER() { return M().m_PSOBJManager.get(); }
    static void PS_OBJMANAGER(std::unique_ptr<GObjectManager> value);
    static BBBallManager* PS_BALLMAMANAGER() { return M().m_PSBallManager.get(); }
    static void PS_BALLMAMANAGER(std::unique_ptr<BBBallManager> value);
    static GameCameraManager* PS_CAMERAMANAGER() { return S().m_PSCameraManager.get(); }
    static void PS_CAMERAMANAGER(std::unique_ptr<GameCameraManager> value);
    static uint32_t PROTOCOL_VERSION() { return S().m_ProtocolVersion; }
    static void PROTOCOL_VERSION(uint32_t value) { S().m_ProtocolVersion = value; }
    // The play manager: a behaviour of the scene (empty once its object is destroyed).
    static BehaviourExt* TPLAY_MANAGER();
    static void TPLAY_MANAGER(BehaviourExt* value);
    static WatchException* WATCH_EXCEPTION() { return S().m_WatchException.get(); }

    // Lets go of every manager, empties every slot and sets the clock to 0, as at process start; the client
    // calls it as it ends, after TINFO::Release.
    static void Release();

private:
    // The state of the current client (a slot of its context).
    struct Slots {
        std::unique_ptr<TODAY_PLAYCHECK_INFO> m_PlayCheckInfo;
        std::unique_ptr<DBManager> m_DBManager;
        std::unique_ptr<TBLManager> m_TBLManager;
        std::unique_ptr<PlayerCardManager> m_PlayerCardManager;
        DailyCardSource* m_DailyCardSource = nullptr;
        std::unique_ptr<RecordManager> m_RecordManager;
        std::unique_ptr<TeamRecordManager> m_TeamRecordManager;
        std::unique_ptr<PlayerRecordManager> m_PlayerRecordManager;
        std::unique_ptr<OptionManager> m_OptionManager;
        std::unique_ptr<PreLoadManager> m_CacheManager;
        std::unique_ptr<SpriteManager> m_SpriteManager;
        float m_fUpdateTime = 0.0f;
        std::unique_ptr<LookIKManager> m_IKLookManager;
        std::unique_ptr<AndroidBackKeyManager> m_AndroidBackKeyManager;
        std::unique_ptr<SBCommentaryManager> m_SBCommentaryManager;
        std::unique_ptr<GameCameraManager> m_PSCameraManager;
        uint32_t m_ProtocolVersion = 1;
        std::unique_ptr<std::array<uint32_t, 3>> m_RandomReward;
        Ref<BehaviourExt> m_TPlayManager;
        std::unique_ptr<WatchException> m_WatchException;
    };
    static Slots& S();

    // The data layer's managers, a slot of the client's context of their own: their layer makes,
    // hands out and lets go of them (data/R27_GLOBALDataManagers.cpp), so this layer never needs
    // their classes.
    struct DataSlots {
        std::unique_ptr<ItemManager> m_ItemManager;
        std::unique_ptr<MissionManager> m_MissionManager;
        std::unique_ptr<ShopProductManager> m_ShopManager;
        std::unique_ptr<LeagueManager> m_LeagueManager;
        std::unique_ptr<AchievementManager> m_AchievementManager;
    };
    static DataSlots& D();
    // Makes and initialises the item, mission, shop, league and achievement managers, in that order.
    static void InitializeDataManagers();
    // Lets go of them in the reverse order.
    static void ReleaseDataManagers();

    // The network layer's social and advert managers, a slot of their own that their layer makes and
    // lets go of (net/R27_GLOBALNetSlots.cpp), so this layer never needs their classes.
    struct NetSlots {
        std::unique_ptr<FaceBookManager> m_FaceBookManager;
        std::unique_ptr<AdsManager> m_AdsManager;
    };
    static NetSlots& N();
    // Makes and initialises the social manager, then the advert manager.
    static void InitializeNetManagers();
    // Lets go of them in the reverse order.
    static void ReleaseNetManagers();

    // The match layer's shared objects (the physics parameters, the object pool, the play object and
    // ball managers), a slot of their own that their layer makes and lets go of
    // (match/framework/R27_GLOBALMatchSlots.cpp), so this layer never needs their classes.
    struct MatchSlots {
        std::unique_ptr<TBParameter> m_TBParameter;
        std::unique_ptr<TBAECache> m_TBAECache;
        std::unique_ptr<GObjectManager> m_PSOBJManager;
        std::unique_ptr<BBBallManager> m_PSBallManager;
    };
    static MatchSlots& M();
    // Makes the physics parameters and the object pool, its kinds registered and initialised.
    static void InitializeMatchObjects();
    // Lets go of the play object and ball managers.
    static void ReleasePlayObjects();
    // Lets go of the object pool and the physics parameters.
    static void ReleaseMatchObjects();
};

}  // namespace ballpark
