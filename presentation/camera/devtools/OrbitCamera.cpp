/*
 * Keeps yaw, pitch, distance and target as the orbit's state, changes them from mouse input, then
 * rebuilds the whole transform from them each frame. Moving the object from elsewhere is therefore
 * overwritten. SetTarget before Start also sets the point that F returns to.
 */
#include "presentation/camera/devtools/OrbitCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace ballpark {

void OrbitCamera::Start() {
    _startPos = _target;
    const Vector3 angles = transform()->eulerAngles();
    _x = angles.y;
    _y = angles.x;
    // The engine's physics holds static colliders only: an object has no body whose rotation the
    // orbit would have to freeze.
}

void OrbitCamera::LateUpdate() {
    Transform* t = transform();
    if (Input::GetKey(KeyCode::F)) {
        _target = _startPos;
    } else {
        const float mx = Input::GetAxis("Mouse X");
        const float my = Input::GetAxis("Mouse Y");
        if (Input::GetMouseButton(1)) {
            // A mouse axis of 1 at the default speed turns the yaw by 1 x -250 x 0.03 = -7.5
            // degrees.
            _x += mx * _xSpeed * 0.03f;
            _y += my * _ySpeed * 0.03f;
            _y = ClampAngle(_y, _yMinLimit, _yMaxLimit);
        } else if (Input::GetMouseButton(2)) {
            const Vector3 move = -t->right() * (mx * _xSpeed * 0.02f) + -t->up() * (my * _ySpeed * 0.02f);
            // Panning scales with distance; the floor of 0.04 keeps it from stopping when the
            // distance reaches zero.
            _target += move * (std::max(_distance, 0.04f) * 0.01f);
        }
        const float s = Input::GetAxis("Mouse ScrollWheel");
        _distance += s * _zoomSpeed * 0.1f * (std::max(_distance, 0.02f) * 0.03f);
    }
    const Quaternion rotation = Quaternion::Euler(_y, _x, 0.0f);
    t->rotation(rotation);
    t->position(rotation * Vector3(0.0f, 0.0f, -_distance) + _target);
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

}  // namespace ballpark
