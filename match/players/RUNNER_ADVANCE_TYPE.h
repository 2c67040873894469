#pragma once
// A runner's advance decision.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_ADVANCE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/RUNNER_ADVANCE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
