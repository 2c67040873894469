#pragma once
// Two small value timers kept as fields by their owners.
//
// CustomTimer accumulates whatever step its owner adds each update (TIME(TIME() + step)) and raises a
// flag whenever the whole-second part changes. RealTimer measures real time since it was started,
// neither scaled nor paused with the game.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

struct CustomTimer {
    bool bActive = false;
    float fTime = 0.0f;
    int32_t iTime = 0;
    bool bChangeSec = false;

    bool ACTIVE() const { return bActive; }
    // Stores the flag and restarts the count: time 0, pending second change cleared.
    void ACTIVE(bool value);

    float TIME() const { return fTime; }
    // Stores the time; a change of its whole part (truncated toward zero) raises bChangeSec.
    void TIME(float value);

    // False when no second change is pending; else clears it and returns true.
    bool CheckAndClearChangeSec();
    // Time back to 0; the running flag and a pending second change stay.
    void ResetTimer();
};

struct RealTimer {
    bool bActive = false;
    float fStartTime = 0.0f;

    bool ACTIVE() const { return bActive; }
    // Stores the flag and restarts the timer.
    void ACTIVE(bool value);
    void ResetTimer();
    // Real seconds since the timer was (re)started.
    float TIME() const;
};

}  // namespace ballpark
