#pragma once
// Whether a team's next batter creation first advances the batting order (next batter) or keeps the batter still at bat (current batter).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BATTING_ORDER_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/BATTING_ORDER_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
