#pragma once
// The league grades, rookie to legend.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE MATCHUP_GRADE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/MATCHUP_GRADE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
