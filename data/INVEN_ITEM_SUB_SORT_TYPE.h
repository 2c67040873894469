#pragma once
// The orders of the item manager's sorted inventory selection.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE INVEN_ITEM_SUB_SORT_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/INVEN_ITEM_SUB_SORT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
