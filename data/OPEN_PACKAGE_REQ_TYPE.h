#pragma once
// Which request the pack-opening screen sends for the pending pack opening.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE OPEN_PACKAGE_REQ_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/OPEN_PACKAGE_REQ_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
