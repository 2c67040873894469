#pragma once
// The kinds of play state a match can run: action-mode kinds (players driven frame by frame) and
// engine-mode kinds (plays computed ahead as timelines).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PLAY_INFO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/PLAY_INFO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
