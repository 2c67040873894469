#pragma once
// Where a direction lies relative to a forward direction (catch and throw motion choice).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TARGET_POS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/TARGET_POS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
