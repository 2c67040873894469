#pragma once
// The attacking actions the computer opponent may try (bunts, hit and run, steals, leads, batter
// timing): the slots of the attack and attack-action AI tables.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE QRB9_ATATCK_AI_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/QRB9_ATATCK_AI_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
