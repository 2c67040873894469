#pragma once
// In-game aids that open by league grade.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE INGAME_UI_DEFINE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/INGAME_UI_DEFINE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
