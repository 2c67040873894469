#pragma once
// ResolutionOutlet: the screen's resolution as the match reaches it, above it in the UI framework:
// set back to the original scale when the match lets its mode go. The registry hands out the
// client's (TINFO::RESOLUTION_OUTLET(): the resolution manager, none before it exists).
#include "foundation/Engine.h"

namespace ballpark {

class ResolutionOutlet {
public:
    virtual ~ResolutionOutlet() = default;

    // The screen back to its base resolution.
    virtual void ApplyOriginalScale() = 0;
};

}  // namespace ballpark
