#pragma once
// The release grade of a pitch: none, bad, nice, good, perfect (ePR_MAX is the count).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PITCHER_RELEASE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/PITCHER_RELEASE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
