/*
 * Presses and reads screen controls found by scene path: Tap hands an object's PathOf to the event
 * system or, without one, works the component directly, while TapIn and TextAt first look the
 * object up below a root.
 */
#include "app/ScreenTaps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"

namespace ballpark::app {

std::string PathOf(const Transform* t) {
    std::string path;
    // Each parent goes in front: Ok under Panel under Root gives Root/Panel/Ok, and null gives an
    // empty path.
    for (; t; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

void Tap(const Transform* t) {
    if (!t) return;
    if (engine::EventSystem::current()) {
        engine::UiInput::Tap(PathOf(t));
        return;
    }
    if (engine::Button* button = t->gameObject()->GetComponent<engine::Button>()) {
        // An object with a button never falls through to its toggle, even when the button refuses
        // the press.
        if (button->IsInteractable()) button->onClick().Invoke();
        return;
    }
    // A toggle switches as under a finger (its own rules: not when it cannot be used).
    if (engine::Toggle* toggle = t->gameObject()->GetComponent<engine::Toggle>()) toggle->OnSubmit();
}

void TapIn(Transform* root, const std::string& child) {
    if (root)
        if (Transform* t = root->Find(child)) Tap(t);
}

std::string TextAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    const auto* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("-");
}

}  // namespace ballpark::app
