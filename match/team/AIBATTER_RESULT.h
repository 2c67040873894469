#pragma once
// The computer batter's decision and the outcome of his swing: a miss, a fair ball, a foul.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AIBATTER_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/AIBATTER_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
