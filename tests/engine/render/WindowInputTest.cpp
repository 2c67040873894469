// The window's events become the input layer's injected events (on the test display, as
// scripts/test.sh gives it): SDL events pushed onto the window's queue are latched by the next frame
// as the mouse, touches and keys; keys the input layer does not know reach the key listener by name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        std::string why;
        window = Window::Open(kWidth, kHeight, "WindowInputTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        window->OnKey([this](const std::string& key, bool down) { keys.emplace_back(key, down); });
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        window.reset();
        Input::Reset();
    }
    // The pushed events handed over and latched, as at the start of a frame.
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        Input::BeginFrame();
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }

    std::unique_ptr<Window> window;
    std::vector<std::pair<std::string, bool>> keys;
};

// A click: the press at the window's top left quarter reads from the bottom left, down in its frame
// and up in the next; the right button is button 1.
TEST_F(WindowInputTest, AClickIsAMousePressAndReleaseFromTheBottomLeft) {
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50.0f, 75.0f, 0.0f));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 25));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 90));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(10.0f, 10.0f, 0.0f));
}

// Two fingers: each a touch of its own at its place scaled to the window, moving and ending; the first
// also drives the mouse as on a phone, and a finger put down again after its end is a new touch.
TEST_F(WindowInputTest, FingersBecomeTouchesAtTheirPlaceInTheWindow) {
    Push(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 77, 0.75f, 0.25f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50.0f, 50.0f));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(150.0f, 75.0f));
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Push(Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 77, 0.75f, 0.25f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50.0f, 0.0f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Push(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Every key goes to the key listener by name, down and up; F1, Escape, the letters and the arrows
// also to the input layer.
TEST_F(WindowInputTest, KeysGoToTheInputLayerOrByNameToTheListener) {
    Push(Key(SDL_KEYDOWN, SDLK_F1));
    Push(Key(SDL_KEYDOWN, SDLK_SPACE));
    Push(Key(SDL_KEYUP, SDLK_SPACE));
    Push(Key(SDL_KEYDOWN, SDLK_b));
    Push(Key(SDL_KEYDOWN, SDLK_w));
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    const std::vector<std::pair<std::string, bool>> want = {
        {"F1", true}, {"Space", true}, {"Space", false}, {"B", true}, {"W", true}, {"Left", true}};
    EXPECT_EQ(keys, want);
    Push(Key(SDL_KEYUP, SDLK_F1));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

// Asked to close, the window says so.
TEST_F(WindowInputTest, AQuitEventEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
}  // namespace engine
