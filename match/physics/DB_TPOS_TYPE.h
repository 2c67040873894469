#pragma once
// Where a home-run-derby pitch is aimed.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DB_TPOS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/DB_TPOS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
