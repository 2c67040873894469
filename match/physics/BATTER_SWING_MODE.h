#pragma once
// The batter's swing mode of a pitch: normal, predicting, bunt and its two changes.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BATTER_SWING_MODE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/BATTER_SWING_MODE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
