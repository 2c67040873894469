#pragma once
// Who advances a ball's clock: the ball itself (normal), the caller (outside), the timeline
// recorder (TBE player) or the match replayer (TBA player).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BALL_UPDATE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/BALL_UPDATE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
