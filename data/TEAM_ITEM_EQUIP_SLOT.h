#pragma once
// Equip slots of team equipment (m_EquipSlot of a team-equipment item; 0 is not in use).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TEAM_ITEM_EQUIP_SLOT
#define ENUM_BASE uint8_t
#define ENUM_DEF "data/TEAM_ITEM_EQUIP_SLOT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
