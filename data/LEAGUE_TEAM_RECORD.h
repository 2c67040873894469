#pragma once
// The values of the season record of the user's team, by index.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE LEAGUE_TEAM_RECORD
#define ENUM_BASE int32_t
#define ENUM_DEF "data/LEAGUE_TEAM_RECORD.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
