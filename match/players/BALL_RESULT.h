#pragma once
// What became of the batted ball for the fielding side.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BALL_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/BALL_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
