/*
 * Creates, hands out and lets go of the client's shared managers, all held in slots of the current
 * engine context. Initilaize fills the database and exception slots, and After_Patch_Initilaize
 * the rest that depend on downloaded data, tables before cards and records. The data, network and
 * match layers fill their own slots through the Initialize calls made in between. Release empties
 * the slots and puts the clock and protocol version back to their starting values. Getters return
 * null for an empty slot, so callers depend on the stage that has run.
 */
#include "foundation/R27_GLOBAL.h"

#include <stdexcept>

#include "cards/PlayerCardManager.h"
#include "cards/PlayerRecordManager.h"
#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"
#include "foundation/BehaviourExt.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/PreLoadManager.h"
#include "foundation/TINFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "foundation/WatchException.h"
#include "presentation/animation/LookIKManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "tables/TBLManager.h"
#include "ui/framework/AndroidBackKeyManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/UITemplateComponents.h"

namespace ballpark {

// Looked up on every use rather than kept, so each accessor follows whichever context is current.
R27_GLOBAL::Slots& R27_GLOBAL::S() { return EngineContext::Current().Get<Slots>(); }

bool R27_GLOBAL::Initilaize() {
    // A repeated call keeps this manager and initialises it again, but replaces the exception
    // watcher, so pointers to the old watcher do not outlive the call.
    if (!S().m_DBManager) S().m_DBManager = std::make_unique<DBManager>();
    S().m_DBManager->Initialize();
    S().m_WatchException = std::make_unique<WatchException>();
    S().m_WatchException->Initialize();
    return true;
}

bool R27_GLOBAL::After_Patch_Initilaize() {
    // The look registry needs no table; it exists once the patch step has run.
    if (!S().m_IKLookManager) S().m_IKLookManager = std::make_unique<LookIKManager>();
    if (S().m_TBLManager) return true;

    S().m_OptionManager = std::make_unique<OptionManager>();
    S().m_OptionManager->Initialize();

    S().m_PlayCheckInfo = std::make_unique<TODAY_PLAYCHECK_INFO>();

    S().m_TBLManager = std::make_unique<TBLManager>();
    DataReadManager* facade = TINFO::data();
    if (!facade) throw std::runtime_error("After_Patch_Initilaize: no \"DataReadManager\" object in the scene");
    S().m_TBLManager->Initilaize(facade->LOAD_BIN_TBL());

    S().m_PlayerCardManager = std::make_unique<PlayerCardManager>();
    S().m_PlayerCardManager->Initialize();
    S().m_RecordManager = std::make_unique<RecordManager>();
    S().m_RecordManager->Initialize();
    S().m_TeamRecordManager = std::make_unique<TeamRecordManager>();
    S().m_TeamRecordManager->Initialize();
    S().m_PlayerRecordManager = std::make_unique<PlayerRecordManager>();
    S().m_PlayerRecordManager->Initialize();

    S().m_CacheManager = std::make_unique<PreLoadManager>();
    S().m_CacheManager->Initialize();

    InitializeMatchObjects();

    S().m_SpriteManager = std::make_unique<SpriteManager>();
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
        S().m_SpriteManager->LoadSprite(static_cast<SPRITE_PACK>(pack));
    // The screens' templates name the framework's components and the atlases' sprites.
    RegisterUITemplateComponents();
    SetSpriteSource();

    InitializeDataManagers();

    S().m_AndroidBackKeyManager = std::make_unique<AndroidBackKeyManager>();

    S().m_SBCommentaryManager = std::make_unique<SBCommentaryManager>();
    S().m_SBCommentaryManager->Initialize();
    InitializeNetManagers();

    // Until this slot is filled, SetRandomReward drops its value and GetRandomReward answers 0.
    S().m_RandomReward = std::make_unique<std::array<uint32_t, 3>>();
    S().m_RandomReward->fill(0);
    return true;
}

// With the option on and a fixed step of 0.02 s, 50 calls move the clock on by about one second.
void R27_GLOBAL::FixedUpdate() {
    if (GAME_OPTION_MANAGER::USE_FIXED_UPDATE())
        S().m_fUpdateTime += Time::fixedDeltaTime();
    else
        S().m_fUpdateTime += Time::smoothDeltaTime();
}

// Defined here because turning the manager into its outlet base needs the full class, which the
// header only declares.
LookIKOutlet* R27_GLOBAL::LOOK_IK() { return S().m_IKLookManager.get(); }

void R27_GLOBAL::IterateChildren(GameObject* obj, const ChildHandler& handler, bool recursive) {
    if (!obj) return;
    Transform* parent = obj->transform();
    // A handler that detaches its child shifts the later ones down: with A, B and C, removing A at
    // index 0 puts B there, and the loop goes on to C.
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        handler(child);
        // The child is used again after the handler returns, so with recursive the handler must
        // leave it alive.
        if (recursive) IterateChildren(child, handler, true);
    }
}

