#pragma once
// How hard a fielder's throw is made: by distance (normal), a catch-ball lob, or a fixed speed.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE THROW_BALL_SPEED_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/THROW_BALL_SPEED_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
