#pragma once
// How a throw to a base makes its out: by force (the base is enough) or by a tag.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BASE_REACH_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/BASE_REACH_RESULT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
