#pragma once
// The judgement of a swing's timing against the hitting range: none, late, early (fast) or good.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BATTER_SWING_JUDGMENT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/BATTER_SWING_JUDGMENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
