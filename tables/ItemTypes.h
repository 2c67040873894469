#pragma once
// The enumerations of the item, equipment and costume tables: item types, equipment slots of an
// item, training option types, look item types, the slots of a team uniform set and the 33 slots of
// a player's part list.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// What an item is (m_Type of the item table).
#define ENUM_TYPE ITEM_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/ITEM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The equipment slot an item is worn in (m_EquipType of the item table).
#define ENUM_TYPE EQUIP_ITEM_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/EQUIP_ITEM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The training options of equipment whose summed stats give stat bonuses.
#define ENUM_TYPE E_ITEM_TRAINING_OPTION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/E_ITEM_TRAINING_OPTION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The kinds of look items: skins, the faces of each skin, beards and hairs.
#define ENUM_TYPE COSTUME_ITEM_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/COSTUME_ITEM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The team equipment slots of a uniform set.
#define ENUM_TYPE TEAM_ITEM_EQUIP
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/TEAM_ITEM_EQUIP.def"
#include "engine/enum/EnumDefine.inc"

// The slots of a player's part list (33 part ids that dress a 3D player).
#define ENUM_TYPE ITEM_EQUIP
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/ITEM_EQUIP.def"
#include "engine/enum/EnumDefine.inc"

inline constexpr int kPartsIDCount = static_cast<int>(ITEM_EQUIP::eIE_MAX);

}  // namespace ballpark
