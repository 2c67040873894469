#pragma once
// The UI data store of the screens.
// It holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class TPUDManager {
public:
    TPUDManager() = default;
    virtual ~TPUDManager() = default;
    void Initialize() {}
};

}  // namespace ballpark
