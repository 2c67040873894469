#pragma once
// FielderLabelOutlet: what the fielder label asks of the match presentation, above it: to keep the
// label turned the same way as the game camera. The presentation's billboard does it; the registry
// hands it out (TINFO::FIELDER_LABEL_OUTLET()) unless a replacement is set.
#include "foundation/Engine.h"

namespace ballpark {

class FielderLabelOutlet {
public:
    virtual ~FielderLabelOutlet() = default;
    // From now on the label object turns the same way as the game camera: its billboard (made when
    // it has none) takes the game camera when it has no camera yet. Without a game camera the label
    // keeps its turn.
    virtual void FaceGameCamera(GameObject* label) = 0;
};

}  // namespace ballpark
