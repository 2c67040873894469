#pragma once
// The sound channels: each kind of sound plays on its own channel.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SOUND_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/SOUND_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
