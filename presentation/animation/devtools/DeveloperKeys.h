#pragma once
// DeveloperKeys: the time-scale shortcuts of the developer components: one key slows the engine's
// time to a given scale, another puts it back to 1.
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/Engine.h"

namespace ballpark {

struct DeveloperKeys {
    static void TimeScaleKeys(KeyCode slow, float fSlowScale, KeyCode normal) {
        if (Input::GetKeyDown(slow)) Time::timeScale(fSlowScale);
        if (Input::GetKeyDown(normal)) Time::timeScale(1.0f);
    }
};

}  // namespace ballpark
