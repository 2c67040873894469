#pragma once
// The runner slots of a turn: the batter, and the runners who began it on first to third.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/RUNNER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
