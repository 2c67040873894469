#pragma once
// Time units of the timeline: time lines are whole milliseconds (int32) from the start of a play,
// durations and clocks are float32 seconds. Seconds become milliseconds by multiplying by 1000 in
// float32 and truncating toward zero.
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Engine.h"

namespace ballpark {

// Whole milliseconds of a time in seconds; a value beyond the int32 range saturates and NaN gives 0.
inline int32_t SecondsToTimeLine(float fSeconds) {
    float ms = fSeconds * 1000.0f;
    if (std::isnan(ms)) return 0;
    if (ms >= 2147483520.0f) return std::numeric_limits<int32_t>::max();  // the largest float below 2^31
    if (ms <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(ms);
}

}  // namespace ballpark
