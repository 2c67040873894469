#pragma once
// The popup cases of the common message box: each selects the follow-up of the box's buttons.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE POPUP_CASE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/POPUP_CASE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
