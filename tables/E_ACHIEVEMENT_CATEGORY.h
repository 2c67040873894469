#pragma once
// Tabs of the achievement screen.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_ACHIEVEMENT_CATEGORY
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/E_ACHIEVEMENT_CATEGORY.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
