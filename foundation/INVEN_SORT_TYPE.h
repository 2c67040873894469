#pragma once
// The orders of the inventory lists.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE INVEN_SORT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/INVEN_SORT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
