#pragma once
// Button: a control that raises onClick when it is clicked with the left button or submitted while
// interactable (engine/ui/Selectable.h). Code presses it through the event system's injected input,
// never by raising onClick itself.
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    UIEvent<>& onClick() { return m_onClick; }

    void OnPointerClick(PointerEventData& eventData) override {
        if (eventData.button == PointerEventData::InputButton::Left) Press();
    }
    void OnSubmit() override { Press(); }

private:
    void Press() {
        if (IsInteractable()) m_onClick.Invoke();
    }
    UIEvent<> m_onClick;
};

}  // namespace engine
