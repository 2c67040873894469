#pragma once
// A pitcher's game result: win, loss, hold, save, blown save, quality start, complete game, shutout.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PITCHER_GAME_RESULT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/PITCHER_GAME_RESULT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
