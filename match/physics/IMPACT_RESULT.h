#pragma once
// The outcome of one arc or roll of a ball flight.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IMPACT_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/IMPACT_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
