#pragma once
// The kind of a player body: rendered or headless.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE OBJ_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/OBJ_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
