#pragma once
// What fills a package slot: a waiting time or a count.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PACKAGE_SLOT_CONDITION
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/PACKAGE_SLOT_CONDITION.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
