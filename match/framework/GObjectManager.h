#pragma once
// The play scene's object manager, reached as R27_GLOBAL::PS_OBJMANAGER().
// (Least form: the match framework work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class GObjectManager {
public:
    GObjectManager() = default;
    virtual ~GObjectManager() = default;
    void Initialize() {}
};

}  // namespace ballpark
