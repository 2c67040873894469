#pragma once
// Where an owned item is: the inventory or one of the three kinds of equipment.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE EQUIP_ITEM_CONTAINER_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "data/EQUIP_ITEM_CONTAINER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
