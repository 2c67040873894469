#pragma once
// The twelve renderer slots of a dugout figure: arms, cap logo, cap, face, both hands, shoes, normal
// and short pants, uniform logo, and the uniform top without and with the under shirt; eDPP_MAX is
// the count.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_DPLAYER_PARTS
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/stadium/E_DPLAYER_PARTS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
