#pragma once
// The UI events of the UI manager's queue (266 values). They live here, below the match modes,
// because the modes and the network client push them.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE UI_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/UI_EVENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
