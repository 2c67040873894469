#pragma once
// The ball objects of the play scene, reached as R27_GLOBAL::PS_BALLMAMANAGER().
// (Least form: the physics work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class BBBallManager {
public:
    BBBallManager() = default;
    virtual ~BBBallManager() = default;
    void Initialize() {}
};

}  // namespace ballpark
