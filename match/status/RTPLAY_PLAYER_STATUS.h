#pragma once
// Whether a player's action brain waits for the other client's result in a real-time match.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE RTPLAY_PLAYER_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "match/status/RTPLAY_PLAYER_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
