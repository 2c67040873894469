#pragma once
// The 31 seating blocks of the stands (home, dugouts, first-base and third-base lines, outfield, upper
// decks); eCPT_NONE is no block, eCPT_MAX the count.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CROWD_POSTYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/stadium/CROWD_POSTYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
