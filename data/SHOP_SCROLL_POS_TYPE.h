#pragma once
// Where the shop's list opens.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SHOP_SCROLL_POS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "data/SHOP_SCROLL_POS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
