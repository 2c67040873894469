#pragma once
// What an honour title is for.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_HONOR_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/E_HONOR_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
