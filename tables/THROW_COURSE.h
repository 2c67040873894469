#pragma once
// The nine pitch courses of the strike zone, row by row from the top as the pitcher sees it.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE THROW_COURSE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/THROW_COURSE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
