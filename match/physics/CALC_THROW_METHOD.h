#pragma once
// How a pitch is meant: automatic, a strike, a ball, a hit-by-pitch, an intentional walk or a pitch-out.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CALC_THROW_METHOD
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/CALC_THROW_METHOD.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
