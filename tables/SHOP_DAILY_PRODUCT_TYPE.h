#pragma once
// Kinds of daily shop offer (table rows store the kind plus one).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SHOP_DAILY_PRODUCT_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/SHOP_DAILY_PRODUCT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
