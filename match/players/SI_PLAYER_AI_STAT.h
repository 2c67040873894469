#pragma once
// The fielding AI stats of a match player.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SI_PLAYER_AI_STAT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/SI_PLAYER_AI_STAT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
