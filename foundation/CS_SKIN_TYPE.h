#pragma once
// Skin colour of a player look; also the position of the skin among the look items of that kind.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CS_SKIN_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CS_SKIN_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
