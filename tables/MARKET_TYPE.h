#pragma once
// The store a real-money product is sold through.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE MARKET_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/MARKET_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
