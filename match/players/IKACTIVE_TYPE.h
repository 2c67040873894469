#pragma once
// How an IK weight ramp runs.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IKACTIVE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/IKACTIVE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
