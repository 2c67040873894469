#pragma once
// Where a customisation font is printed.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE FONT_TARGET_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/FONT_TARGET_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
