#pragma once
// FovControl: keeps a top-down camera high enough over a set of targets that all of them, with a
// margin of `padding` on every side, fit its view. The camera is placed above the middle of the
// targets' ground box after every per-frame update; its orientation (straight down, as set in the
// scene) is left alone.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

class FovControl : public Cloneable<FovControl> {
public:
    void Awake() override;
    void LateUpdate() override { Apply(); }

    // Places the camera: above the centre of the box holding the first target and every active
    // one (a box of size zero at the origin without targets), at the height at which the box's
    // width and depth, each padded on both sides, fit the field of view.
    void Apply();

    std::vector<Ref<Transform>> targets;
    float padding = 15.0f;
    Ref<Camera> _camera;
};

}  // namespace ballpark
