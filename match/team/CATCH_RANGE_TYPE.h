#pragma once
// The reach class of the catching fielder: an infielder, a short or a long outfield catch.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CATCH_RANGE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/CATCH_RANGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
