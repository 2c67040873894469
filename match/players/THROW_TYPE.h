#pragma once
// What a throw aims at: a fielder, a base for an out, or a base after a wait.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE THROW_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/THROW_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
