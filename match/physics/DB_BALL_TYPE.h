#pragma once
// The pitch of a home-run derby, by pitching-style slot: four-seam 0, cutter 1, slider 2, curve 3,
// fork 4, sinker 5, two-seam 6, change-up 7. Only the two ends carry names; the slots between are
// used by number.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DB_BALL_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/DB_BALL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
