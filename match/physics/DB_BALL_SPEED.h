#pragma once
// The speed band of a home-run-derby pitch.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DB_BALL_SPEED
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/DB_BALL_SPEED.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
