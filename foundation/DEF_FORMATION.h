#pragma once
// The defensive formations: normal, the four shifts and the steal-base formation.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DEF_FORMATION
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/DEF_FORMATION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
