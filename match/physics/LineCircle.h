#pragma once
// LineCircle and NativeCircle: draw an ellipse with the line renderer of their scene object when they
// start. The ellipse is closed (the last point repeats the first) and starts 20 degrees clockwise from
// the local +y axis; LineCircle also sets the line's width.
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class NativeCircle : public Cloneable<NativeCircle> {
public:
    int segments = 32;
    float xradius = 1.0f;
    float yradius = 1.0f;
    Ref<LineRenderer> line;

    void Start() override;

protected:
    // Fills the line with segments + 1 points in local space.
    void CreatePoints();
};

class LineCircle : public Cloneable<LineCircle, NativeCircle> {
public:
    float fWidth = 0.05f;

    void Start() override;
};

}  // namespace ballpark
