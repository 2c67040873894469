#pragma once
// TPMATCHPLAYER_TYPE: the match-player types; a match's type chooses its mode class (the match's
// BuildPlayer) and is kept with the match's settings.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TPMATCHPLAYER_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/TPMATCHPLAYER_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
