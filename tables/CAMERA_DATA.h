#pragma once
// CAMERA_DATA: what a camera shot does while it is active (look at a player or object, move by a
// delta, play a clip, animate the field of view), by its parameter kind eCAMERA_PARAM. The camera
// table fills every field but targetObject, which the camera director finds at run time.
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

#define ENUM_TYPE eCAMERA_PARAM
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/eCAMERA_PARAM.def"
#include "engine/enum/EnumDefine.inc"

struct CAMERA_DATA {
    eCAMERA_PARAM m_eParam = eCAMERA_PARAM::eCP_NORMAL;
    SIPLAYER_ROLE eLookPlayer = SIPLAYER_ROLE::eSR_NONE;
    std::string targetName;
    std::string clipName;
    Vector3 v3DeltaPos1;
    Vector3 v3DeltaPos2;
    float fTargetRate = 0;
    float fStartFOV = 0;
    float fFOVAnimDur = 0;
    float fFOVStart = 0;
    float fFOVEnd = 0;
    float fFOVDist = 0;
    Ref<GameObject> targetObject;

    // Back to a shot that does nothing: kind 0, no player (-1), no names, zero deltas and floats,
    // no target object.
    void Initialize() { *this = CAMERA_DATA{}; }
};

}  // namespace ballpark
