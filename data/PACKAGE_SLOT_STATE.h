#pragma once
// The states of a package slot: locked, unlocking (countdown running), may be opened.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PACKAGE_SLOT_STATE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "data/PACKAGE_SLOT_STATE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
