#pragma once
// Button: a UI component that can be clicked; a disabled (or not interactable) button ignores clicks.
// It holds the interactable flag; it takes no clicks from injected input and raises no events.
#include "engine/scene/Behaviour.h"

namespace engine {

class Button : public Cloneable<Button> {
public:
    Button() = default;
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    // Enabled, interactable and on an active object.
    bool IsInteractable() const { return m_interactable && isActiveAndEnabled(); }

private:
    bool m_interactable = true;
};

}  // namespace engine
