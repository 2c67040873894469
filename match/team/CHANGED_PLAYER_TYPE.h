#pragma once
// What a team's last substitution changed (or that a pitcher change is due).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CHANGED_PLAYER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/CHANGED_PLAYER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
