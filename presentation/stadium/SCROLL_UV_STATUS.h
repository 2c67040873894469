#pragma once
// The two phases of a scrolling texture strip: waiting on an item, scrolling to the next.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SCROLL_UV_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/stadium/SCROLL_UV_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
