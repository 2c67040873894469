#pragma once
// Shop categories (0 to 5) and their sub-categories (tens: the category plus one).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SHOP_BUY_CATEGORY
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/SHOP_BUY_CATEGORY.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
