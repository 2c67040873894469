#pragma once
// The shot-parameter components of camera authoring (CP_ family): data holders that a developer sets
// on the authoring camera, one per parameter kind, and that CameraTool writes to and reads from the
// camera data file. Each field stands for the field of the camera table's shot record (CAMERA_DATA)
// named beside it.
//
//     component    kind                     fields
//     CP_LOOK            1 eCP_LOOKAT          eLookPlayer, LookTarget, targetName
//     CP_LOOK_DELTA      2 eCP_LOOKAT_DELTA    eLookPlayer, LookTarget, targetName, v3DeltaPos
//     CP_ANIMATION       3 eCP_ANIMATION       Clip, ClipName
//     CP_LOOK_ANIMATION  4 eCP_LOOK_ANIMATION  eLookPlayer, LookTarget, targetName, Clip, ClipName
//     CP_LASTPLAYER      6 eCP_LAST_PLAYER     eLookPlayer, LookTarget, targetName, v3DeltaPos,
//                                              fTargetRate, fStartFOV, fFOVAnimDur
//     CP_VIEW            7 eCP_VIEW            fStartFOV, fEndFOV, fDistFOV
//     CP_LOOK_BALLZOOM   (none)                startFOV, endFOV, v3TargetPos (no tool step uses it)
//
// A set LookTarget stands for targetName (its object's name), a set Clip (one with a name) for
// ClipName, when the tool writes the component.
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

// The player a shot is about and the object of his body it looks at (eLookPlayer, targetName).
struct CameraLookParam {
    SIPLAYER_ROLE eLookPlayer = SIPLAYER_ROLE::eSR_NONE;
    Ref<GameObject> LookTarget;
    std::string targetName;
};

// The camera clip a shot plays (clipName): the clip itself or its name.
struct CameraClipParam {
    engine::AnimationClip Clip;
    std::string ClipName;
};

class CP_LOOK : public Cloneable<CP_LOOK>, public CameraLookParam {
public:
    CP_LOOK() { useGUILayout(false); }
};

class CP_LOOK_DELTA : public Cloneable<CP_LOOK_DELTA>, public CameraLookParam {
public:
    CP_LOOK_DELTA() { useGUILayout(false); }
    Vector3 v3DeltaPos;  // v3DeltaPos1
};

class CP_ANIMATION : public Cloneable<CP_ANIMATION>, public CameraClipParam {
public:
    CP_ANIMATION() { useGUILayout(false); }
};

class CP_LOOK_ANIMATION : public Cloneable<CP_LOOK_ANIMATION>, public CameraLookParam, public CameraClipParam {
public:
    CP_LOOK_ANIMATION() { useGUILayout(false); }
};

class CP_LASTPLAYER : public Cloneable<CP_LASTPLAYER>, public CameraLookParam {
public:
    CP_LASTPLAYER() { useGUILayout(false); }
    Vector3 v3DeltaPos;  // v3DeltaPos1
    float fTargetRate = 0.0f;
    float fStartFOV = 0.0f;
    float fFOVAnimDur = 0.0f;
};

class CP_VIEW : public Cloneable<CP_VIEW> {
public:
    CP_VIEW() { useGUILayout(false); }
    float fStartFOV = 0.0f;  // fFOVStart
    float fEndFOV = 0.0f;    // fFOVEnd
    float fDistFOV = 0.0f;   // fFOVDist
};

class CP_LOOK_BALLZOOM : public Cloneable<CP_LOOK_BALLZOOM> {
public:
    CP_LOOK_BALLZOOM() { useGUILayout(false); }
    float startFOV = 0.0f;
    float endFOV = 0.0f;
    Vector3 v3TargetPos;
};

}  // namespace ballpark
