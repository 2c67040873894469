#pragma once
// Whether a simulation has a flight model in use.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BBALL_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/BBALL_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
