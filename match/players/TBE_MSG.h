#pragma once
// The kinds of timeline messages: control, pitch, batter, fielder, runner, ball events and notices.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TBE_MSG
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TBE_MSG.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
