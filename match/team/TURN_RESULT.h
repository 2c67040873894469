#pragma once
// What a finished turn (a pitch and the play that follows) amounts to for the match flow.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TURN_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/TURN_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
