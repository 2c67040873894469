#pragma once
// The crowd figures' animation clips: a clip is played by its value name; eCM_MAX is the count.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CROWD_MOTION
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/stadium/CROWD_MOTION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
