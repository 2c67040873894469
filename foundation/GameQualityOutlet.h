#pragma once
// GameQualityOutlet: the game quality as the options reach it, above them in the presentation: the
// game camera's post-processing layer enabled when the camera has one. The registry hands out the
// client's (TINFO::GAME_QUALITY_OUTLET(): the camera manager, none before the scene makes one).
#include "foundation/Engine.h"

namespace ballpark {

class GameQualityOutlet {
public:
    virtual ~GameQualityOutlet() = default;

    virtual void SetGameQuality() = 0;
};

}  // namespace ballpark
