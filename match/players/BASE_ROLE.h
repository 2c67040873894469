#pragma once
// The base a fielder covers.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BASE_ROLE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/BASE_ROLE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
