#pragma once
// The user's throw command while fielding.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DEFENCE_THROW_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/DEFENCE_THROW_EVENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
