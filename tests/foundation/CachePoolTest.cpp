/*
 * Exercises the player object pool of PreLoadManager, along with ImageData and StackHelper. The
 * pool loads templates through the scene's DataReadManager, copies them, and either builds and
 * destroys objects per request or, with m_bUseCache set, keeps and reuses them. PopObject and
 * PushObject follow that switch, whereas PopCache and PushCache work on the pool directly. The
 * fixture therefore sets up the facade and the templates before it initializes the pool.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CacheFixture.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/ImageData.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PreLoadManager.h"
#include "foundation/StackHelper.h"

namespace ballpark::test {
namespace {

// Each test gets its own pool and five built-in templates, each with the children "Bip001" and
// "Bat" and an ObjectFinder.
class CachePoolTest : public CacheFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: it resets the resources, which would wipe templates
        // added earlier, and creates the facade the pool loads through.
        CacheFixture::SetUp();
        for (const char* name : {"MBatter_L", "MBatter_R", "MDefender_L", "MDefender_R", "PlayerE"}) {
            GameObject* root = AddTemplate(std::string("Player/Prefabs/") + name, name, {"Bip001", "Bat"});
            root->AddComponent<ObjectFinder>();
        }
        pool.Initialize();
    }
    // A pooled player of the kind, deactivated when asked.
    GameObject* Pooled(PLDATA_TYPE kind, bool active) {
        // Builds the object without taking one from the pool, and sets its active state before
        // pushing, so a test can tell what the pool itself changes.
        GameObject* go = pool.BuildRawData(kind);
        go->SetActive(active);
        pool.PushCache(kind, go);
        return go;
    }
    PreLoadManager pool;
};

TEST_F(CachePoolTest, EveryKindLoadsItsTemplate) {
    // Several kinds share a template: the runner uses the right-handed batter, the catcher the
    // right-handed defender, and all umpire kinds "PlayerE". ePLT_MAX also falls to "PlayerE"
    // here, although PopCache refuses it.
    const std::vector<std::pair<PLDATA_TYPE, std::string>> cases = {
        {PLDATA_TYPE::ePLT_BATTER_L, "MBatter_L"},      {PLDATA_TYPE::ePLT_BATTER_R, "MBatter_R"},
        {PLDATA_TYPE::ePLT_DEFENDER_L, "MDefender_L"},  {PLDATA_TYPE::ePLT_DEFENDER_R, "MDefender_R"},
        {PLDATA_TYPE::ePLT_RUNNER, "MBatter_R"},        {PLDATA_TYPE::ePLT_CATCHER, "MDefender_R"},
        {PLDATA_TYPE::ePLT_UMPIRE_MAIN, "PlayerE"},     {PLDATA_TYPE::ePLT_UMPIRE_SUB, "PlayerE"},
        {PLDATA_TYPE::ePLT_UMPIRE_MAIN_E, "PlayerE"},   {PLDATA_TYPE::ePLT_UMPIRE_SUB_E, "PlayerE"},
        {PLDATA_TYPE::ePLT_MAX, "PlayerE"},
    };
    for (const auto& [kind, name] : cases) {
        GameObject* go = pool.PopObject(kind);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name + "(Clone)");
        // The scene must receive a copy; the template itself stays untouched for the next request.
        EXPECT_FALSE(go->isTemplate());
    }
}

TEST_F(CachePoolTest, PopObjectBuildsAFreshIndexedCopyEachTimeAndPushDestroysIt) {
    GameObject* a = pool.PopObject(PLDATA_TYPE::ePLT_RUNNER);
    GameObject* b = pool.PopObject(PLDATA_TYPE::ePLT_RUNNER);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // FindObject answers only after an index was built, so a hit shows that PopObject has already
    // initialized the finder.
    GameObject* bat = a->GetComponent<ObjectFinder>()->FindObject("Bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->transform()->parent(), a->transform());  // the copy's own part
    Ref<GameObject> held = a;
    // m_bUseCache is not set here, so a pushed object is destroyed at once and the pool count
    // stays 0.
    pool.PushObject(PLDATA_TYPE::ePLT_RUNNER, a);
    EXPECT_FALSE(held);
    EXPECT_EQ(pool.PoolCount(PLDATA_TYPE::ePLT_RUNNER), 0);

    // A template without an ObjectFinder still gives its copy; a missing one gives none.
    engine::Resources::Remove("Player/Prefabs/PlayerE");
    // The old entry is removed first, then the same path is given a template that has neither
    // children nor a finder.
    AddTemplate("Player/Prefabs/PlayerE", "Plain");
    EXPECT_NE(pool.PopObject(PLDATA_TYPE::ePLT_UMPIRE_MAIN), nullptr);
    engine::Resources::Remove("Player/Prefabs/MBatter_L");
    EXPECT_EQ(pool.PopObject(PLDATA_TYPE::ePLT_BATTER_L), nullptr);
}

TEST_F(CachePoolTest, ThePoolParentLeadsTheSceneOnLayerElevenAcrossSceneLoads) {
    GameObject* parent = pool.ObjPoolParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "OBJ_POOL");
    // The parent must be the first root of the scene, not just one of them.
    EXPECT_EQ(engine::Scene::GetRootGameObjects().front(), parent);
    EXPECT_EQ(parent->layer(), 11);
    EXPECT_EQ(parent->transform()->position(), Vector3::zero());
    EXPECT_TRUE(pool.IsInitialized());
    engine::Scene::RegisterScene("Lobby", [] {});
    engine::Scene::LoadScene("Lobby");
    // Runs a frame after the load, so the check sees the parent once the scene change has gone
    // through.
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(pool.ObjPoolParent(), parent);
}

TEST_F(CachePoolTest, PopCacheHandsOutPooledObjectsActiveAndDetached) {
    // Empty pool: a fresh object.
    GameObject* fresh = pool.PopCache(PLDATA_TYPE::ePLT_CATCHER);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "MDefender_R(Clone)");

    // One object goes in inactive and one active. The one pushed first comes out first, and it
    // comes out active whatever state it went in with.
    GameObject* first = Pooled(PLDATA_TYPE::ePLT_CATCHER, false);
    GameObject* second = Pooled(PLDATA_TYPE::ePLT_CATCHER, true);
    EXPECT_EQ(first->transform()->parent(), pool.ObjPoolParent()->transform());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(pool.PoolCount(PLDATA_TYPE::ePLT_CATCHER), 2);
    GameObject* got = pool.PopCache(PLDATA_TYPE::ePLT_CATCHER);
    EXPECT_EQ(got, first);
    EXPECT_TRUE(got->activeSelf());
    // A null parent means the object was detached from OBJ_POOL, so later operations on the pool
    // parent do not reach it.
    EXPECT_EQ(got->transform()->parent(), nullptr);

    // A pooled object destroyed meanwhile is passed over.
    engine::Object::Destroy(second);
    // The pool still lists the destroyed object. PopCache discards that entry, finds nothing else
    // and builds a fresh copy, which leaves the count at 0.
    GameObject* next = pool.PopCache(PLDATA_TYPE::ePLT_CATCHER);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, second);
    EXPECT_EQ(pool.PoolCount(PLDATA_TYPE::ePLT_CATCHER), 0);

    // The pools exist only for the real kinds; values at or beyond either end throw instead of
    // reaching a wrong pool.
    EXPECT_THROW(pool.PopCache(PLDATA_TYPE::ePLT_MAX), std::out_of_range);
    EXPECT_THROW(pool.PushCache(static_cast<PLDATA_TYPE>(-1), got), std::out_of_range);
}

TEST_F(CachePoolTest, PoolingOnReusesPushedObjectsAndDeActiveHidesThem) {
    pool.m_bUseCache = true;
    // Fills the pool with two objects beforehand. The pop below takes one of them and the push
    // returns it, so the count ends at 2 again.
    pool.InitializeData(PLDATA_TYPE::ePLT_UMPIRE_SUB, 2);
    EXPECT_EQ(pool.PoolCount(PLDATA_TYPE::ePLT_UMPIRE_SUB), 2);
    pool.DeActive();
    GameObject* go = pool.PopObject(PLDATA_TYPE::ePLT_UMPIRE_SUB);
    EXPECT_TRUE(go->activeSelf());
    pool.PushObject(PLDATA_TYPE::ePLT_UMPIRE_SUB, go);
    // With pooling on, a push keeps the object alive, unlike the push in the test without
    // m_bUseCache.
    EXPECT_TRUE(go->alive());
    EXPECT_EQ(pool.PoolCount(PLDATA_TYPE::ePLT_UMPIRE_SUB), 2);
}

TEST_F(CachePoolTest, LoadCacheDataFillsTheMeshListFromTheCacheFileList) {
    // The list asset does not exist yet: the load logs an error and returns without throwing.
    pool.LoadCacheData();
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, " LoadCacheData LoadedObject == nul "));

    AddTemplate("Cache/Stand_A", "Stand_A");
    AddTemplate("Cache/Stand_B", "Stand_B");
    // The list mixes line endings, names an asset that does not exist and ends in a newline. Two
    // entries must result: the "\r" is stripped, "Gone" is logged and skipped, and the empty tail
    // adds nothing.
    engine::Resources::Add("Cache/CacheFileList", std::make_shared<engine::TextAsset>("CacheFileList", "Stand_A\r\nGone\nStand_B\n"));
    pool.LoadCacheData();
    ASSERT_EQ(pool.MeshDataList().size(), 2u);
    GameObject* a = pool.MeshDataList().at("Stand_A");
    EXPECT_EQ(a->name(), "Stand_A(Clone)");
    EXPECT_EQ(a->transform()->parent(), pool.ObjPoolParent()->transform());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Cache/Gone"));
    pool.DeActive();
    EXPECT_FALSE(a->activeSelf());

    // A name listed twice (here: again, after the first load) is an error of the list.
    EXPECT_THROW(pool.LoadCacheData(), std::invalid_argument);
    // A list that is not a text asset is left alone.
    engine::Resources::Remove("Cache/CacheFileList");
    AddTemplate("Cache/CacheFileList", "NotText");
    EXPECT_NO_THROW(pool.LoadCacheData());
}

TEST_F(CachePoolTest, LoadsWithoutTheFacadeFailClearly) {
    // Removed immediately, not at the end of a frame, so the pool finds no facade on the very next
    // call.
    engine::Object::DestroyImmediate(facade->gameObject());
    EXPECT_THROW(pool.PopObject(PLDATA_TYPE::ePLT_BATTER_R), std::logic_error);
}

TEST_F(CachePoolTest, ImageDataTurnsInvalidWhenItsObjectIsDestroyed) {
    GameObject* go = GameObject::Create("Photo");
    ImageData data(go);
    EXPECT_EQ(data.m_nRefeCnt, 1);
    EXPECT_TRUE(data.IsValid());
    EXPECT_EQ(data.Get(), go);
    engine::Object::Destroy(go);
    EXPECT_FALSE(data.IsValid());
    EXPECT_EQ(data.m_nRefeCnt, 0);
    EXPECT_EQ(data.Get(), nullptr);

    // Here the wrapper lets go while the object lives: Destroy on ImageData drops the reference
    // and leaves the game object alone.
    GameObject* kept = GameObject::Create("Kept");
    ImageData other(kept);
    other.Destroy();
    EXPECT_EQ(other.m_nRefeCnt, 0);
    EXPECT_EQ(other.Get(), nullptr);
    EXPECT_TRUE(kept->alive());
}

TEST_F(CachePoolTest, StackHelperNamesTheCallSite) {
    // Holds the number of the next line, so ReportError must stay directly below; a line put
    // between them breaks the expected text.
    int line = __LINE__ + 1;
    std::string report = StackHelper::ReportError("bad slot");
    EXPECT_EQ(report, "Error: bad slot, File: " + std::string(__FILE__) + ", nLine: " + std::to_string(line));
    EXPECT_EQ(StackHelper::LineNumber(), __LINE__);
    EXPECT_EQ(StackHelper::FileName(), std::string(__FILE__));
}

}  // namespace
}  // namespace ballpark::test
