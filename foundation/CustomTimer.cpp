/*
 * Restarts and reads two small timers. CustomTimer compares whole seconds to raise a flag that
 * CheckAndClearChangeSec consumes, while RealTimer keeps only a start time and subtracts it from
 * the clock.
 */
#include "foundation/CustomTimer.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"

namespace ballpark {

namespace {

// Whole part truncated toward zero, kept inside int32 for values no timer reaches (and NaN).
int32_t WholeSeconds(float value) {
    // NaN and values outside int32 are caught first, because casting them is undefined in C++.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

void CustomTimer::ACTIVE(bool value) {
    bChangeSec = false;
    bActive = value;
    fTime = 0.0f;
    iTime = 0;
}

void CustomTimer::TIME(float value) {
    fTime = value;
    int32_t whole = WholeSeconds(value);
    // Going from 1.9 to 2.1 raises the flag; going on to 2.8 does not.
    if (whole != iTime) {
        iTime = whole;
        bChangeSec = true;
    }
}

bool CustomTimer::CheckAndClearChangeSec() {
    if (!bChangeSec) return false;
    bChangeSec = false;
    return true;
}

void CustomTimer::ResetTimer() {
    fTime = 0.0f;
    iTime = 0;
}

void RealTimer::ACTIVE(bool value) {
    bActive = value;
    ResetTimer();
}

void RealTimer::ResetTimer() { fStartTime = Time::realtimeSinceStartup(); }

float RealTimer::TIME() const { return Time::realtimeSinceStartup() - fStartTime; }

}  // namespace ballpark
