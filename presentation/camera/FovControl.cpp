/*
 * Fits the camera's height to its targets in one pass: Apply grows a box over their positions,
 * works out the height that its width and its depth each need, and takes the larger.
 */
#include "presentation/camera/FovControl.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace ballpark {

void FovControl::Awake() {
    useGUILayout(false);
    _camera = gameObject()->GetComponent<Camera>();
}

void FovControl::Apply() {
    Camera* camera = _camera.get();
    if (!camera) return;
    Vector3 lo, hi;
    bool first = true;
    for (const Ref<Transform>& target : targets) {
        const Transform* t = target.get();
        if (!t) continue;
        // The first target is always inside the box; the others only while active.
        if (!first && !t->gameObject()->activeInHierarchy()) continue;
        const Vector3 p = t->position();
        // The first target found sets both corners, so the origin does not stretch the box.
        lo = first ? p : Vector3::Min(lo, p);
        hi = first ? p : Vector3::Max(hi, p);
        first = false;
    }
    const Vector3 size = hi - lo;
    const float fov = camera->fieldOfView();
    const float wide = (size.x + 2.0f * padding) * 0.5f / std::tan(fov * camera->aspect() * 0.5f * Mathf::Deg2Rad);
    // Half the padded depth over the tangent of half the view angle: depth 30, padding 15 and 60
    // degrees give 30 / 0.577, about 52.
    const float deep = (size.z + 2.0f * padding) * 0.5f / std::tan(fov * 0.5f * Mathf::Deg2Rad);
    camera->transform()->position((lo + hi) * 0.5f + Vector3::up() * std::max(wide, deep));
}

}  // namespace ballpark
