#pragma once
// The game camera types: the groups of shots of the camera table (0 to 90), eCT_NONE -1 and the
// count eCT_MAX 91. The director cameras eCT_DIRECTOR_HOME_1 to eCT_DIRECTOR_3B_2 are 72 to 79.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_CAMERA_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/E_CAMERA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
