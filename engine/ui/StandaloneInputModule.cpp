#include "engine/ui/StandaloneInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void StandaloneInputModule::Update() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 at(mouse.x, mouse.y);
    // A press and its release latched in one frame give both, in that order. A frame that releases
    // the button releases it where the pointer last was, without a last drag: the release is then
    // the frame's one event, so a control that holds its events for the rest of a frame after a drag
    // (a touch stick) still hears it.
    if (Input::GetMouseButtonDown(0)) {
        events->PointerDown(at);
        m_LastPosition = at;
    }
    if (Input::GetMouseButtonUp(0)) {
        if (events->pointerPressed()) events->PointerUp(m_LastPosition);
    } else if (events->pointerPressed() && !(at == m_LastPosition)) {
        events->PointerMove(at);
    }
    m_LastPosition = at;
}

}  // namespace engine
