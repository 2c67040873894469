#pragma once
// The swing a batter actually made: none, slash, full swing, the two bunts and the two automatic swings.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BATTER_SWING_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/BATTER_SWING_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
