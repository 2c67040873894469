#pragma once
// Where a base player holding the ball will throw next: a base (0 to 3, as BASE_ROLE), the same base
// stepped on by himself (4 to 7), or nowhere (-1).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BASE_ROLE_CALCTHROW
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/BASE_ROLE_CALCTHROW.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
