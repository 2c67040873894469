// The device's back key as injected input: the release is what a screen acts on, once per press.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

// Acts on the back key's release, as a screen does, and notes what each frame read.
class BackKeyWatcher : public Cloneable<BackKeyWatcher> {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++presses;
        if (Input::GetKeyUp(KeyCode::Escape)) ++releases;
    }
    int presses = 0;
    int releases = 0;
};

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Input::Reset();
        m_watcher = GameObject::Create("Lobby")->AddComponent<BackKeyWatcher>();
    }
    void TearDown() override {
        Input::Reset();
        Scene::Reset();
        Time::Reset();
    }
    BackKeyWatcher* m_watcher = nullptr;
};

TEST_F(BackKeyTest, EachBackIsAPressAndAReleaseInTheNextFrame) {
    UiInput::Back();
    EXPECT_EQ(m_watcher->releases, 0);  // nothing before the frame
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_watcher->presses, 1);
    EXPECT_EQ(m_watcher->releases, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_watcher->releases, 1);
    UiInput::Back();  // a second back fires again
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_watcher->presses, 2);
    EXPECT_EQ(m_watcher->releases, 2);
}

TEST_F(BackKeyTest, AHeldKeyDoesNotRepeatAndFiresOnlyAtItsRelease) {
    UiInput::BackDown();
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_watcher->presses, 1);
    EXPECT_EQ(m_watcher->releases, 0);
    for (int i = 0; i < 3; ++i) {
        UiInput::BackDown();  // the device's key repeat while held
        PlayerLoop::RunFrame();
    }
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(m_watcher->presses, 1);
    EXPECT_EQ(m_watcher->releases, 0);
    UiInput::BackUp();
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_watcher->releases, 1);
    UiInput::BackUp();  // a release of a key that is up is nothing
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(m_watcher->presses, 1);
    EXPECT_EQ(m_watcher->releases, 1);
}

}  // namespace
}  // namespace engine
