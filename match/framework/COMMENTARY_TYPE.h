#pragma once
// The commentary events a match names to the play-by-play: the facts of an event go into the
// commentary slots first, then the event is played at once or reserved for later.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE COMMENTARY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/COMMENTARY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
