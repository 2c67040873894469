#pragma once
// The part of a test run a distance lies in: running at full blend, or slowing to the stop.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_RUN_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/animation/devtools/PLAYER_RUN_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
