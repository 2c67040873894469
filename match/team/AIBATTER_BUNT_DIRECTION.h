#pragma once
// The side to which the computer batter bunts: toward first base or toward third base.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AIBATTER_BUNT_DIRECTION
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/AIBATTER_BUNT_DIRECTION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
