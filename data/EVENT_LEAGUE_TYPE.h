#pragma once
// Kinds of event league.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE EVENT_LEAGUE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "data/EVENT_LEAGUE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
