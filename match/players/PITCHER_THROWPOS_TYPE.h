#pragma once
// Where a pitch is aimed against its course's cell: just outside the zone or just inside it.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PITCHER_THROWPOS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/PITCHER_THROWPOS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
