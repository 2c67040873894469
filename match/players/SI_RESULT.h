#pragma once
// The result of one simulated pitch: outs, hits, bunts, walks, steals and the plain counts.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SI_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/SI_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
