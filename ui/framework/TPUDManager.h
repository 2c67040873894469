#pragma once
// The UI data store of the screens.
// (Least form: the UI framework work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TPUDManager {
public:
    TPUDManager() = default;
    virtual ~TPUDManager() = default;
    void Initialize() {}
};

}  // namespace ballpark
