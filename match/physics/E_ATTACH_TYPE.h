#pragma once
// Why a player receives the held ball; decides the sound and the attachment point.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_ATTACH_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/E_ATTACH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
