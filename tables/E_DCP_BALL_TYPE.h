#pragma once
// The fielding side's pitch-kind command: automatic, fastball, breaking ball.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_DCP_BALL_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/E_DCP_BALL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
