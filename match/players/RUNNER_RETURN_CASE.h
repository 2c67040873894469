#pragma once
// Why a runner returns to his base.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_RETURN_CASE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/RUNNER_RETURN_CASE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
