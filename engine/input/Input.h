#pragma once
// Input: the pointer and touch state of the current frame. Headless runs (tests, the app's replayed
// or windowed input) inject events; the frame loop latches them at the start of the next frame, so
// every behaviour of a frame sees the same state.
//
//     engine::Input::InjectMousePosition({200, 300});
//     engine::Input::InjectMouseButton(0, true);        // press
//     engine::PlayerLoop::RunFrame();                   // GetMouseButtonDown(0) in this frame
//     engine::Input::InjectMouseButton(0, false);       // release
//     engine::PlayerLoop::RunFrame();                   // GetMouseButtonUp(0) in this frame
//
//     engine::Input::InjectMouseScroll(-1);             // one notch towards the user
//     engine::PlayerLoop::RunFrame();                   // GetAxis("Mouse ScrollWheel") -0.1
//
//     engine::Input::InjectTouch(0, engine::TouchPhase::Began, {50, 60});
//     engine::PlayerLoop::RunFrame();                   // touchCount() 1, GetTouch(0).phase Began
//
// Screen coordinates are pixels from the bottom left. Rules of the latch:
// - Mouse buttons 0 (primary), 1 (secondary), 2 (middle); any other index throws
//   std::invalid_argument. GetMouseButtonDown / Up hold for the frame in which the press / release
//   was latched; a press and its release injected between the same two frames give both in one frame
//   (the button is then not held). A second press of a button already pressed in that frame waits for
//   the next frame (with every event after it, so the order is kept).
// - Touches are listed in the order they began. A touch reads Began in its first frame, Moved in a
//   frame in which it moved (deltaPosition: movement since the previous frame), Stationary otherwise,
//   and Ended or Canceled in its last frame, after which it is gone. An end injected in the frame a
//   touch began waits for the next frame. Moves and ends of a finger that is not down, and a Began of
//   a finger already down, are ignored.
// - simulateMouseWithTouches (on by default, as on phones): the first touch also drives mouse button
//   0 and mousePosition.
// - Keys (the function keys F1 to F12, the developer components' shortcuts, Escape, the letters A
//   to Z and the four arrow keys) latch like the mouse buttons: GetKeyDown / GetKeyUp for the frame
//   of the press / release, GetKey while held.
// - GetAxis("Mouse X") / GetAxis("Mouse Y"): the pointer's movement since the previous frame in
//   pixels times 0.1 (the axis sensitivity). GetAxis("Mouse ScrollWheel"): the wheel's turn in the
//   frame, the notches injected (positive away from the user) summed and times 0.1; 0 in a frame
//   without a turn. Any other axis name throws std::invalid_argument.
// Main thread only.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// F was the first letter the input took: the other letters follow Escape.
enum class KeyCode {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F, Escape,
    A, B, C, D, E, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
};
constexpr int kKeyCodeCount = static_cast<int>(KeyCode::RightArrow) + 1;

// The key of a letter 'A'..'Z' or 'a'..'z'; false for any other character.
bool LetterKey(char letter, KeyCode& key);

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // A key out of the enumeration's range throws std::invalid_argument.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static int touchCount();
    // The touch at index 0..touchCount()-1; std::out_of_range otherwise.
    static Touch GetTouch(int index);

    static float GetAxis(const std::string& axisName);

    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool value);

    // Injection: events take effect at the start of the next frame, in the order given.
    static void InjectMousePosition(const Vector2& position);
    static void InjectMouseButton(int button, bool down);
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void InjectKey(KeyCode key, bool down);
    // A turn of the wheel by a number of notches (fractions for a smooth wheel or a touch pad).
    static void InjectMouseScroll(float notches);

    // Latches the injected events (the frame loop runs it as a frame service).
    static void BeginFrame();
    // No buttons, no keys, no touches, pointer at (0, 0), nothing pending, mouse simulation on (tests).
    static void Reset();
};

}  // namespace engine
