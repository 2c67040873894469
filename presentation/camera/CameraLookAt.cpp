/*
 * A look type is resolved to one world point; the paths that yield no point return before the
 * turn, which keeps the orientation.
 */
#include "presentation/camera/CameraLookAt.h"

namespace ballpark {

void CameraLookAt::Awake() { useGUILayout(false); }

void CameraLookAt::Apply() {
    // m_TR is filled in Start, so a forced call before that uses the component's own transform.
    Transform* own = m_TR.get() ? m_TR.get() : transform();
    Vector3 point;
    switch (m_eLookType) {
        case LOOK_TYPE::eLT_OBJECT:
        case LOOK_TYPE::eLT_OBJECT_ZERO: {
            GameObject* target = m_Target.get();
            if (!target) return;
            point = target->transform()->position();
            // The height is dropped before the offset is added: a target at (2, 3, 5) with offset
            // (0, 1.5, 0) is looked at in (2, 1.5, 5).
            if (m_eLookType == LOOK_TYPE::eLT_OBJECT_ZERO) point.y = 0.0f;
            point = point + m_v3Delta;
            break;
        }
        case LOOK_TYPE::eLT_POS: point = m_v3Delta; break;
        default: return;
    }
    own->LookAt(point, Vector3::up());
}

}  // namespace ballpark
