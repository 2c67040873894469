#pragma once
// The pitch kinds: four-seam fastball, cutter, slider, curve, forkball, sinker, two-seam fastball, change-up.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_PITCH
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PLAYER_PITCH.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
