#pragma once
// Interface languages: Korean, English, Japanese, Spanish, simplified and traditional Chinese.
#include <cstdint>

#include "engine/enum/Enum.h"

namespace ballpark {

#define ENUM_TYPE SI_LANGUAGE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/SI_LANGUAGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
