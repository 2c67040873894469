/*
 * Defines the enum MISSION_CATEGORY over int32_t by setting three macros and then including
 * EnumDefine.inc.
 */
#pragma once
// Kinds of mission.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE MISSION_CATEGORY
#define ENUM_BASE int32_t
#define ENUM_DEF "data/MISSION_CATEGORY.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
