#pragma once
// StandaloneInputModule: hands the input layer's pointer (engine/input/Input.h: the mouse, and the
// first touch, which drives the mouse as on a phone) to the current event system each frame, so the
// window's clicks, drags and touches reach the interface's handlers as injected pointer events do: a
// press of the primary button is PointerDown at the pointer, a move while it is held PointerMove, its
// release PointerUp where the pointer was before the release's frame (that frame's move is no drag). It sits on the event system's object in an interactive run; headless runs and
// tests inject pointer events into the event system directly. Main thread only.
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class StandaloneInputModule : public Cloneable<StandaloneInputModule> {
public:
    void Update() override;

private:
    Vector2 m_LastPosition;
};

}  // namespace engine
