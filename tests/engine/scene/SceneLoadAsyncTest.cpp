/*
 * Checks that an asynchronous scene load is only queued by the call and is carried out by
 * PlayerLoop::RunFrame, one scene per frame in the order asked. The tests step frames by hand and
 * read isDone and progress on the returned operation in between. Scene and Time hold static state,
 * so the fixture resets both around each test and registers the scenes that the loads name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class StartCounter : public Cloneable<StartCounter> {
public:
    // One list shared by the instances, because the test never holds the component that the scene
    // builder creates. SetUp must clear it, or frame numbers from an earlier test would remain.
    static std::vector<int>& starts() {
        static std::vector<int> list;
        return list;
    }
    void Start() override { starts().push_back(Time::frameCount()); }
};

class SceneLoadAsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        StartCounter::starts().clear();
        Scene::RegisterScene("Main", [] { GameObject::Create("MainRoot")->AddComponent<StartCounter>(); });
        Scene::RegisterScene("Second", [] { GameObject::Create("SecondRoot"); });
    }
    void TearDown() override {
        // The handler may capture locals of the test body, which are gone by now, so it is dropped
        // before the reset.
        PlayerLoop::SetExceptionHandler(nullptr);
        Scene::Reset();
        Time::Reset();
    }
};

TEST_F(SceneLoadAsyncTest, TheSceneLoadsAtTheNextFrameStartBeforeItsBehavioursStart) {
    GameObject::Create("Old");
    auto op = Scene::LoadSceneAsync("Main");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_EQ(op->sceneName(), "Main");
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    PlayerLoop::RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(Scene::name(), "Main");
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    // The single entry 1 shows that the load and Start both fell in the first frame after the time
    // reset.
    EXPECT_EQ(StartCounter::starts(), std::vector<int>{1});
}

TEST_F(SceneLoadAsyncTest, HeldActivationStopsAtNinetyPercentAndKeepsLaterLoadsWaiting) {
    auto first = Scene::LoadSceneAsync("Main");
    first->allowSceneActivation(false);
    auto second = Scene::LoadSceneAsync("Second");
    PlayerLoop::RunFrames(3);
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(first->progress(), 0.9f);
    EXPECT_FALSE(second->isDone());
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    first->allowSceneActivation(true);
    PlayerLoop::RunFrame();
    EXPECT_TRUE(first->isDone());
    // Finishing the held load uses up this frame; the waiting one completes in the next.
    EXPECT_FALSE(second->isDone());
    PlayerLoop::RunFrame();
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(Scene::name(), "Second");
}

TEST_F(SceneLoadAsyncTest, UnknownScenesAndBrokenBuildersGiveClearErrors) {
    EXPECT_THROW(Scene::LoadSceneAsync("Nowhere"), std::invalid_argument);
    Scene::RegisterScene("Broken", [] { throw std::runtime_error("broken builder"); });
    std::vector<std::string> errors;
    PlayerLoop::SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(ex.what());
        }
    });
    auto op = Scene::LoadSceneAsync("Broken");
    PlayerLoop::RunFrame();
    // A builder that throws still completes its operation, and the exception goes to the handler
    // instead of leaving RunFrame.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(errors, std::vector<std::string>{"broken builder"});
    PlayerLoop::RunFrame();  // nothing left pending
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine
