/*
 * Doubles the first delay in 64 bits until the cap ends the loop, so a large count cannot overflow
 * it.
 */
#include "net/ReconnectSchedule.h"

#include <algorithm>

namespace ballpark {

int64_t ReconnectSchedule::DelayMs(int32_t made) const {
    const int64_t first = std::max<int64_t>(1, firstDelayMs);
    const int64_t longest = std::max<int64_t>(first, maxDelayMs);
    int64_t delay = first;
    // With the defaults, made = 3 gives 2000, 4000, then 8000, where doubling stops.
    for (int32_t i = 0; i < made && delay < longest; ++i) delay *= 2;
    return std::min(delay, longest);
}

}  // namespace ballpark
