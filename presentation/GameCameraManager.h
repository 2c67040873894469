#pragma once
// The data-driven game camera director, reached as R27_GLOBAL::PS_CAMERAMANAGER().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class GameCameraManager {
public:
    GameCameraManager() = default;
    virtual ~GameCameraManager() = default;
};

}  // namespace ballpark
