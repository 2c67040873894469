#pragma once
// The nine fielders of a defending team, the slots of a formation (eDR_NONE -1 and eDR_MAX 9 are
// no slots).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DEFENSE_ROLE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/DEFENSE_ROLE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
