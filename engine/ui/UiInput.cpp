/*
 * Turns an object path into pointer, control or key input. Pointer calls resolve the path to a
 * screen point through CentreOf and pass it to the current event system, control calls fetch the
 * component and drive it directly, and the back key goes to Input without any object. Lookups
 * throw before any input is sent, so a bad path leaves no press without its release.
 */
#include "engine/ui/UiInput.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

GameObject* Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    if (!go || !go->activeInHierarchy()) throw std::invalid_argument("UiInput: no active object '" + path + "'");
    return go;
}

EventSystem* Events() {
    EventSystem* es = EventSystem::current();
    if (!es) throw std::invalid_argument("UiInput: no event system");
    return es;
}

template <class T>
T* Control(const std::string& path) {
    T* c = Active(path)->GetComponent<T>();
    if (!c) throw std::invalid_argument("UiInput: '" + path + "' has no such control");
    return c;
}

}  // namespace

Vector2 UiInput::CentreOf(const std::string& path) {
    GameObject* go = Active(path);
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) throw std::invalid_argument("UiInput: '" + path + "' has no RectTransform");
    // Pending layout is settled first; otherwise the corners could be those from before a change
    // made in this frame.
    Canvas::ForceUpdateCanvases();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so their average is the centre: (10, 20) and (110, 60) give
    // (60, 40).
    return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
}

void UiInput::Tap(const std::string& path) {
    Vector2 p = CentreOf(path);
    EventSystem* es = Events();
    es->PointerDown(p);
    es->PointerUp(p);
}

void UiInput::PointerDown(const std::string& path) { Events()->PointerDown(CentreOf(path)); }
void UiInput::PointerUp(const std::string& path) { Events()->PointerUp(CentreOf(path)); }

void UiInput::Drag(const std::string& path, const Vector2& delta, int steps) {
    Vector2 p = CentreOf(path);
    EventSystem* es = Events();
    // A count below 1 becomes one move, so the pointer still reaches the end point before the
    // release.
    if (steps < 1) steps = 1;
    es->PointerDown(p);
    // Each point is computed from the start: a delta of 40 in 4 steps gives offsets 10, 20, 30 and
    // 40, the last being the release point.
    for (int i = 1; i <= steps; ++i) es->PointerMove(p + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    es->PointerUp(p + delta);
}

bool UiInput::SetToggle(const std::string& path, bool on) {
    auto* t = Control<Toggle>(path);
    if (!t->IsInteractable()) return false;
    if (t->isOn() != on) {
        // The last toggle of such a group cannot be switched off by input, so this reports a
        // refusal. A toggle already in the wanted state skips the setter and still returns true.
        if (!on && t->group() && !t->group()->allowSwitchOff()) return false;
        t->isOn(on);
    }
    return true;
}

bool UiInput::SetSlider(const std::string& path, float value) { return Control<Slider>(path)->SetValueFromInput(value); }

bool UiInput::Type(const std::string& path, const std::string& text) { return Control<InputField>(path)->Type(text); }

void UiInput::Submit(const std::string& path) {
    EventSystem* es = Events();
    es->SetSelectedGameObject(Active(path));
    es->Submit();
}

void UiInput::Back() {
    BackDown();
    BackUp();
}

void UiInput::BackDown() { Input::InjectKey(KeyCode::Escape, true); }

void UiInput::BackUp() { Input::InjectKey(KeyCode::Escape, false); }

}  // namespace engine
