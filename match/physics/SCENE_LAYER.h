#pragma once
// The scene layers: the stadium's colliders that the ball flight casts rays against, the interface's
// layer and the developer tools' layer (the ball tools' control points).
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE SCENE_LAYER
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/SCENE_LAYER.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
