#pragma once
// TBL: the ids 0 to 100 of the data tables. An id fixes the table's class, its text and binary
// resource names and its slot in TBLManager; all four come from the one list in TBLList.def.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TBL
#define ENUM_BASE std::int32_t
#define ENUM_DEF "tables/TBL.def"
#include "engine/enum/EnumDefine.inc"

// Number of table ids (the length of the registry's array).
inline constexpr int TBL_COUNT = static_cast<int>(TBL::eTBL_MAX);

}  // namespace ballpark
