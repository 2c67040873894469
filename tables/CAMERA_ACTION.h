#pragma once
// How a game camera switches to a new shot: at once, after a delay, by a blend, or cleared. It lives
// beside the camera types because the scene rows and the match director switch cameras too.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CAMERA_ACTION
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/CAMERA_ACTION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
