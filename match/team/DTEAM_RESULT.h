#pragma once
// The fielding side's result of the pitch.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DTEAM_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/DTEAM_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
