#pragma once
// The batting side's swing command for the pitch in progress: none, take, swing, power swing, the bunts, push and pull.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CP_SWING_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/CP_SWING_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
