#pragma once
// The ids of the UI manager's 37 UI groups (eTG_MAX is the slot count). They live here, below the UI
// framework, because the network client is the lowest code that names them.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TPUI_GROUP
#define ENUM_BASE int32_t
#define ENUM_DEF "net/TPUI_GROUP.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
