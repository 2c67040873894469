#pragma once
// The currency a product is sold for.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SHOP_SELL_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/SHOP_SELL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
