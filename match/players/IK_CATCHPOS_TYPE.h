#pragma once
// Where the catch point of a running catch is on its path: idle, waiting to move, moving.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IK_CATCHPOS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/IK_CATCHPOS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
