#pragma once
// Injected input by object path (GameObject::Find), for tests and the headless run. Each call acts
// as the user would: a tap presses and releases the pointer at the centre of the object's rectangle
// through the current event system, so whatever is drawn topmost there takes it; the others go
// through the control on the object and are ignored when it is not interactable. A path that names
// no active object, an object without the control, or no event system is std::invalid_argument
// naming it.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class UiInput {
public:
    static void Tap(const std::string& path);
    static void PointerDown(const std::string& path);
    static void PointerUp(const std::string& path);
    // Presses at the object's centre, moves by delta in `steps` moves, releases.
    static void Drag(const std::string& path, const Vector2& delta, int steps = 4);
    // Returns whether the control took the input.
    static bool SetToggle(const std::string& path, bool on);
    static bool SetSlider(const std::string& path, float value);
    static bool Type(const std::string& path, const std::string& text);
    // Selects the object and submits.
    static void Submit(const std::string& path);
    // The device's back key (KeyCode::Escape), latched at the next frame like every key
    // (engine/input/Input.h). What acts on it is the release (Input::GetKeyUp): Back presses and
    // releases it, so the next frame reads both the press and the release; BackDown and BackUp give
    // the two edges apart. A key held down does not repeat: presses while it is held are no new
    // press, and only the one release fires.
    static void Back();
    static void BackDown();
    static void BackUp();

    // The screen point at the centre of the object's rectangle.
    static Vector2 CentreOf(const std::string& path);
};

}  // namespace engine
