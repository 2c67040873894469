#pragma once
// A player's phase at the start of a play.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/PLAYER_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
