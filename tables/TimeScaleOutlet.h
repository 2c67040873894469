#pragma once
// TimeScaleOutlet: the way to the game's time scale (the time-scale manager's ApplyTimeScale) from
// below the match framework that owns the manager: the director table's steps, the replay speed
// control and the real-time wait of the action brains reach it through this interface, which the
// registry hands out (TINFO::TIME_SCALE_OUTLET(): the time-scale manager, none before it exists).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// The kinds of time scale: normal, stopped, slowed, fast, and the slowed synchronisation wait of a
// real-time match.
#define ENUM_TYPE E_TIME_SCALE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/E_TIME_SCALE.def"
#include "engine/enum/EnumDefine.inc"

class TimeScaleOutlet {
public:
    virtual ~TimeScaleOutlet() = default;

    // Sets the game's time scale of that kind and remembers the kind.
    virtual void ApplyTimeScale(E_TIME_SCALE eScale) = 0;
};

}  // namespace ballpark
