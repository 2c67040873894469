#pragma once
// The catch order a fielder is given for a batted ball.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AI_COMMAND
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/AI_COMMAND.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
