#pragma once
// The motions a match player can be asked to play, 0 to 364, by actor: batter 0-24, catcher 25-95,
// pitcher 96-120, any fielder 121-187, infielder 188-295, outfielder 296-337, runner 338-364.
// ePMT_NONE -1 is no motion, ePMT_MAX 365 the count. The entity turns each into an animation clip id.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_MOTION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/PLAYER_MOTION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
