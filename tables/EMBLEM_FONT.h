#pragma once
// Fonts of team customisation.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE EMBLEM_FONT
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/EMBLEM_FONT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
