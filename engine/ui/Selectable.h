#pragma once
// Selectable: the base of the controls that take input (Button, Toggle, Slider, InputField, and
// controls of the game's own). A control is interactable when its flag is on, it is enabled on an
// active object, and its canvas groups allow interaction (engine/ui/CanvasGroup.h). Pressing a
// control makes it the event system's selected object. Main thread only.

#include "engine/scene/Behaviour.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    // The flag, enabled on an active object, and allowed by the canvas groups above.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool m_interactable = true;
};

}  // namespace engine
