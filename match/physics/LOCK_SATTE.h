#pragma once
// The throw lock of a player while a throw is under way.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE LOCK_SATTE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/LOCK_SATTE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
