/*
 * Fills the object's line renderer with an ellipse once at start, both Start methods going through
 * CreatePoints.
 */
#include "match/physics/LineCircle.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace ballpark {

void NativeCircle::CreatePoints() {
    line = GetComponent<LineRenderer>();
    if (!line || segments <= 0) return;
    line->useWorldSpace(false);
    line->positionCount(segments + 1);
    float angle = 20.0f;
    const float step = 360.0f / static_cast<float>(segments);
    // The bound is inclusive: 32 segments give 33 points from 20 to 380 degrees, which closes the
    // loop.
    for (int i = 0; i <= segments; ++i) {
        const float a = angle * 0.017453292f;
        line->SetPosition(i, Vector3(std::sin(a) * xradius, std::cos(a) * yradius, 0.0f));
        angle += step;
    }
}

void NativeCircle::Start() { CreatePoints(); }

void LineCircle::Start() {
    CreatePoints();
    if (line) {
        line->startWidth(fWidth);
        line->endWidth(fWidth);
    }
}

}  // namespace ballpark
