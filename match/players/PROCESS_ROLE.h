#pragma once
// What a player does in the current play: fielders' jobs 1-28 and 37-43, the batter's and runners' legs 29-36.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PROCESS_ROLE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/PROCESS_ROLE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
