// GameUtil: amount formats and the fixed duration text.
#include "foundation/GameUtil.h"

#include <cmath>
#include <limits>

#include "engine/text/Format.h"

namespace ballpark {

// ---- amounts and durations ----

std::string GameUtil::ConvertGold(std::uint32_t gold) {
    // The division drops the remainder: 99999 prints "99,999", 100000 prints "100K" and 123999
    // prints "123K".
    if (gold > 99999) return engine::Format("{0:n0}K", gold / 1000);
    return engine::Format("{0:n0}", gold);
}

std::string GameUtil::ConvertCardCount(std::uint32_t count) {
    // Shortens from 1000 on, much earlier than ConvertGold; 1999 prints "1K".
    if (count > 999) return engine::Format("{0:n0}K", count / 1000);
    return engine::Format("{0:n0}", count);
}

std::string GameUtil::ConvertTimeSecFull(std::uint32_t timeSec) {
    // Each unit is taken from the remainder of the next larger one: 90061 seconds are 1D 1H 1M 1S.
    return engine::Format("RemainTime = {0}D {1}H {2}M {3}S", timeSec / 86400, timeSec % 86400 / 3600,
                          timeSec % 3600 / 60, timeSec % 60);
}

std::int32_t GameUtil::ConvUIParam2Float(float fTime) {
    const float ms = fTime * 1000.0f;
    // Casting NaN or an out-of-range float to an integer is undefined, so these checks must
    // precede the cast.
    if (std::isnan(ms)) return 0;
    if (ms >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (ms <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(ms);
}

// Two consecutive values share an inning: 0 and 1 give 1, 17 gives 9.
std::int32_t GameUtil::ConvertInning(std::int32_t currInning) { return currInning / 2 + 1; }

}  // namespace ballpark
