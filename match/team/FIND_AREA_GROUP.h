#pragma once
// The area group of a batted ball's first impact: which part of the field it comes down in, and so
// which fielders the catch search asks.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE FIND_AREA_GROUP
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/FIND_AREA_GROUP.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
