/*
 * Brings practice options into range on a copy, leaving the original as it was, and logs each
 * value it had to change.
 */
#include "match/modes/STBALL_OPTION.h"

#include <algorithm>
#include <string>

#include "foundation/LOG_MANAGER.h"

namespace ballpark {

namespace {

int32_t ClampOption(const char* name, int32_t value, int32_t lo, int32_t hi, bool bRandomAllowed) {
    // Tested before the clamp, which would otherwise turn 999 into the upper end.
    if (bRandomAllowed && value == STBALL_OPTION::kRandom) return value;
    const int32_t clamped = std::clamp(value, lo, hi);
    if (clamped != value)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, std::string("practice option ") + name + " " +
                                                            std::to_string(value) + " is out of range, " +
                                                            std::to_string(clamped) + " is used");
    return clamped;
}

}  // namespace

STBALL_OPTION STBALL_OPTION::Clamped() const {
    STBALL_OPTION o;
    o.Pitch = ClampOption("Pitch", Pitch, 0, kPitchSlots - 1, true);
    o.BallSpeed = ClampOption("BallSpeed", BallSpeed, kMinStat, kMaxStat, true);
    // Power and contact have no random choice, so 999 here becomes 100 with a warning, while a
    // pace of 999 passes through.
    o.BallPower = ClampOption("BallPower", BallPower, kMinStat, kMaxStat, false);
    o.BallContact = ClampOption("BallContact", BallContact, kMinStat, kMaxStat, false);
    return o;
}

}  // namespace ballpark
