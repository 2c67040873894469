#pragma once
// IPARAM_TYPE: the parameter ids a match and its mode object exchange through IParameterHandler:
// engine results and objects, the match settings kept with the match (game mode, match-player type,
// stadium), the touch sticks, the AI batter and practice, the director, the tutorial and the camera.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IPARAM_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/IPARAM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
