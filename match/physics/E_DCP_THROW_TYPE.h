#pragma once
// The kind of the fielding side's throw for the pitch in progress: a pitch, a pitch-out, an intentional walk, a hit-by-pitch or a pick-off.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_DCP_THROW_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/E_DCP_THROW_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
