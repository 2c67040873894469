#pragma once
// TMATCHPLAYER_STATE: the states of the match state machine, shared by every match mode.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TMATCHPLAYER_STATE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/TMATCHPLAYER_STATE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
