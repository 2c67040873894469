#pragma once
// The substitute batter's tactic from the strategy turn to the end of the pitch: none yet, a swing
// or a take, a bunt squared (sacrifice or squeeze) and then bunted or pulled back, a sudden bunt
// shown at the pitcher's start, or a bunt shown to pull back and then swing or take.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE AIBATTER_TACTIC
#define ENUM_BASE int32_t
#define ENUM_DEF "match/modes/AIBATTER_TACTIC.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
