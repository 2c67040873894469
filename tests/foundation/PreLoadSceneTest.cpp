/*
 * Runs the two preload components inside a simulated player loop and watches their coroutines
 * frame by frame. A coroutine runs to its first wait as soon as it is started, so state can be
 * checked before any frame; RunFrame then moves the load forward. The count of running coroutines
 * tells a wait from an end, and the count of root objects tells one load or copy from two.
 */
#include <gtest/gtest.h>

#include <string>

#include "CacheFixture.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/PreLoad.h"

namespace ballpark::test {
namespace {

class PreLoadSceneTest : public CacheFixture {
protected:
    static int CountRoots(const std::string& name) {
        int n = 0;
        for (GameObject* root : engine::Scene::GetRootGameObjects()) n += root->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(PreLoadSceneTest, PreLoadDrawsItsDebugBoxInTheGuiPass) {
    auto* preload = GameObject::Create("PreLoad")->AddComponent<PreLoad>();
    EXPECT_EQ(preload->m_DisplayRect, Rect(10, 10, 460, 300));
    engine::PlayerLoop::RunFrame();
    auto drawn = engine::GUI::drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, engine::GUIItem::Kind::Box);
    EXPECT_EQ(drawn[0].text, "Code Profiler");
    EXPECT_EQ(drawn[1].kind, engine::GUIItem::Kind::Label);
    EXPECT_EQ(drawn[1].text, "Sample!!!! ");
    EXPECT_EQ(drawn[1].position, Rect(10, 10, 460, 300));
}

TEST_F(PreLoadSceneTest, StartLoadLoadsTheSceneOnceAndWaitsForIt) {
    engine::Scene::RegisterScene("Stadium", [] { GameObject::Create("StadiumRoot"); });
    GameObject* host = GameObject::Create("PreLoad");
    // The scene load would otherwise destroy the host, and with it the waiting coroutine and the
    // component used below.
    engine::Object::DontDestroyOnLoad(host);
    auto* preload = host->AddComponent<PreLoad>();
    preload->StartCoroutine(preload->StartLoad("Stadium"));
    EXPECT_TRUE(preload->IsLoadGame);
    ASSERT_NE(preload->m_AsyncLoad, nullptr);
    EXPECT_FALSE(preload->m_AsyncLoad->isDone());
    EXPECT_EQ(preload->runningCoroutineCount(), 1);
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(preload->m_AsyncLoad->isDone());
    EXPECT_EQ(engine::Scene::name(), "Stadium");
    EXPECT_EQ(CountRoots("StadiumRoot"), 1);
    EXPECT_EQ(preload->runningCoroutineCount(), 0);

    auto first = preload->m_AsyncLoad;
    preload->StartCoroutine(preload->StartLoad("Stadium"));  // later calls end at once
    // The unchanged handle, with a root count of one, shows that no second load began.
    EXPECT_EQ(preload->m_AsyncLoad, first);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(CountRoots("StadiumRoot"), 1);
}

TEST_F(PreLoadSceneTest, PreLoad2WaitsForTheStadiumTemplateAndKeepsOneCopy) {
    auto* pre = GameObject::Create("PreLoad2")->AddComponent<PreLoad2>();
    EXPECT_EQ(pre->m_bLoaded.size(), 3u);
    engine::PlayerLoop::RunFrames(3);
    EXPECT_FALSE(pre->m_Object);
    EXPECT_EQ(pre->runningCoroutineCount(), 1);  // asking again each frame

    AddTemplate(PreLoad2::kStadiumTemplate, "10000", {"Seats"});
    engine::PlayerLoop::RunFrame();
    ASSERT_TRUE(pre->m_Object);
    // Each copy adds (Clone) to the name, so the double suffix marks a copy of a copy; the copy in
    // between stays as a root too.
    EXPECT_EQ(pre->m_Object->name(), "10000(Clone)(Clone)");
    engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(pre->runningCoroutineCount(), 0);  // the second run ended at once
    EXPECT_EQ(CountRoots("10000(Clone)(Clone)"), 1);
    EXPECT_EQ(CountRoots("10000(Clone)"), 1);
}

}  // namespace
}  // namespace ballpark::test
