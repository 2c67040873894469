#pragma once
// The calls an umpire makes: the plate umpire's (M) and the base umpires' (S).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE UMPIRE_JUDGE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/UMPIRE_JUDGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
