#pragma once
// A card's condition of the day.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAYER_CONDITION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PLAYER_CONDITION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
