#pragma once
// The attachment slots of a player model, eAE_BODY 0 to eAE_CLOGO 23 (eAE_MAX 24 the count).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ATTACH_EQUIP
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/ATTACH_EQUIP.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
