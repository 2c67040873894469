#pragma once
// The battle-room status a battle server reports (a byte on the wire). It lives here because the
// network client's reconnection is the lowest code that reads it.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_BATTLE_STATUS
#define ENUM_BASE uint8_t
#define ENUM_DEF "net/E_BATTLE_STATUS.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
