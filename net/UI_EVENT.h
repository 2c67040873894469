#pragma once
// The UI events of the UI manager's queue (266 values). They live here, below the UI framework,
// because the network client is the lowest code that pushes them.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE UI_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "net/UI_EVENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
