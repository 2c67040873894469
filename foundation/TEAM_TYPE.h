#pragma once
// The two sides of a match.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TEAM_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/TEAM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
