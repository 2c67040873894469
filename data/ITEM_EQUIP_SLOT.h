#pragma once
// Equipment kinds of the user's owned items.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ITEM_EQUIP_SLOT
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/ITEM_EQUIP_SLOT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
