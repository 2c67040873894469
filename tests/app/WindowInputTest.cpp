// The window's pointer on the in-game screen's touch sticks (on the test display, as scripts/test.sh
// gives it): SDL mouse and finger events pushed onto the window's queue reach the shipped input
// group's pitch and hit sticks through the input layer and the event system, and the play manager
// hears what each stick sends: the drag's value scaled by the stick's reach, and the release kind
// with the last drag's value. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/ZoneStick.h"
#include "support/app/WindowEvents.h"
#include "support/match/StickRecorder.h"
#include "support/ui/ShippedWidgetOnCanvas.h"

namespace ballpark::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        engine::Screen::SetResolution(kWidth, kHeight, false);
        std::string why;
        window = engine::Window::Open(kWidth, kHeight, "WindowInputTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        host = GameObject::Create("Host")->AddComponent<StickRecorder>();
        R27_GLOBAL::TPLAY_MANAGER(host);
        app::WindowInput::Attach();
        screen = ShippedWidgetOnCanvas("UIPrefabs/ActionGroup");
        ASSERT_NE(screen, nullptr);
        screen->transform()->parent()->gameObject()->AddComponent<engine::GraphicRaycaster>();
        Frame();
    }
    void TearDown() override {
        R27_GLOBAL::TPLAY_MANAGER(nullptr);
        engine::Scene::Reset();
        window.reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Resources::Reset();
        engine::Time::Reset();
    }
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        engine::PlayerLoop::RunFrame();
    }
    // Only that input group of the screen is shown; its stick and the stick's middle in window
    // pixels (y from the top).
    ScreenStick* ShowOnly(const std::string& group, const std::string& stickName, int& x, int& y) {
        for (const char* g : {"STBGroup", "HITManualGroup", "BTGroup", "PITGroup", "HITBuntGroup"})
            screen->transform()->Find(g)->gameObject()->SetActive(group == g);
        Transform* t = screen->transform()->Find(group + "/" + stickName);
        WindowMiddle(t, kHeight, x, y);
        return t->gameObject()->GetComponent<ScreenStick>();
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y) { return MouseEvent(type, x, y); }

    std::unique_ptr<engine::Window> window;
    StickRecorder* host = nullptr;
    GameObject* screen = nullptr;
};

// A mouse drag on the pitch stick: nothing at the press; the drag's value, 60 pixels right of the
// press over the background's half width, scaled by the stick's reach; the release sends the throw
// kind with the last drag's value, and the stick never sends a press or release of its own.
TEST_F(WindowInputTest, AMouseDragOnThePitchStickAimsAndItsReleaseThrows) {
    int x = 0, y = 0;
    ScreenStick* pitch = ShowOnly("PITGroup", "PitStick", x, y);
    ASSERT_NE(pitch, nullptr);
    Push(Mouse(SDL_MOUSEMOTION, x, y));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    Frame();
    EXPECT_TRUE(host->events.empty());
    EXPECT_EQ(pitch->DRAG_TYPE(), ZONESTICK_TYPE::eZST_ACTION_THROW_POS);
    Push(Mouse(SDL_MOUSEMOTION, x + 60, y));
    Frame();
    const float half = pitch->BACKGROUND()->rect().width * 0.5f;
    ASSERT_EQ(host->events.size(), 1u);
    EXPECT_EQ(host->events[0].kind, ZONESTICK_TYPE::eZST_ACTION_THROW_POS);
    EXPECT_NEAR(host->events[0].value.x, 60.0f / half * pitch->m_v2MatchingSize.x, 1e-4f);
    EXPECT_NEAR(host->events[0].value.y, 0.0f, 1e-4f);
    Push(Mouse(SDL_MOUSEBUTTONUP, x + 60, y));
    Frame();
    ASSERT_EQ(host->events.size(), 2u);
    EXPECT_EQ(host->events[1].kind, ZONESTICK_TYPE::eZST_ACTION_THROW_UP);
    EXPECT_TRUE(host->events[1].change);
    EXPECT_EQ(host->events[1].value, host->events[0].value);
}

// A finger tap on the hit stick (the first touch is the pointer) swings: the release kind with the
// value of the last drag, (0, 0) before any.
TEST_F(WindowInputTest, AFingerTapOnTheHitStickSwings) {
    int x = 0, y = 0;
    ScreenStick* hit = ShowOnly("HITManualGroup", "HitStick", x, y);
    ASSERT_NE(hit, nullptr);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    down.tfinger.x = static_cast<float>(x) / kWidth;
    down.tfinger.y = static_cast<float>(y) / kHeight;
    Push(down);
    Frame();
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    Push(up);
    Frame();
    ASSERT_EQ(host->events.size(), 1u);
    EXPECT_EQ(host->events[0].kind, ZONESTICK_TYPE::eZST_ACTION_BAT_UP);
    EXPECT_EQ(host->events[0].value, Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace ballpark::test
