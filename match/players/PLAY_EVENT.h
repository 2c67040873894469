#pragma once
// The events raised on the scene host during a match: timeline simulation and playback, the
// frame-by-frame play, umpire calls, turn and timer notices, the in-game interface, the real-time
// match, practice, camera, director, lobby and tutorial.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAY_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/PLAY_EVENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
