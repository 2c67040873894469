#pragma once
// The look alternatives the customising preview offers beside a player's part list: the under
// shirt worn, normal and short pants, arm and foot guards, goggles and the two armbands.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CHANGE_PARTS_ITEM_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/CHANGE_PARTS_ITEM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
