#pragma once
// Where the first base out of the current play was made, or a double play once a second followed.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DBPLAY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/DBPLAY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
