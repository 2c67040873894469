#pragma once
// The kind of match the client asks a battle server for (a uint32 on the wire).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_REQUEST_GAME_TYPE
#define ENUM_BASE uint32_t
#define ENUM_DEF "net/E_REQUEST_GAME_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
