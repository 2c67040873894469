#pragma once
// How the third out of a play was made, which decides whether the runs of the play stand:
// eTOT_NONE: the play has made no third out (yet);
// eTOT_TIME_PLAY: any other out (a tag, a runner doubled off his base): a run that crossed the
//   plate before it counts, one that crossed after it does not;
// eTOT_BATTER: the batter before he reached first base (a strikeout, a caught fly, an out at first):
//   no run of the play counts;
// eTOT_FORCE: a forced runner before he reached the base he was forced to: no run of the play counts.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE THIRD_OUT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/THIRD_OUT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
