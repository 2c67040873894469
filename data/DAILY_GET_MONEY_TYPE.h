#pragma once
// A daily offer's payment choice; the daily-get table stores it plus one.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DAILY_GET_MONEY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "data/DAILY_GET_MONEY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