void R27_GLOBAL::SetRandomReward(uint8_t btIndex, uint32_t RewardID) {
    // The index is unsigned, so one upper bound covers the whole range.
    if (btIndex > 2 || !S().m_RandomReward) return;
    (*S().m_RandomReward)[btIndex] = RewardID;
}

uint32_t R27_GLOBAL::GetRandomReward(uint8_t btIndex) {
    if (btIndex > 2 || !S().m_RandomReward) return 0;
    return (*S().m_RandomReward)[btIndex];
}

// Taking a new object destroys the previous one, which ends every pointer borrowed from the
// getter. That deletion needs the complete class, hence the definition here.
void R27_GLOBAL::PLAY_CHECK_INFO(std::unique_ptr<TODAY_PLAYCHECK_INFO> value) { S().m_PlayCheckInfo = std::move(value); }
void R27_GLOBAL::DB_MANAGER(std::unique_ptr<DBManager> value) { S().m_DBManager = std::move(value); }
void R27_GLOBAL::PS_CAMERAMANAGER(std::unique_ptr<GameCameraManager> value) {
    S().m_PSCameraManager = std::move(value);
}

BehaviourExt* R27_GLOBAL::TPLAY_MANAGER() { return S().m_TPlayManager.get(); }
void R27_GLOBAL::TPLAY_MANAGER(BehaviourExt* value) { S().m_TPlayManager = value; }

void R27_GLOBAL::Release() {
    S().m_WatchException.reset();
    // Only the reference is dropped; the behaviour belongs to its scene.
    S().m_TPlayManager = nullptr;
    S().m_DailyCardSource = nullptr;
    S().m_RandomReward.reset();
    S().m_ProtocolVersion = 1;
    S().m_PSCameraManager.reset();
    // The play object and ball managers go first, while the object pool and physics parameters
    // last until ReleaseMatchObjects below.
    ReleasePlayObjects();
    ReleaseNetManagers();
    S().m_SBCommentaryManager.reset();
    S().m_AndroidBackKeyManager.reset();
    S().m_IKLookManager.reset();
    S().m_fUpdateTime = 0.0f;
    ReleaseDataManagers();
    S().m_SpriteManager.reset();
    ReleaseMatchObjects();
    S().m_CacheManager.reset();
    S().m_OptionManager.reset();
    // From here to the table registry the order reverses that of creation, so the tables outlast
    // the card and record managers made after them.
    S().m_PlayerRecordManager.reset();
    S().m_TeamRecordManager.reset();
    S().m_RecordManager.reset();
    S().m_PlayerCardManager.reset();
    // After_Patch_Initilaize returns early while this slot is filled, so emptying it lets the
    // second stage run in full again.
    S().m_TBLManager.reset();
    S().m_DBManager.reset();
    S().m_PlayCheckInfo.reset();
}

DailyCardSource* R27_GLOBAL::DAILY_CARD_SOURCE() {
    // Null when no source is set and the card manager is not made yet.
    return S().m_DailyCardSource ? S().m_DailyCardSource : PLAYERCARD_MANAGER();
}

}  // namespace ballpark
