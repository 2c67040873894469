#pragma once
// The count of a plate appearance as one value: no strike with no to three balls, then one strike, then two strikes.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE STRIKE_BALL_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/STRIKE_BALL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
