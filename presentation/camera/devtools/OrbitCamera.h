#pragma once
// OrbitCamera: the developer scenes' mouse camera. After every per-frame update it orbits its object
// around `_target` at `_distance`: the right button turns it (yaw `_x`, pitch `_y`, the pitch kept
// within `_yMinLimit`..`_yMaxLimit`), the middle button pans the target across the view, the wheel
// moves it nearer or farther in proportion to its distance, and holding F puts the target back where
// it was when the component started (no other input is read in such a frame).
//
//     auto* orbit = camera->gameObject()->AddComponent<OrbitCamera>();
//     orbit->SetTarget({0, 1, 0});
//
// Start takes the present yaw and pitch of the object's rotation as `_x` and `_y` (Euler angles,
// 0..360) and `_target` as the reset position. Each LateUpdate sets the rotation Euler(`_y`, `_x`,
// 0), then the position: that rotation applied to (0, 0, -`_distance`), plus `_target`.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class OrbitCamera : public Cloneable<OrbitCamera> {
public:
    void Awake() override { useGUILayout(false); }
    void Start() override;
    void LateUpdate() override;

    void SetTarget(const Vector3& target) { _target = target; }
    // An angle below -360 gains 360, one above 360 loses 360; the result is limited to min..max.
    static float ClampAngle(float angle, float min, float max);

    Vector3 _target;
    float _distance = 10.0f;
    float _xSpeed = -250.0f;
    float _ySpeed = -120.0f;
    float _zoomSpeed = 900.0f;
    float _yMinLimit = -20.0f;
    float _yMaxLimit = 80.0f;
    float _x = 0.0f;
    float _y = 0.0f;
    Vector3 _startPos;
};

}  // namespace ballpark
