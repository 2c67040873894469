#pragma once
// The inventory selections of the item manager, by which the cards count what the user holds.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE INVEN_ITEM_SORT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/INVEN_ITEM_SORT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
