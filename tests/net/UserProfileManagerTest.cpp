// The user profile manager: profiles kept by user index, in memory and in the per-user database's
// profile table, and handed to the publisher adapter's cache when they carry a user id.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/UserProfileManager.h"
#include "support/TestTempDir.h"

namespace ballpark {
namespace {

UserProfileData Profile(int32_t index, const std::string& id, const std::string& url) {
    UserProfileData p;
    p.m_nUserIndex = index;
    p.m_szUserID = id;
    p.m_szProfile = url;
    return p;
}

// Runs the manager against a real database in a temporary directory of the test's own, with the
// scene and the global singletons reset around each test so that no profile carries over.
class UserProfileManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        TINFO::Release();
        R27_GLOBAL::Release();
        ::setenv(DBManager::kPassPhraseEnvironment, "profile-test-pass-phrase", 1);
        // The data path and the pass phrase have to be in place before OpenDatabase, which opens
        // the database with them.
        engine::Application::persistentDataPath(dir.str());
        OpenDatabase();
        engine::GameObject* services = engine::GameObject::Create("DataReadManager");
        DataReadManager* facade = services->AddComponent<DataReadManager>();
        gamePot = services->AddComponent<GamePotManager>();
        // The facade is wired to the adapter by hand. The scene's game object holds both
        // components, so gamePot is a plain pointer that must not be used after Scene::Reset.
        facade->m_GamePot = gamePot;
    }
    // Runs before the fixture's members are destroyed, so the globals are released while the
    // temporary directory still exists.
    void TearDown() override {
        engine::Scene::Reset();
        TINFO::Release();
        R27_GLOBAL::Release();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
    }
    static void OpenDatabase() {
        auto database = std::make_unique<DBManager>();
        database->Initialize();
        // NextRun opens the same number, 9, again and so reads the rows written earlier in the
        // test.
        database->OpenDataBase(9);
        R27_GLOBAL::DB_MANAGER(std::move(database));
    }
    // What a new run reads back from the table.
    static UserProfileManager NextRun() {
        // The current manager is dropped before another opens the same database, so the new
        // profile manager can know only what was stored.
        R27_GLOBAL::DB_MANAGER(nullptr);
        OpenDatabase();
        UserProfileManager next;
        next.LoadDB();
        // Loading a second time must not double the entries; the size check in the first test
        // relies on this.
        next.LoadDB();
        return next;
    }

    test::TestTempDir dir{"profiles"};
    GamePotManager* gamePot = nullptr;
    UserProfileManager profiles;
};

TEST_F(UserProfileManagerTest, ReportedProfilesAreStoredAndAnEmptyUserIdStaysOutOfThePublisherCache) {
    profiles.UpdateDB(Profile(5, "fb-5", "https://p.example/5.png"));
    profiles.UpdateDB(Profile(6, "", "https://p.example/6.png"));
    profiles.UpdateDB(Profile(5, "fb-5", "https://p.example/5.png"));  // the same again: nothing changes
    EXPECT_NE(gamePot->GetProfileData("fb-5"), nullptr);
    // Of the two indexes only 5 has a user id, so the cache holds one entry although the manager
    // knows both profiles.
    EXPECT_EQ(gamePot->m_ProfileDataList.size(), 1u);
    ASSERT_NE(profiles.Find(6), nullptr);
    EXPECT_EQ(profiles.Find(7), nullptr);

    UserProfileManager next = NextRun();
    EXPECT_EQ(next.m_List.size(), 2u) << "each profile has one row";
    EXPECT_EQ(next.Find(6)->m_szProfile, "https://p.example/6.png");
}

TEST_F(UserProfileManagerTest, ANewPictureUpdatesTheTableWhileThePublisherCacheKeepsItsEntry) {
    profiles.UpdateDB(Profile(5, "fb-5", "https://p.example/old.png"));
    // The same index with a new id and picture replaces the manager's entry and its row. The
    // publisher cache is not renewed: it still has "fb-5" and never gains "fb-5b".
    profiles.UpdateDB(Profile(5, "fb-5b", "https://p.example/new.png"));
    EXPECT_EQ(profiles.Find(5)->m_szUserID, "fb-5b");
    EXPECT_EQ(gamePot->GetProfileData("fb-5b"), nullptr);
    EXPECT_NE(gamePot->GetProfileData("fb-5"), nullptr);
    UserProfileManager next = NextRun();
    EXPECT_EQ(next.Find(5)->m_szProfile, "https://p.example/new.png");
}

TEST_F(UserProfileManagerTest, ADuplicateIndexIsLoggedAndIgnored) {
    profiles.Add(Profile(3, "a", ""));
    // Add keeps the first entry for an index, unlike UpdateDB, which overwrites it.
    profiles.Add(Profile(3, "b", ""));
    EXPECT_EQ(profiles.Find(3)->m_szUserID, "a");
    UserProfileData cleared = Profile(3, "a", "u");
    cleared.Clear();
    // A cleared profile has index -1, not 0.
    EXPECT_EQ(cleared.m_nUserIndex, -1);
    EXPECT_TRUE(cleared.m_szUserID.empty() && cleared.m_szProfile.empty());
}

}  // namespace
}  // namespace ballpark
