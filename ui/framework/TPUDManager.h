#pragma once
// TPUDManager (TINFO::UD_MANAGER()): the UI data store of the screens; it has nothing to set up.
#include "foundation/Engine.h"

namespace ballpark {

class TPUDManager {
public:
    TPUDManager() = default;
    virtual ~TPUDManager() = default;
    // Nothing to set up: true.
    bool Initilaize() { return true; }
};

}  // namespace ballpark
