/*
 * Exercises the two global registries, R27_GLOBAL and TINFO, through which the client's managers
 * are reached. For most slots an accessor without an argument reads and one with an argument sets;
 * some TINFO accessors create or look up their object at the first read. Start-up runs in stages:
 * Initilaize makes the database manager and the watcher, After_Patch_Initilaize makes the
 * second-stage managers and needs a DataReadManager in the scene, and the scene root component
 * runs its own creation steps. The slots are global state, so the tests lean on RegistryFixture to
 * begin with them empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "cards/PlayerCardManager.h"
#include "cards/PlayerRecordManager.h"
#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "data/AchievementManager.h"
#include "data/FriendManager.h"
#include "data/ItemManager.h"
#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "data/ShopProductManager.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/DataReadManager.h"
#include "foundation/PreLoadManager.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "foundation/WatchException.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/ReStartManager.h"
#include "match/framework/TimeScaleManager.h"
#include "match/physics/TBParameter.h"
#include "match/realtime/RTPlayManager.h"
#include "match/players/TBAECache.h"
#include "net/AdsManager.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/SingularMgr.h"
#include "net/UserProfileManager.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/EScoreBoard.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/stadium/EffectManager.h"
#include "presentation/GroundManager.h"
#include "presentation/animation/LookIKManager.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "presentation/sound/SoundManager.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "tables/TBLSource.h"
#include "support/match/RecordingMatchServices.h"
#include "ui/framework/AndroidBackKeyManager.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark::test {
namespace {

using engine::GameObject;

// Adds table files in memory to the registry fixture. They are installed on demand by AddFacade,
// so a test that wants the table step to fail simply does not call it.
class RegistryTest : public RegistryFixture {
public:
    // The resource facade, with a file for every table (the registry refuses a missing one).
    DataReadManager* AddFacade() {
        if (!tableFiles) {
            tableFiles = std::make_unique<TBLMemorySource>();
            AddRegistryBinaryFiles(*tableFiles);
            useTableFiles = std::make_unique<ScopedTBLSource>(*tableFiles);
        }
        GameObject* obj = GameObject::Create("DataReadManager");
        return obj->AddComponent<DataReadManager>();
    }
    void TearDown() override {
        // The fixture's teardown runs while the table source is still in place; after it the
        // source is taken down before the files it was built on.
        RegistryFixture::TearDown();
        useTableFiles.reset();
        tableFiles.reset();
    }

    std::unique_ptr<TBLMemorySource> tableFiles;
    std::unique_ptr<ScopedTBLSource> useTableFiles;
};

// Every slot the second stage fills, as raw pointers in declaration order.
std::vector<const void*> SecondStageSlots() {
    // The pointers have no common type, hence const void*, which is enough to test for null and to
    // compare two snapshots by address. This is not the order of creation: OPTION_MANAGER stands
    // behind PLAYERCARD_MANAGER, yet the failure test finds the former filled and the latter
    // empty.
    return {R27_GLOBAL::PLAY_CHECK_INFO(),     R27_GLOBAL::TBL_MANAGER(),         R27_GLOBAL::PLAYERCARD_MANAGER(),
            R27_GLOBAL::RECORD_MANAGER(),      R27_GLOBAL::TEAM_RECORD_MANAGER(), R27_GLOBAL::PLAYER_RECORD_MANAGER(),
            R27_GLOBAL::OPTION_MANAGER(),      R27_GLOBAL::CACHE_MANAGER(),       R27_GLOBAL::TB_PARAM(),
            R27_GLOBAL::TBAE_CACHE(),          R27_GLOBAL::SPR_MANAGER(),         R27_GLOBAL::ITEM_MANAGER(),
            R27_GLOBAL::MISSION_MANAGER(),     R27_GLOBAL::SHOP_MANAGER(),        R27_GLOBAL::LEAGUE_MANAGER(),
            R27_GLOBAL::ACHIEVEMENT_MANAGER(), R27_GLOBAL::IKLOOK(),              R27_GLOBAL::ANDROID_BK_MANAGER(),
            R27_GLOBAL::SB_COMMENTARY_MANAGER(), R27_GLOBAL::FB_MANAGER(),        R27_GLOBAL::ADS_MANAGER()};
}

// Reading these slots must not create anything, unlike league_info or restart_mgr, so start-up
// code can test them for null.
TEST_F(RegistryTest, ProcessStartHasEveryslotEmptyAndProtocolVersionOne) {
    for (const void* slot : SecondStageSlots()) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(R27_GLOBAL::DB_MANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::WATCH_EXCEPTION(), nullptr);
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::PROTOCOL_VERSION(), 1u);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 0.0f);
    EXPECT_EQ(TINFO::UI_MANAGER(), nullptr);
    EXPECT_EQ(TINFO::NET_CLIENT(), nullptr);
    EXPECT_EQ(TINFO::data(), nullptr);
}

TEST_F(RegistryTest, InitilaizeTwiceKeepsTheDatabaseManagerAndReplacesTheWatcher) {
    EXPECT_TRUE(R27_GLOBAL::Initilaize());
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    WatchException* first = R27_GLOBAL::WATCH_EXCEPTION();
    ASSERT_NE(db, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(db->IsOpen());
    first->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("boom"));
    ASSERT_TRUE(first->CheckHasException());

    db->Destroy();  // closed: the second call must open it again
    EXPECT_TRUE(R27_GLOBAL::Initilaize());
    EXPECT_EQ(R27_GLOBAL::DB_MANAGER(), db);
    EXPECT_TRUE(db->IsOpen());
    ASSERT_NE(R27_GLOBAL::WATCH_EXCEPTION(), nullptr);
    EXPECT_NE(R27_GLOBAL::WATCH_EXCEPTION(), first);
    EXPECT_FALSE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
}

TEST_F(RegistryTest, AfterPatchCreatesEveryManagerOnceInOrder) {
    AddFacade();
    EXPECT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    for (const void* slot : SecondStageSlots()) EXPECT_NE(slot, nullptr);

    // The build switches of a release build are in place.
    EXPECT_FALSE(R27_GLOBAL::OPTION_MANAGER()->USE_ASSET_BUNDLE_DATA());
    EXPECT_TRUE(R27_GLOBAL::TBL_MANAGER()->IsInitialized());
    // The item manager ran after the table registry had loaded: it holds the registry's tables.
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    ASSERT_TRUE(items->m_bInitialized);
    for (size_t i = 0; i < ItemManager::kCachedTables.size(); ++i) {
        EXPECT_NE(items->m_CachedTables[i], nullptr);
        // Equal addresses, not equal content: the item manager points at the registry's own table
        // objects, so those must stay alive as long as it uses them.
        EXPECT_EQ(items->m_CachedTables[i], R27_GLOBAL::TBL_MANAGER()->GetTable(ItemManager::kCachedTables[i]));
    }
    EXPECT_TRUE(R27_GLOBAL::PLAYERCARD_MANAGER()->IsInitialized());
    EXPECT_TRUE(R27_GLOBAL::RECORD_MANAGER()->IsInitialized());
    EXPECT_EQ(R27_GLOBAL::TEAM_RECORD_MANAGER()->m_TeamRecordList.size(), 1u);
    EXPECT_EQ(R27_GLOBAL::PLAYER_RECORD_MANAGER()->m_BatterRecordList.size(), 1u);
    EXPECT_TRUE(R27_GLOBAL::CACHE_MANAGER()->IsInitialized());
    EXPECT_EQ(R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_MATCH_SAVEPLAY_DATA), 200);
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
        EXPECT_TRUE(R27_GLOBAL::SPR_MANAGER()->IsLoaded(static_cast<SPRITE_PACK>(pack))) << pack;
    EXPECT_TRUE(R27_GLOBAL::MISSION_MANAGER()->IsInitialized());
    EXPECT_TRUE(R27_GLOBAL::SHOP_MANAGER()->IsInitialized());
    EXPECT_TRUE(R27_GLOBAL::LEAGUE_MANAGER()->IsInitialized());
    EXPECT_TRUE(R27_GLOBAL::ACHIEVEMENT_MANAGER()->IsInitialized());
    EXPECT_EQ(R27_GLOBAL::SB_COMMENTARY_MANAGER()->m_CommentaryValueList.size(), 10u);
    EXPECT_TRUE(R27_GLOBAL::FB_MANAGER()->IsInitialized());
    EXPECT_TRUE(R27_GLOBAL::ADS_MANAGER()->IsInitialized());
    const TODAY_PLAYCHECK_INFO* check = R27_GLOBAL::PLAY_CHECK_INFO();
    EXPECT_EQ(check->m_AttendanceCount, 0);
    EXPECT_EQ(check->m_AttendanceItemTBLID, 0u);
    for (uint8_t i = 0; i < 3; ++i) EXPECT_EQ(R27_GLOBAL::GetRandomReward(i), 0u);
    // Slots of the play scene and the camera are not this stage's.
    EXPECT_EQ(R27_GLOBAL::PS_OBJMANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::PS_BALLMAMANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::PS_CAMERAMANAGER(), nullptr);

    // A repeated call reports success and builds nothing: equal addresses in all 21 slots show
    // that pointers handed out earlier stay valid.
    const std::vector<const void*> before = SecondStageSlots();
    EXPECT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    EXPECT_EQ(SecondStageSlots(), before);
}

// A failed first call still counts as the one run of this stage. It fills OPTION_MANAGER,
// PLAY_CHECK_INFO and TBL_MANAGER, then throws; the second call returns true although
// PLAYERCARD_MANAGER and ADS_MANAGER are still null. So true from a repeated call does not mean
// that the managers exist, and a caller has to treat the exception of the first as final.
TEST_F(RegistryTest, AfterPatchFailureLeavesLaterSlotsEmptyAndIsNotRetried) {
    // No resource facade in the scene: the table step fails after the registry slot is set.
    EXPECT_THROW(R27_GLOBAL::After_Patch_Initilaize(), std::runtime_error);
    EXPECT_NE(R27_GLOBAL::OPTION_MANAGER(), nullptr);
    EXPECT_NE(R27_GLOBAL::PLAY_CHECK_INFO(), nullptr);
    EXPECT_NE(R27_GLOBAL::TBL_MANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::PLAYERCARD_MANAGER(), nullptr);

    AddFacade();
    EXPECT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    EXPECT_EQ(R27_GLOBAL::PLAYERCARD_MANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::ADS_MANAGER(), nullptr);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(0), 0u);
}

// Indexes 0 to 2 are valid. A write beyond them is dropped and a read gives 0, so 0 can mean
// either an unset slot or a bad index. Index 3 is the first one outside and 255 the largest that
// fits in a uint8_t.
TEST_F(RegistryTest, RandomRewardHasThreeSlots) {
    AddFacade();
    R27_GLOBAL::After_Patch_Initilaize();
    R27_GLOBAL::SetRandomReward(0, 11);
    R27_GLOBAL::SetRandomReward(2, 33);
    R27_GLOBAL::SetRandomReward(3, 44);
    R27_GLOBAL::SetRandomReward(255, 55);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(0), 11u);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(1), 0u);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(2), 33u);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(3), 0u);
    EXPECT_EQ(R27_GLOBAL::GetRandomReward(255), 0u);
}

// UPDATE_TIME does more than read: with the fixed update on and a time scale above 0 it also
// writes the step to engine::Time::fixedDeltaTime. It does not move the match clock, which is left
// to FixedUpdate.
TEST_F(RegistryTest, UpdateTimeWithFixedUpdate) {
    ASSERT_TRUE(GAME_OPTION_MANAGER::USE_FIXED_UPDATE());

    // Time scale 0: nothing to advance, the fixed step stays as it was.
    engine::Time::fixedDeltaTime(0.05f);
    engine::Time::timeScale(0.0f);
    EXPECT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);

    // No time-scale manager: 0.02 s times the scale, which the next global step adds to the clock.
    engine::Time::timeScale(1.0f);
    EXPECT_FLOAT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    R27_GLOBAL::FixedUpdate();
    EXPECT_FLOAT_EQ(R27_GLOBAL::FIXED_TIME(), 0.02f);

    // With the time-scale manager: its fixed frame time times the scale.
    auto timeScale = std::make_unique<TimeScaleManager>();
    // The frame rate is set before the move, because the local pointer is empty after it. 25
    // frames a second give 0.04 s a frame.
    timeScale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_25);
    TINFO::TIME_SCALE(std::move(timeScale));
    engine::Time::timeScale(0.5f);
    EXPECT_FLOAT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.02f);
    engine::Time::timeScale(2.0f);
    EXPECT_FLOAT_EQ(R27_GLOBAL::UPDATE_TIME(), 0.08f);
    R27_GLOBAL::FixedUpdate();
    // 0.02 from the first step plus 0.04 * 2 = 0.08 from this one; the step read at scale 0.5 had
    // no FixedUpdate after it and is absent.
    EXPECT_FLOAT_EQ(R27_GLOBAL::FIXED_TIME(), 0.1f);
}

TEST_F(RegistryTest, UpdateTimeWithoutFixedUpdateIsTheSmoothedFrameTime) {
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(false);
    // Gives the engine a frame to measure; with a smoothed time of 0 the comparisons below would
    // prove little.
    engine::PlayerLoop::RunFrame();
    const float smooth = engine::Time::smoothDeltaTime();
    ASSERT_GT(smooth, 0.0f);
    engine::Time::fixedDeltaTime(0.05f);
    EXPECT_EQ(R27_GLOBAL::UPDATE_TIME(), smooth);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    R27_GLOBAL::FixedUpdate();
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), smooth);
}

// SetFixedTime replaces the clock value instead of adding to it. After the reset, three adjusting
// steps give 0.003, so one step adds 0.001 s.
TEST_F(RegistryTest, MatchClockMoves) {
    R27_GLOBAL::SetFixedTime(5.0f);
    EXPECT_EQ(R27_GLOBAL::FIXED_TIME(), 5.0f);
    R27_GLOBAL::ResetFixedTime();
    for (int i = 0; i < 3; ++i) R27_GLOBAL::FixedTimeAdjustUpdate();
    EXPECT_FLOAT_EQ(R27_GLOBAL::FIXED_TIME(), 0.003f);
}

TEST_F(RegistryTest, IterateChildrenIsDepthFirst) {
    // The tree is root with A and B, A with A1 and A2, and A2 with A2x. A parent is passed to the
    // callback before its children, and root itself is not passed at all.
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject::Create("A1", a->transform());
    GameObject* a2 = GameObject::Create("A2", a->transform());
    GameObject::Create("A2x", a2->transform());
    GameObject::Create("B", root->transform());

    std::vector<std::string> visited;
    auto record = [&](GameObject* child) { visited.push_back(child->name()); };
    R27_GLOBAL::IterateChildren(root, record, false);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B"}));

    visited.clear();
    R27_GLOBAL::IterateChildren(root, record, true);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "A1", "A2", "A2x", "B"}));

    // The child count is read again before each visit: a child added on the way is visited too.
    visited.clear();
    R27_GLOBAL::IterateChildren(
        root,
        [&](GameObject* child) {
            visited.push_back(child->name());
            // C becomes the last child of root while A is being visited, so the count goes from 2
            // to 3 before the walk reaches its end. A callback that keeps adding children would
            // keep the walk going.
            if (child->name() == "A") GameObject::Create("C", root->transform());
        },
        false);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C"}));
}

// The facade carries these references in from the scene, and TINFO hands them out on repeated
// reads. The match check manager is also disarmed, once, at the first read; it is armed beforehand
// so that the change can be seen.
TEST_F(RegistryTest, FacadeReferencesAreTakenAndClearedOnce) {
    DataReadManager* facade = AddFacade();
    GameObject* services = GameObject::Create("services");
    facade->m_friend = services->AddComponent<FriendManager>();
    facade->m_GamePot = services->AddComponent<GamePotManager>();
    MatchCheckManager* watchdog = services->AddComponent<MatchCheckManager>();
    facade->m_MatchCheckManager = watchdog;
    watchdog->Wait("armed before the registry takes it");

    EXPECT_EQ(TINFO::data(), facade);
    ASSERT_EQ(TINFO::match_check(), watchdog);
    EXPECT_FALSE(watchdog->IsArmed());  // disarmed when taken
    watchdog->Wait("armed again");
    // Several reads in a row prove that the disarming belongs to the first read; otherwise a
    // running wait would be lost whenever some code asked for the manager.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(TINFO::friend_(), nullptr);
        ASSERT_NE(TINFO::GamePot(), nullptr);
        ASSERT_NE(TINFO::match_check(), nullptr);
    }
    EXPECT_TRUE(watchdog->IsArmed());  // later reads do not disarm it
    EXPECT_EQ(TINFO::effect(), nullptr);  // not set with the scene
}

// The registry does not hand out a destroyed component: the read after Destroy gives null. Null is
// not remembered either, so a facade created afterwards is found. Code that stores the pointer
// itself gets none of this and has to ask TINFO again.
TEST_F(RegistryTest, DestroyedComponentSlotsAreFetchedAgain) {
    DataReadManager* first = AddFacade();
    ASSERT_EQ(TINFO::data(), first);
    engine::Destroy(first->gameObject());
    EXPECT_EQ(TINFO::data(), nullptr);
    DataReadManager* second = AddFacade();
    EXPECT_EQ(TINFO::data(), second);
}

// These accessors build their object at the first read, so callers need no set-up step; later
// reads give the same object.
TEST_F(RegistryTest, LazyManagersAreCreatedOnce) {
    LeagueInfoManager* league = TINFO::league_info();
    SingularMgr* singular = TINFO::singular();
    UserProfileManager* profile = TINFO::profile();
    EXPECT_EQ(TINFO::league_info(), league);
    EXPECT_EQ(TINFO::singular(), singular);
    EXPECT_EQ(TINFO::profile(), profile);
    league->SetSaveValue(INGAME_UI_DEFINE::eIUD_LEAD, 1);
    league->Clear();
    EXPECT_FALSE(league->GetSaveValue(INGAME_UI_DEFINE::eIUD_LEAD));
    profile->m_List[3] = UserProfileData{};
    // Clear differs between the two: the league info drops its saved value, while the profile
    // manager keeps its list.
    profile->Clear();
    EXPECT_FALSE(profile->m_List.empty());
    EXPECT_EQ(TINFO::restart_mgr(), TINFO::restart_mgr());
    EXPECT_TRUE(TINFO::restart_mgr()->m_bFristStart);
    EXPECT_EQ(TINFO::TBA_SAVE(), TINFO::TBA_SAVE());
    EXPECT_EQ(TINFO::map_manager(), TINFO::map_manager());
    ASSERT_NE(TINFO::STR_BUILDER(), nullptr);
    EXPECT_TRUE(TINFO::STR_BUILDER()->empty());
}

// Only the first reader sees the TBLLoadError. Later readers get a table without entries, in which
// GetString answers with the id as text: 1101408 gives "1101408". Callers therefore get a visible
// string rather than an empty one.
TEST_F(RegistryTest, SystemStringsLoadOnceAndAMissingResourceIsNotRetried) {
    // No built-in resource: the first read reports the load error, later reads get the empty table.
    EXPECT_THROW(TINFO::si_string(), TBLLoadError);
    SISystemStringTBL* strings = TINFO::si_string();
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->GetString(1101408), "1101408");
}

TEST_F(RegistryTest, SystemStringsComeFromTheBuiltInResource) {
    // The fields are separated by the character ㆍ, with the id first; English is the third field,
    // so E_EN selects Not connected.
    dir.Write("SISystemStringTBL", std::string("1101408ㆍ연결ㆍNot connectedㆍJPㆍESPㆍCN1ㆍCN2\n"));
    TBLFolderSource folder(dir.str());
    TBLSource* previous = TBLSource::SetCurrent(&folder);
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    SISystemStringTBL* strings = TINFO::si_string();
    // Restored before folder goes out of scope, because the current source is set as a raw
    // pointer. The next si_string call still returns the loaded table, so the resource is needed
    // for the first read only.
    TBLSource::SetCurrent(previous);
    EXPECT_EQ(TINFO::si_string(), strings);
    EXPECT_EQ(strings->GetString(1101408), "Not connected");
}

TEST_F(RegistryTest, SceneRootCreationStageFillsTheFirstSlotsAndWritesTheOptions) {
    GameObject* obj = GameObject::Create("QRB_9Zavedud");
    // The creation steps run inside AddComponent, so the slots can be checked without running a
    // frame.
    auto* root = obj->AddComponent<QRB_9Zavedud>();
    EXPECT_NE(TINFO::RES_MANAGER(), nullptr);
    EXPECT_NE(R27_GLOBAL::DB_MANAGER(), nullptr);
    EXPECT_NE(R27_GLOBAL::WATCH_EXCEPTION(), nullptr);
    ASSERT_NE(root->WATCH_EXCEPTION(), nullptr);
    EXPECT_NE(root->WATCH_EXCEPTION(), R27_GLOBAL::WATCH_EXCEPTION());
    EXPECT_FALSE(root->WATCH_EXCEPTION()->CheckHasException());
    EXPECT_EQ(TestTempDir::Read(dir / "GameOption3").size(), 27u);
    EXPECT_NE(TINFO::UI_MANAGER(), nullptr);
    EXPECT_NE(TINFO::UD_MANAGER(), nullptr);
    EXPECT_NE(TINFO::ACCOUNT(), nullptr);
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), root);
    EXPECT_EQ(TINFO::PMANAGER(), root);
    EXPECT_NE(TINFO::TIME_SCALE(), nullptr);
}

// Writing the options file sits in the middle of the creation steps. When it fails, the exception
// does not leave AddComponent: it is logged and kept in the root's own watcher, and the remaining
// steps are skipped. So UI_MANAGER can be null beside an existing root, and the two frames at the
// end check that the loop copes with that.
TEST_F(RegistryTest, SceneRootHandsACreationFailureToItsWatcher) {
    std::filesystem::create_directories(dir / "GameOption3");  // the options file cannot be written
    GameObject* obj = GameObject::Create("QRB_9Zavedud");
    auto* root = obj->AddComponent<QRB_9Zavedud>();
    ASSERT_NE(root->WATCH_EXCEPTION(), nullptr);
    EXPECT_TRUE(root->WATCH_EXCEPTION()->CheckHasException());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Exception = "));
    EXPECT_NE(R27_GLOBAL::DB_MANAGER(), nullptr);  // the steps before it ran
    EXPECT_EQ(TINFO::UI_MANAGER(), nullptr);       // the steps after it did not
    EXPECT_NO_THROW(engine::PlayerLoop::RunFrames(2));
}

// The services a match reaches above it are the client's managers (none before the client has
// one), a test's replacements while they are set, and the managers again once they are unset.
TEST_F(RegistryTest, TheMatchServicesAreTheClientsManagersUnlessReplaced) {
    // Without a manager these outlets give null, so match code has to check before use.
    // UMPIRE_MAKER is left out of this list, since it has a default.
    EXPECT_EQ(TINFO::CAMERA_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::STADIUM_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::CROWD_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::SCORE_BOARD_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::RESOLUTION_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::UI_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::MATCH_SERVER_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::ONLINE_MATCH_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::ACHIEVEMENT_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::INGAME_UI_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::HIT_EFFECT_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::COMMENTARY_OUTLET(), nullptr);
    EXPECT_EQ(TINFO::SOUND(), nullptr);

    // Managers passed as unique_ptr become the registry's own; the crowd and network components
    // are passed as plain pointers and stay with their scene objects.
    R27_GLOBAL::PS_CAMERAMANAGER(std::make_unique<GameCameraManager>());
    TINFO::GROUND_MANAGER(std::make_unique<GroundManager>());
    TINFO::CROWD_MANAGER(GameObject::Create("Crowd")->AddComponent<CrowdGroupManager>());
    TINFO::ESCORE(std::make_unique<EScoreBoard>());
    TINFO::RES_MANAGER(std::make_unique<ResolutionManager>());
    TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
    TINFO::NET_CLIENT(GameObject::Create("Network")->AddComponent<NetworkClient>());
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    // The facade must be there before After_Patch_Initilaize, which fails without it; that call in
    // turn supplies the commentary manager compared below.
    AddFacade()->m_EffectManager = GameObject::Create("Effects")->AddComponent<EffectManager>();
    ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    SoundManager sound;
    SoundManager::Instance(&sound);
    // Captures nothing and reads both sides through the accessors at each call, so it can run
    // again after Uninstall. RTPLAY stands behind two outlets, online match and achievement, and
    // UI_MANAGER behind the general and the in-game one.
    const auto expectTheClients = [] {
        EXPECT_EQ(TINFO::CAMERA_OUTLET(), R27_GLOBAL::PS_CAMERAMANAGER());
        EXPECT_EQ(TINFO::STADIUM_OUTLET(), TINFO::GROUND_MANAGER());
        EXPECT_EQ(TINFO::CROWD_OUTLET(), TINFO::CROWD_MANAGER());
        EXPECT_EQ(TINFO::SCORE_BOARD_OUTLET(), TINFO::ESCORE());
        EXPECT_EQ(TINFO::RESOLUTION_OUTLET(), TINFO::RES_MANAGER());
        EXPECT_EQ(TINFO::UI_OUTLET(), TINFO::UI_MANAGER());
        EXPECT_EQ(TINFO::MATCH_SERVER_OUTLET(), TINFO::NET_CLIENT());
        EXPECT_EQ(TINFO::ONLINE_MATCH_OUTLET(), TINFO::RTPLAY());
        EXPECT_EQ(TINFO::ACHIEVEMENT_OUTLET(), TINFO::RTPLAY());
        EXPECT_EQ(TINFO::INGAME_UI_OUTLET(), TINFO::UI_MANAGER());
        EXPECT_EQ(TINFO::HIT_EFFECT_OUTLET(), TINFO::effect());
        EXPECT_EQ(TINFO::COMMENTARY_OUTLET(), R27_GLOBAL::SB_COMMENTARY_MANAGER());
        EXPECT_EQ(TINFO::SOUND(), SoundManager::Instance());
    };
    expectTheClients();

    RecordingMatchServices services;
    // Install puts the replacements in front of the managers without removing them, which is why
    // Uninstall can bring the same managers back.
    services.Install();
    EXPECT_EQ(TINFO::CAMERA_OUTLET(), &services.cameras);
    EXPECT_EQ(TINFO::STADIUM_OUTLET(), &services.stadium);
    EXPECT_EQ(TINFO::CROWD_OUTLET(), &services.crowd);
    EXPECT_EQ(TINFO::SCORE_BOARD_OUTLET(), &services.scoreBoard);
    EXPECT_EQ(TINFO::RESOLUTION_OUTLET(), &services.resolution);
    EXPECT_EQ(TINFO::UI_OUTLET(), &services.ui);
    EXPECT_EQ(TINFO::MATCH_SERVER_OUTLET(), &services.server);
    EXPECT_EQ(TINFO::ONLINE_MATCH_OUTLET(), &services.online);
    EXPECT_EQ(TINFO::ACHIEVEMENT_OUTLET(), &services.online);
    EXPECT_EQ(TINFO::INGAME_UI_OUTLET(), &services.inGameUI);
    EXPECT_EQ(TINFO::HIT_EFFECT_OUTLET(), &services.hitEffect);
    EXPECT_EQ(TINFO::COMMENTARY_OUTLET(), &services.commentary);
    EXPECT_EQ(TINFO::SOUND(), &services.sound);
    EXPECT_EQ(TINFO::UMPIRE_MAKER(), &services.umpireMaker);
    services.Uninstall();
    expectTheClients();
    // The client's own umpire maker is there with or without the scene.
    EXPECT_NE(TINFO::UMPIRE_MAKER(), &services.umpireMaker);
    EXPECT_NE(TINFO::UMPIRE_MAKER(), nullptr);
    // The sound manager is a local object registered by address; left registered, the singleton
    // would point at a dead object in later tests.
    SoundManager::Instance(nullptr);
}

}  // namespace
}  // namespace ballpark::test
