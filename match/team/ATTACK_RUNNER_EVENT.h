#pragma once
// The run or return the user chose for his runners.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ATTACK_RUNNER_EVENT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/ATTACK_RUNNER_EVENT.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
