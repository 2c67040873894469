#pragma once
// ToolLine: a developer's polyline in the scene: its points, whether it is shown and its colour.
// Data only; the batter-AI strike-zone debug writes its points.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class ToolLine : public Cloneable<ToolLine> {
public:
    void Awake() override { useGUILayout(false); }

    std::vector<Vector3> Points;
    bool bActive = false;
    Color color;
};

}  // namespace ballpark
