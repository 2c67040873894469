#pragma once
// SmoothLookAt: turns its object towards a target a little each frame, after the frame's updates, so
// that a sampler's camera swings over when its target changes. Each frame the rotation moves from
// the present one towards the one that faces the target (world up as up) by damping x the frame
// time of the way (Quaternion::Slerp, so a step of 1 or more faces it at once). Without a target,
// or with the target at the object's own position, the rotation stays.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class SmoothLookAt : public Cloneable<SmoothLookAt> {
public:
    SmoothLookAt() { useGUILayout(false); }
    void LateUpdate() override;

    Ref<Transform> target;
    float damping = 6.0f;
};

}  // namespace ballpark
