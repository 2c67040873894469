#pragma once
// How the result of the batting side's swing is found: computed from the swing, or forced to a miss or a hit.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CP_SWING_RESULT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/CP_SWING_RESULT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
