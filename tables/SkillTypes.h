#pragma once
// The enumerations of the skill tables: when a skill's conditions are tested, the conditions, who
// receives the effects, the effects and their value kind, and the learnable skill categories.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SKILL_CHECK_TIMING_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SKILL_CHECK_TIMING_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SKILL_CONDITION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SKILL_CONDITION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SKILL_TARGET_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SKILL_TARGET_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SKILL_EFFECT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/SKILL_EFFECT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// Points (E_DEFAULT) or percent.
#define ENUM_TYPE VALUE_UP_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/VALUE_UP_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE LEARN_SKILL_CATEGORY
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/LEARN_SKILL_CATEGORY.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
