#pragma once
// What a consumable item does (m_EffectType of the item table's rows).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ITEM_EFFECT_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "tables/ITEM_EFFECT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
