#pragma once
// What an IK target is: a scene node or a point.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE IK_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/IK_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
