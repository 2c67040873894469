#pragma once
// The runner's lead step off his base.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_LEAD_DIST
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/RUNNER_LEAD_DIST.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
