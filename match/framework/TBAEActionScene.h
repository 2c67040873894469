#pragma once
// TBAEActionScene: the two pitcher-appearance set-ups of an action-mode match. The first shows the
// pitcher's appearance motion under the appearance camera; the second a practice pitch under the
// practice camera, with the plate umpire turned to the pitcher and the catcher crouched to take it.
// Both first clear every fielder's status and put the fielders at their formation places.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TACTION_SCENE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/TACTION_SCENE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAEPlayInfo;

class TBAEActionScene {
public:
    // Seconds the pitcher waits before the practice pitch.
    static constexpr float kPracticeWait = 0.5f;

    // Sets the scene of that type up on the play state; any other type does nothing, and so does a
    // play state without both teams.
    void SetSceneType(TBAEPlayInfo& tplay_info, TACTION_SCENE_TYPE eType);
};

}  // namespace ballpark
