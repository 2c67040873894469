/*
 * Adds drag movement to two target angles, then turns the model part of the way towards them.
 */
#include "foundation/SpinWithMouse.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace ballpark {

void SpinWithMouse::OnMouseDrag() {
    if (!m_Interactable) return;
    if (Input::GetMouseButton(0)) {
        if (EventSystem* events = EventSystem::current()) {
            PointerEventData pointer(events);
            pointer.position = Vector2(Input::mousePosition());
            std::vector<RaycastResult> hits;
            events->RaycastAll(pointer, hits);
            // Leaves before the angles change, so movement over the interface is not caught up
            // later.
            if (!hits.empty()) return;
        }
    }
    if (m_IsXRotate) m_xDeg -= Input::GetAxis("Mouse X") * m_Speed * m_Friction;
    if (m_IsYRotate) m_yDeg += Input::GetAxis("Mouse Y") * m_Speed * m_Friction;
    m_fromRotation = transform()->rotation();
    m_toRotation = Quaternion::Euler(m_yDeg, m_xDeg, 0.0f);
    // Only drag steps turn the model; any remaining turn waits for the next drag.
    transform()->rotation(Quaternion::Lerp(m_fromRotation, m_toRotation, Time::deltaTime() * m_LerpSpeed));
}

}  // namespace ballpark
