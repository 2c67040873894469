/*
 * Turns injected mouse, touch, key and wheel events into one fixed picture per frame. The Inject
 * calls append to a queue; BeginFrame clears the previous frame's marks and applies the queue from
 * the front, and the Get calls read the result. An event that would hide an earlier one of the
 * same frame is refused, which stops the latch and leaves it and everything behind it for the next
 * frame. The state is held by the current EngineContext, and the first queued event registers
 * BeginFrame as a frame service.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {

namespace {

constexpr int kButtons = 3;
// The count is taken from RightArrow, so a key added to the enumeration must come before it or the
// arrays below will not cover it.
constexpr int kKeys = kKeyCodeCount;
constexpr float kMouseAxisSensitivity = 0.1f;
constexpr float kScrollAxisSensitivity = 0.1f;

struct Event {
    enum class Kind { Position, Button, Touch, Key, Scroll };
    Kind kind = Kind::Position;
    // For a Key event this holds the key code as an int.
    int index = 0;  // button or finger
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    float scroll = 0.0f;
};

struct TouchState {
    Touch touch;
    // Where the touch stood when the frame began, or its landing point in its first frame;
    // deltaPosition is measured from here.
    Vector2 frameStart;
    bool beganThisFrame = false;
    bool endedThisFrame = false;
};

// Held, pressed and released flags of a set of buttons or keys.
template <int N>
struct Presses {
    bool held[N] = {};
    bool down[N] = {};
    bool up[N] = {};
    // Blocks a second press in one frame: press, release, press, release queued together give down
    // and up in two successive frames, not one merged click.
    bool pressedThisFrame[N] = {};

    void BeginFrame() {
        for (int i = 0; i < N; ++i) down[i] = up[i] = pressedThisFrame[i] = false;
    }
    // False when the event has to wait for the next frame.
    bool Apply(int i, bool press) {
        if (press) {
            if (pressedThisFrame[i]) return false;
            if (!held[i]) {
                held[i] = true;
                down[i] = true;
                pressedThisFrame[i] = true;
            }
        } else if (held[i]) {
            // A release never has to wait, so a quick click leaves down and up both set and held
            // false. A release of something not held is dropped.
            held[i] = false;
            up[i] = true;
        }
        return true;
    }
};

struct InputState {
    Presses<kButtons> buttons;
    Presses<kKeys> keys;
    Vector2 mouse;
    Vector2 mouseDelta;
    float scroll = 0.0f;  // notches latched in this frame
    std::vector<TouchState> touches;
    std::deque<Event> pending;
    bool simulate = true;
    // Finger that drives button 0 and the pointer, -1 for none. It stays set until that finger
    // ends, so turning simulate off midway still delivers the button's release.
    int simFinger = -1;
    bool serviceAdded = false;
};

InputState& S() { return EngineContext::Current().Get<InputState>(); }

int CheckButton(int button) {
    if (button < 0 || button >= kButtons)
        throw std::invalid_argument("Input: invalid mouse button index " + std::to_string(button) + " (0 to 2)");
    return button;
}

void Queue(const Event& e) {
    InputState& s = S();
    if (!s.serviceAdded) {
        PlayerLoop::AddFrameService("engine.input", &Input::BeginFrame);
        s.serviceAdded = true;
    }
    s.pending.push_back(e);
}

void QueuePress(Event::Kind kind, int index, bool down) {
    Event e;
    e.kind = kind;
    e.index = index;
    e.down = down;
    Queue(e);
}

// The result points into the touches vector, so it must not be used after a push_back or an erase.
TouchState* FindTouch(int fingerId) {
    for (TouchState& t : S().touches)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

bool ApplyButton(int b, bool down) { return S().buttons.Apply(b, down); }

int CheckKey(KeyCode key) {
    const int k = static_cast<int>(key);
    if (k < 0 || k >= kKeys) throw std::invalid_argument("Input: invalid key code " + std::to_string(k));
    return k;
}

bool ApplyTouch(const Event& e) {
    InputState& s = S();
    TouchState* t = FindTouch(e.index);
    switch (e.phase) {
        case TouchPhase::Began: {
            if (t) return !t->endedThisFrame;  // a finger still down: ignored; one just lifted: wait
            // Only a touch that begins while no finger drives the mouse takes it over. With
            // fingers 0 and 1 down, lifting 0 does not promote 1, but a new finger 2 would drive
            // it.
            bool drivesMouse = s.simulate && s.simFinger < 0;
            // Tested before anything is stored, because a refused event is applied again from the
            // start next frame. It also means the press further down cannot be refused, so its
            // result is ignored.
            if (drivesMouse && s.buttons.pressedThisFrame[0]) return false;
            TouchState added;
            added.touch.fingerId = e.index;
            added.touch.position = e.position;
            added.touch.phase = TouchPhase::Began;
            added.frameStart = e.position;
            added.beganThisFrame = true;
            s.touches.push_back(added);
            if (drivesMouse) {
                s.simFinger = e.index;
                s.mouse = e.position;
                ApplyButton(0, true);
            }
            return true;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t || t->endedThisFrame) return true;
            if (e.phase == TouchPhase::Moved) {
                t->touch.position = e.position;
                // A move in the first frame updates the position but keeps the phase Began, so the
                // start of the touch stays visible.
                if (!t->beganThisFrame) t->touch.phase = TouchPhase::Moved;
                if (e.index == s.simFinger) s.mouse = e.position;
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t || t->endedThisFrame) return true;
            if (t->beganThisFrame) return false;
            t->touch.position = e.position;
            t->touch.phase = e.phase;
            // The touch stays listed so that this frame can read its last phase; the next
            // BeginFrame removes it.
            t->endedThisFrame = true;
            if (e.index == s.simFinger) {
                s.mouse = e.position;
                ApplyButton(0, false);
                s.simFinger = -1;
            }
            return true;
    }
    return true;
}

bool Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Position:
            S().mouse = e.position;
            return true;
        case Event::Kind::Button:
            return ApplyButton(e.index, e.down);
        case Event::Kind::Touch:
            return ApplyTouch(e);
        case Event::Kind::Key:
            return S().keys.Apply(e.index, e.down);
        case Event::Kind::Scroll:
            S().scroll += e.scroll;
            return true;
    }
    return true;
}

}  // namespace

bool Input::GetMouseButton(int button) { return S().buttons.held[CheckButton(button)]; }
bool Input::GetMouseButtonDown(int button) { return S().buttons.down[CheckButton(button)]; }
bool Input::GetMouseButtonUp(int button) { return S().buttons.up[CheckButton(button)]; }
bool LetterKey(char letter, KeyCode& key) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper < 'A' || upper > 'Z') return false;
    if (upper == 'F') {
        key = KeyCode::F;
        return true;
    }
    // A to E, then G to Z, in order after Escape.
    const int index = upper < 'F' ? upper - 'A' : upper - 'A' - 1;
    // F sits before Escape in the enumeration, so the letters after it move down by one: 'G' is 6
    // from 'A' but 5 from KeyCode::A, right behind E.
    key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + index);
    return true;
}

bool Input::GetKey(KeyCode key) { return S().keys.held[CheckKey(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().keys.down[CheckKey(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keys.up[CheckKey(key)]; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0.0f); }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(touchCount() - 1));
    return S().touches[static_cast<std::size_t>(index)].touch;
}

float Input::GetAxis(const std::string& axisName) {
    // A pointer that went from x 200 to x 230 gives 30 * 0.1 = 3.
    if (axisName == "Mouse X") return S().mouseDelta.x * kMouseAxisSensitivity;
    if (axisName == "Mouse Y") return S().mouseDelta.y * kMouseAxisSensitivity;
    if (axisName == "Mouse ScrollWheel") return S().scroll * kScrollAxisSensitivity;
    throw std::invalid_argument("Input::GetAxis: no input axis named \"" + axisName + "\"");
}

bool Input::simulateMouseWithTouches() { return S().simulate; }
// Applies at once, not through the queue, so touches queued but not yet latched follow the new
// value.
void Input::simulateMouseWithTouches(bool value) { S().simulate = value; }

void Input::InjectMousePosition(const Vector2& position) {
    Event e;
    e.kind = Event::Kind::Position;
    e.position = position;
    Queue(e);
}

// The index is checked here, so a bad one throws at the caller and the latch can index its arrays
// without a check.
void Input::InjectMouseButton(int button, bool down) { QueuePress(Event::Kind::Button, CheckButton(button), down); }

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    Event e;
    e.kind = Event::Kind::Touch;
    e.index = fingerId;
    e.phase = phase;
    e.position = position;
    Queue(e);
}

void Input::InjectKey(KeyCode key, bool down) { QueuePress(Event::Kind::Key, CheckKey(key), down); }

void Input::InjectMouseScroll(float notches) {
    Event e;
    e.kind = Event::Kind::Scroll;
    e.scroll = notches;
    Queue(e);
}

void Input::BeginFrame() {
    InputState& s = S();
    Vector2 mouseAtStart = s.mouse;
    // The marks must be cleared before the queue is applied: they are what made an event wait, and
    // left set they would refuse it again.
    s.buttons.BeginFrame();
    s.keys.BeginFrame();
    s.scroll = 0.0f;
    std::erase_if(s.touches, [](const TouchState& t) { return t.endedThisFrame; });
    for (TouchState& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.frameStart = t.touch.position;
        t.beganThisFrame = false;
    }
    while (!s.pending.empty() && Apply(s.pending.front())) s.pending.pop_front();
    // Taken after the queue, so several moves add up to one. A touch taking over the mouse counts
    // too: from (0, 0) to a touch at (50, 60) the delta is (50, 60).
    s.mouseDelta = s.mouse - mouseAtStart;
    for (TouchState& t : s.touches) t.touch.deltaPosition = t.touch.position - t.frameStart;
}

void Input::Reset() { S() = InputState(); }

}  // namespace engine
