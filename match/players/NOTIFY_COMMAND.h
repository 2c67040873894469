#pragma once
// The notification commands players pass each other during a play.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE NOTIFY_COMMAND
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/NOTIFY_COMMAND.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
