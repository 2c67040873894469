#pragma once
// GOB: the auxiliary objects of the play scene the object manager registers, by the names their
// scene objects carry under "GObjGroup". eGOMax is the count.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE GOB
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/GOB.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
