// The window's touch sticks fed by the window's own events (on the test display, as scripts/test.sh
// gives it): SDL mouse and finger events pushed onto the window's queue reach the bat stick through
// the input layer and the event system, and the play manager hears the stick's press, its axis
// scaled to the zone's reach, its release and its spring-back. A test that cannot open its window
// fails and says why.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WindowSticks.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/ZoneStick.h"
#include "support/match/StickRecorder.h"

namespace ballpark::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The bat stick's centre in window pixels (y from the top): 134 pixels in from the bottom right.
constexpr int kBatX = kWidth - 134;
constexpr int kBatY = kHeight - 134;

class WindowSticksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::SetResolution(kWidth, kHeight, false);
        std::string why;
        window = engine::Window::Open(kWidth, kHeight, "WindowSticksTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        host = GameObject::Create("Host")->AddComponent<StickRecorder>();
        R27_GLOBAL::TPLAY_MANAGER(host);
        sticks = app::WindowSticks::Build();
        engine::Time::fixedDeltaTime(1.0f);  // no fixed step repeats the axis in these few frames
        Frame();
    }
    void TearDown() override {
        R27_GLOBAL::TPLAY_MANAGER(nullptr);
        engine::Scene::Reset();
        window.reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        engine::PlayerLoop::RunFrame();
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    std::unique_ptr<engine::Window> window;
    StickRecorder* host = nullptr;
    GameObject* sticks = nullptr;
};

// A mouse drag on the bat stick: the press, then (after the frame of the drag's start, which sends
// nothing) the axis of the finger's place, clamped to the stick's square and scaled to the zone's
// reach; the release (heard though the pointer moved in its frame), and at that frame's end the
// knob's spring-back to (0, 0).
TEST_F(WindowSticksTest, AMouseDragOnTheBatStickMovesItsValue) {
    ZoneStick* bat = app::WindowSticks::BAT_STICK(sticks);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->STICK_TYPE(), ZONESTICK_TYPE::eZST_ACTION_BAT_POS);
    Push(Mouse(SDL_MOUSEMOTION, kBatX, kBatY));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, kBatX, kBatY));
    Frame();
    ASSERT_EQ(host->events.size(), 1u);
    EXPECT_TRUE(host->events[0].down);
    Push(Mouse(SDL_MOUSEMOTION, kBatX + 55, kBatY));  // the drag begins: held this frame
    Frame();
    EXPECT_TRUE(host->Changes().empty());
    Push(Mouse(SDL_MOUSEMOTION, kBatX + 55, kBatY - 300));  // half right, far up: (0.5, 1)
    Frame();
    const Vector2 reach = app::WindowSticks::kReach;
    EXPECT_EQ(host->Changes(), (std::vector<Vector2>{{0.5f * reach.x, reach.y}}));
    EXPECT_EQ(bat->AXIS(), Vector2(0.5f, 1.0f));
    Push(Mouse(SDL_MOUSEMOTION, kBatX, kBatY - 300));  // a move in the release's frame is no drag
    Push(Mouse(SDL_MOUSEBUTTONUP, kBatX, kBatY - 300));
    Frame();
    ASSERT_EQ(host->events.size(), 4u);
    EXPECT_EQ(host->events[2].kind, ZONESTICK_TYPE::eZST_ACTION_BAT_POS);
    EXPECT_FALSE(host->events[2].down);
    EXPECT_EQ(host->events[3].value, Vector2(0.0f, 0.0f));
}

// A finger on the pitch stick drives it as the mouse does (the first touch is the pointer): a tap
// presses and releases it.
TEST_F(WindowSticksTest, AFingerTapOnThePitchStickPressesAndReleasesIt) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    down.tfinger.x = 134.0f / kWidth;
    down.tfinger.y = static_cast<float>(kHeight - 134) / kHeight;
    Push(down);
    Frame();
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    Push(up);
    Frame();
    ASSERT_EQ(host->events.size(), 2u);
    EXPECT_EQ(host->events[0].kind, ZONESTICK_TYPE::eZST_ACTION_THROW_POS);
    EXPECT_TRUE(host->events[0].down);
    EXPECT_FALSE(host->events[1].down);
}

}  // namespace
}  // namespace ballpark::test
