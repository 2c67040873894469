#pragma once
// What a player's body does with inverse kinematics during a motion: look at a target, look and
// reach to receive, a running catch, the weights alone, stop, or stop from the motion's stop time.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IKACTION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/IKACTION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
