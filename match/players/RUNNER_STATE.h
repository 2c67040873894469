#pragma once
// Where the batter or a runner stands or runs, and how he was put out.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_STATE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/RUNNER_STATE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
