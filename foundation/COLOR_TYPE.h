#pragma once
// Log and text colours.
#include <cstdint>

#include "engine/enum/Enum.h"

namespace ballpark {

#define ENUM_TYPE COLOR_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/COLOR_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
