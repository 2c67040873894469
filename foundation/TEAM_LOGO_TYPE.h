#pragma once
// The sizes of a team logo image: top bar, big, small, background.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TEAM_LOGO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/TEAM_LOGO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
