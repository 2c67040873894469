#pragma once
// How a batter or runner was put out.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_OUT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/PLAYER_OUT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
