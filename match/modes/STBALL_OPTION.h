#pragma once
// STBALL_OPTION: the options of batting practice's pitching machine: the pitch kind (a slot 0 to 7
// of the pitcher's eight kinds, or kRandom for a random one on every pitch), the pitcher's pace
// (or kRandom for a random pace from 60 to 100), and the batter's power and contact.
// PracticeOptionOutlet: where the mode reads them when a pitch starts: the practice in-game group's
// settings panel, handed out by the registry (TINFO::PRACTICE_OPTION_OUTLET; none without it).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

struct STBALL_OPTION {
    static constexpr int32_t kRandom = 999;
    static constexpr int32_t kPitchSlots = 8;
    static constexpr int32_t kMinStat = 1;
    static constexpr int32_t kMaxStat = 100;

    int32_t Pitch = kRandom;
    int32_t BallSpeed = kRandom;
    int32_t BallPower = 70;
    int32_t BallContact = 70;

    // The options with every value inside its range: a pitch slot outside 0..7 (and not kRandom)
    // becomes the nearest slot, a pace (not kRandom), power or contact outside 1..100 the nearest
    // end. Each value changed is named in a warning line.
    STBALL_OPTION Clamped() const;
};

class PracticeOptionOutlet {
public:
    virtual ~PracticeOptionOutlet() = default;
    virtual STBALL_OPTION GetOptionValue() const = 0;
};

}  // namespace ballpark
