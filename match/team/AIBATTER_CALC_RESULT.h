#pragma once
// The automatic batter's reaction to a pitch: none, he takes it, he swings.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AIBATTER_CALC_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/AIBATTER_CALC_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
