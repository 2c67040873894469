#pragma once
// The marker nodes of a player body: throwing hand, catching hand, foot step, shadow.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DUMMY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/DUMMY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
