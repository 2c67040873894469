#pragma once
// The timed actions of a player's action brain: fielder, batter, pitcher, catcher, runner, umpire
// and set-up statuses. The numbers are stored in saved and sent status lists.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TBA_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TBA_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
