#pragma once
// Which speed a test throw of the ball path tool would use: the tool's own, the row's maximum or
// minimum, or a target's. The tool keeps the choice but always throws at the speed typed in.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BALLTOOL_THROW_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/devtools/BALLTOOL_THROW_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
