#pragma once
// The field roles of a match: fielders 0 to 8 (outfielders 6 to 8), the batter 9, the runners on
// first to third 10 to 12, a player put out 14, the umpires 15 to 18; eSR_NONE -1 is no role.
// The aliases name counts and bounds of the groups (eSR_ROLE_DEFENSE 9 defensive roles, ...).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SIPLAYER_ROLE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/SIPLAYER_ROLE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
