#pragma once
// The touch sticks of batting and pitching, sent with every stick event.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ZONESTICK_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/ZONESTICK_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
