#pragma once
// The base situation as the runner manager computes it: bases empty (-1), then which bases hold a
// runner (note the order: 3 is first and third, 4 first and second).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RUNNER_EXIST_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/RUNNER_EXIST_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
