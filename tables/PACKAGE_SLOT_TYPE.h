#pragma once
// The item manager's package slots: reward, free, advert and win-ball slots.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PACKAGE_SLOT_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/PACKAGE_SLOT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
