#pragma once
// Kinds of reward: gold, gems or a package item.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE REWARD_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/REWARD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
