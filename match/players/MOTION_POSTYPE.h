#pragma once
// The arm angle of a pitcher's delivery, which picks the pitcher clips a motion is timed and
// released by.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE MOTION_POSTYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/MOTION_POSTYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
