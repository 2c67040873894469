#pragma once
// The kinds of asset bundles, by which resources are searched. Player, PreFabs, D3Data, Field and
// Gallery are the 3D kinds.
#include <cstdint>

#include "engine/enum/Enum.h"

namespace ballpark {

#define ENUM_TYPE BundleType
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/BundleType.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
